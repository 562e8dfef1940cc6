#pragma once
// The conditions of the requests list: which family of requests, a date
// range and what it applies to, structures and companies, a quick filter on
// a user, kinds, a tender, the text searches of the columns, statuses and the
// sort. Query() gives what the list asks the service after the locale.
#include "filters/Filter.ListBase.h"

#include <QString>
#include <cstdint>

// The quick filter on FUserId.
enum class TFilterRequestsByUser : std::uint8_t { None, Expired, Today, Other, Rejected };

class TFilterRequests : public TFilterOf<TFilterRequests>
{
public:
    static constexpr char ClassName[] = "TFilterRequests";

    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FILTER_FIELD(bool, IsShowProjectRequests, true)
    CORVANTA_FILTER_FIELD(bool, IsShowMonthRequests, true)
    // The date range is of the start (true) or of the execution (false).
    CORVANTA_FILTER_FIELD(bool, IsShowByStart, true)
    CORVANTA_FILTER_FIELD(TDateTime, Started, 0)
    // The empty date: up to today.
    CORVANTA_FILTER_FIELD(TDateTime, Finished, 0)
    // The structures and companies chosen, each sent as one value.
    CORVANTA_FILTER_FIELD(QString, Structures, QString())
    CORVANTA_FILTER_FIELD(QString, Companies, QString())
    CORVANTA_FILTER_FIELD(std::int64_t, UserId, -1)
    CORVANTA_FILTER_FIELD(TFilterRequestsByUser, FilterByUser, TFilterRequestsByUser::None)
    // One kind code, or several separated by commas.
    CORVANTA_FILTER_FIELD(QString, RequestType, QString())
    CORVANTA_FILTER_FIELD(std::int64_t, TenderId, -1)
    CORVANTA_FILTER_FIELD(QString, Number, QString())
    // Status codes separated by commas.
    CORVANTA_FILTER_FIELD(QString, Statuses, QString())
    CORVANTA_FILTER_FIELD(QString, PartnerStructure, QString())
    CORVANTA_FILTER_FIELD(QString, PartnerCompany, QString())
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    CORVANTA_FILTER_FIELD(QString, ProjectTitle, QString())
    CORVANTA_FILTER_FIELD(QString, Author, QString())
    CORVANTA_FILTER_FIELD(QString, Executor, QString())
    CORVANTA_FILTER_FIELD(QString, Signer, QString())

    // Of several flags set the last in this order wins; a new filter sorts
    // by the activation date, so a caller choosing another column clears that.
    CORVANTA_FILTER_FIELD(bool, IsSortByNumber, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByActivated, true)
    CORVANTA_FILTER_FIELD(bool, IsSortByExecuted, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByPartnerStructure, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByPartnerCompany, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByProjectTitle, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByAmount, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByAuthor, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByExecutor, false)
    CORVANTA_FILTER_FIELD(bool, IsSortBySigner, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, false)

    // "&filter_client_system=7&page=1&count=50&filter_display_task=..." up to
    // the sort: page and count are always sent, texts trimmed and
    // percent-encoded, the end of the range today when none is set.
    QString Query() const;
};
