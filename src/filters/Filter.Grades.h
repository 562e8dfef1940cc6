#pragma once
// The filter of the grade list: the tenant, the level, name, salary and
// travel-sum searches as typed (amounts with either decimal separator),
// visible grades only, and the sort by one of id, level, name, salary or
// travel sum (the first set wins, in that order).
#include "filters/Filter.ListBase.h"

#include <cstdint>

class TFilterGrades : public TFilterOf<TFilterGrades>
{
public:
    static constexpr char ClassName[] = "TFilterGrades";

    // -1: any tenant.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FILTER_FIELD(QString, Level, QString())
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    CORVANTA_FILTER_FIELD(QString, Salary, QString())
    CORVANTA_FILTER_FIELD(QString, TravelSum, QString())
    CORVANTA_FILTER_FIELD(bool, Visible, false)
    CORVANTA_FILTER_FIELD(bool, IsSortById, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByLevel, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, false)
    CORVANTA_FILTER_FIELD(bool, IsSortBySalary, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByTravelSum, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, false)
};
