#include "forms/Form.MonthCalendar.h"

#include "core/Core.Common.h"
#include "core/Model.Data.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {
constexpr int LowestYear = 1917;
constexpr int HighestYear = 9970;
} // namespace

// ---- TMonthCalendarOptions ---------------------------------------------------

TMonthCalendarOptions::TMonthCalendarOptions() { Clear(); }

TMonthCalendarOptions &TMonthCalendarOptions::operator=(const TMonthCalendarOptions &ASource)
{
    if (&ASource == this)
        return *this;
    FIsMultiSelect = ASource.FIsMultiSelect;
    FIsUnselect = ASource.FIsUnselect;
    FMaxYear = ASource.FMaxYear;
    FMinYear = ASource.FMinYear;
    TFormCalendarBase::CopyDateValues(FMonthsDisabled, &ASource.FMonthsDisabled);
    return *this;
}

void TMonthCalendarOptions::Clear()
{
    FIsMultiSelect = false;
    FIsUnselect = false;
    FMaxYear = HighestYear;
    FMinYear = LowestYear;
    FMonthsDisabled.Clear();
}

int TMonthCalendarOptions::Assign(const TMonthCalendarOptions *ASource)
{
    return AssignRecord(*this, ASource, "[TMonthCalendarOptions.Assign] exception: ");
}

int TMonthCalendarOptions::EffectiveMinYear() const { return std::max<int>(FMinYear, LowestYear); }

int TMonthCalendarOptions::EffectiveMaxYear() const { return std::min<int>(FMaxYear, HighestYear); }

void TMonthCalendarOptions::SetMonthsDisabled(const TMonths *AValue) { FMonthsDisabled.Assign(AValue); }

// ---- TFormMonthCalendar --------------------------------------------------------

TFormMonthCalendar::TFormMonthCalendar(QWidget *AParent)
    : TFormCalendarBase(QStringLiteral("FormMonthCalendar"), QStringLiteral("<месяц>"), AParent)
{
    GridMonths = AddGrid(QStringLiteral("GridMonths"), 1, 4, 4);
    GridYears = AddGrid(QStringLiteral("GridYears"), 2, 4, 4);
    AnimationGridMonths = GridMonths->Animation();
    AnimationGridYears = GridYears->Animation();
}

bool TFormMonthCalendar::StartModal(const QString &ATitle, TMonths *AMonths, const TMonthCalendarOptions *AOptions)
{
    try {
        setWindowTitle(ATitle);
        InitializeGrids();
        if (FOptions.Assign(AOptions) != 0)
            return false;
        CopyDateValues(FSelectedMonths, AMonths);
        const TDate first = AMonths && AMonths->Count() > 0 ? AMonths->GetItem(0) : 0;
        FSelectingMonth = !IsEmptyDate(first) ? first : CurrentTime();
        FillMonths(GridMonths, FSelectingMonth);
        ButtonUnselect->setVisible(FOptions.IsUnselect());
        // OK never confirms an empty choice that may not be cleared.
        UpdateButtonOk();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("StartModal.1"), e);
        return false;
    }
    if (!ExecModal())
        return false;
    try {
        if (AMonths)
            CopyDateValues(*AMonths, &FSelectedMonths);
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("StartModal.1"), e);
        return false;
    }
    return true;
}

bool TFormMonthCalendar::StartModal(const QString &ATitle, TDate &AMonth, const TMonthCalendarOptions *AOptions)
{
    try {
        TMonthCalendarOptions options;
        if (options.Assign(AOptions) != 0)
            return false;
        options.SetIsMultiSelect(false);
        TMonths months;
        if (!IsEmptyDate(AMonth))
            months.Add(AMonth);
        if (!StartModal(ATitle, &months, &options))
            return false;
        AMonth = months.Count() > 0 ? months.GetItem(0) : 0;
        return true;
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("StartModal.2"), e);
        return false;
    }
}

void TFormMonthCalendar::InitializeGrids()
{
    FSelectingMonth = 0;
    ResetNowCell();
    ResetCellColors();
    GridMonths->SetGridSize(4, 4);
    FillMonthTexts(GridMonths, QStringList(4, QString()));
    GridMonths->Opacity()->setOpacity(1.0);
    GridMonths->show();
    GridMonths->raise();
    GridYears->hide();
    GridYears->SetGridSize(4, 4);
    SetHeaderClickEnabled(true);
}

TDate TFormMonthCalendar::CellMonth(int ACol, int ARow) const
{
    return SafeEncodeDate(std::uint16_t(YearOf(FSelectingMonth) + MonthCellYearOffset(ACol, ARow)),
                          std::uint16_t(MonthCellMonth(ACol, ARow)), 1);
}

bool TFormMonthCalendar::IsYearAllowed(int AYear) const
{
    return AYear >= FOptions.EffectiveMinYear() && AYear <= FOptions.EffectiveMaxYear();
}

bool TFormMonthCalendar::GridSelectCell(const TCalendarGrid *AGrid, int ACol, int ARow) const
{
    if (AGrid == GridMonths) {
        // The year bounds are the click's to test.
        return ARow >= 0 && ARow <= 2 && FOptions.MonthsDisabled().IndexOf(CellMonth(ACol, ARow)) < 0;
    }
    if (AGrid == GridYears)
        return IsYearAllowed(AGrid->CellText(ACol, ARow).toInt());
    return false;
}

TCalendarCellLook TFormMonthCalendar::GridGetCellLook(const TCalendarGrid *AGrid, int ACol, int ARow) const
{
    TCalendarCellLook look;
    try {
        if (AGrid == GridMonths) {
            const TDate month = CellMonth(ACol, ARow);
            look.IsDisabled = ARow == 3 || FOptions.MonthsDisabled().IndexOf(month) >= 0;
            look.IsSelected = !look.IsDisabled && FSelectedMonths.IndexOf(month) >= 0;
        } else if (AGrid == GridYears) {
            const int year = AGrid->CellText(ACol, ARow).toInt();
            look.IsDisabled = !IsYearAllowed(year);
            look.IsSelected = !look.IsDisabled && FSelectedMonths.IndexOfByYear(std::uint16_t(year)) >= 0;
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("GridGetCellLayout"), e);
    }
    return look;
}

void TFormMonthCalendar::UpdateButtonOk()
{
    SetButtonOkEnabled(FOptions.IsUnselect() || FSelectedMonths.Count() > 0);
}

void TFormMonthCalendar::GridCellClick(TCalendarGrid *AGrid, int ACol, int ARow)
{
    if (AGrid == GridMonths)
        GridMonthsCellClick(ACol, ARow);
    else if (AGrid == GridYears)
        GridYearsCellClick(ACol, ARow);
}

void TFormMonthCalendar::GridMonthsCellClick(int ACol, int ARow)
{
    FSelectingMonth = CellMonth(ACol, ARow);
    if (!IsYearAllowed(YearOf(FSelectingMonth)) || FOptions.MonthsDisabled().IndexOf(FSelectingMonth) >= 0)
        return;
    if (FOptions.IsMultiSelect()) {
        const int index = FSelectedMonths.IndexOf(FSelectingMonth);
        index >= 0 ? FSelectedMonths.Delete(index) : FSelectedMonths.Add(FSelectingMonth);
    } else {
        FSelectedMonths.Clear();
        FSelectedMonths.Add(FSelectingMonth);
    }
    UpdateButtonOk();
    RepaintGrid(GridMonths);
}

void TFormMonthCalendar::GridCellDblClick(TCalendarGrid *AGrid, int ACol, int ARow)
{
    Q_UNUSED(ACol) Q_UNUSED(ARow)
    if (AGrid == GridMonths && !FOptions.IsMultiSelect() && ButtonOk->isEnabled())
        accept();
}

void TFormMonthCalendar::GridYearsCellClick(int ACol, int ARow)
{
    int year = 0, month = 0, day = 0;
    DecodeDate(FSelectingMonth, year, month, day);
    year = year - 4 + ARow * 4 + ACol;
    if (!IsYearAllowed(year))
        return;
    FSelectingMonth = SafeEncodeDate(std::uint16_t(year), std::uint16_t(month), std::uint16_t(day));
    StopAnimations();
    SetHeaderClickEnabled(false);
    FillMonths(GridMonths, FSelectingMonth);
    UpdateButtonOk();
    StartFade(GridYears, GridMonths);
}

void TFormMonthCalendar::LabelHeaderTitleClick()
{
    StopAnimations();
    if (GridMonths->isHidden())
        return;
    SetHeaderClickEnabled(false);
    FillYears(GridYears, FSelectingMonth);
    UpdateButtonOk();
    StartFade(GridMonths, GridYears);
}

void TFormMonthCalendar::ButtonUpClick() { Page(-1); }

void TFormMonthCalendar::ButtonDownClick() { Page(1); }

void TFormMonthCalendar::Page(int ADirection)
{
    // A page turn ends a running fade first, so exactly one view is on screen.
    StopAnimations();
    int year = 0, month = 0, day = 0;
    DecodeDate(FSelectingMonth, year, month, day);
    if (ADirection < 0 ? year <= FOptions.EffectiveMinYear() : year >= FOptions.EffectiveMaxYear())
        return;
    // Not clamped: a year block may reach past the bounds, greyed there.
    const bool isMonthView = !GridMonths->isHidden();
    year += ADirection * (isMonthView ? 1 : 8);
    FSelectingMonth = SafeEncodeDate(std::uint16_t(year), std::uint16_t(month), std::uint16_t(day));
    if (isMonthView)
        FillMonths(GridMonths, FSelectingMonth);
    else
        FillYears(GridYears, FSelectingMonth);
}
