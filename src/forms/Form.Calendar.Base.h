#pragma once
// The frame shared by the date and the month picker: a white panel with a
// header (title and two paging arrows) over calendar grids stacked in one
// area, and a button row (clear, Cancel, OK). The grids cross-fade in 0.3 s;
// a descendant supplies which cells can be picked, how they look and what
// clicks, the header and the arrows do.
#include "core/Core.DateTime.h"
#include "models/common/Model.Date.h"

#include <QColor>
#include <QDialog>
#include <QStringList>
#include <QTableWidget>

#include <functional>
#include <vector>

class QFrame;
class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;
class QPushButton;
class QToolButton;

// A grid of fixed texts: no headers, scroll bars, editing or selection; its
// cells fill it exactly. Its fade animates "Opacity" from 1 to 0 in 0.3 s;
// run backward it fades the grid in.
class TCalendarGrid : public QTableWidget
{
public:
    TCalendarGrid(QWidget *AParent, const QString &AName, int ATag);

    int Tag() const { return FTag; }
    // Sets the size and creates every cell.
    void SetGridSize(int AColCount, int ARowCount);
    void SetCellText(int ACol, int ARow, const QString &AText);
    QString CellText(int ACol, int ARow) const;
    // The cell's rectangle in the viewport; invalid outside the grid.
    QRect CellRect(int ACol, int ARow) const;
    QPropertyAnimation *Animation() const { return FAnimation; }
    QGraphicsOpacityEffect *Opacity() const { return FOpacity; }
    // Column widths and row heights: the whole part of an equal share, the
    // last one taking the rest.
    void GridResize();

private:
    int FTag;
    QGraphicsOpacityEffect *FOpacity = nullptr;
    QPropertyAnimation *FAnimation = nullptr;
};

// How a cell is drawn: "other" and disabled cells in the pale text colour,
// selected ones (unless disabled) on the selection fill.
struct TCalendarCellLook
{
    bool IsOther = false;
    bool IsDisabled = false;
    bool IsSelected = false;
};

// What a cell shows; FillColor is invalid when the cell has no fill of its own.
struct TCalendarCellLayout
{
    QColor FontColor;
    QColor FillColor;
};

class TFormCalendarBase : public QDialog
{
    Q_OBJECT
public:
    ~TFormCalendarBase() override;

    // The caller's style sheet (empty keeps the form's), theme ("dark" or
    // light), base font and locale (which the pickers do not use).
    void ApplyTheme(const QString &AStyleSheet, const QString &ATheme, const QString &ABaseFontName,
                    int ABaseFontSize, const QString &ALocale);

    // Whether a cell can be picked: guards the clicks, greys cells and sets
    // the cursor over them.
    virtual bool GridSelectCell(const TCalendarGrid *AGrid, int ACol, int ARow) const = 0;
    TCalendarCellLayout GridGetCellLayout(const TCalendarGrid *AGrid, int ACol, int ARow) const;
    // The now cell (today, this month or this year) of the grid filled last.
    int NowCol() const { return FNowCol; }
    int NowRow() const { return FNowRow; }
    bool IsHeaderClickEnabled() const { return FIsHeaderClickEnabled; }
    const QColor &CellNowColor() const { return FCellNowColor; }

    // "Now" for every picker: today's cell and the browsed date of an empty
    // selection. Tests set it; an empty function restores the system clock.
    static void SetClock(std::function<TDateTime()> AClock);
    static TDateTime CurrentTime();

    // Fixed texts.
    static const QStringList &WeekDayTitles();
    static const QStringList &ShortMonthTitles();
    static const QStringList &FullMonthTitles();
    // The month view: cell row × 4 + column → (year offset, month). Rows 0 to
    // 2 hold January to December of the year, row 3 January to April of the next.
    static int MonthCellYearOffset(int ACol, int ARow) { return ARow == 3 ? 1 : 0; }
    static int MonthCellMonth(int ACol, int ARow) { return (ARow * 4 + ACol) % 12 + 1; }
    // Copies a date or month list (null empties the target); raises on a failure.
    static void CopyDateValues(TDateValues &ATarget, const TDateValues *ASource);

    QFrame *RectangleBackground = nullptr;
    QWidget *LayoutButtons = nullptr;
    QPushButton *ButtonUnselect = nullptr;
    QPushButton *ButtonOk = nullptr;
    QPushButton *ButtonCancel = nullptr;
    QFrame *PanelCalendar = nullptr;
    QWidget *LayoutHeader = nullptr;
    QLabel *LabelHeaderTitle = nullptr;
    QToolButton *ButtonUp = nullptr;
    QToolButton *ButtonDown = nullptr;
    QWidget *LayoutGrids = nullptr;

protected:
    TFormCalendarBase(const QString &AObjectName, const QString &AHeaderText, QWidget *AParent);

    // The class tag of the log lines ("TFormCalendar").
    virtual QString ClassTag() const = 0;
    virtual TCalendarCellLook GridGetCellLook(const TCalendarGrid *AGrid, int ACol, int ARow) const = 0;
    virtual void GridCellClick(TCalendarGrid *AGrid, int ACol, int ARow) = 0;
    virtual void GridCellDblClick(TCalendarGrid *AGrid, int ACol, int ARow) = 0;
    virtual void LabelHeaderTitleClick() = 0;
    virtual void ButtonUpClick() = 0;
    virtual void ButtonDownClick() = 0;
    // Empties the selection; the dialog then closes with OK.
    virtual void ClearSelection() = 0;

    // A grid in the stacked area, hidden; the last one added is the year view,
    // whose fade-in does not give the header its click back.
    TCalendarGrid *AddGrid(const QString &AName, int ATag, int AColCount, int ARowCount);
    // The twelve short names in rows 0 to 2; row 3 gets ARow3 (four texts).
    static void FillMonthTexts(TCalendarGrid *AGrid, const QStringList &ARow3);
    // The header and the now cell of a month view of ADate's year.
    void FillMonths(TCalendarGrid *AGrid, TDate ADate);
    // Sixteen years from ADate's year − 4, with the header and the now cell.
    void FillYears(TCalendarGrid *AGrid, TDate ADate);
    void ResetNowCell() { FNowCol = FNowRow = -1; }
    void SetNowCell(int ACol, int ARow)
    {
        FNowCol = ACol;
        FNowRow = ARow;
    }
    static int YearOf(TDate ADate);
    void ResetCellColors();

    // Completes every running fade at once (its end handler runs).
    void StopAnimations();
    // AOut fades out, AIn (made visible, on top) fades in.
    void StartFade(TCalendarGrid *AOut, TCalendarGrid *AIn);
    void SetHeaderClickEnabled(bool AValue);
    void SetButtonOkEnabled(bool AValue);
    void RepaintGrid(TCalendarGrid *AGrid);
    // Centred over the active window, then the modal run; true for OK.
    bool ExecModal();
    void LogFailure(const QString &AStep, const std::exception &e) const;

    bool eventFilter(QObject *AWatched, QEvent *AEvent) override;

    QColor FCellNowColor;
    QColor FCellOtherFontColor;
    QColor FCellSelectedColor;

private:
    void AnimationGridFinish(TCalendarGrid *AGrid);
    void GridMouseMove(TCalendarGrid *AGrid, const QPoint &APos);
    void LayoutGridsResize();

    std::vector<TCalendarGrid *> FGrids;
    int FNowCol = -1;
    int FNowRow = -1;
    bool FIsHeaderClickEnabled = true;
};
