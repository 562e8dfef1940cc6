#pragma once
// TFormMonthCalendar: the modal month picker. One month, a set of months, or
// none (the clear button); a month view of one year and a year view of
// sixteen years. A month picked here is always the first day of its month.
#include "forms/Form.Calendar.Base.h"
#include "models/common/Model.Month.h"

#include <cstdint>

class TMonthCalendarOptions
{
public:
    TMonthCalendarOptions();
    TMonthCalendarOptions(const TMonthCalendarOptions &) = delete;
    TMonthCalendarOptions &operator=(const TMonthCalendarOptions &ASource);

    void Clear();
    // Clear, then a copy of ASource (null only clears). 0, or -1 / -2 (out of
    // memory) with the options cleared and the failure logged.
    int Assign(const TMonthCalendarOptions *ASource);

    bool IsMultiSelect() const { return FIsMultiSelect; }
    void SetIsMultiSelect(bool AValue) { FIsMultiSelect = AValue; }
    // The clear button, and OK with an empty selection.
    bool IsUnselect() const { return FIsUnselect; }
    void SetIsUnselect(bool AValue) { FIsUnselect = AValue; }
    std::uint16_t MaxYear() const { return FMaxYear; }
    void SetMaxYear(std::uint16_t AValue) { FMaxYear = AValue; }
    std::uint16_t MinYear() const { return FMinYear; }
    void SetMinYear(std::uint16_t AValue) { FMinYear = AValue; }
    // The bounds in use: MinYear not below 1917, MaxYear not above 9970.
    int EffectiveMinYear() const;
    int EffectiveMaxYear() const;
    const TMonths &MonthsDisabled() const { return FMonthsDisabled; }
    // Copies the list (null empties it).
    void SetMonthsDisabled(const TMonths *AValue);

private:
    bool FIsMultiSelect = false;
    bool FIsUnselect = false;
    std::uint16_t FMaxYear = 0;
    std::uint16_t FMinYear = 0;
    TMonths FMonthsDisabled;
};

class TFormMonthCalendar : public TFormCalendarBase
{
    Q_OBJECT
public:
    explicit TFormMonthCalendar(QWidget *AParent = nullptr);

    // Runs the dialog once; true when closed by OK, a double click or the
    // clear button, and AMonths then holds the selection. Otherwise AMonths
    // stays as it was. AOptions is only read (null: the defaults).
    bool StartModal(const QString &ATitle, TMonths *AMonths, const TMonthCalendarOptions *AOptions);
    // One month: on OK AMonth becomes the month picked (0 after the clear
    // button); a month of 0 or less starts with none selected.
    bool StartModal(const QString &ATitle, TDate &AMonth, const TMonthCalendarOptions *AOptions);

    const TMonths &SelectedMonths() const { return FSelectedMonths; }
    // The browsed month: its year is on screen.
    TDate SelectingMonth() const { return FSelectingMonth; }

    bool GridSelectCell(const TCalendarGrid *AGrid, int ACol, int ARow) const override;

    TCalendarGrid *GridMonths = nullptr;
    TCalendarGrid *GridYears = nullptr;
    QPropertyAnimation *AnimationGridMonths = nullptr;
    QPropertyAnimation *AnimationGridYears = nullptr;

protected:
    QString ClassTag() const override { return QStringLiteral("TFormMonthCalendar"); }
    TCalendarCellLook GridGetCellLook(const TCalendarGrid *AGrid, int ACol, int ARow) const override;
    void GridCellClick(TCalendarGrid *AGrid, int ACol, int ARow) override;
    void GridCellDblClick(TCalendarGrid *AGrid, int ACol, int ARow) override;
    void LabelHeaderTitleClick() override;
    void ButtonUpClick() override;
    void ButtonDownClick() override;
    void ClearSelection() override { FSelectedMonths.Clear(); }

private:
    void InitializeGrids();
    // The month of a month-view cell in the browsed year.
    TDate CellMonth(int ACol, int ARow) const;
    bool IsYearAllowed(int AYear) const;
    void GridMonthsCellClick(int ACol, int ARow);
    void GridYearsCellClick(int ACol, int ARow);
    void Page(int ADirection);
    void UpdateButtonOk();

    TMonthCalendarOptions FOptions;
    TMonths FSelectedMonths;
    TDate FSelectingMonth = 0;
};
