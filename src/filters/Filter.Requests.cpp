#include "filters/Filter.Requests.h"

#include "core/Core.Common.h"
#include "core/Core.DateTime.h"
#include "core/Core.Strings.h"

#include <QStringList>

namespace {

QString FormatQueryDate(TDateTime AValue) { return FormatDateTime(QStringLiteral("yyyy-mm-dd"), AValue); }

} // namespace

QString TFilterRequests::Query() const
{
    QString query = QStringLiteral("&filter_client_system=") + IdToStr(FClientSystemId) +
                    QStringLiteral("&page=%1&count=%2").arg(FPage).arg(FCount);
    if (FIsShowProjectRequests != FIsShowMonthRequests)
        query += FIsShowProjectRequests ? QStringLiteral("&filter_type_task=project")
                                        : QStringLiteral("&filter_type_task=system");
    query += QStringLiteral("&filter_display_task=") +
             (FIsShowByStart ? QStringLiteral("start_date") : QStringLiteral("date_execution"));
    query += QStringLiteral("&filter_start_date=") + FormatQueryDate(FStarted);
    query += QStringLiteral("&filter_end_date=") + FormatQueryDate(DateOf(FFinished) > 0 ? FFinished : Today());
    query += TextToHttpsParam(FStructures, QStringLiteral("filter_structure"));
    query += TextToHttpsParam(FCompanies, QStringLiteral("filter_company"));

    if (FUserId >= 0 && FFilterByUser != TFilterRequestsByUser::None) {
        const bool isRejected = FFilterByUser == TFilterRequestsByUser::Rejected;
        query += (isRejected ? QStringLiteral("&filter_author_id=") : QStringLiteral("&filter_user=")) +
                 IdToStr(FUserId);
        switch (FFilterByUser) {
        case TFilterRequestsByUser::Expired: query += QStringLiteral("&filter_expired=true"); break;
        case TFilterRequestsByUser::Today: query += QStringLiteral("&filter_today=true"); break;
        case TFilterRequestsByUser::Other: query += QStringLiteral("&filter_other=true"); break;
        case TFilterRequestsByUser::Rejected: query += QStringLiteral("&filter_recently_rejected=true"); break;
        case TFilterRequestsByUser::None: break;
        }
    }

    if (FRequestType.contains(u','))
        query += PartsToHttpsParams(FRequestType, QStringLiteral("filter_kinds[]"));
    else if (!FRequestType.isEmpty())
        // A kind code may come from the service's own texts: encoded, so it
        // cannot add parameters of its own.
        query += QStringLiteral("&filter_kind=") + PercentEncode(FRequestType);

    if (FTenderId >= 0)
        query += QStringLiteral("&filter_tender_id=") + QString::number(FTenderId);
    query += TextToHttpsParam(FNumber, QStringLiteral("filter_number"));
    query += TextToHttpsParam(FTitle, QStringLiteral("filter_name"));
    query += PartsToHttpsParams(FStatuses, QStringLiteral("filter_status[]"));
    query += TextToHttpsParam(FPartnerStructure, QStringLiteral("filter_structure_contractor"));
    query += TextToHttpsParam(FPartnerCompany, QStringLiteral("filter_company_contractor"));
    query += TextToHttpsParam(FProjectTitle, QStringLiteral("filter_project"));
    query += TextToHttpsParam(FAuthor, QStringLiteral("filter_author_fio"));
    query += TextToHttpsParam(FExecutor, QStringLiteral("filter_executor_fio"));
    query += TextToHttpsParam(FSigner, QStringLiteral("filter_current_signer_fio"));

    // Of several flags the last set wins: the base takes the first of them
    // backwards. The service's codes of the partner columns are crossed: the
    // partner's structure sorts by "law_company", its company by "structures".
    query += SortToHttpsParams({{FIsSortBySigner, "current_signer"},
                                {FIsSortByExecutor, "executor"},
                                {FIsSortByAuthor, "author"},
                                {FIsSortByAmount, "project_amount"},
                                {FIsSortByProjectTitle, "project_name"},
                                {FIsSortByPartnerCompany, "structures"},
                                {FIsSortByPartnerStructure, "law_company"},
                                {FIsSortByExecuted, "date_execution"},
                                {FIsSortByActivated, "activation_date"},
                                {FIsSortByTitle, "name"},
                                {FIsSortByNumber, "number"}},
                               FIsSortAsc);
    return query;
}
