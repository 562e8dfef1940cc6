#include "views/calendar/View.ProductionCalendar.h"

#include "components/Component.Controls.h"
#include "controllers/Controller.Broker.h"
#include "controllers/calendar/Controller.ProductionCalendar.h"
#include "core/Core.Common.SelectItems.h"
#include "core/Core.Common.h"
#include "core/Core.DateTime.h"
#include "core/Core.Json.h"
#include "core/Core.StatusWatch.h"
#include "core/Core.Strings.h"
#include "forms/Form.Base.Select.h"
#include "models/auth/Model.Auth.h"
#include "models/clientsystems/Model.ClientSystem.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.User.h"
#include "views/base/View.Base.Build.h"

#include <QCheckBox>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

CORVANTA_VIEW_CLASS_IMPL(TViewProductionCalendar, TViewBaseAuthRole)

using namespace ViewBuild;

namespace {

const QString CalendarSection = QStringLiteral("production_calendar");
constexpr int CalendarColumns = 25;
constexpr int CalendarRows = 37;
// First columns of the three month blocks and first rows of the four bands.
constexpr std::array<int, 3> CalendarBlockColumns{1, 9, 17};
constexpr std::array<int, 4> CalendarBandRows{1, 10, 19, 28};
constexpr std::array<const char16_t *, 7> CalendarWeekdayNames{u"Пн", u"Вт", u"Ср", u"Чт", u"Пт", u"Сб", u"Вс"};
constexpr std::array<const char16_t *, 7> CalendarWeekdayTitles{u"Понедельник", u"Вторник", u"Среда", u"Четверг",
                                                                u"Пятница",     u"Суббота", u"Воскресенье"};
constexpr std::array<const char *, 7> CalendarWeekdayBoxNames{"CheckBoxMonday",   "CheckBoxTuesday", "CheckBoxWednesday",
                                                             "CheckBoxThursday", "CheckBoxFriday",  "CheckBoxSaturday",
                                                             "CheckBoxSunday"};
const QColor CalendarMonthFill(0x09, 0x80, 0xAA);
const QColor CalendarWeekendText(0xD5, 0x21, 0x22);
const QColor CalendarHolidayFill(0xDE, 0x66, 0x66);
const QColor CalendarGrey(0xF5, 0xF5, 0xF5);

QLabel *MakeCalendarLabel(QWidget *AParent, const char *AName, int APointSize, const QString &AText)
{
    auto *label = MakeChild<QLabel>(AParent, AName);
    SetStyleName(label, QStringLiteral("labelstyle"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(APointSize);
    label->setFont(font);
    label->setText(AText);
    return label;
}

// A legend square with "1" in it and its caption.
QWidget *MakeCalendarLegend(QWidget *AParent, const char *AName, QLabel *&ASample, const QColor &AFill,
                            const QColor &AText, const QString &ACaption)
{
    auto *item = MakeChild<QWidget>(AParent, AName);
    auto *layout = new QHBoxLayout(item);
    layout->setContentsMargins(0, 0, 20, 0);
    layout->setSpacing(6);
    ASample = MakeCalendarLabel(item, "LabelSample", 14, QStringLiteral("1"));
    ASample->setFixedSize(28, 28);
    ASample->setAlignment(Qt::AlignCenter);
    ASample->setStyleSheet(QStringLiteral("background-color: %1; color: %2; border: 1px solid #C0C0C0;")
                               .arg(AFill.name(), AText.name()));
    layout->addWidget(ASample);
    layout->addWidget(MakeCalendarLabel(item, "LabelCaption", 12, ACaption));
    return item;
}

int CurrentCalendarYear()
{
    return DateTimeToQDate(TViewBase::CurrentTime()).year();
}

} // namespace

TViewProductionCalendar::TViewProductionCalendar(TBroker *ABroker)
    : TViewBaseAuthRole(ABroker),
      FCalendar(std::make_unique<TProductionCalendar>()),
      FStatusCalendarRetrieve(std::make_shared<TBrokerTaskStatus<TProductionCalendar>>()),
      FStatusCalendarUpdate(std::make_shared<TBrokerTaskStatus<TProductionCalendar>>())
{
    CreateComponents();
}

TViewProductionCalendar::~TViewProductionCalendar()
{
    WaitAndSafeFree(std::move(FStatusCalendarRetrieve));
    WaitAndSafeFree(std::move(FStatusCalendarUpdate));
}

void TViewProductionCalendar::CreateComponents()
{
    QFrame *panel = MakePanelArea(Container());

    QHBoxLayout *headerLayout = MakeScreenHeader(panel, "LayoutHeaderTitle", QStringLiteral("КАЛЕНДАРЬ РАБОЧИХ ДНЕЙ"),
                                                  SpeedButtonBookmark, LabelHeaderTitle);
    QWidget *header = headerLayout->parentWidget();
    headerLayout->addSpacing(30);
    EditYear = MakeChild<QLineEdit>(header, "EditYear");
    EditYear->setReadOnly(true);
    EditYear->setFocusPolicy(Qt::NoFocus);
    EditYear->setFixedSize(100, 30);
    ButtonYear = new TDropDownEditButton(EditYear);
    ButtonYear->setObjectName(QStringLiteral("ButtonYear"));
    headerLayout->addWidget(EditYear);
    LayoutClientSystem = MakeClientSystemBox(headerLayout, LabelClientSystemTitle, EditClientSystem, ButtonClientSystem);

    auto *legend = MakeChild<QWidget>(panel, "LayoutLegend");
    Place(legend, TAlignLayout::Bottom, QMargins(10, 6, 10, 6), 0, 30);
    auto *legendLayout = new QHBoxLayout(legend);
    legendLayout->setContentsMargins(0, 0, 0, 0);
    legendLayout->addWidget(MakeCalendarLegend(legend, "RectangleWorkDays", LabelWorkDays, Qt::white, Qt::black,
                                               QStringLiteral("- рабочие дни")));
    legendLayout->addWidget(MakeCalendarLegend(legend, "RectangleWeekends", LabelWeekends, Qt::white,
                                               CalendarWeekendText, QStringLiteral("- календарные выходные дни")));
    legendLayout->addWidget(MakeCalendarLegend(legend, "RectangleHolidays", LabelHolidays, CalendarHolidayFill,
                                               Qt::white, QStringLiteral("- праздники")));
    legendLayout->addStretch(1);

    LayoutOptions = MakeChild<QWidget>(panel, "LayoutOptions");
    Place(LayoutOptions, TAlignLayout::Right, QMargins(10, 10, 10, 0), 230, 0);
    auto *options = new QVBoxLayout(LayoutOptions);
    options->setContentsMargins(10, 0, 0, 0);
    options->setSpacing(8);
    QLabel *subtitle = MakeCalendarLabel(LayoutOptions, "LabelOptionsTitle", 18, QStringLiteral("Выберите выходные дни"));
    SetStyleName(subtitle, QStringLiteral("labelsubtitlestyle"));
    subtitle->setWordWrap(true);
    options->addWidget(subtitle);
    for (int i = 0; i < 7; ++i) {
        auto *box = MakeChild<QCheckBox>(LayoutOptions, CalendarWeekdayBoxNames[i]);
        SetStyleName(box, QStringLiteral("checkboxstyle"));
        box->setText(QString::fromUtf16(CalendarWeekdayTitles[i]));
        box->setProperty("Tag", i + 1);
        CheckBoxWeekdays[i] = box;
        options->addWidget(box);
        connect(box, &QCheckBox::toggled, this, [this, i](bool AIsChecked) { CheckBoxWeekendClick(i + 1, AIsChecked); });
    }
    options->addSpacing(10);
    ButtonUpdate = MakeChild<QPushButton>(LayoutOptions, "ButtonUpdate");
    SetStyleName(ButtonUpdate, QStringLiteral("buttonstyle"));
    ButtonUpdate->setText(QStringLiteral("СОХРАНИТЬ"));
    ButtonUpdate->setFixedSize(110, 36);
    options->addWidget(ButtonUpdate);
    options->addStretch(1);
    LayoutOptions->hide();

    auto *data = MakeChild<QFrame>(panel, "RectangleData");
    data->setStyleSheet(QStringLiteral("#RectangleData { border: 1px solid #C0C0C0; }"));
    Place(data, TAlignLayout::Client, QMargins(10, 10, 0, 0), 0, 0);
    auto *dataLayout = new QVBoxLayout(data);
    dataLayout->setContentsMargins(1, 1, 1, 1);
    GridData = MakeChild<QTableWidget>(data, "GridData");
    GridData->setFocusPolicy(Qt::NoFocus);
    GridData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridData->setSelectionMode(QAbstractItemView::NoSelection);
    GridData->setShowGrid(false);
    GridData->setFrameShape(QFrame::NoFrame);
    GridData->horizontalHeader()->hide();
    GridData->verticalHeader()->hide();
    GridData->setMouseTracking(true);
    // The options column comes and goes with the role: the days follow the room left.
    OnResize(GridData->viewport(), [this] { FitGrid(); });
    dataLayout->addWidget(GridData);
    RealignChildren(panel);

    connect(ButtonYear, &QToolButton::clicked, this, [this] { ButtonYearClick(); });
    connect(ButtonClientSystem, &QToolButton::clicked, this, [this] { ButtonClientSystemClick(); });
    connect(ButtonUpdate, &QPushButton::clicked, this, [this] { ButtonUpdateClick(); });
    connect(GridData, &QTableWidget::cellClicked, this, [this](int ARow, int ACol) { GridDataCellClick(ACol, ARow); });
    connect(GridData, &QTableWidget::cellEntered, this, [this](int ARow, int ACol) {
        GridData->viewport()->setCursor(IsDayCell(ACol, ARow) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    });
}

// ---- the grid ----

void TViewProductionCalendar::LayoutGrid()
{
    GridData->setUpdatesEnabled(false);
    GridData->clearSpans();
    GridData->setColumnCount(CalendarColumns);
    GridData->setRowCount(CalendarRows);
    QFont font = GridData->font();
    font.setPixelSize(12);
    for (int row = 0; row < CalendarRows; ++row)
        for (int col = 0; col < CalendarColumns; ++col) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            item->setFont(font);
            item->setFlags(Qt::ItemIsEnabled);
            GridData->setItem(row, col, item);
        }
    FitGrid();
    for (std::size_t band = 0; band < CalendarBandRows.size(); ++band)
        for (std::size_t block = 0; block < CalendarBlockColumns.size(); ++block) {
            const int row = CalendarBandRows[band];
            const int col = CalendarBlockColumns[block];
            GridData->setSpan(row, col, 1, 7);
            GridData->item(row, col)->setText(MonthNames[band * 3 + block + 1].toString());
            for (int day = 0; day < 7; ++day)
                GridData->item(row + 1, col + day)->setText(QString::fromUtf16(CalendarWeekdayNames[day]));
        }
    GridData->setUpdatesEnabled(true);
}

void TViewProductionCalendar::FitGrid()
{
    // A day column is as wide as "WW" where the grid has room, narrower
    // down to the width of two digits where it has not, so the three
    // months of a row stay side by side; the block gaps are three columns.
    const QFontMetrics metrics(GridData->item(0, 0) ? GridData->item(0, 0)->font() : GridData->font());
    const int room = GridData->viewport()->width() / (CalendarColumns - 2 + 2 * 3);
    const int width = std::max(metrics.horizontalAdvance(QStringLiteral("00")) + 6,
                               std::min(metrics.horizontalAdvance(QStringLiteral("WW")) + 8, room));
    for (int col = 0; col < CalendarColumns; ++col)
        GridData->setColumnWidth(col, col == 8 || col == 16 ? width * 3 : width);
    const int height = std::max(metrics.height() + 2, std::min(20, GridData->viewport()->height() / CalendarRows));
    for (int row = 0; row < CalendarRows; ++row)
        GridData->setRowHeight(row, height);
}

void TViewProductionCalendar::ResizeView()
{
    TViewBaseAuthRole::ResizeView();
    FitGrid();
}

int TViewProductionCalendar::CellMonth(int ACol, int ARow)
{
    for (std::size_t band = 0; band < CalendarBandRows.size(); ++band) {
        const int first = CalendarBandRows[band] + 2;
        if (ARow < first || ARow > first + 5)
            continue;
        for (std::size_t block = 0; block < CalendarBlockColumns.size(); ++block)
            if (ACol >= CalendarBlockColumns[block] && ACol < CalendarBlockColumns[block] + 7)
                return static_cast<int>(band * 3 + block + 1);
    }
    return 0;
}

int TViewProductionCalendar::ColumnWeekday(int ACol)
{
    for (const int first : CalendarBlockColumns)
        if (ACol >= first && ACol < first + 7)
            return ACol - first + 1;
    return 0;
}

int TViewProductionCalendar::CellDay(int ACol, int ARow) const
{
    const QTableWidgetItem *item = GridData->item(ARow, ACol);
    std::int32_t day = 0;
    return item && TryStrToInt(Trim(item->text()), day) ? day : 0;
}

bool TViewProductionCalendar::FindDayCell(int AMonth, int ADay, int &ACol, int &ARow) const
{
    const QDate date(FSelectedYear, AMonth, ADay);
    if (!date.isValid() || AMonth < 1 || AMonth > 12)
        return false;
    const QDate first(FSelectedYear, AMonth, 1);
    const int offset = first.dayOfWeek() - 1 + ADay - 1;
    ARow = CalendarBandRows[(AMonth - 1) / 3] + 2 + offset / 7;
    ACol = CalendarBlockColumns[(AMonth - 1) % 3] + offset % 7;
    return true;
}

void TViewProductionCalendar::FillDays()
{
    GridData->setUpdatesEnabled(false);
    for (int month = 1; month <= 12; ++month) {
        const QDate first(FSelectedYear, month, 1);
        QDate date = first.addDays(1 - first.dayOfWeek());
        const int top = CalendarBandRows[(month - 1) / 3] + 2;
        const int left = CalendarBlockColumns[(month - 1) % 3];
        for (int cell = 0; cell < 42; ++cell, date = date.addDays(1))
            if (QTableWidgetItem *item = GridData->item(top + cell / 7, left + cell % 7))
                item->setText(date.month() == month && date.year() == FSelectedYear ? QString::number(date.day())
                                                                                    : QString());
    }
    GridData->setUpdatesEnabled(true);
    GridData->clearSelection();
    GridData->scrollToTop();
    RepaintGrid();
}

bool TViewProductionCalendar::IsDayCell(int ACol, int ARow) const
{
    if (!LayoutOptions->isVisibleTo(this))
        return false;
    const int month = CellMonth(ACol, ARow);
    const int day = month > 0 ? CellDay(ACol, ARow) : 0;
    if (day <= 0)
        return false;
    const TProductionCalendarMonth *found = FCalendar->Months().FindByNumber(month);
    return found && found->IsEditable();
}

QColor TViewProductionCalendar::CellFill(int ACol, int ARow) const
{
    const QColor background = GridData->palette().color(QPalette::Base);
    const QColor grey = LayoutOptions->isVisibleTo(this) ? CalendarGrey : background;
    if (std::find(CalendarBandRows.begin(), CalendarBandRows.end(), ARow) != CalendarBandRows.end()
        && std::find(CalendarBlockColumns.begin(), CalendarBlockColumns.end(), ACol) != CalendarBlockColumns.end())
        return CalendarMonthFill;
    const int weekday = ColumnWeekday(ACol);
    if (std::find(CalendarBandRows.begin(), CalendarBandRows.end(), ARow - 1) != CalendarBandRows.end() && weekday > 0)
        return background;
    const int month = CellMonth(ACol, ARow);
    const int day = month > 0 ? CellDay(ACol, ARow) : 0;
    const TProductionCalendarMonth *found = day > 0 ? FCalendar->Months().FindByNumber(month) : nullptr;
    if (!found)
        return background;
    if (found->Holidays().Contains(day))
        return CalendarHolidayFill;
    return found->IsEditable() ? background : grey;
}

QColor TViewProductionCalendar::CellTextColor(int ACol, int ARow) const
{
    const QColor normal = LabelWorkDays->palette().color(QPalette::WindowText);
    if (std::find(CalendarBandRows.begin(), CalendarBandRows.end(), ARow) != CalendarBandRows.end()
        && std::find(CalendarBlockColumns.begin(), CalendarBlockColumns.end(), ACol) != CalendarBlockColumns.end())
        return Qt::white;
    const int weekday = ColumnWeekday(ACol);
    if (std::find(CalendarBandRows.begin(), CalendarBandRows.end(), ARow - 1) != CalendarBandRows.end() && weekday > 0)
        return FCalendar->Weekends().Contains(weekday) ? CalendarWeekendText : normal;
    const int month = CellMonth(ACol, ARow);
    const int day = month > 0 ? CellDay(ACol, ARow) : 0;
    const TProductionCalendarMonth *found = day > 0 ? FCalendar->Months().FindByNumber(month) : nullptr;
    if (!found)
        return normal;
    if (found->Holidays().Contains(day))
        return Qt::white;
    return found->Weekends().Contains(day) ? CalendarWeekendText : normal;
}

void TViewProductionCalendar::RepaintGrid()
{
    GridData->setUpdatesEnabled(false);
    for (int row = 0; row < GridData->rowCount(); ++row)
        for (int col = 0; col < GridData->columnCount(); ++col)
            if (QTableWidgetItem *item = GridData->item(row, col)) {
                item->setBackground(CellFill(col, row));
                item->setForeground(CellTextColor(col, row));
            }
    GridData->setUpdatesEnabled(true);
}

// ---- the calendar ----

void TViewProductionCalendar::SetCalendar(const TProductionCalendar *AValue)
{
    FCalendar->Assign(AValue);
    if (FCalendar->Year() == 0)
        FCalendar->SetYear(static_cast<std::uint16_t>(CurrentCalendarYear()));
    SetYearEdit(FCalendar->Year());
    for (int i = 0; i < 7; ++i) {
        const QSignalBlocker blocker(CheckBoxWeekdays[i]);
        CheckBoxWeekdays[i]->setChecked(FCalendar->Weekends().Contains(i + 1));
    }
    FillDays();
}

void TViewProductionCalendar::SetYearEdit(int AYear)
{
    FSelectedYear = AYear;
    EditYear->setText(QString::number(AYear));
}

void TViewProductionCalendar::GridDataCellClick(int ACol, int ARow)
{
    if (!IsDayCell(ACol, ARow))
        return;
    const int weekday = ColumnWeekday(ACol);
    TProductionCalendarMonth *month = FCalendar->Months().FindByNumber(CellMonth(ACol, ARow));
    const int day = CellDay(ACol, ARow);
    if (weekday == 0 || !month)
        return;
    TProductionCalendarDays &holidays = month->Holidays();
    TProductionCalendarDays &weekends = month->Weekends();
    if (!FCalendar->Weekends().Contains(weekday)) {
        // A working weekday: working day <-> holiday.
        if (holidays.Contains(day)) {
            holidays.Delete(holidays.IndexOf(day));
        } else {
            holidays.Add(day);
            holidays.Sort(true);
        }
    } else if (!holidays.Contains(day)) {
        // A weekly day off: day off <-> holiday.
        holidays.Add(day);
        holidays.Sort(true);
        if (weekends.Contains(day))
            weekends.Delete(weekends.IndexOf(day));
    } else {
        holidays.Delete(holidays.IndexOf(day));
        if (!weekends.Contains(day)) {
            weekends.Add(day);
            weekends.Sort(true);
        }
    }
    RepaintGrid();
}

void TViewProductionCalendar::CheckBoxWeekendClick(int AWeekday, bool AIsChecked)
{
    if (AWeekday < 1 || AWeekday > 7)
        return;
    TProductionCalendarDays &weekly = FCalendar->Weekends();
    if (AIsChecked && !weekly.Contains(AWeekday)) {
        weekly.Add(AWeekday);
        weekly.Sort(true);
    } else if (!AIsChecked && weekly.Contains(AWeekday)) {
        weekly.Delete(weekly.IndexOf(AWeekday));
    }
    // Every month of the list, editable or not, by its own number; holidays stay.
    for (TProductionCalendarMonth *month : FCalendar->Months().ToArray()) {
        const QDate first(FCalendar->Year(), month->Number(), 1);
        if (!first.isValid())
            continue;
        TProductionCalendarDays &weekends = month->Weekends();
        for (QDate date = first; date.month() == first.month(); date = date.addDays(1)) {
            if (date.dayOfWeek() != AWeekday)
                continue;
            const bool isThere = weekends.Contains(date.day());
            if (AIsChecked && !isThere)
                weekends.Add(date.day());
            else if (!AIsChecked && isThere)
                weekends.Delete(weekends.IndexOf(date.day()));
        }
        weekends.Sort(true);
    }
    RepaintGrid();
}

// ---- year and tenant ----

void TViewProductionCalendar::ButtonYearClick()
{
    bool isShadow = false;
    try {
        ResetErrors();
        ResetEditFocuses();
        auto form = std::make_unique<TFormBaseSelect>(nullptr, nullptr);
        form->ApplyTheme(window()->styleSheet(), Theme(), BaseFontName(), BaseFontSize(), Locale());
        TSelectItems items;
        const int current = CurrentCalendarYear();
        for (int year = current - 3; year <= current + 3; ++year)
            items.Add(year, QString::number(year), year == FSelectedYear, false);
        form->resize(std::max(form->MinClientWidth(), EditYear->width()), form->height());
        DialogMoveToButton(form.get(), ButtonYear, 2, 8);
        ShowShadow();
        isShadow = true;
        const bool isOk = form->StartModal(QStringLiteral("Выберите год:"), &items, false, false, false, false, {});
        HideShadow();
        isShadow = false;
        const TSelectItems *chosen = isOk ? form->SelectedItems() : nullptr;
        if (chosen && !chosen->isEmpty())
            YearChosen(static_cast<int>(chosen->last().Id));
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewProductionCalendar.ButtonYearClick"), e);
        if (isShadow)
            HideShadow();
    }
}

void TViewProductionCalendar::YearChosen(int AYear)
{
    SetYearEdit(AYear);
    StartCalendarRetrieve();
}

void TViewProductionCalendar::ButtonClientSystemClick()
{
    try {
        std::int64_t id = RetrieveClientSystemId();
        if (PickClientSystem(ButtonClientSystem, EditClientSystem, QStringLiteral("Выберите клиента ERP:"), id, false))
            ClientSystemChosen(id, EditClientSystem->text());
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewProductionCalendar.ButtonClientSystemClick"), e);
    }
}

void TViewProductionCalendar::ClientSystemChosen(std::int64_t AId, const QString &ATitle)
{
    FSelectedClientSystemId = AId;
    EditClientSystem->setText(ATitle);
    if (LayoutClientSystem->isVisibleTo(this) && AId >= 0 && Broker())
        Broker()->Auth().User().SetClientSystemId(AId);
    StartCalendarRetrieve();
}

std::int64_t TViewProductionCalendar::RetrieveClientSystemId() const
{
    return ClientSystemInForce(LayoutClientSystem, FSelectedClientSystemId);
}

// ---- operations ----

void TViewProductionCalendar::StartCalendarRetrieve()
{
    try {
        if (!Broker())
            return;
        TProductionCalendar calendar;
        calendar.SetYear(static_cast<std::uint16_t>(FSelectedYear));
        calendar.SetClientSystemId(RetrieveClientSystemId());
        StartProductionCalendarRetrieve(Broker(), FStatusCalendarRetrieve, &calendar);
        SetWaitState(WaitRetrieve);
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewProductionCalendar.StartCalendarRetrieve"), e);
    }
}

void TViewProductionCalendar::ButtonUpdateClick()
{
    try {
        if (!Broker() || GetWaitState() != WaitNone)
            return;
        StartProductionCalendarUpdate(Broker(), FStatusCalendarUpdate, FCalendar.get());
        SetWaitState(WaitUpdate);
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewProductionCalendar.ButtonUpdateClick"), e);
    }
}

void TViewProductionCalendar::RoleArrived()
{
    FUserRoleRight.Clear();
    if (const TRoleRight *right = AuthRole()->Rights().GetItemById(CalendarSection))
        FUserRoleRight.Assign(right);
    LayoutOptions->setVisible(FUserRoleRight.IsAdmin());
    RealignChildren(LayoutOptions->parentWidget());
    if (FUserRoleRight.IsAdmin() && Broker() && Broker()->Auth().User().IsAdmin()) {
        StartClientSystemsRetrieve(WaitClientSystems);
        return;
    }
    StartCalendarRetrieve();
}

void TViewProductionCalendar::WaitClientSystemsRetrieve()
{
    // Without the list no calendar is fetched: whose it would be is unknown.
    if (WaitClientSystemBox(LayoutClientSystem, LabelClientSystemTitle, EditClientSystem, ButtonClientSystem,
                            FSelectedClientSystemId)
            .IsSuccess())
        StartCalendarRetrieve();
}

void TViewProductionCalendar::WaitCalendarRetrieve()
{
    TProductionCalendar calendar;
    const TStatusOutcome outcome = WatchStatus(FStatusCalendarRetrieve.get(), QStringLiteral("#calendar_retrieve"),
                                               [&] { calendar.Assign(&FStatusCalendarRetrieve->Entity()); });
    if (!outcome.IsDone())
        return;
    SetWaitState(WaitNone);
    if (outcome.IsFailed()) {
        // The grid keeps the calendar a save would send; the year edit says so too.
        SetYearEdit(FCalendar->Year());
        MakeError(outcome.Errors);
    } else {
        SetCalendar(&calendar);
    }
    UpdateWait();
}

void TViewProductionCalendar::WaitCalendarUpdate()
{
    if (EndSaveWait(FStatusCalendarUpdate.get(), QStringLiteral("#calendar_update"),
                    QStringLiteral("Рабочий календарь обновлен успешно.")))
        UpdateWait();
}

void TViewProductionCalendar::ScreenTasks(RViewBase &ANewView)
{
    TViewBaseAuthRole::ScreenTasks(ANewView);
    if (!Broker())
        return;
    try {
        switch (GetWaitState()) {
        case WaitRole:
            WaitAuthRoleRetrieve([this](TViewBaseAuthRole *, bool) { RoleArrived(); });
            break;
        case WaitClientSystems:
            WaitClientSystemsRetrieve();
            break;
        case WaitRetrieve:
            WaitCalendarRetrieve();
            break;
        case WaitUpdate:
            WaitCalendarUpdate();
            break;
        default:
            break;
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewProductionCalendar.ScreenTasks.1"), e);
    }
}

// ---- life cycle ----

void TViewProductionCalendar::InitializeView()
{
    TViewBaseAuthRole::InitializeView();
    FSelectedClientSystemId = -1;
    InitializeButtonBookmark(SpeedButtonBookmark, false);
    InitializeEdit(EditYear, ButtonYear, false, false);
    InitializeEdit(EditClientSystem, ButtonClientSystem, false, false);
    LayoutGrid();
    ApplyDefaultValues();
}

void TViewProductionCalendar::ApplyDefaultValues()
{
    TViewBaseAuthRole::ApplyDefaultValues();
    SetCalendar(nullptr);
}

void TViewProductionCalendar::BeforeSwitchToView()
{
    TViewBaseAuthRole::BeforeSwitchToView();
    ResetErrors();
    if (PrevView() && PrevView()->RetrieveIsViewHelp())
        return;
    LayoutClientSystem->hide();
    LayoutOptions->hide();
    if (Broker())
        StartAuthRoleRetrieve(WaitRole);
}

void TViewProductionCalendar::AfterSwitchToView()
{
    TViewBaseAuthRole::AfterSwitchToView();
    FitGrid();
    if (!(PrevView() && PrevView()->RetrieveIsViewHelp()))
        GridData->clearSelection();
}

bool TViewProductionCalendar::IsEditAllowed() const
{
    if (!FUserRoleRight.IsEditable())
        return false;
    for (const TProductionCalendarMonth *month : FCalendar->Months().ToArray())
        if (month->IsEditable())
            return true;
    return false;
}

void TViewProductionCalendar::DisableClicks()
{
    ButtonYear->setEnabled(false);
    ButtonClientSystem->setEnabled(false);
    for (QCheckBox *box : CheckBoxWeekdays)
        box->setEnabled(false);
    ButtonUpdate->setEnabled(false);
}

void TViewProductionCalendar::EnableClicks()
{
    ButtonYear->setEnabled(true);
    ButtonClientSystem->setEnabled(true);
    const bool isEditable = IsEditAllowed();
    for (QCheckBox *box : CheckBoxWeekdays)
        box->setEnabled(isEditable);
    ButtonUpdate->setEnabled(isEditable);
}

void TViewProductionCalendar::MakeError(const QString &AErrorCodes)
{
    if (AErrorCodes.isEmpty()) {
        TViewBaseAuthRole::MakeError(AErrorCodes);
        return;
    }
    QString code;
    QString message;
    if (CheckError(AErrorCodes, QStringLiteral("#calendar_retrieve"), code))
        message = BuildErrorText(QStringLiteral("Не удается загрузить рабочий календарь"), code);
    else if (CheckError(AErrorCodes, QStringLiteral("#calendar_update"), code))
        message = BuildErrorText(QStringLiteral("Не удается обновить рабочий календарь"), code);
    else if (!CheckError(AErrorCodes, QStringLiteral("#server")) && !CheckError(AErrorCodes, QStringLiteral("#connection"))) {
        TViewBaseAuthRole::MakeError(AErrorCodes);
        return;
    }
    FinishMakeError(AErrorCodes, message);
}

QString TViewProductionCalendar::BookmarkTitle() const { return LabelHeaderTitle->text(); }
QString TViewProductionCalendar::Config() const
{
    return QStringLiteral(R"({"Config":{}})");
}

void TViewProductionCalendar::SetConfig(const QString &AValue)
{
    // The screen keeps nothing of its configuration.
    Q_UNUSED(AValue)
}
