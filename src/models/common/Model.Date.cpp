#include "models/common/Model.Date.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"
#include "core/Model.ListOf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Year, month and (when asked) day as one comparable number.
std::int64_t CalendarKey(TDate AValue, bool AIsByDay)
{
    int year = 0, month = 0, day = 0;
    DecodeDate(AValue, year, month, day);
    return (static_cast<std::int64_t>(year) * 100 + month) * 100 + (AIsByDay ? day : 0);
}

// Whole days, truncated towards zero; 0 for a value no integer can hold.
std::int64_t DayNumber(TDate AValue)
{
    const double days = std::trunc(AValue);
    if (!std::isfinite(days) || days < static_cast<double>(std::numeric_limits<std::int64_t>::min())
        || days >= static_cast<double>(std::numeric_limits<std::int64_t>::max()))
        return 0;
    return static_cast<std::int64_t>(days);
}

} // namespace

void TDateValues::LogFailure(const QString &AMethodAndDetail, const std::exception &AError) const noexcept
{
    try {
        TLogger::Send(u'[' + ClassName() + u'.' + AMethodAndDetail + QStringLiteral("exception: ")
                          + ExceptionDetail(AError),
                      TLogLevel::Error);
    } catch (...) {
    }
}

int TDateValues::Add(TDate AValue)
{
    int result = -2;
    try {
        TObjectLock lock(*this);
        if (!lock)
            return -1;
        FItems.push_back(AValue);
        result = 0;
    } catch (const std::exception &e) {
        if (!IsOutOfMemory(e) && !dynamic_cast<const EListError *>(&e))
            result = -1;
        LogFailure(QStringLiteral("Add] "), e);
    }
    return result;
}

int TDateValues::Delete(int AIndex)
{
    TObjectLock lock(*this);
    if (!lock)
        return -1;
    if (!IsValid(AIndex))
        return -4;
    try {
        FItems.erase(FItems.begin() + AIndex);
        return 0;
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("Delete] index: %1, ").arg(AIndex), e);
        return IsOutOfMemory(e) ? -4 : -1;
    }
}

int TDateValues::Exchange(int AIndex1, int AIndex2)
{
    return ListDetail::LockedExchange(*this, FItems, AIndex1, AIndex2);
}

int TDateValues::Move(int ACurrIndex, int ANewIndex)
{
    return ListDetail::LockedMove(*this, FItems, ACurrIndex, ANewIndex);
}

int TDateValues::IndexOfDate(TDate AValue, bool AIsByDay) const
{
    TObjectLock lock(*this);
    if (!lock)
        return -1;
    const std::int64_t key = CalendarKey(AValue, AIsByDay);
    for (int i = 0; i < static_cast<int>(FItems.size()); ++i)
        if (CalendarKey(FItems[i], AIsByDay) == key)
            return i;
    return -5;
}

int TDateValues::IndexOfByYear(std::uint16_t AYear) const
{
    TObjectLock lock(*this);
    if (!lock)
        return -1;
    for (int i = 0; i < static_cast<int>(FItems.size()); ++i) {
        int year = 0, month = 0, day = 0;
        DecodeDate(FItems[i], year, month, day);
        if (year == AYear)
            return i;
    }
    return -5;
}

void TDateValues::Sort(bool AIsByAsc)
{
    TObjectLock lock(*this);
    if (!lock || FItems.size() < 2)
        return;
    const bool byDay = FIsByDay;
    std::stable_sort(FItems.begin(), FItems.end(), [byDay, AIsByAsc](TDate A, TDate B) {
        const std::int64_t a = CalendarKey(A, byDay);
        const std::int64_t b = CalendarKey(B, byDay);
        return AIsByAsc ? a < b : b < a;
    });
}

std::vector<TDate> TDateValues::ToArray() const
{
    TObjectLock lock(*this);
    return lock ? FItems : std::vector<TDate>();
}

TDate TDateValues::GetItem(int AIndex) const
{
    TObjectLock lock(*this);
    if (!lock || !IsValid(AIndex))
        RaiseOutOfBounds();
    return FItems[AIndex];
}

void TDateValues::SetItem(int AIndex, TDate AValue)
{
    TObjectLock lock(*this);
    if (!lock || !IsValid(AIndex))
        RaiseOutOfBounds();
    FItems[AIndex] = AValue;
}

int TDateValues::Capacity() const
{
    TObjectLock lock(*this);
    return lock ? static_cast<int>(FItems.capacity()) : 0;
}

void TDateValues::SetCapacity(int AValue)
{
    TObjectLock lock(*this);
    if (lock)
        FItems.reserve(static_cast<std::size_t>(std::max(AValue, static_cast<int>(FItems.size()))));
}

int TDateValues::Count() const
{
    TObjectLock lock(*this);
    return lock ? static_cast<int>(FItems.size()) : 0;
}

QString TDateValues::ToString() const
{
    TObjectLock lock(*this);
    QString result;
    if (!lock)
        return result;
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        if (i > 0)
            result += u',';
        result += QString::number(DayNumber(FItems[i]));
    }
    return result;
}

int TDateValues::Parse(const QString &ASource)
{
    int result = -2;
    try {
        TObjectLock lock(*this);
        if (!lock)
            return -1;
        ClearFields();
        const QString source = Trim(ASource);
        for (const QStringView piece : QStringView(source).split(u',')) {
            std::int32_t day = 0;
            if (TryStrToInt(piece, day))
                FItems.push_back(day);
        }
        result = 0;
    } catch (const std::exception &e) {
        if (!IsOutOfMemory(e))
            result = -1;
        LogFailure(QStringLiteral("Parse] source: \"") + ASource + QStringLiteral("\", "), e);
    }
    return result;
}

int TDateValues::AssignFields(const TData &ASource)
{
    const int result = TRemoteData::AssignFields(ASource);
    if (result != 0)
        return result;
    if (IsSameKind(ASource))
        FItems = static_cast<const TDateValues &>(ASource).FItems;
    return 0;
}

void TDateValues::ClearFields()
{
    TRemoteData::ClearFields();
    FItems.clear();
}

bool TDates::IsSameKind(const TData &ASource) const
{
    return dynamic_cast<const TDates *>(&ASource) != nullptr;
}

void TDates::RaiseOutOfBounds() const
{
    throw EDatesError(QStringLiteral("Out of bounds."));
}
