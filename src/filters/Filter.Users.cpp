#include "filters/Filter.Users.h"

#include "core/Core.Common.h"

#include <initializer_list>
#include <utility>

QString TFilterUsers::Query() const
{
    QString query;
    if (FClientSystemId >= 0)
        query += QStringLiteral("&filter_client_system=") + QString::number(FClientSystemId);
    if (FIsPages)
        query += QStringLiteral("&page=%1&count=%2").arg(FPage).arg(FCount);
    else
        query += QStringLiteral("&skip_pagination=true");

    const char *sortKey = nullptr;
    if (FMode == TFilterModeUsers::ProjectTransfer) {
        // Candidates for a transfer are only searched and sorted by name.
        query += TextToHttpsParam(FTitle, QStringLiteral("filter_fio"));
        if (FIsSortByTitle)
            sortKey = "fio";
    } else {
        if (FProjectId >= 0)
            query += QStringLiteral("&filter_project_id=") + QString::number(FProjectId);
        query += TextToHttpsParam(FId, QStringLiteral("filter_id"));
        query += TextToHttpsParam(FTitle, QStringLiteral("filter_fio"));
        if (FIsDismissed)
            query += QStringLiteral("&filter_dismiss=true");
        query += TextToHttpsParam(FEmail, QStringLiteral("filter_email"));
        query += TextToHttpsParam(FPhone, QStringLiteral("filter_phone"));
        query += TextToHttpsParam(FRole, QStringLiteral("filter_role"));
        query += TextToHttpsParam(FJob, QStringLiteral("filter_job"));
        query += TextToHttpsParam(FStructure, QStringLiteral("filter_structure"));
        query += TextToHttpsParam(FCompany, QStringLiteral("filter_company"));
        for (const auto &[isSet, key] : {std::pair{FIsSortById, "id"},
                                         {FIsSortByTitle, "fio"},
                                         {FIsSortByEmail, "email"},
                                         {FIsSortByPhone, "phone"},
                                         {FIsSortByRole, "role"},
                                         {FIsSortByActived, "last_enter"},
                                         {FIsSortBySigned, "emp_date"},
                                         {FIsSortByDismissed, "dismiss"},
                                         {FIsSortByJob, "job"},
                                         {FIsSortByStructure, "company"},
                                         {FIsSortByCompany, "law_company"}})
            if (isSet) {
                sortKey = key;
                break;
            }
    }
    if (sortKey)
        query += QStringLiteral("&order_by=") + QLatin1StringView(sortKey) + QStringLiteral("&sort_direction=") +
                 (FIsSortAsc ? QStringLiteral("ASC") : QStringLiteral("DESC"));
    return query;
}
