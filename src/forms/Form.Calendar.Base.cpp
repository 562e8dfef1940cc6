#include "forms/Form.Calendar.Base.h"

#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"
#include "forms/Form.Dialog.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {
constexpr int FadeDuration = 300;
constexpr QRgb NowFrameColor = 0xFF008000;
constexpr QRgb CellSelectedColor = 0xFFCFE9F7;
constexpr QRgb CellOtherFontColor = 0xFFC0C0C0;

std::function<TDateTime()> &Clock()
{
    static std::function<TDateTime()> clock;
    return clock;
}

// Paints a cell as its form says: fill, centred text, and the two-pixel
// frame of the now cell.
class TCalendarCellPainter : public QStyledItemDelegate
{
public:
    TCalendarCellPainter(const TFormCalendarBase *AForm, const TCalendarGrid *AGrid)
        : QStyledItemDelegate(const_cast<TCalendarGrid *>(AGrid)), FForm(AForm), FGrid(AGrid)
    {
    }

    void paint(QPainter *APainter, const QStyleOptionViewItem &AOption, const QModelIndex &AIndex) const override
    {
        const int col = AIndex.column();
        const int row = AIndex.row();
        const TCalendarCellLayout layout = FForm->GridGetCellLayout(FGrid, col, row);
        const QRect rect = AOption.rect;
        APainter->save();
        if (layout.FillColor.isValid())
            APainter->fillRect(rect, layout.FillColor);
        APainter->setFont(AOption.font);
        APainter->setPen(layout.FontColor);
        APainter->drawText(rect, int(Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine),
                           AIndex.data(Qt::DisplayRole).toString());
        if (col == FForm->NowCol() && row == FForm->NowRow()) {
            const int e = col == FGrid->columnCount() - 1 ? 1 : 0;
            APainter->setPen(QPen(FForm->CellNowColor(), 1));
            const int left = rect.left();
            const int top = rect.top();
            const int right = rect.left() + rect.width();
            const int bottom = rect.top() + rect.height();
            for (const int y : {top, top + 1, bottom - 1, bottom - 2})
                APainter->drawLine(left, y, right - 1 - e, y);
            for (const int x : {left, left + 1, right - 1 - e, right - 2 - e})
                APainter->drawLine(x, top, x, bottom - 1);
        }
        APainter->restore();
    }

private:
    const TFormCalendarBase *FForm;
    const TCalendarGrid *FGrid;
};

QString GridStyleSheet(bool AIsDark)
{
    return AIsDark ? QStringLiteral("QTableWidget{background-color:#414858;border:1px solid #30343F;}")
                   : QStringLiteral("QTableWidget{background-color:#FFFFFF;border:1px solid #E8E8E8;}");
}
} // namespace

// ---- TCalendarGrid ----------------------------------------------------------

TCalendarGrid::TCalendarGrid(QWidget *AParent, const QString &AName, int ATag) : QTableWidget(AParent), FTag(ATag)
{
    setObjectName(AName);
    setProperty("Tag", ATag);
    setProperty("StyleName", QStringLiteral("TMSFMXGridCalendarStyle"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(40);
    verticalHeader()->setDefaultSectionSize(30);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setShowGrid(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setCursor(Qt::PointingHandCursor);
    viewport()->setMouseTracking(true);
    setStyleSheet(GridStyleSheet(false));
    FOpacity = new QGraphicsOpacityEffect(this);
    FOpacity->setOpacity(1.0);
    setGraphicsEffect(FOpacity);
    FAnimation = new QPropertyAnimation(FOpacity, "opacity", this);
    FAnimation->setObjectName(QStringLiteral("Animation") + AName);
    FAnimation->setStartValue(1.0);
    FAnimation->setEndValue(0.0);
    FAnimation->setDuration(FadeDuration);
}

void TCalendarGrid::SetGridSize(int AColCount, int ARowCount)
{
    setColumnCount(AColCount);
    setRowCount(ARowCount);
    for (int row = 0; row < ARowCount; ++row)
        for (int col = 0; col < AColCount; ++col)
            if (!item(row, col))
                setItem(row, col, new QTableWidgetItem);
    GridResize();
}

void TCalendarGrid::SetCellText(int ACol, int ARow, const QString &AText)
{
    if (QTableWidgetItem *cell = item(ARow, ACol); cell && cell->text() != AText)
        cell->setText(AText);
}

QString TCalendarGrid::CellText(int ACol, int ARow) const
{
    const QTableWidgetItem *cell = item(ARow, ACol);
    return cell ? cell->text() : QString();
}

QRect TCalendarGrid::CellRect(int ACol, int ARow) const
{
    const QTableWidgetItem *cell = item(ARow, ACol);
    return cell ? visualItemRect(cell) : QRect();
}

void TCalendarGrid::GridResize()
{
    const int cols = columnCount();
    const int rows = rowCount();
    if (cols > 0) {
        const int w = viewport()->width() / cols;
        for (int col = 0; col < cols - 1; ++col)
            setColumnWidth(col, w);
        setColumnWidth(cols - 1, viewport()->width() - w * (cols - 1));
    }
    if (rows > 0) {
        const int h = viewport()->height() / rows;
        for (int row = 0; row < rows - 1; ++row)
            setRowHeight(row, h);
        setRowHeight(rows - 1, viewport()->height() - h * (rows - 1));
    }
}

// ---- TFormCalendarBase ------------------------------------------------------

TFormCalendarBase::TFormCalendarBase(const QString &AObjectName, const QString &AHeaderText, QWidget *AParent)
    : QDialog(AParent)
{
    RectangleBackground = InitializeDialogFrame(this, AObjectName, QStringLiteral("Выберите дату"), 310, 324);
    ResetCellColors();
    auto *layout = new QVBoxLayout(RectangleBackground);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    PanelCalendar = new QFrame(RectangleBackground);
    PanelCalendar->setObjectName(QStringLiteral("PanelCalendar"));
    PanelCalendar->setProperty("StyleName", QStringLiteral("calendarpanel"));
    auto *panel = new QVBoxLayout(PanelCalendar);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(10);
    LayoutHeader = new QWidget(PanelCalendar);
    LayoutHeader->setObjectName(QStringLiteral("LayoutHeader"));
    LayoutHeader->setFixedHeight(30);
    auto *header = new QHBoxLayout(LayoutHeader);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    LabelHeaderTitle = new QLabel(AHeaderText, LayoutHeader);
    LabelHeaderTitle->setObjectName(QStringLiteral("LabelHeaderTitle"));
    LabelHeaderTitle->setProperty("StyleName", QStringLiteral("labelsubtitlestyle"));
    LabelHeaderTitle->setFont(QFont(QStringLiteral("Arial"), 18));
    LabelHeaderTitle->setWordWrap(false);
    LabelHeaderTitle->setCursor(Qt::PointingHandCursor);
    LabelHeaderTitle->installEventFilter(this);
    header->addWidget(LabelHeaderTitle);
    header->addStretch(1);
    ButtonUp = new QToolButton(LayoutHeader);
    ButtonUp->setObjectName(QStringLiteral("ButtonUp"));
    ButtonUp->setProperty("StyleName", QStringLiteral("arrowuptoolbutton"));
    ButtonUp->setArrowType(Qt::UpArrow);
    ButtonDown = new QToolButton(LayoutHeader);
    ButtonDown->setObjectName(QStringLiteral("ButtonDown"));
    ButtonDown->setProperty("StyleName", QStringLiteral("arrowdowntoolbutton"));
    ButtonDown->setArrowType(Qt::DownArrow);
    for (QToolButton *button : {ButtonUp, ButtonDown}) {
        button->setFixedSize(30, 30);
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoRaise(true);
    }
    header->addWidget(ButtonUp);
    header->addSpacing(10);
    header->addWidget(ButtonDown);
    panel->addWidget(LayoutHeader);
    LayoutGrids = new QWidget(PanelCalendar);
    LayoutGrids->setObjectName(QStringLiteral("LayoutGrids"));
    LayoutGrids->installEventFilter(this);
    panel->addWidget(LayoutGrids, 1);
    auto *panelHolder = new QHBoxLayout;
    panelHolder->setContentsMargins(10, 10, 10, 0);
    panelHolder->addWidget(PanelCalendar);
    layout->addLayout(panelHolder, 1);

    LayoutButtons = new QWidget(RectangleBackground);
    LayoutButtons->setObjectName(QStringLiteral("LayoutButtons"));
    LayoutButtons->setFixedHeight(30);
    auto *buttons = new QHBoxLayout(LayoutButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(5);
    ButtonUnselect = new QPushButton(QStringLiteral("x"), LayoutButtons);
    ButtonUnselect->setObjectName(QStringLiteral("ButtonUnselect"));
    ButtonUnselect->setProperty("StyleName", QStringLiteral("stoptoolbutton"));
    ButtonUnselect->setFixedSize(20, 20);
    ButtonOk = new QPushButton(QStringLiteral("OK"), LayoutButtons);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonCancel = new QPushButton(QStringLiteral("ОТМЕНА"), LayoutButtons);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    for (QPushButton *button : {ButtonOk, ButtonCancel}) {
        button->setProperty("StyleName", QStringLiteral("buttonstyle"));
        button->setFixedSize(90, 30);
    }
    // Enter presses nothing: only a click confirms or clears.
    for (QPushButton *button : {ButtonUnselect, ButtonOk, ButtonCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setCursor(Qt::PointingHandCursor);
    }
    buttons->addWidget(ButtonUnselect);
    buttons->addStretch(1);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonOk);
    auto *buttonsHolder = new QHBoxLayout;
    buttonsHolder->setContentsMargins(10, 10, 10, 10);
    buttonsHolder->addWidget(LayoutButtons);
    layout->addLayout(buttonsHolder);

    connect(ButtonUp, &QToolButton::clicked, this, [this] { ButtonUpClick(); });
    connect(ButtonDown, &QToolButton::clicked, this, [this] { ButtonDownClick(); });
    connect(ButtonOk, &QPushButton::clicked, this, [this] { accept(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(ButtonUnselect, &QPushButton::clicked, this, [this] {
        try {
            ClearSelection();
        } catch (const std::exception &e) {
            LogFailure(QStringLiteral("ButtonUnselectClick"), e);
        }
        accept();
    });
}

TFormCalendarBase::~TFormCalendarBase()
{
    // The grids' fades must not call back into a half-destroyed form.
    for (TCalendarGrid *grid : FGrids)
        grid->Animation()->disconnect(this);
}

void TFormCalendarBase::ResetCellColors()
{
    FCellNowColor = QColor::fromRgba(NowFrameColor);
    FCellSelectedColor = QColor::fromRgba(CellSelectedColor);
    FCellOtherFontColor = QColor::fromRgba(CellOtherFontColor);
}

int TFormCalendarBase::YearOf(TDate ADate)
{
    int year = 0, month = 0, day = 0;
    DecodeDate(ADate, year, month, day);
    return year;
}

void TFormCalendarBase::CopyDateValues(TDateValues &ATarget, const TDateValues *ASource)
{
    if (ATarget.Assign(ASource) != 0)
        throw EDatesError(QStringLiteral("The dates could not be copied."));
}

void TFormCalendarBase::SetClock(std::function<TDateTime()> AClock) { Clock() = std::move(AClock); }

TDateTime TFormCalendarBase::CurrentTime() { return Clock() ? Clock()() : Now(); }

const QStringList &TFormCalendarBase::WeekDayTitles()
{
    static const QStringList titles = {QStringLiteral("Пн"), QStringLiteral("Вт"), QStringLiteral("Ср"),
                                       QStringLiteral("Чт"), QStringLiteral("Пт"), QStringLiteral("Сб"),
                                       QStringLiteral("Вс")};
    return titles;
}

const QStringList &TFormCalendarBase::ShortMonthTitles()
{
    static const QStringList titles = {
        QStringLiteral("янв"), QStringLiteral("фев"), QStringLiteral("мар"), QStringLiteral("апр"),
        QStringLiteral("мая"), QStringLiteral("июн"), QStringLiteral("июл"), QStringLiteral("авг"),
        QStringLiteral("сен"), QStringLiteral("окт"), QStringLiteral("ноя"), QStringLiteral("дек")};
    return titles;
}

const QStringList &TFormCalendarBase::FullMonthTitles()
{
    static const QStringList titles = {
        QStringLiteral("Январь"), QStringLiteral("Февраль"), QStringLiteral("Март"),    QStringLiteral("Апрель"),
        QStringLiteral("Май"),    QStringLiteral("Июнь"),    QStringLiteral("Июль"),    QStringLiteral("Август"),
        QStringLiteral("Сентябрь"), QStringLiteral("Октябрь"), QStringLiteral("Ноябрь"), QStringLiteral("Декабрь")};
    return titles;
}

TCalendarGrid *TFormCalendarBase::AddGrid(const QString &AName, int ATag, int AColCount, int ARowCount)
{
    auto *grid = new TCalendarGrid(LayoutGrids, AName, ATag);
    grid->setItemDelegate(new TCalendarCellPainter(this, grid));
    grid->SetGridSize(AColCount, ARowCount);
    grid->setGeometry(LayoutGrids->rect());
    grid->hide();
    grid->viewport()->installEventFilter(this);
    connect(grid, &QTableWidget::cellClicked, this, [this, grid](int ARow, int ACol) {
        try {
            if (GridSelectCell(grid, ACol, ARow))
                GridCellClick(grid, ACol, ARow);
        } catch (const std::exception &e) {
            LogFailure(grid->objectName() + QStringLiteral("CellClick"), e);
        }
    });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this, grid](int ARow, int ACol) {
        try {
            if (GridSelectCell(grid, ACol, ARow))
                GridCellDblClick(grid, ACol, ARow);
        } catch (const std::exception &e) {
            LogFailure(grid->objectName() + QStringLiteral("CellDblClick"), e);
        }
    });
    connect(grid->Animation(), &QAbstractAnimation::finished, this, [this, grid] { AnimationGridFinish(grid); });
    FGrids.push_back(grid);
    return grid;
}

void TFormCalendarBase::FillMonthTexts(TCalendarGrid *AGrid, const QStringList &ARow3)
{
    for (int k = 0; k < 16; ++k)
        AGrid->SetCellText(k % 4, k / 4, k < 12 ? ShortMonthTitles()[k] : ARow3.value(k - 12));
}

void TFormCalendarBase::FillMonths(TCalendarGrid *AGrid, TDate ADate)
{
    ResetNowCell();
    int year = 0, month = 0, day = 0;
    DecodeDate(ADate, year, month, day);
    int nowYear = 0, nowMonth = 0, nowDay = 0;
    DecodeDate(CurrentTime(), nowYear, nowMonth, nowDay);
    if (year == nowYear)
        SetNowCell((nowMonth - 1) % 4, (nowMonth - 1) / 4);
    LabelHeaderTitle->setText(QString::number(year) + QStringLiteral(" г."));
    RepaintGrid(AGrid);
}

void TFormCalendarBase::FillYears(TCalendarGrid *AGrid, TDate ADate)
{
    ResetNowCell();
    int year = 0, month = 0, day = 0;
    DecodeDate(ADate, year, month, day);
    int nowYear = 0, nowMonth = 0, nowDay = 0;
    DecodeDate(CurrentTime(), nowYear, nowMonth, nowDay);
    const int first = year - 4;
    LabelHeaderTitle->setText(QString::number(first) + QStringLiteral(" - ") + QString::number(first + 15) +
                              QStringLiteral(" г."));
    AGrid->setUpdatesEnabled(false);
    for (int k = 0; k < 16; ++k) {
        AGrid->SetCellText(k % 4, k / 4, QString::number(first + k));
        if (first + k == nowYear)
            SetNowCell(k % 4, k / 4);
    }
    AGrid->setUpdatesEnabled(true);
    RepaintGrid(AGrid);
}

void TFormCalendarBase::RepaintGrid(TCalendarGrid *AGrid) { AGrid->viewport()->update(); }

TCalendarCellLayout TFormCalendarBase::GridGetCellLayout(const TCalendarGrid *AGrid, int ACol, int ARow) const
{
    const TCalendarCellLook look = GridGetCellLook(AGrid, ACol, ARow);
    TCalendarCellLayout layout;
    layout.FontColor = look.IsOther || look.IsDisabled ? FCellOtherFontColor
                                                       : AGrid->palette().color(QPalette::Text);
    if (look.IsSelected && !look.IsDisabled)
        layout.FillColor = FCellSelectedColor;
    return layout;
}

void TFormCalendarBase::StopAnimations()
{
    for (TCalendarGrid *grid : FGrids) {
        QPropertyAnimation *animation = grid->Animation();
        if (animation->state() != QAbstractAnimation::Stopped)
            animation->setCurrentTime(animation->direction() == QAbstractAnimation::Forward ? animation->duration()
                                                                                            : 0);
    }
}

void TFormCalendarBase::StartFade(TCalendarGrid *AOut, TCalendarGrid *AIn)
{
    AOut->Animation()->setDirection(QAbstractAnimation::Forward);
    AIn->Animation()->setDirection(QAbstractAnimation::Backward);
    AOut->Opacity()->setOpacity(1.0);
    AIn->Opacity()->setOpacity(0.0);
    AIn->setGeometry(LayoutGrids->rect());
    AIn->show();
    AIn->raise();
    AOut->Animation()->start();
    AIn->Animation()->start();
}

void TFormCalendarBase::AnimationGridFinish(TCalendarGrid *AGrid)
{
    if (AGrid->Animation()->direction() == QAbstractAnimation::Forward)
        AGrid->hide();
    else if (AGrid != FGrids.back())
        SetHeaderClickEnabled(true);
}

void TFormCalendarBase::SetHeaderClickEnabled(bool AValue)
{
    FIsHeaderClickEnabled = AValue;
    LabelHeaderTitle->setCursor(AValue ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TFormCalendarBase::SetButtonOkEnabled(bool AValue)
{
    ButtonOk->setEnabled(AValue);
    ButtonOk->setCursor(AValue ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool TFormCalendarBase::ExecModal()
{
    MoveDialogToActiveWindow(this);
    return exec() == QDialog::Accepted;
}

void TFormCalendarBase::ApplyTheme(const QString &AStyleSheet, const QString &ATheme, const QString &ABaseFontName,
                                   int ABaseFontSize, const QString &ALocale)
{
    Q_UNUSED(ALocale)
    if (!AStyleSheet.isEmpty())
        setStyleSheet(AStyleSheet);
    const bool isDark = SameText(ATheme, QStringLiteral("dark"));
    SetDialogBackground(RectangleBackground, isDark ? QStringLiteral("#444A58") : QStringLiteral("#FFFFFF"));
    for (TCalendarGrid *grid : FGrids) {
        grid->setUpdatesEnabled(false);
        grid->setStyleSheet(GridStyleSheet(isDark));
        QFont font(ABaseFontName);
        if (ABaseFontSize > 0)
            font.setPixelSize(ABaseFontSize);
        grid->setFont(font);
        grid->setUpdatesEnabled(true);
    }
}

void TFormCalendarBase::LogFailure(const QString &AStep, const std::exception &e) const
{
    TLogger::Send(QStringLiteral("[") + ClassTag() + QStringLiteral(".") + AStep + QStringLiteral("] exception: ") +
                      ExceptionDetail(e),
                  TLogLevel::Error);
}

void TFormCalendarBase::GridMouseMove(TCalendarGrid *AGrid, const QPoint &APos)
{
    try {
        const QModelIndex index = AGrid->indexAt(APos);
        const bool canPick = index.isValid() && GridSelectCell(AGrid, index.column(), index.row());
        AGrid->viewport()->setCursor(canPick ? Qt::PointingHandCursor : Qt::ArrowCursor);
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("GridMouseMove"), e);
    }
}

void TFormCalendarBase::LayoutGridsResize()
{
    for (TCalendarGrid *grid : FGrids)
        grid->setGeometry(LayoutGrids->rect());
}

bool TFormCalendarBase::eventFilter(QObject *AWatched, QEvent *AEvent)
{
    if (AWatched == LabelHeaderTitle) {
        if (AEvent->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(AEvent)->button() == Qt::LeftButton && FIsHeaderClickEnabled) {
            try {
                LabelHeaderTitleClick();
            } catch (const std::exception &e) {
                LogFailure(QStringLiteral("LabelHeaderTitleClick"), e);
            }
            return true;
        }
        return QDialog::eventFilter(AWatched, AEvent);
    }
    if (AWatched == LayoutGrids) {
        if (AEvent->type() == QEvent::Resize)
            LayoutGridsResize();
        return QDialog::eventFilter(AWatched, AEvent);
    }
    for (TCalendarGrid *grid : FGrids) {
        if (AWatched == grid->viewport()) {
            if (AEvent->type() == QEvent::Resize) {
                grid->GridResize();
            } else if (AEvent->type() == QEvent::MouseMove) {
                GridMouseMove(grid, static_cast<QMouseEvent *>(AEvent)->position().toPoint());
            } else if (AEvent->type() == QEvent::Wheel) {
                // Up the wheel: the previous page.
                try {
                    static_cast<QWheelEvent *>(AEvent)->angleDelta().y() > 0 ? ButtonUpClick() : ButtonDownClick();
                } catch (const std::exception &e) {
                    LogFailure(QStringLiteral("GridMouseWheel"), e);
                }
                AEvent->accept();
                return true;
            }
        }
    }
    return QDialog::eventFilter(AWatched, AEvent);
}
