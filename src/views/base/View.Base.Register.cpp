#include "views/base/View.Base.Register.h"

#include "controllers/Controller.Broker.Status.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Common.Json.h"
#include "core/Core.StatusWatch.h"
#include "core/Core.Strings.h"
#include "forms/Form.List.h"
#include "models/auth/Model.Auth.h"
#include "models/clientsystems/Model.ClientSystem.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "views/base/View.Base.Build.h"
#include "views/base/View.Translate.h"

#include <QCheckBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using namespace ViewBuild;

CORVANTA_VIEW_CLASS_IMPL(TViewBaseRegister, TViewBaseAuthRole)

namespace {

constexpr int RegisterHandleWidth = 3;
constexpr int RegisterRowHeight = 36;
constexpr int RegisterHeaderHeight = 64;
constexpr char RegisterIdProperty[] = "RowId";
constexpr TDateTime RegisterFilterQuiet = 1.0 / 86400.0;

// The handle right of a header: dragging it sideways resizes the column.
class TRegisterColumnHandle : public QWidget
{
public:
    TRegisterColumnHandle(QWidget *AParent, std::function<int()> AWidth, std::function<void(int)> AResize)
        : QWidget(AParent), FWidth(std::move(AWidth)), FResize(std::move(AResize))
    {
        setFixedWidth(RegisterHandleWidth);
        setCursor(Qt::SplitHCursor);
        setAttribute(Qt::WA_StyledBackground, true);
        setStyleSheet(QStringLiteral("background-color: #D5DCE3;"));
    }

protected:
    void mousePressEvent(QMouseEvent *AEvent) override
    {
        FIsDragging = AEvent->button() == Qt::LeftButton;
        FStartX = AEvent->globalPosition().x();
        FStartWidth = FWidth();
    }
    void mouseMoveEvent(QMouseEvent *AEvent) override
    {
        if (FIsDragging)
            FResize(FStartWidth + int(AEvent->globalPosition().x() - FStartX));
    }
    void mouseReleaseEvent(QMouseEvent *AEvent) override
    {
        mouseMoveEvent(AEvent);
        FIsDragging = false;
    }

private:
    std::function<int()> FWidth;
    std::function<void(int)> FResize;
    bool FIsDragging = false;
    double FStartX = 0;
    int FStartWidth = 0;
};

QLabel *MakeRegisterHeaderLabel(QWidget *AParent, const QString &ACaption)
{
    auto *label = new QLabel(ACaption, AParent);
    SetStyleName(label, QStringLiteral("labelgridheaderstyle"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMinimumWidth(0);
    return label;
}

} // namespace

TViewBaseRegister::TViewBaseRegister(TBroker *ABroker, TRegisterTexts ATexts, std::vector<TRegisterColumn> AColumns,
                                     TRegisterOptions AOptions)
    : TViewBaseAuthRole(ABroker), FTexts(std::move(ATexts)), FColumns(std::move(AColumns)),
      FOptions(std::move(AOptions))
{
    for (const TRegisterColumn &column : FColumns)
        FWidths.push_back(std::max(MinColumnWidth, column.Width));
    FWidths.push_back(std::max(MinColumnWidth, FOptions.DeleteWidth));
    // The title sorts from the start, else the first sortable column.
    FSortColumn = ColumnIndex(QStringLiteral("Title"));
    if (FSortColumn < 0 || !FColumns[FSortColumn].IsSortable) {
        FSortColumn = -1;
        for (int i = 0; i < ColumnCount() && FSortColumn < 0; ++i)
            if (FColumns[i].IsSortable)
                FSortColumn = i;
    }
    CreateComponents();
}

void TViewBaseRegister::CreateComponents()
{
    QFrame *panel = MakePanelArea(Container());
    CreateHeaderBar(panel);
    if (FOptions.IsClearFilters)
        CreateClearFiltersBar(panel);
    QWidget *header = CreateColumnHeader(panel);
    Place(header, TAlignLayout::Top, QMargins(30, 10, 30, 0), 0, RegisterHeaderHeight);
    CreatePager(panel);

    FScrollRows = MakeChild<QScrollArea>(panel, "ScrollBoxGridContainer");
    FScrollRows->setWidgetResizable(true);
    FScrollRows->setFrameShape(QFrame::NoFrame);
    Place(FScrollRows, TAlignLayout::Client, QMargins(30, 0, 30, 0), 0, 0);
    FRowsHost = MakeChild<QWidget>(FScrollRows, "RectangleGrid");
    FRowsLayout = new QVBoxLayout(FRowsHost);
    FRowsLayout->setContentsMargins(0, 0, 0, 0);
    FRowsLayout->setSpacing(1);
    FRowsLayout->addStretch(1);
    FScrollRows->setWidget(FRowsHost);
    // The header follows the rows sideways.
    connect(FScrollRows->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int AValue) { FScrollHeader->horizontalScrollBar()->setValue(AValue); });
    UpdateSortButtons();
}

void TViewBaseRegister::CreateHeaderBar(QWidget *AParent)
{
    auto *bar = MakeChild<QWidget>(AParent, "LayoutHeader");
    Place(bar, TAlignLayout::Top, QMargins(10, 10, 10, 0), 0, 40);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    LabelHeaderTitle = ViewBuild::MakeScreenTitle(bar, FTexts.Title);
    ButtonAdd = MakeChild<QPushButton>(bar, "ButtonAdd");
    InitializeButtonAdd(ButtonAdd, false);
    ButtonAdd->setText(QStringLiteral("+"));
    ButtonAdd->setFixedSize(30, 30);
    barLayout->addWidget(LabelHeaderTitle);
    barLayout->addSpacing(10);
    barLayout->addWidget(ButtonAdd);
    barLayout->addSpacing(20);
    connect(ButtonAdd, &QPushButton::clicked, this, [this] { ButtonAddClick(); });

    LabelError = MakeChild<QLabel>(bar, "LabelError");
    LabelError->setStyleSheet(QStringLiteral("color: #D32F2F;"));
    LabelError->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelError->setWordWrap(true);
    LabelError->hide();
    barLayout->addWidget(LabelError, 1);

    LayoutClientSystem = MakeChild<QWidget>(bar, "LayoutClientSystem");
    auto *tenantLayout = new QHBoxLayout(LayoutClientSystem);
    tenantLayout->setContentsMargins(0, 0, 0, 0);
    auto *caption = MakeChild<QLabel>(LayoutClientSystem, "LabelClientSystemTitle");
    caption->setText(FTexts.ClientSystemCaption);
    SetStyleName(caption, QStringLiteral("labelstyle"));
    EditClientSystem = MakeChild<QLineEdit>(LayoutClientSystem, "EditClientSystem");
    EditClientSystem->setReadOnly(true);
    EditClientSystem->setFocusPolicy(Qt::NoFocus);
    EditClientSystem->setFixedWidth(170);
    ChangeEditStyle(EditClientSystem, true, false, false);
    ButtonClientSystem = MakeChild<QPushButton>(LayoutClientSystem, "ButtonClientSystem");
    InitializeButtonNavy(ButtonClientSystem, QStringLiteral("..."), 2);
    ButtonClientSystem->setFixedSize(30, 30);
    // The caption stays beside the edit however wide the box is stretched.
    tenantLayout->addStretch(1);
    tenantLayout->addWidget(caption);
    tenantLayout->addWidget(EditClientSystem);
    tenantLayout->addWidget(ButtonClientSystem);
    LayoutClientSystem->hide();
    barLayout->addWidget(LayoutClientSystem);
    connect(ButtonClientSystem, &QPushButton::clicked, this, [this] { ButtonClientSystemClick(); });
}

void TViewBaseRegister::CreateClearFiltersBar(QWidget *AParent)
{
    auto *bar = MakeChild<QWidget>(AParent, "LayoutClearFilters");
    Place(bar, TAlignLayout::Top, QMargins(30, 6, 30, 0), 0, 30);
    ButtonClearFilters = MakeChild<QPushButton>(bar, "ButtonClearFilters");
    SetStyleName(ButtonClearFilters, QStringLiteral("buttonstyle"));
    ButtonClearFilters->setText(QStringLiteral("ОЧИСТИТЬ ФИЛЬТРЫ"));
    Place(ButtonClearFilters, TAlignLayout::Left, QMargins(), 145, 30);
    RealignChildren(bar);
    connect(ButtonClearFilters, &QPushButton::clicked, this, [this] { ButtonClearFiltersClick(); });
}

// Emptied as if typed away: the list is asked again after the usual quiet.
void TViewBaseRegister::ButtonClearFiltersClick()
{
    bool isChanged = false;
    for (QLineEdit *edit : FFilterEdits)
        if (edit && !edit->text().isEmpty()) {
            edit->clear();
            isChanged = true;
        }
    if (isChanged)
        FLastFilterChanged = CurrentTime();
}

QWidget *TViewBaseRegister::CreateColumnHeader(QWidget *AParent)
{
    FScrollHeader = MakeChild<QScrollArea>(AParent, "RectangleGridHeaderBorder");
    FScrollHeader->setFrameShape(QFrame::NoFrame);
    FScrollHeader->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FScrollHeader->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FScrollHeader->setWidgetResizable(true);
    FHeaderStrip = MakeChild<QWidget>(FScrollHeader, "RectangleGridHeader");
    auto *layout = new QHBoxLayout(FHeaderStrip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    const int count = ColumnCount() + 1;
    FFilterEdits.assign(count, nullptr);
    FSortButtons.assign(count, nullptr);
    for (int column = 0; column < count; ++column) {
        const bool isDelete = column == ColumnCount();
        const QString code = isDelete ? QStringLiteral("Delete") : FColumns[column].Code;
        auto *cell = new QWidget(FHeaderStrip);
        cell->setObjectName(QStringLiteral("RectangleGridHeader") + code);
        cell->setAttribute(Qt::WA_StyledBackground, true);
        cell->setStyleSheet(QStringLiteral("#RectangleGridHeader%1 { background-color: #EDF6F9; }").arg(code));
        auto *cellLayout = new QVBoxLayout(cell);
        cellLayout->setContentsMargins(4, 2, 4, 2);
        cellLayout->setSpacing(2);
        auto *captionRow = new QHBoxLayout;
        captionRow->setContentsMargins(0, 0, 0, 0);
        QLabel *label = MakeRegisterHeaderLabel(cell, isDelete ? QStringLiteral("Удаление") : FColumns[column].Header);
        if (isDelete)
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        captionRow->addWidget(label, 1);
        if (!isDelete && FColumns[column].IsSortable) {
            auto *sort = new QPushButton(cell);
            sort->setObjectName(QStringLiteral("ButtonGridHeader%1Sort").arg(code));
            InitializeButton(sort, QString(), false);
            sort->setFixedSize(24, 20);
            captionRow->addWidget(sort, 0, Qt::AlignTop);
            connect(sort, &QPushButton::clicked, this, [this, column] { ButtonSortClick(column); });
            FSortButtons[column] = sort;
            if (!ButtonSort)
                ButtonSort = sort;
        }
        cellLayout->addLayout(captionRow);
        if (!isDelete && FColumns[column].IsFilter) {
            auto *edit = new QLineEdit(cell);
            edit->setObjectName(QStringLiteral("EditGridHeader%1Filter").arg(code));
            ChangeEditHeaderStyle(edit, false, false, false);
            cellLayout->addWidget(edit);
            connect(edit, &QLineEdit::textEdited, this, [this] { FLastFilterChanged = CurrentTime(); });
            FFilterEdits[column] = edit;
            if (!EditFilter)
                EditFilter = edit;
        }
        cellLayout->addStretch(1);
        cell->setFixedWidth(FWidths[column]);
        layout->addWidget(cell);
        FHeaderCells.push_back(cell);
        auto *handle = new TRegisterColumnHandle(
            FHeaderStrip, [this, column] { return FWidths[column]; },
            [this, column](int AWidth) { SetColumnWidth(column, AWidth); });
        handle->setObjectName(QStringLiteral("SplitterGridHeader") + code);
        layout->addWidget(handle);
        FSplitters.push_back(handle);
    }
    layout->addStretch(1);
    FScrollHeader->setWidget(FHeaderStrip);
    return FScrollHeader;
}

void TViewBaseRegister::CreatePager(QWidget *AParent)
{
    LayoutPages = MakeChild<QWidget>(AParent, "LayoutPages");
    Place(LayoutPages, TAlignLayout::Bottom, QMargins(30, 5, 30, 10), 0, 30);
    auto *layout = new QHBoxLayout(LayoutPages);
    layout->setContentsMargins(0, 0, 0, 0);
    ButtonItemsPerPage = MakeChild<QPushButton>(LayoutPages, "ButtonItemsPerPage");
    ButtonItemsPerPage->setFixedSize(110, 30);
    ButtonFirstPage = MakeChild<QPushButton>(LayoutPages, "ButtonFirstPage");
    ButtonPrevPage = MakeChild<QPushButton>(LayoutPages, "ButtonPrevPage");
    LabelCurrentPage = MakeChild<QLabel>(LayoutPages, "LabelCurrentPage");
    SetStyleName(LabelCurrentPage, QStringLiteral("labelstyle"));
    LabelCurrentPage->setAlignment(Qt::AlignCenter);
    LabelCurrentPage->setFixedSize(90, 30);
    ButtonNextPage = MakeChild<QPushButton>(LayoutPages, "ButtonNextPage");
    ButtonLastPage = MakeChild<QPushButton>(LayoutPages, "ButtonLastPage");
    layout->addWidget(ButtonItemsPerPage);
    for (QWidget *control : {static_cast<QWidget *>(ButtonFirstPage), static_cast<QWidget *>(ButtonPrevPage),
                             static_cast<QWidget *>(LabelCurrentPage), static_cast<QWidget *>(ButtonNextPage),
                             static_cast<QWidget *>(ButtonLastPage)}) {
        if (control != LabelCurrentPage)
            control->setFixedSize(50, 30);
        layout->addWidget(control);
    }
    layout->addStretch(1);
    InitializeButtonNavy(ButtonItemsPerPage, QString(), 4);
    ApplyItemsPerPage(FItemsPerPage);

    PopupMenuItemsPerPage = new QMenu(this);
    for (const int count : {10, 25, 50, 100})
        connect(PopupMenuItemsPerPage->addAction(QString::number(count)), &QAction::triggered, this, [this, count] {
            ApplyItemsPerPage(count);
            StartRetrieve(1);
        });
    connect(ButtonItemsPerPage, &QPushButton::clicked, this,
            [this] { PopupMenuItemsPerPage->popup(QCursor::pos()); });
    const auto page = [this](QPushButton *AButton, auto AWhich) {
        connect(AButton, &QPushButton::clicked, this, [this, AWhich] {
            if (GetWaitState() != 0)
                return;
            const int target = AWhich(CurrentPage(), TotalPages());
            if (TotalPages() > 1 && target >= 1 && target <= TotalPages() && target != CurrentPage())
                StartRetrieve(target);
        });
    };
    page(ButtonFirstPage, [](int, int) { return 1; });
    page(ButtonPrevPage, [](int ACurrent, int) { return ACurrent - 1; });
    page(ButtonNextPage, [](int ACurrent, int) { return ACurrent + 1; });
    page(ButtonLastPage, [](int, int ATotal) { return ATotal; });
    LayoutPages->hide();
}

TStatusOutcome TViewBaseRegister::WaitItemsRetrieve() { return {}; }
TStatusOutcome TViewBaseRegister::WaitItemAdd() { return {}; }
TStatusOutcome TViewBaseRegister::WaitItemCheck(bool &AIsUsed)
{
    AIsUsed = false;
    return {};
}
TStatusOutcome TViewBaseRegister::WaitItemDelete() { return {}; }
TStatusOutcome TViewBaseRegister::WaitItemSave() { return {}; }
TStatusOutcome TViewBaseRegister::WaitItemAction() { return {}; }

// ---- columns and cells ----

int TViewBaseRegister::ColumnIndex(const QString &ACode) const
{
    for (int i = 0; i < ColumnCount(); ++i)
        if (FColumns[i].Code == ACode)
            return i;
    return -1;
}

QLineEdit *TViewBaseRegister::HeaderFilterEdit(int AColumn) const
{
    return AColumn >= 0 && AColumn < ColumnCount() ? FFilterEdits[AColumn] : nullptr;
}

QPushButton *TViewBaseRegister::HeaderSortButton(int AColumn) const
{
    return AColumn >= 0 && AColumn < ColumnCount() ? FSortButtons[AColumn] : nullptr;
}

QWidget *TViewBaseRegister::HeaderSplitter(int AColumn) const
{
    return AColumn >= 0 && AColumn < int(FSplitters.size()) ? FSplitters[AColumn] : nullptr;
}

int TViewBaseRegister::ColumnWidth(int AColumn) const
{
    return AColumn >= 0 && AColumn < int(FWidths.size()) ? FWidths[AColumn] : 0;
}

void TViewBaseRegister::SetColumnWidth(int AColumn, int AWidth)
{
    if (AColumn < 0 || AColumn >= int(FWidths.size()))
        return;
    FWidths[AColumn] = std::max(MinColumnWidth, AWidth);
    FHeaderCells[AColumn]->setFixedWidth(FWidths[AColumn]);
    for (const TRow &row : FRows)
        ApplyRowWidths(row);
}

QWidget *TViewBaseRegister::RowCell(int ARow, int AColumn) const
{
    if (ARow < 0 || ARow >= RowCount() || AColumn < 0 || AColumn >= ColumnCount())
        return nullptr;
    return FRows[ARow].Cells[AColumn];
}

QLineEdit *TViewBaseRegister::RowEdit(int ARow, int AColumn) const
{
    return qobject_cast<QLineEdit *>(RowCell(ARow, AColumn));
}

QCheckBox *TViewBaseRegister::RowBox(int ARow, int AColumn) const
{
    return qobject_cast<QCheckBox *>(RowCell(ARow, AColumn));
}

QPushButton *TViewBaseRegister::RowButton(int ARow, int AColumn) const
{
    return qobject_cast<QPushButton *>(RowCell(ARow, AColumn));
}

QLineEdit *TViewBaseRegister::RowTitleEdit(int ARow) const
{
    return RowEdit(ARow, ColumnIndex(QStringLiteral("Title")));
}

QCheckBox *TViewBaseRegister::RowCheckBox(int ARow, int AIndex) const
{
    for (int column = 0, seen = 0; column < ColumnCount(); ++column)
        if (FColumns[column].Kind == TRegisterCellKind::Check && seen++ == AIndex)
            return RowBox(ARow, column);
    return nullptr;
}

QPushButton *TViewBaseRegister::RowDeleteButton(int ARow) const
{
    return ARow >= 0 && ARow < RowCount() ? FRows[ARow].ButtonDelete : nullptr;
}

QPushButton *TViewBaseRegister::RowSideButton(int ARow, int AColumn) const
{
    if (ARow < 0 || ARow >= RowCount() || AColumn < 0 || AColumn >= ColumnCount())
        return nullptr;
    return FRows[ARow].SideButtons[AColumn];
}

void TViewBaseRegister::ApplyItemsPerPage(int ACount)
{
    FItemsPerPage = std::max(1, ACount);
    ButtonItemsPerPage->setText(QStringLiteral("На стр. ") + QString::number(FItemsPerPage));
}

QString TViewBaseRegister::BookmarkTitle() const
{
    return FTexts.Title;
}

// {"Config":{"ItemsPerPage":"50","TitleWidth":"350",...,"DeleteWidth":"88"}}:
// numbers as strings, read back as either.
TJsonValue TViewBaseRegister::JsonConfig() const
{
    TJsonValue values = TJsonValue::Object();
    values.Add(QStringLiteral("ItemsPerPage"), TJsonValue::String(QString::number(FItemsPerPage)));
    for (int column = 0; column <= ColumnCount(); ++column) {
        const QString code = column < ColumnCount() ? FColumns[column].Code : QStringLiteral("Delete");
        values.Add(code + QStringLiteral("Width"), TJsonValue::String(QString::number(FWidths[column])));
    }
    TJsonValue config = TJsonValue::Object();
    config.Add(QStringLiteral("Config"), std::move(values));
    return config;
}

void TViewBaseRegister::SetJsonConfig(const TJsonValue *AValue)
{
    const TJsonValue *values = AValue && AValue->IsObject() ? AValue->Find(u"Config") : nullptr;
    if (!values || !values->IsObject())
        return;
    ApplyItemsPerPage(SafeJsonInteger(values->Find(u"ItemsPerPage"), std::int32_t(FItemsPerPage)));
    for (int column = 0; column <= ColumnCount(); ++column) {
        const QString key =
            (column < ColumnCount() ? FColumns[column].Code : QStringLiteral("Delete")) + QStringLiteral("Width");
        SetColumnWidth(column, SafeJsonInteger(values->Find(key), std::int32_t(FWidths[column])));
    }
}

void TViewBaseRegister::ApplyDefaultValues()
{
    TViewBaseAuthRole::ApplyDefaultValues();
    for (QLineEdit *edit : FFilterEdits)
        if (edit) {
            const QSignalBlocker blocker(edit);
            edit->clear();
        }
    FLastFilterChanged = 0;
}

// ---- opening: the role, the tenants, then the list ----

bool TViewBaseRegister::IsEditable() const
{
    return FOptions.RightKey.isEmpty() || FIsRightEditable;
}

std::int64_t TViewBaseRegister::RetrieveClientSystemId() const
{
    if (FIsClientSystemChooser)
        return ClientSystemId();
    return Broker() ? Broker()->Auth().User().ClientSystemId() : -1;
}

void TViewBaseRegister::BeforeSwitchToView()
{
    TViewBaseAuthRole::BeforeSwitchToView();
    // Back from help the screen stays as the user left it.
    if (IsViewHelp(PrevView()))
        return;
    ResetErrors();
    FIsClientSystemChooser = false;
    LayoutClientSystem->hide();
    ClearItems();
    FillRows();
    LayoutPages->hide();
    if (!Broker())
        return;
    if (FOptions.RightKey.isEmpty()) {
        StartTenantsOrList();
        return;
    }
    FIsRightEditable = false;
    ApplyEditable();
    StartAuthRoleRetrieve(WaitStateRole);
}

void TViewBaseRegister::WaitRole()
{
    WaitAuthRoleRetrieve([this](TViewBaseAuthRole *, bool) {
        const TRoleRight *right = AuthRole()->Rights().GetItemById(FOptions.RightKey);
        FIsRightEditable = right && right->IsEditable();
        ApplyEditable();
        FillRows();
        StartTenantsOrList();
    });
}

void TViewBaseRegister::StartTenantsOrList()
{
    TBroker *broker = Broker();
    const bool isAdmin = broker->Auth().User().IsAdmin();
    if (FOptions.RightKey.isEmpty()) {
        // Only an administrator chooses; everyone else works on the own tenant.
        if (!isAdmin) {
            StartRetrieve(1);
            return;
        }
        broker->ClientSystems().Clear();
        broker->StartClientSystemsRetrieve(1, 1000, QString(), true, false, true, true);
        SetWaitState(WaitStateClientSystems);
        ShowWait();
        return;
    }
    const TRoleRight *right = AuthRole()->Rights().GetItemById(FOptions.RightKey);
    if (right && (right->IsFullView() || right->IsAdmin())) {
        StartClientSystemsRetrieve(WaitStateClientSystems);
        ShowWait();
        return;
    }
    StartRetrieve(1);
}

void TViewBaseRegister::WaitClientSystems()
{
    std::int64_t id = -1;
    QString title;
    if (FOptions.RightKey.isEmpty()) {
        // The first tenant of the broker's list, by title.
        TClientSystems &held = Broker()->ClientSystems();
        const TStatusOutcome outcome = WatchStatus(&held, QStringLiteral("#connection"), [&] {
            if (held.Count() > 0) {
                id = held.GetItem(0).Id();
                title = held.GetItem(0).Title();
            }
        });
        if (!EndWait(outcome))
            return;
    } else {
        const TStatusOutcome outcome = WaitClientSystemsInForce(id, title);
        if (!outcome.IsDone())
            return;
        if (outcome.IsFailed()) {
            HideWait();
            return;
        }
    }
    SetClientSystemId(id);
    EditClientSystem->setText(title);
    FIsClientSystemChooser = Broker()->Auth().User().IsAdmin();
    LayoutClientSystem->setVisible(FIsClientSystemChooser);
    HideWait();
    if (RetrieveClientSystemId() >= 0)
        StartRetrieve(1);
}

void TViewBaseRegister::ButtonClientSystemClick()
{
    if (!Broker() || GetWaitState() != 0)
        return;
    ResetErrors();
    if (FOptions.RightKey.isEmpty()) {
        ChooseFromTenantList();
        return;
    }
    std::int64_t id = RetrieveClientSystemId();
    if (!PickClientSystem(ButtonClientSystem, EditClientSystem, FTexts.ClientSystemPickTitle, id,
                          FOptions.IsClientSystemProgramWide))
        return;
    SetClientSystemId(id);
    StartRetrieve(1);
}

void TViewBaseRegister::ChooseFromTenantList()
{
    TClientSystems tenants;
    tenants.Assign(&Broker()->ClientSystems());
    QStringList titles;
    int current = -1;
    for (int i = 0; i < tenants.Count(); ++i) {
        titles << tenants.GetItem(i).Title();
        if (tenants.GetItem(i).Id() == RetrieveClientSystemId())
            current = i;
    }
    auto *form = new TFormList; // deletes itself when it closes
    form->StartModal(
        [this, &tenants](QObject *, int AIndex) {
            if (AIndex < 0)
                return;
            const bool isListed = AIndex < tenants.Count();
            SetClientSystemId(isListed ? tenants.GetItem(AIndex).Id() : -1);
            EditClientSystem->setText(isListed ? tenants.GetItem(AIndex).Title() : QString());
            StartRetrieve(1);
        },
        FTexts.ClientSystemPickTitle, titles, current);
}

// ---- the list ----

void TViewBaseRegister::StartRetrieve(int APage)
{
    FLastFilterChanged = 0;
    if (!Broker())
        return;
    TRegisterQuery query;
    query.Page = std::max(1, APage);
    query.Count = FItemsPerPage;
    for (QLineEdit *edit : FFilterEdits)
        query.Filters.push_back(edit ? Trim(edit->text()) : QString());
    query.Filters.pop_back(); // the delete column's
    query.SortColumn = FSortColumn;
    query.IsSortAsc = FIsSortAsc;
    StartItemsRetrieve(query);
}

void TViewBaseRegister::ScreenTasks(RViewBase &ANewView)
{
    if (FRequestedView) {
        ANewView = FRequestedView;
        FRequestedView = nullptr;
    }
    if (!Broker())
        return;
    try {
        switch (GetWaitState()) {
        case 0: WaitIdle(); break;
        case WaitStateAdd: WaitAdd(); break;
        case WaitStateClientSystems: WaitClientSystems(); break;
        case WaitStateCheck: WaitCheck(); break;
        case WaitStateDelete: WaitDelete(); break;
        case WaitStateRole: WaitRole(); break;
        case WaitStateAction: WaitAction(); break;
        default: break;
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("ScreenTasks"), e);
    }
}

// Idle: a filter change waits for its second of quiet; otherwise the list
// and the saves are watched.
void TViewBaseRegister::WaitIdle()
{
    if (FLastFilterChanged > 0) {
        if (CurrentTime() - FLastFilterChanged > RegisterFilterQuiet)
            StartRetrieve(1);
        return;
    }
    const TStatusOutcome list = WaitItemsRetrieve();
    if (list.IsSuccess()) {
        FillRows();
        UpdatePages();
    } else if (list.IsFailed()) {
        MakeError(list.Errors);
    }
    const TStatusOutcome save = WaitItemSave();
    if (save.IsFailed())
        MakeError(save.Errors);
}

void TViewBaseRegister::ButtonAddClick()
{
    if (!Broker() || !IsEditable() || GetWaitState() != 0)
        return;
    ResetErrors();
    StartItemAdd();
    SetWaitState(WaitStateAdd);
    ShowWait();
}

// A finished operation ends the wait and a failure is shown; true after a success.
bool TViewBaseRegister::EndWait(const TStatusOutcome &AOutcome)
{
    if (!AOutcome.IsDone())
        return false;
    SetWaitState(0);
    if (AOutcome.IsFailed()) {
        MakeError(AOutcome.Errors);
        return false;
    }
    return true;
}

void TViewBaseRegister::WaitAdd()
{
    if (!EndWait(WaitItemAdd()))
        return;
    // The new row goes below the page whatever the sort; the user types into it at once.
    FillRows();
    HideWait();
    QLineEdit *edit = RowTitleEdit(RowCount() - 1);
    for (int column = 0; !edit && column < ColumnCount(); ++column)
        edit = RowEdit(RowCount() - 1, column);
    if (edit) {
        FScrollRows->ensureWidgetVisible(edit);
        edit->setFocus(Qt::OtherFocusReason);
    }
}

void TViewBaseRegister::ButtonDeleteClick(QObject *ASender)
{
    if (!Broker() || !IsEditable() || GetWaitState() != 0)
        return;
    const int index = IndexOfSender(ASender);
    if (index < 0 || IsItemFixed(index))
        return;
    FSelectedId = ItemId(index);
    const int title = ColumnIndex(QStringLiteral("Title"));
    FSelectedTitle = title >= 0 ? Trim(ItemText(index, title)) : QString();
    ResetErrors();
    if (ShowMessageDialog(TMsgDlgType::Confirmation, QString(), FTexts.DeleteQuestion,
                          TMsgDlgBtn::Yes | TMsgDlgBtn::No) != TModalResult(TMsgDlgBtn::Yes))
        return;
    if (FOptions.IsUseChecked) {
        StartItemCheck(FSelectedId);
        SetWaitState(WaitStateCheck);
    } else {
        StartItemDelete(FSelectedId);
        SetWaitState(WaitStateDelete);
    }
    ShowWait();
}

void TViewBaseRegister::WaitCheck()
{
    bool isUsed = false;
    if (!EndWait(WaitItemCheck(isUsed)))
        return;
    if (isUsed) {
        MakeError(QStringLiteral("#in_use"));
        return;
    }
    StartItemDelete(FSelectedId);
    SetWaitState(WaitStateDelete);
}

void TViewBaseRegister::WaitDelete()
{
    if (!EndWait(WaitItemDelete()))
        return;
    // The rows below close up; the page is not asked for again.
    FillRows();
    HideWait();
    if (FTexts.Deleted.isEmpty())
        return;
    QString text = FTexts.Deleted;
    text.replace(QStringLiteral("#name#"),
                 FSelectedTitle.isEmpty() ? QString() : u'"' + FSelectedTitle + QStringLiteral("\" "));
    StartPopupMessage(text, ClassName(), TPopupMessageType::Info);
}

void TViewBaseRegister::StartWaitAction()
{
    SetWaitState(WaitStateAction);
    UpdateWait();
}

void TViewBaseRegister::WaitAction()
{
    if (!EndWait(WaitItemAction()))
        return;
    FillRows();
    UpdateWait();
}

// The sort column's second click reverses it; another column sorts ascending.
void TViewBaseRegister::ButtonSortClick(int AColumn)
{
    if (GetWaitState() != 0)
        return;
    ResetErrors();
    if (AColumn == FSortColumn) {
        FIsSortAsc = !FIsSortAsc;
    } else {
        FSortColumn = AColumn;
        FIsSortAsc = true;
    }
    UpdateSortButtons();
    StartRetrieve(1);
}

void TViewBaseRegister::UpdateSortButtons()
{
    for (int column = 0; column < int(FSortButtons.size()); ++column)
        if (QPushButton *button = FSortButtons[column])
            button->setText(column != FSortColumn ? QString()
                            : FIsSortAsc          ? QStringLiteral("▲")
                                                  : QStringLiteral("▼"));
}

// "#add", "#check" (a refused check counts as in use, like "#in_use"),
// "#delete", "#update" and "#list" with the service's code, "#role" for a
// refused role; no answer at all is the connection message.
void TViewBaseRegister::MakeError(const QString &AErrorCodes)
{
    QString message;
    QString code;
    const std::pair<const char *, const QString *> texts[] = {
        {"#list", &FTexts.ListFailed},  {"#add", &FTexts.AddFailed},       {"#check", &FTexts.InUse},
        {"#in_use", &FTexts.InUse},     {"#delete", &FTexts.DeleteFailed}, {"#update", &FTexts.SaveFailed},
        {"#action", &FTexts.ActionFailed},
    };
    // The register's own texts stand as they are; the service's code, when
    // it gave one, follows in the common form.
    for (const auto &[tag, text] : texts)
        if (CheckError(AErrorCodes, QString::fromLatin1(tag), code))
            message = code.isEmpty() ? *text : BuildErrorText(*text, code);
    if (message.isEmpty() && CheckError(AErrorCodes, QStringLiteral("#role"), code))
        message = BuildErrorText(QStringLiteral("Не удалось получить роль пользователя"), code);
    if (!FOptions.IsErrorLabel) {
        FinishMakeError(AErrorCodes, message);
        return;
    }
    if (CheckError(AErrorCodes, QStringLiteral("#server")) || CheckError(AErrorCodes, QStringLiteral("#connection")))
        message = TranslateText(QStringLiteral("1"), QStringLiteral("Отсутствует соединение с Интернет."));
    ShowErrorText(message);
    HideWait();
    EnableClicks();
}

void TViewBaseRegister::ShowErrorText(const QString &AText)
{
    LabelError->setText(AText);
    LabelError->setVisible(!AText.isEmpty());
}

// ---- rows ----

void TViewBaseRegister::RefreshRows()
{
    FillRows();
}

void TViewBaseRegister::ApplyEditable()
{
    ButtonAdd->setVisible(IsEditable());
}

void TViewBaseRegister::FillRows()
{
    const int count = ItemCount();
    while (RowCount() < count)
        AddRow();
    while (RowCount() > count)
        DeleteRow(RowCount() - 1);
    for (int i = 0; i < count; ++i)
        UpdateRow(i);
}

void TViewBaseRegister::AddRow()
{
    TRow row;
    row.Frame = new QWidget(FRowsHost);
    row.Frame->setObjectName(QStringLiteral("RegisterRow"));
    row.Frame->setAttribute(Qt::WA_StyledBackground, true);
    row.Frame->setFixedHeight(RegisterRowHeight);
    auto *layout = new QHBoxLayout(row.Frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A row's button acts on its entry; the rows are filled again afterwards.
    const auto connectButton = [this](QPushButton *AButton, int AColumn) {
        connect(AButton, &QPushButton::clicked, this, [this, AButton, AColumn] {
            if (!Broker() || GetWaitState() != 0)
                return;
            const int index = IndexOfSender(AButton);
            if (index < 0 || (FColumns[AColumn].IsEditing && !IsEditable()))
                return;
            ResetErrors();
            ItemButtonClick(index, AColumn);
            FillRows();
        });
    };
    row.SideButtons.assign(ColumnCount(), nullptr);
    for (int column = 0; column < ColumnCount(); ++column) {
        const TRegisterColumn &declared = FColumns[column];
        auto *cell = new QWidget(row.Frame);
        auto *cellLayout = new QHBoxLayout(cell);
        cellLayout->setContentsMargins(2, 2, 2, 2);
        QWidget *control = nullptr;
        switch (declared.Kind) {
        case TRegisterCellKind::Text:
        case TRegisterCellKind::Number: {
            auto *edit = new QLineEdit(cell);
            edit->setObjectName(QStringLiteral("Edit") + declared.Code);
            ChangeGridCellEditStyle(edit, false);
            cellLayout->addWidget(edit);
            if (!declared.SideButton.isEmpty()) {
                auto *side = new QPushButton(cell);
                side->setObjectName(QStringLiteral("Button") + declared.Code);
                InitializeButtonNavy(side, declared.SideButton, 3);
                side->setFixedSize(24, 24);
                cellLayout->addWidget(side, 0, Qt::AlignVCenter);
                connectButton(side, column);
                row.SideButtons[column] = side;
            }
            // Only what the user types saves: filling a row sets the text without textEdited.
            connect(edit, &QLineEdit::textEdited, this, [this, edit, column](const QString &AText) {
                ResetErrors();
                if (const int index = IndexOfSender(edit); index >= 0 && IsEditable())
                    SaveItemText(index, column, AText);
            });
            control = edit;
            break;
        }
        case TRegisterCellKind::Check: {
            auto *check = new QCheckBox(declared.Caption, cell);
            check->setObjectName(QStringLiteral("CheckBox") + declared.Code);
            InitializeCheckBox(check, false);
            cellLayout->addWidget(check, 0, declared.Caption.isEmpty() ? Qt::AlignCenter : Qt::AlignLeft);
            connect(check, &QCheckBox::clicked, this, [this, check, column](bool AChecked) {
                const int index = IndexOfSender(check);
                if (index < 0 || !IsEditable())
                    return;
                SaveItemCheck(index, column, AChecked);
                // A flag that holds for one entry only unticks the others here.
                FillRows();
            });
            control = check;
            break;
        }
        case TRegisterCellKind::Button: {
            auto *button = new QPushButton(declared.Caption, cell);
            button->setObjectName(QStringLiteral("Button") + declared.Code);
            InitializeButtonNavy(button, declared.Caption, 3);
            button->setFixedSize(30, 30);
            cellLayout->addWidget(button, 0, Qt::AlignCenter);
            connectButton(button, column);
            control = button;
            break;
        }
        }
        layout->addWidget(cell);
        row.Cells.push_back(control);
    }
    row.ButtonDelete = new QPushButton(row.Frame);
    row.ButtonDelete->setObjectName(QStringLiteral("ButtonDelete"));
    InitializeButtonDelete(row.ButtonDelete, false);
    row.ButtonDelete->setText(QStringLiteral("✕"));
    row.ButtonDelete->setFixedSize(30, 30);
    auto *deleteCell = new QWidget(row.Frame);
    auto *deleteLayout = new QHBoxLayout(deleteCell);
    deleteLayout->setContentsMargins(0, 0, 0, 0);
    deleteLayout->addWidget(row.ButtonDelete, 0, Qt::AlignCenter);
    layout->addWidget(deleteCell);
    layout->addStretch(1);
    connect(row.ButtonDelete, &QPushButton::clicked, this,
            [this, button = row.ButtonDelete] { ButtonDeleteClick(button); });
    // Before the closing stretch.
    FRowsLayout->insertWidget(FRowsLayout->count() - 1, row.Frame);
    FRows.push_back(row);
    ApplyRowWidths(FRows.back());
}

// A cell is as wide as its header and the handle beside it.
void TViewBaseRegister::ApplyRowWidths(const TRow &ARow) const
{
    QLayout *layout = ARow.Frame->layout();
    for (int column = 0; column <= ColumnCount(); ++column)
        if (QWidget *cell = layout->itemAt(column)->widget())
            cell->setFixedWidth(FWidths[column] + RegisterHandleWidth);
}

void TViewBaseRegister::UpdateRow(int ARow)
{
    const TRow &row = FRows[ARow];
    const QVariant id = QVariant::fromValue(ItemId(ARow));
    const bool isEditable = IsEditable();
    for (int column = 0; column < ColumnCount(); ++column) {
        QWidget *control = row.Cells[column];
        control->setProperty(RegisterIdProperty, id);
        const bool isLocked = !isEditable || IsItemCellLocked(ARow, column);
        if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            const QString text = ItemText(ARow, column);
            // Leaves the cursor of the row being typed in where it is.
            if (edit->text() != text)
                edit->setText(text);
            edit->setReadOnly(isLocked);
            edit->setFocusPolicy(isLocked ? Qt::NoFocus : Qt::StrongFocus);
            if (isLocked && edit->hasFocus())
                edit->clearFocus();
            if (QPushButton *side = row.SideButtons[column]) {
                side->setProperty(RegisterIdProperty, id);
                side->setEnabled(!FColumns[column].IsEditing || isEditable);
            }
        } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
            check->setChecked(ItemCheck(ARow, column));
            // A disabled box takes no click, however it arrives.
            check->setEnabled(!isLocked);
        } else if (auto *button = qobject_cast<QPushButton *>(control)) {
            button->setEnabled((!FColumns[column].IsEditing || isEditable) && !IsItemCellLocked(ARow, column));
        }
    }
    row.ButtonDelete->setProperty(RegisterIdProperty, id);
    row.ButtonDelete->setVisible(isEditable && !IsItemFixed(ARow));
    if (FOptions.IsStriped)
        row.Frame->setStyleSheet(ARow % 2 == 1 ? QStringLiteral("#RegisterRow { background-color: #F4F7FA; }")
                                               : QString());
}

void TViewBaseRegister::DeleteRow(int ARow)
{
    delete FRows[ARow].Frame;
    FRows.erase(FRows.begin() + ARow);
}

void TViewBaseRegister::UpdatePages()
{
    const int total = TotalPages();
    const int current = CurrentPage();
    LabelCurrentPage->setText(total < 1 ? QString() : QStringLiteral("%1 / %2").arg(current).arg(total));
    InitializeButtonFirstPage(ButtonFirstPage, current < 2);
    InitializeButtonPrevPage(ButtonPrevPage, current < 2);
    InitializeButtonNextPage(ButtonNextPage, current >= total);
    InitializeButtonLastPage(ButtonLastPage, current >= total);
    const std::pair<QPushButton *, const char *> captions[] = {
        {ButtonFirstPage, "«"}, {ButtonPrevPage, "<"}, {ButtonNextPage, ">"}, {ButtonLastPage, "»"}};
    for (const auto &[button, caption] : captions)
        button->setText(QString::fromUtf8(caption));
    LayoutPages->show();
    FScrollRows->ensureVisible(0, 0);
}

int TViewBaseRegister::IndexOfSender(QObject *ASender) const
{
    bool isNumber = false;
    const std::int64_t id = ASender ? ASender->property(RegisterIdProperty).toLongLong(&isNumber) : -1;
    return isNumber ? IndexOfId(id) : -1;
}

int TViewBaseRegister::IndexOfId(std::int64_t AId) const
{
    for (int i = 0; i < ItemCount(); ++i)
        if (ItemId(i) == AId)
            return i;
    return -1;
}
