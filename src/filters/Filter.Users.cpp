#include "Filter.Users.h"

#include "Core.Common.h"
#include "Core.Logging.h"
#include "Core.Strings.h"
#include "Model.Data.h"

#include <initializer_list>
#include <utility>

namespace {

// "&name=value" with the value trimmed and percent-encoded; nothing for empty text.
QString TextParam(const char *AName, const QString &AValue)
{
    const QString value = Trim(AValue);
    if (value.isEmpty())
        return {};
    return u'&' + QLatin1StringView(AName) + u'=' + PercentEncode(value);
}

} // namespace

int TFilterUsers::Assign(const TFilterListBase *ASource)
{
    const int result = TFilterListBase::Assign(ASource);
    if (result != 0)
        return result;
    const auto source = dynamic_cast<const TFilterUsers *>(ASource);
    if (!source)
        return 0;
    try {
        *this = *source;
        return 0;
    } catch (const std::exception &e) {
        Clear();
        TLogger::Send(QStringLiteral("[TFilterUsers.Assign] exception: ") + ExceptionDetail(e), TLogLevel::Error);
        return IsOutOfMemory(e) ? -2 : -1;
    }
}

void TFilterUsers::Clear()
{
    TFilterListBase::Clear();
    FClientSystemId = -1;
    FMode = TFilterModeUsers::Default;
    FProjectId = -1;
    FUserId = -1;
    FResponse = TFilterResponseUsers::ComboBoxList;
    FId.clear();
    FTitle.clear();
    FIsDismissed = false;
    FEmail.clear();
    FPhone.clear();
    FRole.clear();
    FJob.clear();
    FStructure.clear();
    FCompany.clear();
    FIsSortById = false;
    FIsSortByTitle = true;
    FIsSortByEmail = false;
    FIsSortByPhone = false;
    FIsSortByRole = false;
    FIsSortByJob = false;
    FIsSortByStructure = false;
    FIsSortByCompany = false;
    FIsSortByActived = false;
    FIsSortBySigned = false;
    FIsSortByDismissed = false;
    FIsSortAsc = true;
}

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
        query += TextParam("filter_fio", FTitle);
        if (FIsSortByTitle)
            sortKey = "fio";
    } else {
        if (FProjectId >= 0)
            query += QStringLiteral("&filter_project_id=") + QString::number(FProjectId);
        query += TextParam("filter_id", FId);
        query += TextParam("filter_fio", FTitle);
        if (FIsDismissed)
            query += QStringLiteral("&filter_dismiss=true");
        query += TextParam("filter_email", FEmail);
        query += TextParam("filter_phone", FPhone);
        query += TextParam("filter_role", FRole);
        query += TextParam("filter_job", FJob);
        query += TextParam("filter_structure", FStructure);
        query += TextParam("filter_company", FCompany);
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
