#include "forms/Form.Calendar.h"

#include "core/Core.Common.h"
#include "core/Model.Data.h"

#include <QDate>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>

#include <algorithm>

namespace {
constexpr int DefaultMinYear = 1917;
constexpr int DefaultMaxYear = 9970;

struct TYmd
{
    int Year = 0;
    int Month = 0;
    int Day = 0;
};

TYmd Split(TDate ADate)
{
    TYmd parts;
    DecodeDate(ADate, parts.Year, parts.Month, parts.Day);
    return parts;
}
} // namespace

// ---- TCalendarOptions -------------------------------------------------------

TCalendarOptions::TCalendarOptions() { Clear(); }

TCalendarOptions &TCalendarOptions::operator=(const TCalendarOptions &ASource)
{
    if (&ASource == this)
        return *this;
    FIsMultiSelect = ASource.FIsMultiSelect;
    FIsUnselect = ASource.FIsUnselect;
    FTitle = ASource.FTitle;
    FMode = ASource.FMode;
    FMaxDate = ASource.FMaxDate;
    FMinDate = ASource.FMinDate;
    TFormCalendarBase::CopyDateValues(FDisabledDates, &ASource.FDisabledDates);
    TFormCalendarBase::CopyDateValues(FEnabledDates, &ASource.FEnabledDates);
    return *this;
}

void TCalendarOptions::Clear()
{
    FIsMultiSelect = false;
    FIsUnselect = true;
    FTitle.clear();
    FMode = TCalendarMode::Any;
    FMaxDate = EncodeDate(DefaultMaxYear, 12, 31);
    FMinDate = EncodeDate(DefaultMinYear, 1, 1);
    FDisabledDates.Clear();
    FEnabledDates.Clear();
}

int TCalendarOptions::Assign(const TCalendarOptions *ASource)
{
    return AssignRecord(*this, ASource, "[TCalendarOptions.Assign] exception: ");
}

void TCalendarOptions::SetDisabledDates(const TDates *AValue) { FDisabledDates.Assign(AValue); }

void TCalendarOptions::SetEnabledDates(const TDates *AValue) { FEnabledDates.Assign(AValue); }

// ---- TFormCalendar ----------------------------------------------------------

TFormCalendar::TFormCalendar(QWidget *AParent)
    : TFormCalendarBase(QStringLiteral("FormCalendar"), QStringLiteral("<дата>"), AParent)
{
    GridDays = AddGrid(QStringLiteral("GridDays"), 1, 7, 7);
    GridMonths = AddGrid(QStringLiteral("GridMonths"), 2, 4, 4);
    GridYears = AddGrid(QStringLiteral("GridYears"), 3, 4, 4);
    AnimationGridDays = GridDays->Animation();
    AnimationGridMonths = GridMonths->Animation();
    AnimationGridYears = GridYears->Animation();
    SetOptions(nullptr);
}

TDate TFormCalendar::SelectedDate() const { return FSelectedDates.Count() > 0 ? FSelectedDates.GetItem(0) : 0; }

void TFormCalendar::SetSelectedDate(TDate AValue)
{
    FSelectedDates.Clear();
    FSelectedDates.Add(AValue);
}

void TFormCalendar::SetSelectedDates(const TDates *AValue) { CopyDateValues(FSelectedDates, AValue); }

void TFormCalendar::SetOptions(const TCalendarOptions *AOptions)
{
    if (FOptions.Assign(AOptions) != 0)
        throw EDatesError(QStringLiteral("The options could not be copied."));
    FMaxYear = Split(FOptions.MaxDate()).Year;
    FMinYear = Split(FOptions.MinDate()).Year;
}

bool TFormCalendar::StartModal(const TCalendarOptions *AOptions, const TDates *ASelectedDates)
{
    try {
        SetOptions(AOptions);
        setWindowTitle(FOptions.Title());
        SetSelectedDates(ASelectedDates);
        InitializeGrids();
        ButtonUnselect->setVisible(FOptions.IsUnselect());
        FSelectingDate = FSelectedDates.Count() > 0 ? FSelectedDates.GetItem(0) : CurrentTime();
        FillDays(FSelectingDate);
        // OK never confirms an empty choice that may not be cleared.
        UpdateButtonOk();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("StartModal"), e);
        return false;
    }
    return ExecModal();
}

bool TFormCalendar::StartModal(const TCalendarOptions *AOptions, TDate ASelectedDate)
{
    TCalendarOptions options;
    TDates dates;
    try {
        if (options.Assign(AOptions) != 0)
            return false;
        options.SetIsMultiSelect(false);
        if (!IsEmptyDate(ASelectedDate))
            dates.Add(ASelectedDate);
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("StartModal"), e);
        return false;
    }
    return StartModal(&options, &dates);
}

bool TFormCalendar::StartModal(const QString &ATitle, bool AIsUnselectEnable, TDate &ADate)
{
    TCalendarOptions options;
    options.SetIsUnselect(AIsUnselectEnable);
    options.SetTitle(ATitle);
    if (!StartModal(&options, ADate))
        return false;
    ADate = SelectedDate();
    return true;
}

bool TFormCalendar::StartModal(const QString &ATitle, TDate &ADate) { return StartModal(ATitle, false, ADate); }

void TFormCalendar::InitializeGrids()
{
    FFirstDateInGrid = 0;
    FSelectingDate = 0;
    ResetNowCell();
    ResetCellColors();
    GridDays->setUpdatesEnabled(false);
    GridDays->SetGridSize(7, 7);
    for (int col = 0; col < 7; ++col)
        GridDays->SetCellText(col, 0, WeekDayTitles()[col]);
    GridDays->setUpdatesEnabled(true);
    GridDays->Opacity()->setOpacity(1.0);
    GridDays->show();
    GridDays->raise();
    GridMonths->hide();
    GridMonths->SetGridSize(4, 4);
    FillMonthTexts(GridMonths, ShortMonthTitles().mid(0, 4));
    GridYears->hide();
    GridYears->SetGridSize(4, 4);
    SetHeaderClickEnabled(true);
}

void TFormCalendar::FillDays(TDate ADate)
{
    ResetNowCell();
    const TYmd parts = Split(ADate);
    const TDate first = SafeEncodeDate(std::uint16_t(parts.Year), std::uint16_t(parts.Month), 1);
    if (IsEmptyDate(first))
        throw EDatesError(QStringLiteral("The month cannot be shown."));
    FFirstDateInGrid = first - (DateTimeToQDate(first).dayOfWeek() - 1);
    LabelHeaderTitle->setText(FullMonthTitles()[parts.Month - 1] + QStringLiteral(" ") +
                              QString::number(parts.Year));
    const TDate today = DateOf(CurrentTime());
    GridDays->setUpdatesEnabled(false);
    for (int k = 0; k < 42; ++k) {
        const TDate date = FFirstDateInGrid + k;
        GridDays->SetCellText(k % 7, k / 7 + 1, QString::number(Split(date).Day));
        if (DateOf(date) == today)
            SetNowCell(k % 7, k / 7 + 1);
    }
    GridDays->setUpdatesEnabled(true);
    RepaintGrid(GridDays);
}

bool TFormCalendar::IsDayAllowed(TDate ADate) const
{
    const int year = Split(ADate).Year;
    if (year != Split(FSelectingDate).Year && (year < FMinYear || year > FMaxYear))
        return false;
    switch (FOptions.Mode()) {
    case TCalendarMode::ExceptDisabled:
        return FOptions.DisabledDates().IndexOf(ADate) < 0;
    case TCalendarMode::OnlyEnabled:
        return FOptions.EnabledDates().IndexOf(ADate) >= 0;
    case TCalendarMode::Any:
        break;
    }
    return true;
}

bool TFormCalendar::GridSelectCell(const TCalendarGrid *AGrid, int ACol, int ARow) const
{
    if (AGrid == GridDays) {
        if (ARow < 1 || ARow > 6 || IsEmptyDate(FFirstDateInGrid))
            return false;
        return IsDayAllowed(FFirstDateInGrid + (ARow - 1) * 7 + ACol);
    }
    if (AGrid == GridMonths) {
        if (ARow < 0 || ARow > 2)
            return false;
        const int year = Split(FSelectingDate).Year + MonthCellYearOffset(ACol, ARow);
        return year >= FMinYear && year <= FMaxYear;
    }
    if (AGrid == GridYears) {
        const int year = AGrid->CellText(ACol, ARow).toInt();
        return year >= FMinYear && year <= FMaxYear;
    }
    return false;
}

TCalendarCellLook TFormCalendar::GridGetCellLook(const TCalendarGrid *AGrid, int ACol, int ARow) const
{
    TCalendarCellLook look;
    try {
        if (AGrid == GridDays) {
            if (ARow >= 1 && ARow <= 6 && !IsEmptyDate(FFirstDateInGrid)) {
                const TDate day = DateOf(FFirstDateInGrid) + (ARow - 1) * 7 + ACol;
                look.IsSelected = FOptions.IsMultiSelect() ? FSelectedDates.IndexOf(day) >= 0
                                                           : day == DateOf(SelectedDate());
                const TYmd cell = Split(day);
                const TYmd browsed = Split(FSelectingDate);
                look.IsOther = !look.IsSelected && (cell.Year != browsed.Year || cell.Month != browsed.Month);
                look.IsDisabled = !GridSelectCell(AGrid, ACol, ARow);
            }
        } else if (AGrid == GridMonths) {
            if (!IsEmptyDate(FSelectingDate)) {
                look.IsOther = ARow == 3;
                if (!look.IsOther) {
                    const int year = Split(FSelectingDate).Year + MonthCellYearOffset(ACol, ARow);
                    look.IsSelected =
                        FSelectedDates.IndexOfByMonth(SafeEncodeDate(std::uint16_t(year),
                                                                     std::uint16_t(MonthCellMonth(ACol, ARow)), 1)) >= 0;
                }
            }
        } else if (AGrid == GridYears) {
            const int year = AGrid->CellText(ACol, ARow).toInt();
            look.IsDisabled = year < FMinYear || year > FMaxYear;
            look.IsSelected = !look.IsDisabled && FSelectedDates.IndexOfByYear(std::uint16_t(year)) >= 0;
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("GridGetCellLayout"), e);
    }
    return look;
}

void TFormCalendar::UpdateButtonOk()
{
    SetButtonOkEnabled(FOptions.IsUnselect() || FSelectedDates.Count() > 0);
}

void TFormCalendar::GridCellClick(TCalendarGrid *AGrid, int ACol, int ARow)
{
    if (AGrid == GridDays)
        GridDaysCellClick(ACol, ARow);
    else if (AGrid == GridMonths)
        GridMonthsCellClick(ACol, ARow);
    else if (AGrid == GridYears)
        GridYearsCellClick(ACol, ARow);
}

void TFormCalendar::GridDaysCellClick(int ACol, int ARow)
{
    if (ARow < 1)
        return;
    const TDate date = FFirstDateInGrid + (ARow - 1) * 7 + ACol;
    if (FOptions.IsMultiSelect()) {
        const int index = FSelectedDates.IndexOf(date);
        index >= 0 ? FSelectedDates.Delete(index) : FSelectedDates.Add(date);
    } else {
        SetSelectedDate(date);
    }
    FSelectingDate = date;
    FillDays(date);
    UpdateButtonOk();
}

void TFormCalendar::GridCellDblClick(TCalendarGrid *AGrid, int ACol, int ARow)
{
    Q_UNUSED(ACol) Q_UNUSED(ARow)
    if (AGrid == GridDays && !FOptions.IsMultiSelect() && ButtonOk->isEnabled())
        accept();
}

void TFormCalendar::GridMonthsCellClick(int ACol, int ARow)
{
    const TYmd browsed = Split(FSelectingDate);
    FSelectingDate = SafeEncodeDate(std::uint16_t(browsed.Year + MonthCellYearOffset(ACol, ARow)),
                                    std::uint16_t(MonthCellMonth(ACol, ARow)), std::uint16_t(browsed.Day));
    StopAnimations();
    SetHeaderClickEnabled(false);
    FillDays(FSelectingDate);
    UpdateButtonOk();
    StartFade(GridMonths, GridDays);
}

void TFormCalendar::GridYearsCellClick(int ACol, int ARow)
{
    const TYmd browsed = Split(FSelectingDate);
    const int year = browsed.Year - 4 + ARow * 4 + ACol;
    FSelectingDate = SafeEncodeDate(std::uint16_t(year), std::uint16_t(browsed.Month), std::uint16_t(browsed.Day));
    StopAnimations();
    SetHeaderClickEnabled(false);
    FillMonths(GridMonths, FSelectingDate);
    UpdateButtonOk();
    StartFade(GridYears, GridMonths);
}

void TFormCalendar::LabelHeaderTitleClick()
{
    StopAnimations();
    if (!GridDays->isHidden()) {
        SetHeaderClickEnabled(false);
        FillMonths(GridMonths, FSelectingDate);
        UpdateButtonOk();
        StartFade(GridDays, GridMonths);
    } else if (!GridMonths->isHidden()) {
        SetHeaderClickEnabled(false);
        FillYears(GridYears, FSelectingDate);
        UpdateButtonOk();
        StartFade(GridMonths, GridYears);
    }
}

void TFormCalendar::ButtonUpClick() { Page(-1); }

void TFormCalendar::ButtonDownClick() { Page(1); }

void TFormCalendar::Page(int ADirection)
{
    // A page turn ends a running fade first, so exactly one view is on screen.
    StopAnimations();
    TYmd browsed = Split(FSelectingDate);
    const bool isBack = ADirection < 0;
    if (isBack ? browsed.Year < FMinYear : browsed.Year > FMaxYear)
        return;
    if (!GridDays->isHidden()) {
        browsed.Month += ADirection;
        if (browsed.Month < 1 || browsed.Month > 12) {
            const int year = browsed.Year + ADirection;
            if (isBack ? year < FMinYear : year > FMaxYear)
                return;
            browsed.Year = year;
            browsed.Month = isBack ? 12 : 1;
        }
    } else {
        const int step = GridMonths->isHidden() ? 8 : 1;
        browsed.Year = isBack ? std::max(browsed.Year - step, FMinYear) : std::min(browsed.Year + step, FMaxYear);
    }
    FSelectingDate =
        SafeEncodeDate(std::uint16_t(browsed.Year), std::uint16_t(browsed.Month), std::uint16_t(browsed.Day));
    if (!GridDays->isHidden())
        FillDays(FSelectingDate);
    else if (!GridMonths->isHidden())
        FillMonths(GridMonths, FSelectingDate);
    else
        FillYears(GridYears, FSelectingDate);
}
