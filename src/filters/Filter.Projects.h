#pragma once
// The conditions of the projects list: the tenant, a date period and what it
// applies to, the chip filters (a contractor, a finance indicator, a chart
// report's selection, the user's own, collaborated or subordinates' projects),
// the texts of the column headers, the statuses and the sort. Query() gives
// what the list asks the service after the locale; with paging off it asks for
// the whole list (the spreadsheet export).
#include "filters/Filter.ListBase.h"

#include <QString>
#include <cstdint>

// Which projects of the signed-in user the list shows.
enum class TFilterProjectsByUser : std::uint8_t { None, MyProjects, CollobrateProjects, SubordinateProjects };

class TFilterProjects : public TFilterOf<TFilterProjects>
{
public:
    static constexpr char ClassName[] = "TFilterProjects";

    // Below 0: not sent.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    // The period is of the start dates (true) or of the end dates (false).
    CORVANTA_FILTER_FIELD(bool, IsShowByStart, true)
    // The empty date (0): no bound.
    CORVANTA_FILTER_FIELD(TDate, Started, 0)
    CORVANTA_FILTER_FIELD(TDate, Finished, 0)
    // Our structure and our legal entity, each an id as text.
    CORVANTA_FILTER_TEXT(Structures)
    CORVANTA_FILTER_TEXT(Companies)
    // The list's check boxes; they take no part in the query.
    CORVANTA_FILTER_FIELD(bool, IsSortByFinished, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByPlan, false)

public:
    // The client company and the client person as ids, several separated by
    // commas. The service takes the list as it is, so a value holding anything
    // but digits and commas is refused: the field is left empty.
    QString ClientCompanies() const { return FClientCompanies; }
    void SetClientCompanies(const QString &AValue);
    QString ClientPeoples() const { return FClientPeoples; }
    void SetClientPeoples(const QString &AValue);

    // The chips: the first one set (in this order) is the one sent.
    CORVANTA_FILTER_FIELD(std::int64_t, ContractorId, -1)
    CORVANTA_FILTER_FIELD(bool, FilterByContractor, false)
    CORVANTA_FILTER_FIELD(std::int64_t, FinanceIndicatorId, -1)
    CORVANTA_FILTER_FIELD(bool, FilterByFinanceIndicator, false)
    CORVANTA_FILTER_TEXT(ReportHash)
    CORVANTA_FILTER_FIELD(bool, FilterByReportHash, false)
    CORVANTA_FILTER_FIELD(TFilterProjectsByUser, FilterByUser, TFilterProjectsByUser::None)

    // The texts of the column headers.
    CORVANTA_FILTER_TEXT(Number)
    // Status wire strings separated by commas.
    CORVANTA_FILTER_TEXT(Statuses)
    CORVANTA_FILTER_TEXT(ClientStructure)
    CORVANTA_FILTER_TEXT(ClientCompany)
    CORVANTA_FILTER_TEXT(ClientPeople)
    CORVANTA_FILTER_TEXT(ClientPhone)
    CORVANTA_FILTER_TEXT(ClientEmail)
    CORVANTA_FILTER_TEXT(Title)
    CORVANTA_FILTER_TEXT(Revenue)
    CORVANTA_FILTER_TEXT(RevenueWithVAT)
    CORVANTA_FILTER_TEXT(Expenses)
    CORVANTA_FILTER_TEXT(ExpensesWithVAT)
    CORVANTA_FILTER_TEXT(Profit)
    CORVANTA_FILTER_TEXT(ProfitWithVAT)
    CORVANTA_FILTER_TEXT(Executor)

    // Of several flags set the first in this order wins; a new filter sorts
    // by the period, so a caller choosing another column clears that.
    CORVANTA_FILTER_FIELD(bool, IsSortByNumber, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByDates, true)
    CORVANTA_FILTER_FIELD(bool, IsSortByClientStructure, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByClientCompany, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByProfitPercentage, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByExecutor, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByClientRequestStarted, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByClientRequestFinished, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, true)

    // "&filter_client_system=7&page=1&count=50&filter_data_range=start_date..."
    // up to the sort: texts percent-encoded, the id lists as they are.
    QString Query() const;

private:
    QString FClientCompanies;
    QString FClientPeoples;
};
