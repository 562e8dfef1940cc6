#pragma once
// The filter of the request register (assignments): the tenant, project or
// system requests, by start or by execution date within a period, the own
// structures and companies, one user's expired, today's or other requests,
// the kind, a tender, the texts of the register's columns, the statuses, and
// the sort by one column. What each field sends is the list operations'
// business (Controller.Assignment).
#include "filters/Filter.ListBase.h"

#include <cstdint>

enum class TFilterAssignmentsByUser : std::uint8_t { None, Expired, Today, Other, Rejected };

class TFilterAssignments : public TFilterOf<TFilterAssignments>
{
public:
    static constexpr char ClassName[] = "TFilterAssignments";

    // -1: any tenant.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FILTER_FIELD(bool, IsShowProjectAssignments, true)
    // By the activation date, else by the execution date.
    CORVANTA_FILTER_FIELD(bool, IsShowByStart, true)
    CORVANTA_FILTER_FIELD(TDateTime, DateStart, 0)
    CORVANTA_FILTER_FIELD(TDateTime, DateEnd, 0)
    // Comma-separated ids.
    CORVANTA_FILTER_FIELD(QString, Structures, QString())
    CORVANTA_FILTER_FIELD(QString, Companies, QString())
    CORVANTA_FILTER_FIELD(std::int64_t, UserId, -1)
    CORVANTA_FILTER_FIELD(TFilterAssignmentsByUser, FilterByUser, TFilterAssignmentsByUser::None)
    // One kind code, or several separated by ",".
    CORVANTA_FILTER_FIELD(QString, Kind, QString())
    CORVANTA_FILTER_FIELD(std::int64_t, TenderId, -1)
    CORVANTA_FILTER_FIELD(QString, Number, QString())
    // Comma-separated status codes ("on_approved,executed").
    CORVANTA_FILTER_FIELD(QString, Statuses, QString())
    CORVANTA_FILTER_FIELD(QString, PartnerStructure, QString())
    CORVANTA_FILTER_FIELD(QString, PartnerCompany, QString())
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    CORVANTA_FILTER_FIELD(QString, ProjectTitle, QString())
    CORVANTA_FILTER_FIELD(QString, Author, QString())
    CORVANTA_FILTER_FIELD(QString, Signer, QString())
    CORVANTA_FILTER_FIELD(bool, IsSortByNumber, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByActivated, true)
    CORVANTA_FILTER_FIELD(bool, IsSortByExecuted, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByPartnerStructure, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByPartnerCompany, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByProjectTitle, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByAmount, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByAuthor, false)
    CORVANTA_FILTER_FIELD(bool, IsSortBySigner, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, false)
};
