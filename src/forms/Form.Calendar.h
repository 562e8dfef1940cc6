#pragma once
// TFormCalendar: the modal date picker. One date, a set of dates, or no date
// (the clear button); a day view of six weeks, a month view of a year and a
// year view of sixteen years. The caller's objects are never changed: the
// result is read from the form after StartModal.
#include "forms/Form.Calendar.Base.h"
#include "models/common/Model.Date.h"

#include <cstdint>

enum class TCalendarMode : std::uint8_t {
    Any,            // every day the year bounds allow
    ExceptDisabled, // not the days of DisabledDates
    OnlyEnabled     // only the days of EnabledDates
};

class TCalendarOptions
{
public:
    TCalendarOptions();
    TCalendarOptions(const TCalendarOptions &) = delete;
    // Copies every field; the lists are copied, never shared.
    TCalendarOptions &operator=(const TCalendarOptions &ASource);

    void Clear();
    // Clear, then a copy of ASource (null only clears). 0, or -1 / -2 (out of
    // memory) with the options cleared and the failure logged.
    int Assign(const TCalendarOptions *ASource);

    bool IsMultiSelect() const { return FIsMultiSelect; }
    void SetIsMultiSelect(bool AValue) { FIsMultiSelect = AValue; }
    // The clear button, and OK with an empty selection.
    bool IsUnselect() const { return FIsUnselect; }
    void SetIsUnselect(bool AValue) { FIsUnselect = AValue; }
    const QString &Title() const { return FTitle; }
    void SetTitle(const QString &AValue) { FTitle = AValue; }
    TCalendarMode Mode() const { return FMode; }
    void SetMode(TCalendarMode AValue) { FMode = AValue; }
    // Only the years count: the last and first year that can be reached and picked.
    TDate MaxDate() const { return FMaxDate; }
    void SetMaxDate(TDate AValue) { FMaxDate = AValue; }
    TDate MinDate() const { return FMinDate; }
    void SetMinDate(TDate AValue) { FMinDate = AValue; }
    const TDates &DisabledDates() const { return FDisabledDates; }
    // Copies the list (null empties it).
    void SetDisabledDates(const TDates *AValue);
    const TDates &EnabledDates() const { return FEnabledDates; }
    void SetEnabledDates(const TDates *AValue);

private:
    bool FIsMultiSelect = false;
    bool FIsUnselect = true;
    QString FTitle;
    TCalendarMode FMode = TCalendarMode::Any;
    TDate FMaxDate = 0;
    TDate FMinDate = 0;
    TDates FDisabledDates;
    TDates FEnabledDates;
};

class TFormCalendar : public TFormCalendarBase
{
    Q_OBJECT
public:
    explicit TFormCalendar(QWidget *AParent = nullptr);

    // Runs the dialog once; true when closed by OK, a double click or the
    // clear button. Null options give the defaults, a null list no selection.
    bool StartModal(const TCalendarOptions *AOptions, const TDates *ASelectedDates);
    // One date (no multiple selection); a date of 0 or less selects none.
    bool StartModal(const TCalendarOptions *AOptions, TDate ASelectedDate);
    // Default options with this title and clear button; on OK ADate becomes
    // the date picked (0 after the clear button), otherwise it stays.
    bool StartModal(const QString &ATitle, bool AIsUnselectEnable, TDate &ADate);
    bool StartModal(const QString &ATitle, TDate &ADate);

    // The first selected date, 0 when none; writing selects that date alone.
    TDate SelectedDate() const;
    void SetSelectedDate(TDate AValue);
    const TDates &SelectedDates() const { return FSelectedDates; }
    void SetSelectedDates(const TDates *AValue);
    // The browsed date: the month, year or block on screen.
    TDate SelectingDate() const { return FSelectingDate; }
    const TCalendarOptions &Options() const { return FOptions; }

    bool GridSelectCell(const TCalendarGrid *AGrid, int ACol, int ARow) const override;

    TCalendarGrid *GridDays = nullptr;
    TCalendarGrid *GridMonths = nullptr;
    TCalendarGrid *GridYears = nullptr;
    QPropertyAnimation *AnimationGridDays = nullptr;
    QPropertyAnimation *AnimationGridMonths = nullptr;
    QPropertyAnimation *AnimationGridYears = nullptr;

protected:
    QString ClassTag() const override { return QStringLiteral("TFormCalendar"); }
    TCalendarCellLook GridGetCellLook(const TCalendarGrid *AGrid, int ACol, int ARow) const override;
    void GridCellClick(TCalendarGrid *AGrid, int ACol, int ARow) override;
    void GridCellDblClick(TCalendarGrid *AGrid, int ACol, int ARow) override;
    void LabelHeaderTitleClick() override;
    void ButtonUpClick() override;
    void ButtonDownClick() override;
    void ClearSelection() override { FSelectedDates.Clear(); }

private:
    void SetOptions(const TCalendarOptions *AOptions);
    void InitializeGrids();
    void FillDays(TDate ADate);
    void GridDaysCellClick(int ACol, int ARow);
    void GridMonthsCellClick(int ACol, int ARow);
    void GridYearsCellClick(int ACol, int ARow);
    // Previous (ADirection -1) or next (1) month, year or year block.
    void Page(int ADirection);
    void UpdateButtonOk();
    bool IsDayAllowed(TDate ADate) const;

    TDate FFirstDateInGrid = 0;
    int FMaxYear = 0;
    int FMinYear = 0;
    TCalendarOptions FOptions;
    TDate FSelectingDate = 0;
    TDates FSelectedDates;
};
