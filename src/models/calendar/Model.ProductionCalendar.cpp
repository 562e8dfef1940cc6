#include "models/calendar/Model.ProductionCalendar.h"

#include "core/Core.Common.h"
#include "core/Core.Common.Release.h"
#include "core/Core.Strings.h"

#include <algorithm>
#include <new>

namespace {

int CalendarFailureCode(const std::exception &AError)
{
    return IsOutOfMemory(AError) ? -2 : -1;
}

void LogCalendarFailure(const QString &ATag, const std::exception &AError)
{
    CoreRelease::LogFailure(ATag.toUtf8().constData(), &AError);
}

// The run-time library's integer conversion: blanks before an optional sign,
// decimal digits or the "$" / "0x" hexadecimal forms, nothing after them.
bool CalendarPieceToInt(const QString &APiece, int &AValue)
{
    QString text = TrimLeft(APiece);
    bool isNegative = false;
    if (text.startsWith(u'-') || text.startsWith(u'+')) {
        isNegative = text.startsWith(u'-');
        text.remove(0, 1);
    }
    int base = 10;
    if (text.startsWith(u'$')) {
        base = 16;
        text.remove(0, 1);
    } else if (text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) {
        base = 16;
        text.remove(0, 2);
    }
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (base == 10 ? !c.isDigit() || c.unicode() > u'9' : HexDigitValue(c) < 0)
            return false;
    bool isOk = false;
    const qint64 value = text.toLongLong(&isOk, base);
    if (!isOk || value > 2147483648LL)
        return false;
    const qint64 signedValue = isNegative ? -value : value;
    if (signedValue > 2147483647LL)
        return false;
    AValue = static_cast<int>(signedValue);
    return true;
}

template <class T>
int CalendarMoveInList(T &AItems, int AFrom, int ATo)
{
    const int count = static_cast<int>(AItems.size());
    if (AFrom < 0 || AFrom >= count || ATo < 0 || ATo >= count)
        return -4;
    if (AFrom < ATo)
        std::rotate(AItems.begin() + AFrom, AItems.begin() + AFrom + 1, AItems.begin() + ATo + 1);
    else if (AFrom > ATo)
        std::rotate(AItems.begin() + ATo, AItems.begin() + AFrom, AItems.begin() + AFrom + 1);
    return 0;
}

} // namespace

// --- TProductionCalendarDays --------------------------------------------------------

int TProductionCalendarDays::Add(int AValue)
{
    TObjectLock lock(*this);
    if (!lock)
        return -1;
    try {
        FItems.append(AValue);
        return 0;
    } catch (const std::exception &e) {
        LogCalendarFailure(QStringLiteral("[TProductionCalendarDays.Add] exception: "), e);
        return -2;
    }
}

int TProductionCalendarDays::Delete(int AIndex)
{
    TObjectLock lock(*this);
    if (!lock || AIndex < 0 || AIndex >= FItems.size())
        return -4;
    FItems.removeAt(AIndex);
    return 0;
}

int TProductionCalendarDays::Exchange(int AIndex1, int AIndex2)
{
    TObjectLock lock(*this);
    if (!lock || AIndex1 < 0 || AIndex1 >= FItems.size() || AIndex2 < 0 || AIndex2 >= FItems.size())
        return -4;
    if (AIndex1 != AIndex2)
        FItems.swapItemsAt(AIndex1, AIndex2);
    return 0;
}

int TProductionCalendarDays::Move(int AFrom, int ATo)
{
    TObjectLock lock(*this);
    return lock ? CalendarMoveInList(FItems, AFrom, ATo) : -4;
}

int TProductionCalendarDays::IndexOf(int AValue) const
{
    TObjectLock lock(*this);
    if (!lock || FItems.isEmpty())
        return -5;
    return static_cast<int>(FItems.indexOf(AValue));
}

void TProductionCalendarDays::Sort(bool AIsAsc)
{
    TObjectLock lock(*this);
    if (!lock || FItems.size() < 2)
        return;
    if (AIsAsc)
        std::sort(FItems.begin(), FItems.end());
    else
        std::sort(FItems.begin(), FItems.end(), std::greater<int>());
}

int TProductionCalendarDays::Parse(const QString &AText)
{
    TObjectLock lock(*this);
    if (!lock)
        return -1;
    try {
        FItems.clear();
        const QString text = Trim(AText);
        if (text.isEmpty())
            return 0;
        for (const QString &piece : text.split(u',')) {
            int value = 0;
            if (CalendarPieceToInt(piece, value))
                FItems.append(value);
        }
        return 0;
    } catch (const std::exception &e) {
        LogCalendarFailure(QStringLiteral("[TProductionCalendarDays.Parse] source: \"%1\", exception: ").arg(AText), e);
        return CalendarFailureCode(e);
    }
}

QString TProductionCalendarDays::ToString() const
{
    TObjectLock lock(*this);
    if (!lock)
        return {};
    QStringList texts;
    for (const int value : FItems)
        texts << QString::number(value);
    return texts.join(u',');
}

QList<int> TProductionCalendarDays::ToArray() const
{
    return LockedRead(FItems);
}

int TProductionCalendarDays::GetItem(int AIndex) const
{
    TObjectLock lock(*this);
    if (!lock || AIndex < 0 || AIndex >= FItems.size())
        throw EProductionCalendarDaysError(QStringLiteral("Out of bounds."));
    return FItems.at(AIndex);
}

void TProductionCalendarDays::SetItem(int AIndex, int AValue)
{
    TObjectLock lock(*this);
    if (!lock || AIndex < 0 || AIndex >= FItems.size())
        throw EProductionCalendarDaysError(QStringLiteral("Out of bounds."));
    FItems[AIndex] = AValue;
}

int TProductionCalendarDays::Count() const
{
    TObjectLock lock(*this);
    return lock ? static_cast<int>(FItems.size()) : 0;
}

int TProductionCalendarDays::AssignFields(const TData &ASource)
{
    const int result = TRemoteData::AssignFields(ASource);
    if (result != 0)
        return result;
    if (auto source = dynamic_cast<const TProductionCalendarDays *>(&ASource))
        FItems = source->FItems;
    return 0;
}

void TProductionCalendarDays::ClearFields()
{
    TRemoteData::ClearFields();
    FItems.clear();
}

// --- TProductionCalendarMonth -------------------------------------------------------

TProductionCalendarMonth::TProductionCalendarMonth() = default;

int TProductionCalendarMonth::Number() const { return LockedRead(FNumber); }
void TProductionCalendarMonth::SetNumber(int AValue) { LockedWrite(FNumber, AValue); }
bool TProductionCalendarMonth::IsEditable() const { return LockedRead(FIsEditable); }
void TProductionCalendarMonth::SetIsEditable(bool AValue) { LockedWrite(FIsEditable, AValue); }

void TProductionCalendarMonth::SetHolidays(const TProductionCalendarDays *AValue)
{
    FHolidays.Assign(AValue);
}

void TProductionCalendarMonth::SetWeekends(const TProductionCalendarDays *AValue)
{
    FWeekends.Assign(AValue);
}

int TProductionCalendarMonth::AssignFields(const TData &ASource)
{
    const int result = TRemoteData::AssignFields(ASource);
    if (result != 0)
        return result;
    auto source = dynamic_cast<const TProductionCalendarMonth *>(&ASource);
    if (!source)
        return 0;
    FNumber = source->FNumber;
    FIsEditable = source->FIsEditable;
    if (const int code = FHolidays.Assign(&source->FHolidays); code != 0)
        return code;
    return FWeekends.Assign(&source->FWeekends);
}

void TProductionCalendarMonth::ClearFields()
{
    TRemoteData::ClearFields();
    FNumber = 0;
    FIsEditable = false;
    FHolidays.Clear();
    FWeekends.Clear();
}

// --- TProductionCalendarMonths ------------------------------------------------------

int TProductionCalendarMonths::Add(int ANumber)
{
    TObjectLock lock(*this);
    if (!lock)
        return -1;
    try {
        auto month = std::make_unique<TProductionCalendarMonth>();
        month->SetNumber(ANumber);
        FItems.push_back(std::move(month));
        return 0;
    } catch (const std::exception &e) {
        LogCalendarFailure(QStringLiteral("[TProductionCalendarMonths.Add.2] exception: "), e);
        return -2;
    }
}

int TProductionCalendarMonths::Add(const TProductionCalendarMonth *AMonth)
{
    TObjectLock lock(*this);
    if (!lock)
        return -1;
    try {
        auto month = std::make_unique<TProductionCalendarMonth>();
        if (const int code = month->Assign(AMonth); code != 0)
            return code;
        FItems.push_back(std::move(month));
        return 0;
    } catch (const std::exception &e) {
        LogCalendarFailure(QStringLiteral("[TProductionCalendarMonths.Add.4] exception: "), e);
        return CalendarFailureCode(e);
    }
}

int TProductionCalendarMonths::Delete(int AIndex)
{
    TObjectLock lock(*this);
    if (!lock || AIndex < 0 || AIndex >= Count())
        return -4;
    FItems.erase(FItems.begin() + AIndex);
    return 0;
}

int TProductionCalendarMonths::Exchange(int AIndex1, int AIndex2)
{
    TObjectLock lock(*this);
    const int count = static_cast<int>(FItems.size());
    if (!lock || AIndex1 < 0 || AIndex1 >= count || AIndex2 < 0 || AIndex2 >= count)
        return -4;
    std::swap(FItems[AIndex1], FItems[AIndex2]);
    return 0;
}

int TProductionCalendarMonths::Move(int AFrom, int ATo)
{
    TObjectLock lock(*this);
    return lock ? CalendarMoveInList(FItems, AFrom, ATo) : -4;
}

int TProductionCalendarMonths::IndexOfByNumber(int ANumber, bool AIsSorted) const
{
    TObjectLock lock(*this);
    if (!lock || FItems.empty())
        return -5;
    int lo = 0;
    int hi = static_cast<int>(FItems.size()) - 1;
    if (AIsSorted)
        while (hi - lo > 4) {
            const int middle = lo + (hi - lo) / 2;
            const int number = FItems[middle]->Number();
            if (number == ANumber)
                return middle;
            if (number > ANumber)
                hi = middle - 1;
            else
                lo = middle + 1;
        }
    for (int i = lo; i <= hi; ++i)
        if (FItems[i]->Number() == ANumber)
            return i;
    return -5;
}

void TProductionCalendarMonths::SortByNumber(bool AIsAsc)
{
    TObjectLock lock(*this);
    if (!lock || FItems.size() < 2)
        return;
    std::sort(FItems.begin(), FItems.end(), [AIsAsc](const auto &A, const auto &B) {
        return AIsAsc ? A->Number() < B->Number() : A->Number() > B->Number();
    });
}

std::vector<TProductionCalendarMonth *> TProductionCalendarMonths::ToArray() const
{
    std::vector<TProductionCalendarMonth *> months;
    TObjectLock lock(*this);
    if (lock)
        for (const auto &month : FItems)
            months.push_back(month.get());
    return months;
}

TProductionCalendarMonth &TProductionCalendarMonths::GetItem(int AIndex) const
{
    TObjectLock lock(*this);
    if (!lock || AIndex < 0 || AIndex >= static_cast<int>(FItems.size()))
        throw EProductionCalendarMonthsError(QStringLiteral("Out of bounds."));
    return *FItems[AIndex];
}

void TProductionCalendarMonths::SetItem(int AIndex, const TProductionCalendarMonth &AMonth)
{
    GetItem(AIndex).Assign(&AMonth);
}

TProductionCalendarMonth *TProductionCalendarMonths::FindByNumber(int ANumber) const
{
    const int index = IndexOfByNumber(ANumber, false);
    return index >= 0 ? &GetItem(index) : nullptr;
}

int TProductionCalendarMonths::Count() const
{
    TObjectLock lock(*this);
    return lock ? static_cast<int>(FItems.size()) : 0;
}

int TProductionCalendarMonths::AssignFields(const TData &ASource)
{
    const int result = TRemoteData::AssignFields(ASource);
    if (result != 0)
        return result;
    auto source = dynamic_cast<const TProductionCalendarMonths *>(&ASource);
    if (!source)
        return 0;
    FItems.reserve(source->FItems.size());
    for (std::size_t i = 0; i < source->FItems.size(); ++i)
        if (const int code = Add(source->FItems[i].get()); code != 0) {
            CoreRelease::LogFailure(
                QStringLiteral("[TProductionCalendarMonths.Assign] index: %1, exception: EProductionCalendarMonthsError, "
                               "detail: Assign failed with code: %2")
                    .arg(i)
                    .arg(code)
                    .toUtf8()
                    .constData(),
                nullptr);
            FItems.clear();
            return code;
        }
    return 0;
}

void TProductionCalendarMonths::ClearFields()
{
    TRemoteData::ClearFields();
    while (!FItems.empty())
        FItems.pop_back();
}

// --- TProductionCalendar ------------------------------------------------------------

TProductionCalendar::TProductionCalendar()
{
    Clear();
}

std::int64_t TProductionCalendar::Id() const { return LockedRead(FId, std::int64_t{-1}); }
void TProductionCalendar::SetId(std::int64_t AValue) { LockedWrite(FId, AValue); }
std::int64_t TProductionCalendar::ClientSystemId() const { return LockedRead(FClientSystemId, std::int64_t{-1}); }
void TProductionCalendar::SetClientSystemId(std::int64_t AValue) { LockedWrite(FClientSystemId, AValue); }
std::uint16_t TProductionCalendar::Year() const { return LockedRead(FYear); }
void TProductionCalendar::SetYear(std::uint16_t AValue) { LockedWrite(FYear, AValue); }
int TProductionCalendar::FirstWeekDay() const { return LockedRead(FFirstWeekDay, 1); }
void TProductionCalendar::SetFirstWeekDay(int AValue) { LockedWrite(FFirstWeekDay, AValue); }

void TProductionCalendar::SetWeekends(const TProductionCalendarDays *AValue)
{
    FWeekends.Assign(AValue);
}

void TProductionCalendar::SetMonths(const TProductionCalendarMonths *AValue)
{
    TObjectLock lock(*this);
    if (!lock)
        return;
    FMonths.Assign(AValue);
    for (int number = 1; number <= 12; ++number)
        if (FMonths.IndexOfByNumber(number, false) < 0)
            FMonths.Add(number);
    FMonths.SortByNumber(true);
}

int TProductionCalendar::AssignFields(const TData &ASource)
{
    const int result = TRemoteData::AssignFields(ASource);
    if (result != 0)
        return result;
    auto source = dynamic_cast<const TProductionCalendar *>(&ASource);
    if (!source) {
        // A cleared calendar still has its twelve months.
        SetMonths(nullptr);
        return 0;
    }
    FId = source->FId;
    FClientSystemId = source->FClientSystemId;
    FYear = source->FYear;
    FFirstWeekDay = source->FFirstWeekDay;
    if (const int code = FWeekends.Assign(&source->FWeekends); code != 0)
        return code;
    return FMonths.Assign(&source->FMonths);
}

void TProductionCalendar::ClearFields()
{
    TRemoteData::ClearFields();
    FId = -1;
    FClientSystemId = -1;
    FYear = 0;
    FFirstWeekDay = 1;
    FWeekends.Clear();
    SetMonths(nullptr);
}
