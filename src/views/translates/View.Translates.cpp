#include "views/translates/View.Translates.h"

#include "controllers/Controller.Broker.h"
#include "core/Core.Common.Files.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Json.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.StatusWatch.h"
#include "core/Core.Strings.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.RoleRight.h"
#include "views/base/View.Base.Build.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <climits>

CORVANTA_VIEW_CLASS_IMPL(TViewTranslates, TViewBaseAuthRole)

using namespace ViewBuild;

namespace {

const QString TranslatesSection = QStringLiteral("system_locales");
const QString TranslateGroupsPseudo = QStringLiteral("translate_groups");
constexpr int TranslatesColumnWidth = 200;

TViewTranslates::TFileChooser &TranslatesFileChooser()
{
    static TViewTranslates::TFileChooser chooser;
    return chooser;
}

QString ChooseTranslatesFile(QWidget *AParent, bool AIsSave, const QString &AProposedName)
{
    if (const auto &chooser = TranslatesFileChooser())
        return chooser(AIsSave, AProposedName);
    if (AIsSave)
        return QFileDialog::getSaveFileName(AParent, QString(), AProposedName);
    return QFileDialog::getOpenFileName(AParent, QStringLiteral("Выберите файл локализации"), QString(),
                                        QStringLiteral("Файлы локализации (*.lang)"));
}

int TranslateGroupPriority(const QString &AGroup)
{
    static const std::array<QString, 4> first{QStringLiteral("common"), TranslateGroupsPseudo,
                                              QStringLiteral("currencies"), QStringLiteral("main_menu")};
    for (std::size_t i = 0; i < first.size(); ++i)
        if (SameText(AGroup, first[i]))
            return static_cast<int>(i);
    return AGroup.startsWith(QStringLiteral("base_")) ? 4 : INT_MAX;
}

QString LocaleLineKey(const QString &ALine)
{
    const qsizetype at = ALine.indexOf(u'=');
    return at < 0 ? QString() : Trim(ALine.left(at));
}

QLabel *MakeTranslatesLabel(QWidget *AParent, const char *AName, const QString &AText)
{
    auto *label = MakeChild<QLabel>(AParent, AName);
    SetStyleName(label, QStringLiteral("labelstyle"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(14);
    label->setFont(font);
    label->setText(AText);
    return label;
}

} // namespace

TViewTranslates::TFileChooser TViewTranslates::SetFileChooser(TFileChooser AChooser)
{
    return std::exchange(TranslatesFileChooser(), std::move(AChooser));
}

TViewTranslates::TViewTranslates(TBroker *ABroker)
    : TViewBaseAuthRole(ABroker),
      FStatusFileRetrieve(std::make_shared<TStatusFileTranslates>()),
      FStatusFileUpload(std::make_shared<TBrokerTaskStatus<TRemoteData>>())
{
    CreateComponents();
}

TViewTranslates::~TViewTranslates()
{
    for (TGridTranslatesItem &column : FColumns)
        WaitAndSafeFree(std::move(column.StatusTranslatesRetrieve));
    for (TTranslateEdit &edit : FEdits)
        WaitAndSafeFree(std::move(edit.Status));
    WaitAndSafeFree(std::move(FStatusFileRetrieve));
    WaitAndSafeFree(std::move(FStatusFileUpload));
}

void TViewTranslates::LazyRegisterView(RViewBase ASelf)
{
    if (ASelf != StaticViewClass())
        return;
    TTranslatesManager::Register(RetrieveTranslateGroup());
    TTranslatesManager::Register(RetrieveTranslateGroup(), QStringLiteral("translates_title"), QString());
}

void TViewTranslates::CreateComponents()
{
    QFrame *panel = MakePanelArea(Container());
    auto *header = MakeChild<QWidget>(panel, "LayoutHeaderTitle");
    Place(header, TAlignLayout::Top, QMargins(10, 10, 10, 0), 0, 44);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    LabelHeaderTitle = MakeScreenTitle(header, QStringLiteral("ЛОКАЛИЗАЦИЯ"));
    headerLayout->addWidget(LabelHeaderTitle);
    headerLayout->addStretch(1);

    SplitterEntity = MakeChild<QSplitter>(panel, "SplitterEntity");
    SplitterEntity->setHandleWidth(6);
    SplitterEntity->setChildrenCollapsible(false);
    Place(SplitterEntity, TAlignLayout::Client, QMargins(10, 10, 10, 10), 0, 0);

    LayoutGridGroups = MakeChild<QWidget>(SplitterEntity, "LayoutGridGroups");
    LayoutGridGroups->setMinimumWidth(20);
    auto *groups = new QVBoxLayout(LayoutGridGroups);
    groups->setContentsMargins(0, 0, 0, 0);
    groups->setSpacing(4);
    auto *groupsHeader = MakeChild<QWidget>(LayoutGridGroups, "RectangleGridGroupsHeader");
    groupsHeader->setFixedHeight(64);
    auto *groupsHeaderLayout = new QVBoxLayout(groupsHeader);
    groupsHeaderLayout->setContentsMargins(4, 4, 4, 4);
    groupsHeaderLayout->addWidget(MakeTranslatesLabel(groupsHeader, "LabelGridGroupsHeader", QStringLiteral("Блок")));
    EditGridGroupsHeaderFilter = MakeChild<QLineEdit>(groupsHeader, "EditGridGroupsHeaderFilter");
    SetStyleName(EditGridGroupsHeaderFilter, QStringLiteral("editstyle"));
    groupsHeaderLayout->addWidget(EditGridGroupsHeaderFilter);
    groups->addWidget(groupsHeader);
    GridGroups = MakeChild<QTableWidget>(LayoutGridGroups, "GridGroups");
    GridGroups->setColumnCount(1);
    GridGroups->horizontalHeader()->hide();
    GridGroups->horizontalHeader()->setStretchLastSection(true);
    GridGroups->verticalHeader()->hide();
    GridGroups->setWordWrap(false);
    GridGroups->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridGroups->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridGroups->setSelectionMode(QAbstractItemView::SingleSelection);
    GridGroups->viewport()->setCursor(Qt::PointingHandCursor);
    groups->addWidget(GridGroups, 1);

    auto *right = MakeChild<QWidget>(SplitterEntity, "LayoutGridTranslates");
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(4);
    RectangleGridTranslatesHeader = MakeChild<QWidget>(right, "RectangleGridTranslatesHeader");
    RectangleGridTranslatesHeader->setFixedHeight(64);
    auto *strip = new QHBoxLayout(RectangleGridTranslatesHeader);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    RectangleGridTranslatesHeaderCode = MakeChild<QWidget>(RectangleGridTranslatesHeader, "RectangleGridTranslatesHeaderCode");
    auto *codeLayout = new QVBoxLayout(RectangleGridTranslatesHeaderCode);
    codeLayout->setContentsMargins(4, 4, 4, 4);
    codeLayout->addWidget(MakeTranslatesLabel(RectangleGridTranslatesHeaderCode, "LabelGridTranslatesHeaderCode",
                                              QStringLiteral("Код элемента")));
    codeLayout->addStretch(1);
    strip->addWidget(RectangleGridTranslatesHeaderCode);
    strip->addStretch(1);
    rightLayout->addWidget(RectangleGridTranslatesHeader);
    GridTranslates = MakeChild<QTableWidget>(right, "GridTranslates");
    GridTranslates->horizontalHeader()->hide();
    GridTranslates->verticalHeader()->hide();
    GridTranslates->setSelectionMode(QAbstractItemView::SingleSelection);
    GridTranslates->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::AnyKeyPressed);
    rightLayout->addWidget(GridTranslates, 1);
    SplitterEntity->setStretchFactor(0, 0);
    SplitterEntity->setStretchFactor(1, 1);
    RealignChildren(panel);

    connect(EditGridGroupsHeaderFilter, &QLineEdit::textChanged, this, [this] { GridEditFilterTyping(); });
    connect(GridGroups, &QTableWidget::currentCellChanged, this, [this](int ARow, int, int, int) {
        if (!FIsFilling)
            GridGroupsSelectedCell(ARow);
    });
    connect(GridTranslates, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *AItem) {
        if (!FIsFilling && AItem)
            GridTranslatesCellEditDone(AItem->column(), AItem->row(), AItem->text());
    });
    connect(GridTranslates->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { SyncHeaderWidths(); });
}

void TViewTranslates::AddGridTranslatesItem(int AIndex)
{
    try {
        const TLocale locale = TLocaleManager::GetSortedLocales().GetItem(AIndex);
        TGridTranslatesItem item;
        item.Locale = locale.Code;
        item.StatusTranslatesRetrieve = std::make_shared<TBrokerTaskStatus<TTranslates>>();
        item.RectangleHeader = MakeChild<QWidget>(RectangleGridTranslatesHeader, "RectangleHeader");
        item.RectangleHeader->setProperty("Tag", AIndex + 2);
        auto *layout = new QVBoxLayout(item.RectangleHeader);
        layout->setContentsMargins(4, 4, 4, 6);
        item.LabelHeader = MakeTranslatesLabel(item.RectangleHeader, "LabelHeader", locale.Title);
        layout->addWidget(item.LabelHeader);
        auto *buttons = new QHBoxLayout;
        buttons->setSpacing(6);
        item.ButtonExport = MakeChild<QPushButton>(item.RectangleHeader, "ButtonExport");
        item.ButtonImport = MakeChild<QPushButton>(item.RectangleHeader, "ButtonImport");
        for (auto [button, text] : {std::pair{item.ButtonExport, "ЭКСПОРТ"}, std::pair{item.ButtonImport, "ИМПОРТ"}}) {
            InitializeButton(button, QString::fromUtf8(text), false);
            button->setProperty("TagString", locale.Code);
            button->setFixedHeight(22);
            button->setFixedWidth(button->fontMetrics().horizontalAdvance(QString::fromUtf8(text) + QStringLiteral("WW")));
            buttons->addWidget(button);
        }
        buttons->addStretch(1);
        layout->addLayout(buttons);
        auto *strip = static_cast<QHBoxLayout *>(RectangleGridTranslatesHeader->layout());
        strip->insertWidget(strip->count() - 1, item.RectangleHeader);
        const QString code = locale.Code;
        connect(item.ButtonExport, &QPushButton::clicked, this, [this, code] { ButtonExportClick(code); });
        connect(item.ButtonImport, &QPushButton::clicked, this, [this, code] { ButtonImportClick(code); });
        FColumns.push_back(std::move(item));
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".AddGridTranslatesItem"), e);
    }
}

void TViewTranslates::SyncHeaderWidths()
{
    RectangleGridTranslatesHeaderCode->setFixedWidth(GridTranslates->columnWidth(0));
    for (std::size_t i = 0; i < FColumns.size(); ++i)
        FColumns[i].RectangleHeader->setFixedWidth(GridTranslates->columnWidth(static_cast<int>(i) + 1));
}

// ---- life cycle ----

void TViewTranslates::InitializeView()
{
    TViewBaseAuthRole::InitializeView();
    GridGroups->setRowCount(0);
    InitializeEdit(EditGridGroupsHeaderFilter, false, false);
    const int count = TLocaleManager::GetSortedLocales().Count();
    GridTranslates->setColumnCount(count + 1);
    GridTranslates->setRowCount(0);
    for (int col = 0; col <= count; ++col)
        GridTranslates->setColumnWidth(col, TranslatesColumnWidth);
    for (int i = 0; i < count; ++i)
        AddGridTranslatesItem(i);
    SyncHeaderWidths();
    ApplyDefaultValues();
}

void TViewTranslates::ApplyDefaultValues()
{
    TViewBaseAuthRole::ApplyDefaultValues();
    {
        const QSignalBlocker blocker(EditGridGroupsHeaderFilter);
        EditGridGroupsHeaderFilter->clear();
    }
    FLastFilterChanged = 0;
    FTranslates.Clear();
    GridTranslates->setRowCount(0);
}

void TViewTranslates::BeforeSwitchToView()
{
    TViewBaseAuthRole::BeforeSwitchToView();
    ResetErrors();
    if (PrevView() && PrevView()->RetrieveIsViewHelp())
        return;
    if (Broker())
        StartAuthRoleRetrieve(WaitRole);
    FSelectedGroup.clear();
    FIsFilling = true;
    GridGroups->setRowCount(0);
    GridTranslates->setRowCount(0);
    FIsFilling = false;
}

void TViewTranslates::ResizeView()
{
    TViewBaseAuthRole::ResizeView();
    ApplyGroupsWidth();
    SyncHeaderWidths();
}

void TViewTranslates::ApplyGroupsWidth()
{
    // The splitter shares out its width only once it has one.
    const int total = SplitterEntity->width() - SplitterEntity->handleWidth();
    if (FIsGroupsWidthApplied || total <= FGroupsWidth)
        return;
    SplitterEntity->setSizes({FGroupsWidth, total - FGroupsWidth});
    FIsGroupsWidthApplied = true;
}

bool TViewTranslates::IsEditAllowed() const
{
    // The admin level as the role stores it: the section is special, and a
    // special right would let every role pass.
    const TRoleRight *right = AuthRole()->Rights().GetItemById(TranslatesSection);
    return right && right->IsStoredAdmin();
}

void TViewTranslates::DisableClicks()
{
    for (const TGridTranslatesItem &column : FColumns) {
        column.ButtonExport->setEnabled(false);
        column.ButtonImport->setEnabled(false);
    }
}

void TViewTranslates::EnableClicks()
{
    const bool isAllowed = IsEditAllowed();
    for (const TGridTranslatesItem &column : FColumns) {
        column.ButtonExport->setEnabled(isAllowed);
        column.ButtonImport->setEnabled(isAllowed);
    }
}

void TViewTranslates::RoleArrived()
{
    FillGroups();
    FillGridGroups();
    if (FGroups.empty()) {
        GridGroups->clearSelection();
        FIsFilling = true;
        GridTranslates->setRowCount(0);
        FIsFilling = false;
        return;
    }
    SelectGroupRow(0);
}

// ---- groups ----

void TViewTranslates::FillGroups()
{
    const QString filter = Trim(UpperCaseAscii(EditGridGroupsHeaderFilter->text()));
    QStringList names = TTranslatesManager::GetGroups();
    names << TranslateGroupsPseudo;
    FGroups.clear();
    for (const QString &name : names) {
        TSortedGroup group;
        group.Group = name;
        group.Title = Trim(TLocaleManager::GetLocaleValue(QStringLiteral("translate_group_") + name, name));
        if (!filter.isEmpty() && !UpperCaseAscii(group.Title).contains(filter))
            continue;
        group.Priority = TranslateGroupPriority(name);
        FGroups.push_back(group);
    }
    std::stable_sort(FGroups.begin(), FGroups.end(), [](const TSortedGroup &A, const TSortedGroup &B) {
        if (A.Priority != B.Priority)
            return A.Priority < B.Priority;
        return CompareText(A.Title, B.Title) < 0;
    });
}

void TViewTranslates::FillGridGroups()
{
    FIsFilling = true;
    GridGroups->setRowCount(static_cast<int>(FGroups.size()));
    for (int row = 0; row < static_cast<int>(FGroups.size()); ++row)
        GridGroups->setItem(row, 0, new QTableWidgetItem(FGroups[row].Title));
    FIsFilling = false;
}

void TViewTranslates::SelectGroupRow(int ARow)
{
    FIsFilling = true;
    GridGroups->setCurrentCell(ARow, 0);
    GridGroups->scrollToTop();
    FIsFilling = false;
    GridGroupsSelectedCell(ARow);
}

void TViewTranslates::GridGroupsSelectedCell(int ARow)
{
    FSelectedGroup = ARow >= 0 && ARow < static_cast<int>(FGroups.size()) ? FGroups[ARow].Group : QString();
    if (FSelectedGroup.isEmpty()) {
        FIsFilling = true;
        GridTranslates->setRowCount(0);
        FIsFilling = false;
        return;
    }
    FillGridTranslates();
    RetrieveTranslates();
    if (GridTranslates->rowCount() > 0 && GridTranslates->columnCount() > 1)
        GridTranslates->setCurrentCell(0, 1);
}

void TViewTranslates::GridEditFilterTyping()
{
    FLastFilterChanged = CurrentTime();
}

void TViewTranslates::CheckFilterChanged()
{
    if (FLastFilterChanged == 0 || CurrentTime() - FLastFilterChanged <= 1.0 / 86400.0)
        return;
    FLastFilterChanged = 0;
    const QString remembered = FSelectedGroup;
    FSelectedGroup.clear();
    FillGroups();
    FillGridGroups();
    int row = -1;
    for (int i = 0; i < static_cast<int>(FGroups.size()) && row < 0; ++i)
        if (SameText(FGroups[i].Group, remembered))
            row = i;
    if (FGroups.empty()) {
        GridGroups->clearSelection();
        FIsFilling = true;
        FTranslates.Clear();
        GridTranslates->setRowCount(0);
        FIsFilling = false;
        return;
    }
    SelectGroupRow(std::max(row, 0));
}

// ---- the keys ----

void TViewTranslates::FillGridTranslates()
{
    FIsFilling = true;
    GridTranslates->setUpdatesEnabled(false);
    FTranslates.Clear();
    GridTranslates->setRowCount(0);
    QStringList codes;
    if (!SameText(FSelectedGroup, TranslateGroupsPseudo)) {
        if (const TTranslates *registered = TTranslatesManager::GetTranslates())
            for (const TTranslate *key : registered->ToArray())
                if (key->Group() == FSelectedGroup)
                    codes << key->Code();
    } else {
        for (const TSortedGroup &group : FGroups)
            codes << QStringLiteral("translate_group_") + group.Group;
    }
    const bool isEditable = IsEditAllowed();
    GridTranslates->setRowCount(static_cast<int>(codes.size()));
    for (int row = 0; row < codes.size(); ++row) {
        FTranslates.Add(codes[row]);
        auto *code = new QTableWidgetItem(codes[row]);
        code->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        GridTranslates->setItem(row, 0, code);
        for (int col = 1; col < GridTranslates->columnCount(); ++col) {
            auto *cell = new QTableWidgetItem;
            cell->setFlags(isEditable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                      : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            GridTranslates->setItem(row, col, cell);
        }
    }
    GridTranslates->setUpdatesEnabled(true);
    FIsFilling = false;
}

void TViewTranslates::RetrieveTranslates()
{
    if (FSelectedGroup.isEmpty() || !Broker())
        return;
    TFilterTranslates filter;
    filter.SetGroup(FSelectedGroup);
    filter.SetIsSortByCode(true);
    for (const TGridTranslatesItem &column : FColumns)
        StartTranslatesRetrieve(Broker(), column.Locale, column.StatusTranslatesRetrieve, &filter);
}

int TViewTranslates::RowOfCode(const QString &ACode) const
{
    for (int row = 0; row < FTranslates.Count(); ++row)
        if (SameText(FTranslates.GetItem(row).Code(), ACode))
            return row;
    return -1;
}

void TViewTranslates::RefillColumn(int AColumn)
{
    const QString locale = FColumns[AColumn].Locale;
    FIsFilling = true;
    GridTranslates->setUpdatesEnabled(false);
    for (int row = 0; row < FTranslates.Count() && row < GridTranslates->rowCount(); ++row)
        if (QTableWidgetItem *cell = GridTranslates->item(row, AColumn + 1))
            cell->setText(FTranslates.GetItem(row).Value().GetValue(locale));
    GridTranslates->setUpdatesEnabled(true);
    FIsFilling = false;
}

void TViewTranslates::CheckTranslatesRetrieve()
{
    for (int i = 0; i < static_cast<int>(FColumns.size()); ++i) {
        const TGridTranslatesItem &column = FColumns[i];
        TTranslates list;
        const TStatusOutcome outcome =
            WatchStatus(column.StatusTranslatesRetrieve.get(), QStringLiteral("#translates_retrieve"),
                        [&] { list.Assign(&column.StatusTranslatesRetrieve->Entity()); });
        if (!outcome.IsDone())
            continue;
        if (outcome.IsFailed()) {
            MakeError(outcome.Errors);
            continue;
        }
        // Only the client's own keys are rows; the service's others are left out.
        for (const TTranslate *record : list.ToArray()) {
            const int row = RowOfCode(record->Code());
            if (row < 0)
                continue;
            TTranslate &target = FTranslates.GetItem(row);
            target.SetId(record->Id());
            TLocaleValue texts = target.Value();
            texts.SetValue(column.Locale, record->Value().GetValue(column.Locale));
            target.SetValue(texts);
        }
        RefillColumn(i);
    }
}

// ---- edits ----

void TViewTranslates::GridTranslatesCellEditDone(int ACol, int ARow, const QString &AText)
{
    try {
        if (!IsEditAllowed() || ACol < 1 || ACol > static_cast<int>(FColumns.size()) || ARow < 0 ||
            ARow >= FTranslates.Count())
            return;
        const QString locale = FColumns[ACol - 1].Locale;
        TTranslate &row = FTranslates.GetItem(ARow);
        TLocaleValue texts = row.Value();
        if (texts.GetValue(locale) == AText)
            return;
        row.SetGroup(FSelectedGroup);
        texts.SetValue(locale, AText);
        row.SetValue(texts);
        SendTranslate(ARow, locale, AText);
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".GridTranslatesCellEditDone"), e);
    }
}

void TViewTranslates::SendTranslate(int ARow, const QString &ALocale, const QString &AText)
{
    const TTranslate &row = FTranslates.GetItem(ARow);
    const QString key = UpperCaseAscii(row.Code());
    if (row.Id() < 0 && FHeldEdits.contains(key)) {
        // The key's add still runs: a second add would make a second record.
        QList<QPair<QString, QString>> &held = FHeldEdits[key];
        held.removeIf([&](const auto &AEdit) { return AEdit.first == ALocale; });
        held.append({ALocale, AText});
        return;
    }
    TTranslate translate;
    translate.SetId(row.Id());
    translate.SetCode(row.Code());
    translate.SetGroup(row.Group());
    TLocaleValue texts;
    texts.SetValue(ALocale, AText);
    translate.SetValue(texts);
    if (row.Id() < 0)
        FHeldEdits.insert(key, {});
    StartTranslateEdit(translate, ALocale);
}

void TViewTranslates::StartTranslateEdit(const TTranslate &ATranslate, const QString &ALocale)
{
    if (!Broker())
        return;
    TTranslateEdit edit;
    edit.Status = std::make_shared<TBrokerTaskStatus<TTranslate>>();
    edit.Code = ATranslate.Code();
    edit.IsAdd = ATranslate.Id() < 0;
    if (edit.IsAdd)
        StartTranslateAdd(Broker(), ALocale, edit.Status, &ATranslate);
    else
        StartTranslateUpdate(Broker(), ALocale, edit.Status, &ATranslate);
    FEdits.push_back(std::move(edit));
}

void TViewTranslates::CheckTranslateEdits()
{
    struct TDone
    {
        QString Code;
        bool IsAdd = false;
        TStatusOutcome Outcome;
        std::int64_t Id = -1;
    };
    std::vector<TDone> done;
    for (auto it = FEdits.begin(); it != FEdits.end();) {
        TTranslate stored;
        const TStatusOutcome outcome =
            WatchStatus(it->Status.get(), it->IsAdd ? QStringLiteral("#translate_add") : QStringLiteral("#translate_update"),
                        [&] { stored.Assign(&it->Status->Entity()); });
        if (!outcome.IsDone()) {
            ++it;
            continue;
        }
        done.push_back({it->Code, it->IsAdd, outcome, stored.Id()});
        it = FEdits.erase(it);
    }
    for (const TDone &edit : done) {
        if (edit.Outcome.IsFailed())
            MakeError(edit.Outcome.Errors);
        if (!edit.IsAdd)
            continue;
        const QList<QPair<QString, QString>> held = FHeldEdits.take(UpperCaseAscii(edit.Code));
        const int row = RowOfCode(edit.Code);
        if (row < 0)
            continue;
        if (edit.Outcome.IsSuccess())
            FTranslates.GetItem(row).SetId(edit.Id);
        // The texts typed meanwhile follow: as updates now that the record
        // exists, or the first of them as a new add when it does not.
        for (const auto &[locale, text] : held)
            SendTranslate(row, locale, text);
    }
}

// ---- export and import ----

void TViewTranslates::ButtonExportClick(const QString &ALocale)
{
    try {
        ResetErrors();
        ResetEditFocuses();
        if (IsEditAllowed() && !Trim(ALocale).isEmpty() && Broker() && GetWaitState() == WaitNone) {
            StartFileTranslatesRetrieve(Broker(), Trim(ALocale), FStatusFileRetrieve);
            SetWaitState(WaitExport);
        }
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".ButtonGridTranslatesRetrieveClick"), e);
    }
}

void TViewTranslates::WaitFileRetrieve()
{
    QStringList lines;
    QString locale;
    const TStatusOutcome outcome = WatchStatus(FStatusFileRetrieve.get(), QStringLiteral("#file_retrieve"), [&] {
        lines = FStatusFileRetrieve->Entity();
        locale = FStatusFileRetrieve->Locale();
        FStatusFileRetrieve->SetEntity({});
    });
    if (!outcome.IsDone())
        return;
    SetWaitState(WaitNone);
    UpdateWait();
    if (outcome.IsFailed()) {
        MakeError(outcome.Errors);
        return;
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const QString &A, const QString &B) { return CompareLocaleLines(A, B) < 0; });
    const QString path = ChooseTranslatesFile(this, true, locale + QStringLiteral(".lang"));
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    QByteArray content;
    for (const QString &line : lines)
        content += line.toUtf8() + '\n';
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        MakeError(QStringLiteral("#file_save"));
        return;
    }
    StartPopupMessage(QStringLiteral("Локализация ") + locale.toUpper() + QStringLiteral(" успешно записана в файл \"") +
                          path + QStringLiteral("\"."),
                      ClassName(), TPopupMessageType::Info);
}

void TViewTranslates::ButtonImportClick(const QString &ALocale)
{
    try {
        ResetErrors();
        ResetEditFocuses();
        if (IsEditAllowed() && !Trim(ALocale).isEmpty() && Broker() && GetWaitState() == WaitNone) {
            const QString path = ChooseTranslatesFile(this, false, QString());
            if (!path.isEmpty()) {
                if (IsFileReadable(path)) {
                    StartFileTranslatesUpload(Broker(), Trim(ALocale), FStatusFileUpload, path);
                    SetWaitState(WaitImport);
                } else {
                    MakeError(QStringLiteral("#file_unreadable[") + path + QStringLiteral("]"));
                }
            }
        }
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".ButtonGridTranslatesUploadClick"), e);
    }
}

void TViewTranslates::WaitFileUpload()
{
    if (!EndSaveWait(FStatusFileUpload.get(), QStringLiteral("#file_upload"),
                     QStringLiteral("Файл локализации успешно выгружен на сервер.")))
        return;
    RetrieveTranslates();
    UpdateWait();
}

int TViewTranslates::CompareLocaleLines(const QString &ALeft, const QString &ARight)
{
    const QString left = LocaleLineKey(ALeft);
    const QString right = LocaleLineKey(ARight);
    if (left.isEmpty() || right.isEmpty())
        return left.isEmpty() == right.isEmpty() ? 0 : (left.isEmpty() ? 1 : -1);
    static const std::array<QString, 17> fixed{
        QStringLiteral("id"),          QStringLiteral("code"),         QStringLiteral("title"),
        QStringLiteral("international"), QStringLiteral("ltr"),        QStringLiteral("app_title"),
        QStringLiteral("data_error"),  QStringLiteral("error"),        QStringLiteral("warning"),
        QStringLiteral("filter"),      QStringLiteral("filter_all"),   QStringLiteral("client_system"),
        QStringLiteral("select_client_system"), QStringLiteral("select_file"), QStringLiteral("date"),
        QStringLiteral("time"),        QStringLiteral("datetime")};
    for (const QString &key : fixed) {
        const bool isLeft = SameText(left, key);
        const bool isRight = SameText(right, key);
        if (isLeft || isRight)
            return isLeft == isRight ? 0 : (isLeft ? -1 : 1);
    }
    static const std::array<QString, 10> prefixes{
        QStringLiteral("theme_"),    QStringLiteral("month_short_"),     QStringLiteral("month_"),
        QStringLiteral("button_"),   QStringLiteral("checkbox_"),        QStringLiteral("role_group_"),
        QStringLiteral("translate_group_"), QStringLiteral("currency_"), QStringLiteral("main_menu_"),
        QStringLiteral("base_")};
    for (const QString &prefix : prefixes) {
        const bool isLeft = left.startsWith(prefix);
        const bool isRight = right.startsWith(prefix);
        if (isLeft && isRight)
            return CompareText(left, right);
        if (isLeft || isRight)
            return isLeft ? -1 : 1;
    }
    return CompareText(left, right);
}

// ---- errors, ticks and configuration ----

void TViewTranslates::MakeError(const QString &AErrorCodes)
{
    if (AErrorCodes.isEmpty()) {
        TViewBaseAuthRole::MakeError(AErrorCodes);
        return;
    }
    static const std::array<std::pair<const char *, const char *>, 6> tags{{
        {"#translate_add", "Не удается добавить элемент перевода"},
        {"#translate_update", "Не удается обновить элемент перевода"},
        {"#translates_retrieve", "Не удается загрузить список элементов перевода"},
        {"#file_retrieve", "Не удается загрузить файл перевода"},
        {"#file_upload", "Не удается выгрузить файл перевода"},
        {"#file_save", "Не удается сохранить файл перевода"},
    }};
    QString code;
    QString message;
    if (CheckError(AErrorCodes, QStringLiteral("#file_unreadable"), code)) {
        message = QStringLiteral("Не удается прочитать файл \"") + code +
                  QStringLiteral("\". Если он открыт в другом приложении, то пожалуйста закройте его и повторите попытку");
    } else {
        for (const auto &[tag, text] : tags)
            if (CheckError(AErrorCodes, QString::fromLatin1(tag), code)) {
                message = BuildErrorText(QString::fromUtf8(text), code);
                break;
            }
    }
    if (message.isEmpty() && !CheckError(AErrorCodes, QStringLiteral("#server")) &&
        !CheckError(AErrorCodes, QStringLiteral("#connection"))) {
        TViewBaseAuthRole::MakeError(AErrorCodes);
        return;
    }
    FinishMakeError(AErrorCodes, message);
}

void TViewTranslates::ScreenTasks(RViewBase &ANewView)
{
    TViewBaseAuthRole::ScreenTasks(ANewView);
    if (!Broker())
        return;
    try {
        switch (GetWaitState()) {
        case WaitNone:
            CheckFilterChanged();
            CheckTranslatesRetrieve();
            CheckTranslateEdits();
            break;
        case WaitRole:
            WaitAuthRoleRetrieve([this](TViewBaseAuthRole *, bool) { RoleArrived(); });
            break;
        case WaitExport:
            WaitFileRetrieve();
            break;
        case WaitImport:
            WaitFileUpload();
            break;
        default:
            break;
        }
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".ScreenTasks.1"), e);
    }
}

QString TViewTranslates::Config() const
{
    try {
        TJsonValue config = TJsonValue::Object();
        const int groups = FIsGroupsWidthApplied ? LayoutGridGroups->width() : FGroupsWidth;
        config.Add(QStringLiteral("GroupsWidth"), TJsonValue::String(QString::number(groups)));
        config.Add(QStringLiteral("CodeWidth"), TJsonValue::String(QString::number(GridTranslates->columnWidth(0))));
        for (std::size_t i = 0; i < FColumns.size(); ++i)
            config.Add(FColumns[i].Locale + QStringLiteral("_LocaleWidth"),
                       TJsonValue::String(QString::number(GridTranslates->columnWidth(static_cast<int>(i) + 1))));
        TJsonValue root = TJsonValue::Object();
        root.Add(QStringLiteral("Config"), std::move(config));
        return QString::fromUtf8(root.ToJson());
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".GetConfig"), e);
        return {};
    }
}

void TViewTranslates::SetConfig(const QString &AValue)
{
    try {
        const TJsonValue root = TJsonValue::Parse(AValue.toUtf8());
        const TJsonValue *config = root.IsObject() ? root.Find(u"Config") : nullptr;
        const TJsonValue empty = TJsonValue::Object();
        const TJsonValue &values = config && config->IsObject() ? *config : empty;
        FGroupsWidth = std::max(20, SafeJsonInteger(values.Find(u"GroupsWidth"), FGroupsWidth));
        FIsGroupsWidthApplied = false;
        ApplyGroupsWidth();
        GridTranslates->setColumnWidth(0, SafeJsonInteger(values.Find(u"CodeWidth"), GridTranslates->columnWidth(0)));
        for (std::size_t i = 0; i < FColumns.size(); ++i) {
            const int col = static_cast<int>(i) + 1;
            GridTranslates->setColumnWidth(
                col, SafeJsonInteger(values.Find(FColumns[i].Locale + QStringLiteral("_LocaleWidth")),
                                     GridTranslates->columnWidth(col)));
        }
        SyncHeaderWidths();
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".SetConfig"), e);
    }
}
