#include "models/common/Model.Month.h"

#include "core/Core.Common.h"

namespace {

struct TYearMonth
{
    int Year = 0;
    int Month = 0;
};

TYearMonth YearMonthOf(TDate AValue)
{
    TYearMonth result;
    int day = 0;
    DecodeDate(AValue, result.Year, result.Month, day);
    return result;
}

} // namespace

QString TMonths::ToText() const
{
    TObjectLock lock(*this);
    if (!lock || FItems.empty())
        return {};
    if (FItems.size() == 1)
        return MonthYearToText(FItems.front());
    const TYearMonth first = YearMonthOf(FItems.front());
    const TYearMonth last = YearMonthOf(FItems.back());
    const auto gaps = static_cast<std::int64_t>(FItems.size()) - 1;
    // A run within one year names the year once, whatever the year.
    if (first.Year == last.Year && last.Month - first.Month > 1 && gaps == last.Month - first.Month)
        return MonthNames[first.Month].toString() + QStringLiteral(" - ") + MonthNames[last.Month].toString() + u' '
            + QString::number(first.Year) + QStringLiteral(" г.");
    const std::int64_t span = (static_cast<std::int64_t>(last.Year) * 12 + last.Month)
        - (static_cast<std::int64_t>(first.Year) * 12 + first.Month);
    if (first.Year < last.Year && span > 1 && gaps == span)
        return MonthYearToText(FItems.front()) + QStringLiteral(" - ") + MonthYearToText(FItems.back());
    QString result;
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        if (i > 0)
            result += QStringLiteral(", ");
        result += MonthYearToText(FItems[i]);
    }
    return result;
}

bool TMonths::IsSameKind(const TData &ASource) const
{
    return dynamic_cast<const TMonths *>(&ASource) != nullptr;
}

void TMonths::RaiseOutOfBounds() const
{
    throw EMonthsError(QStringLiteral("Out of bounds."));
}
