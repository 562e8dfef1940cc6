#pragma once
// An ordered list of months: dates whose day the searches, the sort and
// ToText ignore. Its text form is that of TDates (the day numbers held).
#include "models/common/Model.Date.h"

CORVANTA_DECLARE_EXCEPTION(EMonthsError, Exception)

class TMonths : public TDateValues
{
    CORVANTA_DATA_CLASS(TMonths)

public:
    TMonths() : TDateValues(false) {}

    // The first month with the same year and month; -5 when none.
    int IndexOf(TDate AMonth) const { return IndexOfDate(AMonth, false); }
    // The Russian reading of the months, looking only at the first and the
    // last value and the count: "Январь - Март 2024 г." for a run within a
    // year, "Ноябрь 2023 г. - Январь 2024 г." across years, otherwise the
    // month texts joined by ", ". Empty for an empty list.
    QString ToText() const;

protected:
    bool IsSameKind(const TData &ASource) const override;
    [[noreturn]] void RaiseOutOfBounds() const override;
};
