#pragma once
// Ordered lists of calendar dates (TDates) and the shared body of the month
// list (Model.Month). Values are plain date serials, copied in and out; the
// searches and the sort look at the calendar parts only, never the time.
// The text form is the day numbers joined by ",": "45292,45293".
#include "core/Core.DateTime.h"
#include "core/Model.RemoteData.h"

#include <cstdint>
#include <vector>

CORVANTA_DECLARE_EXCEPTION(EDatesError, Exception)

// The list engine of TDates and TMonths; each states how much of a date counts.
class TDateValues : public TRemoteData
{
    CORVANTA_DATA_CLASS(TDateValues)

public:
    // Appends the value unchanged: 0, -1 or -2.
    int Add(TDate AValue);
    // 0, -4 for a position not in the list, -1 on a failure.
    int Delete(int AIndex);
    int Exchange(int AIndex1, int AIndex2);
    // Takes the value out at ACurrIndex and inserts it at ANewIndex.
    int Move(int ACurrIndex, int ANewIndex);
    // The first value of that year; -5 when none.
    int IndexOfByYear(std::uint16_t AYear) const;
    // By year, month and (for dates) day; values equal there end in no defined order.
    void Sort(bool AIsByAsc);
    std::vector<TDate> ToArray() const;
    // Raise the list's error "Out of bounds." for a bad position.
    TDate GetItem(int AIndex) const;
    void SetItem(int AIndex, TDate AValue);
    int Capacity() const;
    // Room for max(AValue, Count).
    void SetCapacity(int AValue);
    int Count() const;

    // The day numbers (whole part, truncated) joined by "," with no spaces.
    QString ToString() const;
    // Replaces the whole content with the day numbers of a text form; pieces
    // that are not 32-bit integers are skipped. 0, or -1/-2 (logged).
    int Parse(const QString &ASource);

protected:
    // AIsByDay: dates (year, month and day count) or months (year and month).
    explicit TDateValues(bool AIsByDay) : FIsByDay(AIsByDay) {}

    // The first value with the same year and month (and day when AIsByDay).
    int IndexOfDate(TDate AValue, bool AIsByDay) const;
    // Whether ASource holds values of this same list class.
    virtual bool IsSameKind(const TData &ASource) const = 0;
    [[noreturn]] virtual void RaiseOutOfBounds() const = 0;

    int AssignFields(const TData &ASource) override;
    void ClearFields() override;

    std::vector<TDate> FItems;

private:
    bool IsValid(int AIndex) const { return AIndex >= 0 && AIndex < static_cast<int>(FItems.size()); }
    void LogFailure(const QString &AMethodAndDetail, const std::exception &AError) const noexcept;

    bool FIsByDay;
};

class TDates : public TDateValues
{
    CORVANTA_DATA_CLASS(TDates)

public:
    TDates() : TDateValues(true) {}

    // The first date with the same year, month and day; -5 when none.
    int IndexOf(TDate ADate) const { return IndexOfDate(ADate, true); }
    // The first date with the same year and month; -5 when none.
    int IndexOfByMonth(TDate AMonth) const { return IndexOfDate(AMonth, false); }

protected:
    bool IsSameKind(const TData &ASource) const override;
    [[noreturn]] void RaiseOutOfBounds() const override;
};
