#pragma once
// The filter of the subordinates list: the tenant, seven text searches, a
// birthday window (day and month only: the year is never sent) and any number
// of sort keys, which the service applies in the order of the flags below.
#include "filters/Filter.ListBase.h"

#include <cstdint>

class TFilterSubordinates : public TFilterOf<TFilterSubordinates>
{
public:
    static constexpr char ClassName[] = "TFilterSubordinates";

    // -1: the query names no tenant.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FILTER_FIELD(QString, Number, QString())
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    CORVANTA_FILTER_FIELD(QString, Job, QString())
    CORVANTA_FILTER_FIELD(QString, Grade, QString())
    CORVANTA_FILTER_FIELD(QString, Structure, QString())
    CORVANTA_FILTER_FIELD(QString, Company, QString())
    CORVANTA_FILTER_FIELD(QString, Leader, QString())
    // 0: no bound. A window may cross the year end (20 Dec .. 19 Jan).
    CORVANTA_FILTER_FIELD(TDateTime, BirthdayStart, 0)
    CORVANTA_FILTER_FIELD(TDateTime, BirthdayEnd, 0)
    CORVANTA_FILTER_FIELD(bool, IsSortByNumber, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByActived, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByJob, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByGrade, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByStructure, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByCompany, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByLeader, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByActiveAssignments, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByExpiredAssignments, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByBirthday, false)
    // One direction for every sort key.
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, true)
};
