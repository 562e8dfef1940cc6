#include "views/base/View.Base.Register.h"

#include "controllers/Controller.Broker.Status.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Common.Json.h"
#include "core/Core.StatusWatch.h"
#include "core/Core.Strings.h"
#include "views/base/View.Base.Build.h"

#include <QCheckBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

using namespace ViewBuild;

CORVANTA_VIEW_CLASS_IMPL(TViewBaseRegister, TViewBase)

namespace {

constexpr int RegisterTitleWidth = 350;
constexpr int RegisterCheckWidth = 140;
constexpr int RegisterDeleteWidth = 88;
constexpr int RegisterRowHeight = 36;
constexpr char RegisterIdProperty[] = "RowId";
constexpr TDateTime RegisterFilterQuiet = 1.0 / 86400.0;

QLabel *MakeRegisterHeaderLabel(QWidget *AParent, const QString &ACaption, int AWidth)
{
    auto *label = new QLabel(ACaption, AParent);
    SetStyleName(label, QStringLiteral("labelgridheaderstyle"));
    // As high as the sort button beside the title's caption, so all captions stand level.
    label->setFixedSize(AWidth, 22);
    return label;
}

} // namespace

TViewBaseRegister::TViewBaseRegister(TBroker *ABroker, TRegisterTexts ATexts, std::vector<TRegisterCheckColumn> AChecks)
    : TViewBase(ABroker), FTexts(std::move(ATexts)), FChecks(std::move(AChecks))
{
    CreateComponents();
}

void TViewBaseRegister::CreateComponents()
{
    QFrame *panel = MakePanelArea(Container());

    auto *bar = MakeChild<QWidget>(panel, "LayoutHeader");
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
    barLayout->addStretch(1);
    connect(ButtonAdd, &QPushButton::clicked, this, [this] { ButtonAddClick(); });

    QWidget *header = CreateColumnHeader(panel);
    Place(header, TAlignLayout::Top, QMargins(30, 10, 30, 0), 0, 64);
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
}

QWidget *TViewBaseRegister::CreateColumnHeader(QWidget *AParent)
{
    auto *header = MakeChild<QWidget>(AParent, "RectangleGridHeader");
    auto *layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);

    auto *title = MakeChild<QWidget>(header, "RectangleGridHeaderTitle");
    title->setFixedWidth(RegisterTitleWidth);
    auto *titleLayout = new QVBoxLayout(title);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    auto *captionRow = new QHBoxLayout;
    captionRow->addWidget(MakeRegisterHeaderLabel(title, QStringLiteral("Название"), RegisterTitleWidth - 40));
    ButtonSort = MakeChild<QPushButton>(title, "ButtonGridHeaderTitleSort");
    InitializeButton(ButtonSort, QString(), false);
    ButtonSort->setFixedSize(30, 22);
    captionRow->addWidget(ButtonSort);
    titleLayout->addLayout(captionRow);
    EditFilter = MakeChild<QLineEdit>(title, "EditGridHeaderTitleFilter");
    ChangeEditHeaderStyle(EditFilter, false, false, false);
    titleLayout->addWidget(EditFilter);
    titleLayout->addStretch(1);
    layout->addWidget(title);
    connect(ButtonSort, &QPushButton::clicked, this, [this] { ButtonSortClick(); });
    connect(EditFilter, &QLineEdit::textEdited, this, [this] { FLastFilterChanged = CurrentTime(); });

    // The captions stand level with the title's, over the filter edit.
    for (const TRegisterCheckColumn &check : FChecks)
        layout->addWidget(MakeRegisterHeaderLabel(header, check.Header, RegisterCheckWidth), 0, Qt::AlignTop);
    QLabel *deleteHeader = MakeRegisterHeaderLabel(header, QStringLiteral("Удаление"), RegisterDeleteWidth);
    deleteHeader->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    layout->addWidget(deleteHeader, 0, Qt::AlignTop);
    layout->addStretch(1);
    ButtonSort->setText(QStringLiteral("▲"));
    return header;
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

QLineEdit *TViewBaseRegister::RowTitleEdit(int ARow) const
{
    return ARow >= 0 && ARow < RowCount() ? FRows[ARow].EditTitle : nullptr;
}

QCheckBox *TViewBaseRegister::RowCheckBox(int ARow, int AColumn) const
{
    if (ARow < 0 || ARow >= RowCount() || AColumn < 0 || AColumn >= int(FRows[ARow].Checks.size()))
        return nullptr;
    return FRows[ARow].Checks[AColumn];
}

QPushButton *TViewBaseRegister::RowDeleteButton(int ARow) const
{
    return ARow >= 0 && ARow < RowCount() ? FRows[ARow].ButtonDelete : nullptr;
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

// {"Config":{"ItemsPerPage":"50"}}: numbers as strings, read back as either.
TJsonValue TViewBaseRegister::JsonConfig() const
{
    TJsonValue values = TJsonValue::Object();
    values.Add(QStringLiteral("ItemsPerPage"), TJsonValue::String(QString::number(FItemsPerPage)));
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
}

void TViewBaseRegister::ApplyDefaultValues()
{
    const QSignalBlocker blocker(EditFilter);
    EditFilter->clear();
    FLastFilterChanged = 0;
}

void TViewBaseRegister::BeforeSwitchToView()
{
    TViewBase::BeforeSwitchToView();
    // Back from help the screen stays as the user left it.
    if (IsViewHelp(PrevView()))
        return;
    ResetErrors();
    StartRetrieve(1);
    FillRows();
}

std::int64_t TViewBaseRegister::RetrieveClientSystemId() const
{
    return Broker() ? Broker()->Auth().User().ClientSystemId() : -1;
}

void TViewBaseRegister::StartRetrieve(int APage)
{
    FLastFilterChanged = 0;
    if (Broker())
        StartItemsRetrieve(std::max(1, APage), FItemsPerPage, Trim(EditFilter->text()), FIsSortAsc);
}

void TViewBaseRegister::ScreenTasks(RViewBase &ANewView)
{
    Q_UNUSED(ANewView)
    if (!Broker())
        return;
    try {
        switch (GetWaitState()) {
        case 0: WaitIdle(); break;
        case WaitStateAdd: WaitAdd(); break;
        case WaitStateCheck: WaitCheck(); break;
        case WaitStateDelete: WaitDelete(); break;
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
    if (!Broker() || GetWaitState() != 0)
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
    // The new row goes below the page whatever the sort; the user types its title at once.
    FillRows();
    HideWait();
    if (QLineEdit *edit = RowTitleEdit(RowCount() - 1)) {
        FScrollRows->ensureWidgetVisible(edit);
        edit->setFocus(Qt::OtherFocusReason);
    }
}

void TViewBaseRegister::ButtonDeleteClick(QObject *ASender)
{
    if (!Broker() || GetWaitState() != 0)
        return;
    const int index = IndexOfSender(ASender);
    if (index < 0)
        return;
    FSelectedId = ItemId(index);
    ResetErrors();
    if (ShowMessageDialog(TMsgDlgType::Confirmation, QString(), QStringLiteral("Вы действительно желаете удалить строку?"),
                          TMsgDlgBtn::Yes | TMsgDlgBtn::No) != TModalResult(TMsgDlgBtn::Yes))
        return;
    StartItemCheck(FSelectedId);
    SetWaitState(WaitStateCheck);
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
}

void TViewBaseRegister::ButtonSortClick()
{
    if (GetWaitState() != 0)
        return;
    FIsSortAsc = !FIsSortAsc;
    ButtonSort->setText(FIsSortAsc ? QStringLiteral("▲") : QStringLiteral("▼"));
    StartRetrieve(1);
}

// "#add", "#check" (a refused check counts as in use, like "#in_use"),
// "#delete", "#update" and "#list" with the service's code; no answer at
// all is the connection message.
void TViewBaseRegister::MakeError(const QString &AErrorCodes)
{
    QString message;
    QString code;
    const std::pair<const char *, const QString *> texts[] = {
        {"#list", &FTexts.ListFailed},  {"#add", &FTexts.AddFailed},       {"#check", &FTexts.InUse},
        {"#in_use", &FTexts.InUse},     {"#delete", &FTexts.DeleteFailed}, {"#update", &FTexts.SaveFailed},
    };
    // The register's own texts stand as they are; the service's code, when
    // it gave one, follows in the common form.
    for (const auto &[tag, text] : texts)
        if (CheckError(AErrorCodes, QString::fromLatin1(tag), code))
            message = code.isEmpty() ? *text : BuildErrorText(*text, code);
    FinishMakeError(AErrorCodes, message);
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
    row.Frame->setFixedHeight(RegisterRowHeight);
    auto *layout = new QHBoxLayout(row.Frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    row.EditTitle = new QLineEdit(row.Frame);
    row.EditTitle->setObjectName(QStringLiteral("EditTitle"));
    row.EditTitle->setFixedWidth(RegisterTitleWidth);
    ChangeGridCellEditStyle(row.EditTitle, false);
    layout->addWidget(row.EditTitle);
    // Only what the user types saves: filling a row sets the text without textEdited.
    connect(row.EditTitle, &QLineEdit::textEdited, this, [this, edit = row.EditTitle](const QString &AText) {
        ResetErrors();
        if (const int index = IndexOfSender(edit); index >= 0)
            SaveItemTitle(index, AText);
    });
    for (int column = 0; column < int(FChecks.size()); ++column) {
        auto *check = new QCheckBox(FChecks[column].Caption, row.Frame);
        InitializeCheckBox(check, false);
        check->setFixedWidth(RegisterCheckWidth);
        layout->addWidget(check);
        connect(check, &QCheckBox::clicked, this, [this, check, column](bool AChecked) {
            if (const int index = IndexOfSender(check); index >= 0)
                SaveItemCheck(index, column, AChecked);
        });
        row.Checks.push_back(check);
    }
    row.ButtonDelete = new QPushButton(row.Frame);
    row.ButtonDelete->setObjectName(QStringLiteral("ButtonDelete"));
    InitializeButtonDelete(row.ButtonDelete, false);
    row.ButtonDelete->setText(QStringLiteral("✕"));
    row.ButtonDelete->setFixedSize(30, 30);
    auto *deleteCell = new QWidget(row.Frame);
    deleteCell->setFixedWidth(RegisterDeleteWidth);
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
}

void TViewBaseRegister::UpdateRow(int ARow)
{
    const TRow &row = FRows[ARow];
    const QVariant id = QVariant::fromValue(ItemId(ARow));
    row.EditTitle->setProperty(RegisterIdProperty, id);
    if (row.EditTitle->text() != ItemTitle(ARow))
        row.EditTitle->setText(ItemTitle(ARow));
    for (int column = 0; column < int(row.Checks.size()); ++column) {
        row.Checks[column]->setProperty(RegisterIdProperty, id);
        row.Checks[column]->setChecked(ItemCheck(ARow, column));
    }
    row.ButtonDelete->setProperty(RegisterIdProperty, id);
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
