#include "filters/Filter.Projects.h"

#include "core/Core.Common.h"
#include "core/Core.Strings.h"

namespace {

// The trimmed value when it is nothing but digits and commas, else nothing.
QString IdListOrEmpty(const QString &AValue)
{
    const QString value = Trim(AValue);
    for (const QChar c : value)
        if (c != u',' && (c < u'0' || c > u'9'))
            return {};
    return value;
}

} // namespace

void TFilterProjects::SetClientCompanies(const QString &AValue) { FClientCompanies = IdListOrEmpty(AValue); }

void TFilterProjects::SetClientPeoples(const QString &AValue) { FClientPeoples = IdListOrEmpty(AValue); }

QString TFilterProjects::Query() const
{
    QString query;
    if (FClientSystemId >= 0)
        query += QStringLiteral("&filter_client_system=") + QString::number(FClientSystemId);
    query += PagingToHttpsParams();
    query += QStringLiteral("&filter_data_range=") +
             (FIsShowByStart ? QStringLiteral("start_date") : QStringLiteral("end_date")) +
             QStringLiteral("&completion_date=start_date");
    query += DateToHttpsParam(FStarted, QStringLiteral("filter_start_date"));
    query += DateToHttpsParam(FFinished, QStringLiteral("filter_end_date"));
    if (!FClientCompanies.isEmpty())
        query += QStringLiteral("&filter_client_company=") + FClientCompanies;
    if (!FClientPeoples.isEmpty())
        query += QStringLiteral("&filter_client_person=") + FClientPeoples;

    if (FFilterByContractor)
        query += QStringLiteral("&filter_contractor_id=") + QString::number(FContractorId);
    else if (FFilterByFinanceIndicator)
        query += QStringLiteral("&filter_finance_indicator_id=") + QString::number(FFinanceIndicatorId);
    else if (FFilterByReportHash)
        query += QStringLiteral("&filter_project_report_hash=") + PercentEncode(FReportHash);
    else if (FFilterByUser == TFilterProjectsByUser::MyProjects)
        query += QStringLiteral("&filter_me_projects=true");
    else if (FFilterByUser == TFilterProjectsByUser::CollobrateProjects)
        query += QStringLiteral("&filter_colloborated=true");
    else if (FFilterByUser == TFilterProjectsByUser::SubordinateProjects)
        query += QStringLiteral("&filter_subordinates=true");

    const std::pair<const QString &, const char *> texts[] = {
        {FNumber, "filter_number"},
        {FClientStructure, "filter_client_structure"},
        {FClientCompany, "filter_client_entity"},
        {FClientPeople, "filter_client_request_fio"},
        {FClientPhone, "filter_client_request_phone"},
        {FClientEmail, "filter_client_request_email"},
        {FTitle, "filter_name"},
        {FExecutor, "filter_fio"},
        {FStructures, "filter_me_structure"},
        {FCompanies, "filter_me_entity"},
        {FRevenue, "filter_total_proceeds"},
        {FRevenueWithVAT, "filter_total_proceeds_with_vat"},
        {FExpenses, "filter_total_expenses"},
        {FExpensesWithVAT, "filter_total_expenses_with_vat"},
        {FProfit, "filter_total_profit"},
        {FProfitWithVAT, "filter_total_profit_with_vat"},
    };
    for (const auto &[text, name] : texts)
        query += TextToHttpsParam(text, QString::fromLatin1(name));
    query += PartsToHttpsParams(FStatuses, QStringLiteral("filter_status[]"));

    query += SortToHttpsParams({{FIsSortByNumber, "number"},
                                {FIsSortByDates, "sort_date_range"},
                                {FIsSortByClientStructure, "client_structure"},
                                {FIsSortByClientCompany, "client_legal_entity"},
                                {FIsSortByTitle, "name"},
                                {FIsSortByProfitPercentage, "profit_percentage"},
                                {FIsSortByExecutor, "fio"},
                                {FIsSortByClientRequestStarted, "client_request_start_date"},
                                {FIsSortByClientRequestFinished, "client_request_end_date"}},
                               FIsSortAsc);
    return query;
}
