#pragma once
// The production calendar of one tenant and year: the weekdays that are
// weekly days off, and per month the days off by weekday and the holidays.
// A day in neither list of its month is a working day. The client only holds
// copies of what the service returned; the service says which months may
// still change. Every object locks itself; a calendar's parts lock on their own.
#include "core/Core.Exceptions.h"
#include "core/Model.RemoteData.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

CORVANTA_DECLARE_EXCEPTION(EProductionCalendarDaysError, Exception)
CORVANTA_DECLARE_EXCEPTION(EProductionCalendarMonthsError, Exception)

// An ordered list of numbers: day numbers of a month (1..31) or weekdays
// (1 = Monday .. 7 = Sunday). Neither range nor duplicates are checked.
class TProductionCalendarDays : public TRemoteData
{
    CORVANTA_DATA_CLASS(TProductionCalendarDays)

public:
    // Appends, duplicates included: 0, or -1 / -2 after a failure (logged).
    int Add(int AValue);
    // 0; -4 when AIndex is outside the list.
    int Delete(int AIndex);
    int Exchange(int AIndex1, int AIndex2);
    int Move(int AFrom, int ATo);
    // Position of the first occurrence; -5 for an empty list, -1 when absent.
    int IndexOf(int AValue) const;
    bool Contains(int AValue) const { return IndexOf(AValue) >= 0; }
    void Sort(bool AIsAsc);
    // Replaces the content by the comma-separated numbers of AText; pieces
    // that are no whole number (blanks after the digits included) are skipped.
    int Parse(const QString &AText);
    // "1,15,31"; empty for an empty list.
    QString ToString() const;
    QList<int> ToArray() const;
    // EProductionCalendarDaysError "Out of bounds." outside the list.
    int GetItem(int AIndex) const;
    void SetItem(int AIndex, int AValue);
    int Count() const;

protected:
    int AssignFields(const TData &ASource) override;
    void ClearFields() override;

private:
    QList<int> FItems;
};

// One month: its number (1 = January), whether the service lets it change,
// its holidays and its days off by weekday.
class TProductionCalendarMonth : public TRemoteData
{
    CORVANTA_DATA_CLASS(TProductionCalendarMonth)

public:
    TProductionCalendarMonth();

    int Number() const;
    void SetNumber(int AValue);
    bool IsEditable() const;
    void SetIsEditable(bool AValue);
    // The owned lists themselves; the setters copy (null empties).
    TProductionCalendarDays &Holidays() { return FHolidays; }
    const TProductionCalendarDays &Holidays() const { return FHolidays; }
    void SetHolidays(const TProductionCalendarDays *AValue);
    TProductionCalendarDays &Weekends() { return FWeekends; }
    const TProductionCalendarDays &Weekends() const { return FWeekends; }
    void SetWeekends(const TProductionCalendarDays *AValue);

protected:
    int AssignFields(const TData &ASource) override;
    void ClearFields() override;

private:
    int FNumber = 0;
    bool FIsEditable = false;
    TProductionCalendarDays FHolidays;
    TProductionCalendarDays FWeekends;
};

// The months of a calendar, in list order.
class TProductionCalendarMonths : public TRemoteData
{
    CORVANTA_DATA_CLASS(TProductionCalendarMonths)

public:
    // Appends a cleared month numbered ANumber: 0, or -1 / -2.
    int Add(int ANumber);
    // Appends a copy of AMonth (null: a cleared month numbered 0): 0 or the copy's code.
    int Add(const TProductionCalendarMonth *AMonth);
    int Delete(int AIndex);
    int Exchange(int AIndex1, int AIndex2);
    int Move(int AFrom, int ATo);
    // Position of the month numbered ANumber, -5 when none. AIsSorted: the
    // list is ascending by number and is bisected.
    int IndexOfByNumber(int ANumber, bool AIsSorted) const;
    void SortByNumber(bool AIsAsc);
    // The month objects themselves, still owned by the list.
    std::vector<TProductionCalendarMonth *> ToArray() const;
    // The month itself; EProductionCalendarMonthsError "Out of bounds." outside the list.
    TProductionCalendarMonth &GetItem(int AIndex) const;
    // Copies AMonth into the month at AIndex.
    void SetItem(int AIndex, const TProductionCalendarMonth &AMonth);
    // The month numbered ANumber, null when there is none.
    TProductionCalendarMonth *FindByNumber(int ANumber) const;
    int Count() const;

protected:
    int AssignFields(const TData &ASource) override;
    void ClearFields() override;

private:
    std::vector<std::unique_ptr<TProductionCalendarMonth>> FItems;
};

// The calendar of one tenant and year. A cleared calendar holds the twelve
// months 1..12 in ascending order.
class TProductionCalendar : public TRemoteData
{
    CORVANTA_DATA_CLASS(TProductionCalendar)

public:
    TProductionCalendar();

    // The service's id; negative: none yet.
    std::int64_t Id() const;
    void SetId(std::int64_t AValue);
    std::int64_t ClientSystemId() const;
    void SetClientSystemId(std::int64_t AValue);
    // 0: not set.
    std::uint16_t Year() const;
    void SetYear(std::uint16_t AValue);
    // The first day of the week as the service stores it; kept and sent back.
    int FirstWeekDay() const;
    void SetFirstWeekDay(int AValue);
    // Weekdays (1 = Monday .. 7 = Sunday) that are weekly days off.
    TProductionCalendarDays &Weekends() { return FWeekends; }
    const TProductionCalendarDays &Weekends() const { return FWeekends; }
    void SetWeekends(const TProductionCalendarDays *AValue);
    TProductionCalendarMonths &Months() { return FMonths; }
    const TProductionCalendarMonths &Months() const { return FMonths; }
    // Copies AValue (null: none), then adds each missing month of 1..12 and
    // sorts by number; months with other numbers stay.
    void SetMonths(const TProductionCalendarMonths *AValue);

protected:
    // The months are copied as they are: no completion to twelve.
    int AssignFields(const TData &ASource) override;
    void ClearFields() override;

private:
    std::int64_t FId = -1;
    std::int64_t FClientSystemId = -1;
    std::uint16_t FYear = 0;
    int FFirstWeekDay = 1;
    TProductionCalendarDays FWeekends;
    TProductionCalendarMonths FMonths;
};
