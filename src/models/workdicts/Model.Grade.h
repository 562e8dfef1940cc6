#pragma once
// Grades: the tenant's staff grades, each with a level, a salary and a
// travel allowance. User and employee cards and career requests carry one.
#include "models/workdicts/Model.WorkDict.h"

CORVANTA_DECLARE_EXCEPTION(EGradeError, Exception)
CORVANTA_DECLARE_EXCEPTION(EGradesError, Exception)

class TGrade : public TWorkDictRecordOf<TGrade>
{
    CORVANTA_DATA_CLASS(TGrade)
    CORVANTA_FIELD(std::int32_t, Level, -1)
    CORVANTA_FIELD(double, Salary, 0)
    CORVANTA_FIELD(double, TravelSum, 0)

public:
    // The dictionary's JSON plus "lvl", "salary" and "travel_sum", which
    // carry the tag "#amounts#": a new grade is added without them and gets
    // them with its first update. A level below 0 is written as 0.
    static const TJsonFields<TGrade> &Fields();
};

class TGrades : public TBaseListOf<TGrade, EGradesError, EGradeError>
{
    CORVANTA_DATA_CLASS(TGrades)
};
