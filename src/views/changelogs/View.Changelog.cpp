#include "views/changelogs/View.Changelog.h"

#include "controllers/Controller.Broker.h"
#include "core/Core.Common.Json.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.User.h"
#include "views/base/View.Base.Build.h"
#include "views/changelogs/View.Changelogs.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

CORVANTA_VIEW_CLASS_IMPL(TViewChangelog, TViewBaseAuthRole)

using namespace ViewBuild;

namespace {

const QString ChangelogUpdateTag = QStringLiteral("#entity_update");

} // namespace

TViewChangelog::TViewChangelog(TBroker *ABroker) : TViewBaseAuthRole(ABroker)
{
    QFrame *panel = MakePanelArea(Container());
    QHBoxLayout *header =
        MakeScreenHeader(panel, "LayoutHeader", QStringLiteral("ИСТОРИЯ ИЗМЕНЕНИЯ"), SpeedButtonBookmark, LabelHeaderTitle);
    LabelHeaderValue = MakeScreenTitle(header->parentWidget(), QString());
    LabelHeaderValue->setObjectName(QStringLiteral("LabelHeaderValue"));
    header->addWidget(LabelHeaderValue);
    header->addStretch(1);

    auto *buttons = MakeChild<QWidget>(panel, "LayoutButtons");
    Place(buttons, TAlignLayout::Bottom, QMargins(10, 0, 10, 10), 0, 40);
    auto *buttonsRow = new QHBoxLayout(buttons);
    buttonsRow->setContentsMargins(0, 0, 0, 0);
    buttonsRow->setSpacing(10);
    buttonsRow->addStretch(1);
    ButtonUpdate = MakeChild<QPushButton>(buttons, "ButtonUpdate");
    ButtonCancel = MakeChild<QPushButton>(buttons, "ButtonCancel");
    for (QPushButton *button : {ButtonUpdate, ButtonCancel}) {
        button->setFixedHeight(40);
        buttonsRow->addWidget(button);
    }

    SplitterEntity = MakeChild<QSplitter>(panel, "SplitterEntity");
    SplitterEntity->setHandleWidth(6);
    SplitterEntity->setChildrenCollapsible(false);
    Place(SplitterEntity, TAlignLayout::Client, QMargins(10, 10, 10, 10), 0, 0);
    LayoutGridLocales = MakeChild<QWidget>(SplitterEntity, "LayoutGridLocales");
    LayoutGridLocales->setMinimumWidth(20);
    auto *locales = new QVBoxLayout(LayoutGridLocales);
    locales->setContentsMargins(0, 0, 0, 0);
    locales->setSpacing(0);
    auto *localesHeader = MakeChild<QLabel>(LayoutGridLocales, "LabelGridLocalesHeader");
    SetStyleName(localesHeader, QStringLiteral("labelstyle"));
    QFont headerFont(QStringLiteral("Arial"));
    headerFont.setPointSize(14);
    localesHeader->setFont(headerFont);
    localesHeader->setText(QStringLiteral("Локализация"));
    localesHeader->setFixedHeight(33);
    localesHeader->setContentsMargins(8, 0, 8, 0);
    locales->addWidget(localesHeader);
    GridLocales = MakeChild<QTableWidget>(LayoutGridLocales, "GridLocales");
    GridLocales->setColumnCount(1);
    GridLocales->horizontalHeader()->hide();
    GridLocales->horizontalHeader()->setStretchLastSection(true);
    GridLocales->verticalHeader()->hide();
    GridLocales->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridLocales->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridLocales->setSelectionMode(QAbstractItemView::SingleSelection);
    GridLocales->setShowGrid(false);
    GridLocales->viewport()->setCursor(Qt::PointingHandCursor);
    locales->addWidget(GridLocales, 1);
    EditDescription = MakeChild<QPlainTextEdit>(SplitterEntity, "EditDescription");
    QFont editFont(QStringLiteral("Segoe UI"));
    editFont.setPointSize(14);
    EditDescription->setFont(editFont);
    SplitterEntity->setStretchFactor(0, 0);
    SplitterEntity->setStretchFactor(1, 1);
    RealignChildren(panel);

    connect(GridLocales, &QTableWidget::currentCellChanged, this, [this](int ARow, int, int, int) {
        if (!FIsFilling)
            GridLocalesSelectedCell(ARow);
    });
    connect(ButtonUpdate, &QPushButton::clicked, this, [this] { ButtonUpdateClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
    connect(SplitterEntity, &QSplitter::splitterMoved, this, [this] { FLocalesWidth = SplitterEntity->sizes().value(0); });
}

QString TViewChangelog::BookmarkTitle() const { return LabelHeaderTitle->text() + LabelHeaderValue->text(); }

// ---- the note ----

void TViewChangelog::SetEntity(const TChangelog *ANote)
{
    if (ANote)
        FEntity.Assign(ANote);
    else
        FEntity.Clear();
    ShowEntity();
}

void TViewChangelog::ShowEntity()
{
    FLocales.Clear();
    FSelectedLocale.clear();
    LabelHeaderValue->setText(QStringLiteral(", версия ") + FEntity.Version());
    FIsFilling = true;
    GridLocales->setRowCount(0);
    // Without a note there is no language to choose and nothing to save.
    if (FEntity.Id() >= 0) {
        FLocales.Assign(&TLocaleManager::GetSortedLocales());
        GridLocales->setRowCount(FLocales.Count());
        for (int row = 0; row < FLocales.Count(); ++row)
            GridLocales->setItem(row, 0, new QTableWidgetItem(FLocales.GetItem(row).Title));
    }
    FIsFilling = false;
    ApplyAuthRoleToComponents();
}

bool TViewChangelog::IsSaveAllowed() const
{
    return FEntity.Id() >= 0 && IsChangelogsEditor(*AuthRole(), Broker() && Broker()->Auth().User().IsAdmin());
}

void TViewChangelog::ApplyAuthRoleToComponents()
{
    ButtonUpdate->setVisible(IsSaveAllowed());
    EditDescription->setReadOnly(!IsSaveAllowed());
}

void TViewChangelog::GridLocalesSelectedCell(int ARow)
{
    // What was typed under the language left is not kept.
    if (ARow < 0 || ARow >= FLocales.Count()) {
        FSelectedLocale.clear();
        return;
    }
    FSelectedLocale = FLocales.GetItem(ARow).Code;
    EditDescription->setPlainText(FEntity.Description().GetValue(FSelectedLocale));
}

// ---- life cycle ----

void TViewChangelog::InitializeView()
{
    TViewBaseAuthRole::InitializeView();
    InitializeButtonBookmark(SpeedButtonBookmark, false);
    InitializeButton(ButtonUpdate, QStringLiteral("СОХРАНИТЬ"), false);
    InitializeButton(ButtonCancel, QStringLiteral("ОТМЕНА"), false);
    ApplyDefaultValues();
}

void TViewChangelog::ApplyDefaultValues()
{
    TViewBaseAuthRole::ApplyDefaultValues();
    EditDescription->clear();
    SetEntity(nullptr);
}

void TViewChangelog::BeforeSwitchToView()
{
    TViewBaseAuthRole::BeforeSwitchToView();
    ResetErrors();
    if (IsViewHelp(PrevView()))
        return;
    StartAuthRoleRetrieve(WaitRole);
}

void TViewChangelog::AfterSwitchToView()
{
    TViewBaseAuthRole::AfterSwitchToView();
    ApplyLocalesWidth();
    if (IsViewHelp(PrevView()) || FLocales.Count() == 0)
        return;
    // The user's own language first; the first listed when it is not there.
    const QString code = Broker() ? Broker()->Auth().User().LocaleId() : QString();
    const int row = std::max(0, FLocales.IndexOf(code));
    if (GridLocales->currentRow() == row)
        GridLocalesSelectedCell(row);
    else
        GridLocales->setCurrentCell(row, 0);
}

void TViewChangelog::ResizeView()
{
    TViewBaseAuthRole::ResizeView();
    UpdateWidth(ButtonUpdate, QStringLiteral("WW"));
    UpdateWidth(ButtonCancel, QStringLiteral("WW"));
    ApplyLocalesWidth();
}

void TViewChangelog::ApplyLocalesWidth()
{
    const int total = SplitterEntity->width() - SplitterEntity->handleWidth();
    if (total > FLocalesWidth)
        SplitterEntity->setSizes({FLocalesWidth, total - FLocalesWidth});
}

void TViewChangelog::DisableClicks()
{
    TViewBaseAuthRole::DisableClicks();
    DisableButton(ButtonUpdate);
    DisableButton(ButtonCancel);
}

void TViewChangelog::EnableClicks()
{
    TViewBaseAuthRole::EnableClicks();
    EnableButton(ButtonUpdate);
    EnableButton(ButtonCancel);
}

// ---- configuration ----

TJsonValue TViewChangelog::JsonConfig() const
{
    TJsonValue config = TViewBaseAuthRole::JsonConfig();
    TJsonValue own = TJsonValue::Object();
    own.Add(QStringLiteral("LocalesWidth"), TJsonValue::String(QString::number(FLocalesWidth)));
    config.Set(QStringLiteral("Config"), std::move(own));
    return config;
}

void TViewChangelog::SetJsonConfig(const TJsonValue *AValue)
{
    TViewBaseAuthRole::SetJsonConfig(AValue);
    const TJsonValue *own = AValue && AValue->IsObject() ? AValue->Find(u"Config") : nullptr;
    if (!own || !own->IsObject())
        return;
    FLocalesWidth = std::max(20, SafeJsonInteger(*own, u"LocalesWidth", FLocalesWidth));
    ApplyLocalesWidth();
}

// ---- buttons ----

void TViewChangelog::ButtonUpdateClick()
{
    if (!Broker() || !IsSaveAllowed() || GetWaitState() != 0)
        return;
    ResetErrors();
    ResetEditFocuses();
    try {
        if (!FSelectedLocale.isEmpty()) {
            TLocaleValue description = FEntity.Description();
            description.SetValue(FSelectedLocale, EditDescription->toPlainText());
            FEntity.SetDescription(description);
        }
        FStatusEntityUpdate = std::make_shared<TStatusChangelog>();
        StartEntityUpdate<TChangelogEntity>(Broker(), FStatusEntityUpdate, &FEntity);
        SetWaitState(WaitSave);
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ButtonUpdateClick"), e);
    }
}

void TViewChangelog::ButtonCancelClick()
{
    ResetErrors();
    ResetEditFocuses();
    SetWaitState(WaitLeave);
}

void TViewChangelog::ScreenTasks(RViewBase &ANewView)
{
    TViewBaseAuthRole::ScreenTasks(ANewView);
    if (!Broker())
        return;
    try {
        switch (GetWaitState()) {
        case WaitRole:
            WaitAuthRoleRetrieve({});
            break;
        case WaitSave:
            WaitEntityUpdate();
            break;
        case WaitLeave:
            SetWaitState(0);
            ANewView = PrevView() ? PrevView() : FindViewClass(QStringLiteral("TViewChangelogs"));
            UpdateWait();
            break;
        default:
            break;
        }
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ScreenTasks.2"), e);
    }
}

void TViewChangelog::WaitEntityUpdate()
{
    // The editor keeps the note as edited, answered or not: a failure can be saved again.
    if (EndSaveWait(FStatusEntityUpdate.get(), ChangelogUpdateTag, QString()))
        UpdateWait();
}

void TViewChangelog::MakeError(const QString &AErrorCodes)
{
    if (AErrorCodes.isEmpty()) {
        TViewBaseAuthRole::MakeError(AErrorCodes);
        return;
    }
    if (!FinishTaggedError(AErrorCodes, {{ChangelogUpdateTag, QStringLiteral("Не удается обновить историю изменения")}}))
        TViewBaseAuthRole::MakeError(AErrorCodes);
}
