#include "views/systemprocess/View.SystemProcess.h"

#include "controllers/Controller.Broker.h"
#include "controllers/company/Controller.Company.h"
#include "controllers/systemprocess/Controller.SystemProcess.h"
#include "core/Core.StatusWatch.h"
#include "filters/Filter.Companies.h"
#include "models/companies/Model.Company.h"
#include "models/systemprocess/Model.SystemProcess.h"
#include "views/base/View.Base.Build.h"
#include "views/base/View.Translate.h"
#include "views/systemprocess/View.SystemProcess.Base.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

CORVANTA_VIEW_CLASS_IMPL(TViewSystemProcess, TViewBaseAuthRole)

namespace {

constexpr TViewTextDefault SystemProcessTexts[] = {
    {"system_process_title", "СИСТЕМНЫЙ ПРОЦЕСС"},
    {"system_process_video", ""},
    {"system_process_error_process_retrieve", "Не удается получить данные системного процесса"},
    {"system_process_error_process_update", "Не удается обновить данные системного процесса"},
    {"system_process_success_process_update", "Системный процесс обновлен"},
};

QString ProcessText(const char *AKey) { return TranslateViewText(SystemProcessTexts, QString::fromLatin1(AKey)); }

constexpr int ProcessRowHeight = 34;
constexpr int ProcessTitleWidth = 130;

} // namespace

// Shared with the running tasks: dropping the card never frees one under them.
struct TViewSystemProcess::TStatuses
{
    std::shared_ptr<TBrokerTaskStatus<TCompanies>> CompaniesRetrieve = std::make_shared<TBrokerTaskStatus<TCompanies>>();
    std::shared_ptr<TBrokerTaskStatus<TSystemProcess>> ProcessRetrieve =
        std::make_shared<TBrokerTaskStatus<TSystemProcess>>();
    std::shared_ptr<TBrokerTaskStatus<TSystemProcess>> ProcessUpdate = std::make_shared<TBrokerTaskStatus<TSystemProcess>>();
};

TViewSystemProcess::TViewSystemProcess(TBroker *ABroker)
    : TViewBaseAuthRole(ABroker), FStatuses(std::make_unique<TStatuses>()), FProcess(std::make_unique<TSystemProcess>()),
      FCompanies(std::make_unique<TCompanies>())
{
    CreateComponents();
}

TViewSystemProcess::~TViewSystemProcess() = default;

void TViewSystemProcess::LazyRegisterView(RViewBase ASelf)
{
    if (ASelf == StaticViewClass())
        RegisterViewTexts(RetrieveTranslateGroup(), SystemProcessTexts);
}

void TViewSystemProcess::CreateComponents()
{
    using namespace ViewBuild;
    auto *outer = new QVBoxLayout(Container());
    outer->setContentsMargins(30, 12, 30, 12);
    auto *panel = MakeChild<QFrame>(Container(), "PanelArea");
    SetStyleName(panel, QStringLiteral("panelareastyle"));
    panel->setMaximumWidth(900);
    outer->addWidget(panel, 1, Qt::AlignHCenter);
    panel->setMinimumWidth(std::min(900, 860));
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(10, 0, 10, 0);
    panelLayout->setSpacing(0);

    auto *header = MakeChild<QWidget>(panel, "LayoutHeaderTitle");
    header->setFixedHeight(44);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 4, 0, 4);
    SpeedButtonBookmark = MakeChild<QToolButton>(header, "SpeedButtonBookmark");
    SpeedButtonBookmark->setCheckable(true);
    SpeedButtonBookmark->setFixedSize(36, 36);
    CheckBoxIsEnabled = MakeChild<QCheckBox>(header, "CheckBoxIsEnabled");
    LabelHeaderTitle = MakeScreenTitle(header, QStringLiteral("СИСТЕМНЫЙ ПРОЦЕСС"));
    // The title is the service's text: shown as it is, never as markup.
    LabelHeaderTitle->setTextFormat(Qt::PlainText);
    headerRow->addWidget(SpeedButtonBookmark);
    headerRow->addWidget(CheckBoxIsEnabled);
    headerRow->addWidget(LabelHeaderTitle, 1);
    panelLayout->addWidget(header);

    VertScrollBoxProcess = MakeChild<QScrollArea>(panel, "VertScrollBoxProcess");
    VertScrollBoxProcess->setWidgetResizable(true);
    VertScrollBoxProcess->setFrameShape(QFrame::NoFrame);
    VertScrollBoxProcess->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    panelLayout->addSpacing(5);
    panelLayout->addWidget(VertScrollBoxProcess, 1);
    panelLayout->addSpacing(10);
    auto *content = new QWidget(VertScrollBoxProcess);
    content->setObjectName(QStringLiteral("LayoutContent"));
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    VertScrollBoxProcess->setWidget(content);

    auto *process = MakeChild<QWidget>(content, "LayoutProcess");
    auto *processRows = new QVBoxLayout(process);
    processRows->setContentsMargins(0, 0, 0, 0);
    processRows->setSpacing(0);
    const auto valueRow = [&](const QString &ACaption, const char *AName) {
        auto *row = new QWidget(process);
        row->setMinimumHeight(ProcessRowHeight);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(10, 0, 10, 0);
        layout->setSpacing(5);
        auto *title = new QLabel(ACaption, row);
        SetStyleName(title, QStringLiteral("labelstyle"));
        title->setFixedWidth(ProcessTitleWidth);
        auto *value = MakeChild<QLabel>(row, AName);
        SetStyleName(value, QStringLiteral("labelstyle"));
        value->setTextFormat(Qt::PlainText);
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(title, 0, Qt::AlignTop);
        layout->addWidget(value, 1);
        title->setMinimumHeight(ProcessRowHeight);
        processRows->addWidget(row);
        return value;
    };
    LabelIsProject = valueRow(QStringLiteral("Тип процесса"), "LabelIsProject");
    LabelDescription = valueRow(QStringLiteral("Описание"), "LabelDescription");
    LabelComment = valueRow(QStringLiteral("Комментарий"), "LabelComment");
    rows->addWidget(process);

    FBlockViews = {static_cast<TViewSystemProcessBase *>(TViewBase::Construct(new TViewSystemProcessApproval(Broker()), content)),
                   static_cast<TViewSystemProcessBase *>(TViewBase::Construct(new TViewSystemProcessExecute(Broker()), content)),
                   static_cast<TViewSystemProcessBase *>(
                       TViewBase::Construct(new TViewSystemProcessConfirmation(Broker()), content))};
    for (TViewSystemProcessBase *view : FBlockViews) {
        rows->addSpacing(10);
        rows->addWidget(view);
    }

    LayoutButtons = MakeChild<QWidget>(content, "LayoutButtons");
    LayoutButtons->setFixedHeight(60);
    auto *buttons = new QHBoxLayout(LayoutButtons);
    buttons->setContentsMargins(10, 10, 10, 10);
    auto *mark = new QLabel(QStringLiteral("<span style='color:red'>*</span> - обязательные поля для заполнения"),
                            LayoutButtons);
    SetStyleName(mark, QStringLiteral("labelstyle"));
    ButtonSave = MakeChild<QPushButton>(LayoutButtons, "ButtonSave");
    ButtonSave->setFixedSize(106, 40);
    buttons->addStretch(1);
    buttons->addWidget(mark);
    buttons->addSpacing(10);
    buttons->addWidget(ButtonSave);
    rows->addWidget(LayoutButtons);
    rows->addStretch(1);

    connect(ButtonSave, &QPushButton::clicked, this, [this] { ButtonSaveClick(); });
    connect(SpeedButtonBookmark, &QToolButton::toggled, this, [this] { BookmarkChanged(); });
}

// ---- life cycle ----

void TViewSystemProcess::InitializeView()
{
    TViewBaseAuthRole::InitializeView();
    InitializeCheckBox(CheckBoxIsEnabled, false);
    InitializeButtonBookmark(SpeedButtonBookmark, false);
    for (TViewSystemProcessBase *view : FBlockViews) {
        // The blocks look like the card that holds them.
        view->SetBroker(Broker());
        view->SetBaseFontName(BaseFontName());
        view->SetBaseFontSize(BaseFontSize());
        view->SetLocale(Locale());
        view->SetTheme(Theme());
        view->SetScale(Scale());
        view->SetThemeBitmaps(ThemeBitmaps());
        view->InitializeView();
        view->SetOnResetErrors([this](TViewBase *) { ViewResetErrors(); });
    }
    InitializeButton(ButtonSave, QStringLiteral("СОХРАНИТЬ"), false);
    LayoutButtons->show();
}

void TViewSystemProcess::ApplyDefaultValues()
{
    TViewBaseAuthRole::ApplyDefaultValues();
    FIsLoaded = false;
    FCompanies->Clear();
    SetSystemProcess(nullptr);
}

void TViewSystemProcess::ApplyScreenOptions()
{
    TViewBaseAuthRole::ApplyScreenOptions();
    try {
        for (TViewSystemProcessBase *view : FBlockViews)
            view->ApplyScreenOptions();
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".ApplyScreenOptions"), e);
    }
}

void TViewSystemProcess::BeforeSwitchToView()
{
    TViewBaseAuthRole::BeforeSwitchToView();
    ResetErrors();
    if (IsViewHelp(PrevView()))
        return;
    for (TViewSystemProcessBase *view : FBlockViews)
        view->BeforeSwitchToView();
    SetIsPeriodicallyDataRetrieveEnabled(false);
    // The card stays usable while the role comes: no wait display.
    StartAuthRoleRetrieve(WaitStateAuthRole);
}

void TViewSystemProcess::AfterSwitchToView()
{
    TViewBaseAuthRole::AfterSwitchToView();
    VertScrollBoxProcess->verticalScrollBar()->setValue(0);
}

void TViewSystemProcess::ResizeView()
{
    TViewBaseAuthRole::ResizeView();
    for (TViewSystemProcessBase *view : FBlockViews)
        view->ResizeView();
    UpdateWidth(ButtonSave, QStringLiteral("WW"));
}

QString TViewSystemProcess::BookmarkTitle() const
{
    const QString title = FProcess->Title();
    return title.isEmpty() ? ProcessText("system_process_title")
                           : ProcessText("system_process_title") + QStringLiteral(" \n") + title;
}

void TViewSystemProcess::SetIsBookmarked(bool AValue)
{
    if (SpeedButtonBookmark->isChecked() != AValue) {
        const QSignalBlocker quiet(SpeedButtonBookmark);
        SpeedButtonBookmark->setChecked(AValue);
    }
}

// ---- the process ----

void TViewSystemProcess::SetSystemProcess(const TSystemProcess *AValue)
{
    FProcess->Assign(AValue);
    UpdateView();
}

void TViewSystemProcess::UpdateView()
{
    const TSystemProcess &p = *FProcess;
    LabelHeaderTitle->setText(p.Title());
    CheckBoxIsEnabled->setChecked(p.Config().IsEnabled());
    UpdateSwitch();
    LabelIsProject->setText(p.Config().IsProject() ? QStringLiteral("проектный") : QStringLiteral("непроектный"));
    LabelDescription->setText(p.Description());
    LabelComment->setText(p.Comment());
    const TSystemProcessConfigBlock *blocks[] = {&p.Config().Approval(), &p.Config().Execute(),
                                                 &p.Config().Confirmation()};
    for (int i = 0; i < int(FBlockViews.size()); ++i) {
        FBlockViews[i]->SetClientSystemId(p.Config().ClientSystemId());
        FBlockViews[i]->SetBlock(blocks[i]);
    }
    UpdateBookmark();
}

// The switch and Save follow the clicks; Save waits for a loaded process and
// the switch of a primary process never changes.
void TViewSystemProcess::UpdateSwitch()
{
    const bool isSavable = FIsClicksEnabled && FIsLoaded;
    if (isSavable)
        EnableButton(ButtonSave);
    else
        DisableButton(ButtonSave);
    if (isSavable && !FProcess->Config().IsPrimary())
        EnableCheckBox(CheckBoxIsEnabled);
    else
        DisableCheckBox(CheckBoxIsEnabled);
}

void TViewSystemProcess::UpdateConfig()
{
    TSystemProcessConfig &config = FProcess->Config();
    config.SetIsEnabled(CheckBoxIsEnabled->isChecked());
    config.SetApproval(&FBlockViews[0]->Block());
    config.SetExecute(&FBlockViews[1]->Block());
    config.SetConfirmation(&FBlockViews[2]->Block());
}

void TViewSystemProcess::ViewResetErrors() { ResetErrors(); }

// ---- loading ----

void TViewSystemProcess::StartDataRetrieve()
{
    TViewBaseAuthRole::StartDataRetrieve();
    // The configuration id names the process in the address.
    if (Broker() && FProcess->Config().Id() >= 0)
        StartSystemProcessRetrieve(Broker(), FStatuses->ProcessRetrieve, FProcess.get());
}

void TViewSystemProcess::ScreenTasks(RViewBase &ANewView)
{
    TViewBaseAuthRole::ScreenTasks(ANewView);
    try {
        for (TViewSystemProcessBase *view : FBlockViews)
            view->ScreenTasks(ANewView);
        if (!Broker())
            return;
        if (GetWaitState() == 0) {
            WaitCompaniesRetrieve();
            WaitProcessRetrieve();
            WaitProcessUpdate();
        } else if (GetWaitState() == WaitStateAuthRole) {
            WaitAuthRoleRetrieve([this](TViewBaseAuthRole *, bool) { StartDataRetrieve(); });
        }
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".ScreenTasks.1"), e);
    }
}

void TViewSystemProcess::WaitProcessRetrieve()
{
    TSystemProcess loaded;
    const TStatusOutcome outcome = WatchStatus(FStatuses->ProcessRetrieve.get(), QStringLiteral("#error_process_retrieve#"),
                                               [&] { loaded.Assign(&FStatuses->ProcessRetrieve->Entity()); });
    if (!outcome.IsDone())
        return;
    if (outcome.IsSuccess()) {
        FIsLoaded = loaded.Config().Id() >= 0;
        SetSystemProcess(&loaded);
    } else {
        MakeError(outcome.Errors);
    }
    // The executors per legal entity need the tenant's companies, whatever came.
    FCompanies->Clear();
    StartCompaniesRetrieve(1);
    UpdateWait();
}

void TViewSystemProcess::StartCompaniesRetrieve(int APage)
{
    TFilterCompanies filter;
    filter.SetClientSystemId(FProcess->Config().ClientSystemId());
    filter.SetIsSortByTitle(true);
    filter.SetIsSortAsc(true);
    filter.SetPage(APage);
    ::StartCompaniesRetrieve(Broker(), FStatuses->CompaniesRetrieve, &filter);
}

void TViewSystemProcess::WaitCompaniesRetrieve()
{
    TCompanies page;
    const TStatusOutcome outcome =
        WatchStatus(FStatuses->CompaniesRetrieve.get(), QStringLiteral("#error_companies_retrieve#"),
                    [&] { page.Assign(&FStatuses->CompaniesRetrieve->Entity()); });
    if (!outcome.IsDone())
        return;
    if (outcome.IsFailed()) {
        MakeError(outcome.Errors);
        UpdateWait();
        return;
    }
    // A tenant may have more companies than a page holds; the executors of
    // the ones left out would be dropped on the next save.
    for (int i = 0; i < page.Count(); ++i)
        FCompanies->Add(&page.GetItem(i));
    if (page.Count() > 0 && page.CurrentPage() < page.TotalPages()) {
        StartCompaniesRetrieve(page.CurrentPage() + 1);
        return;
    }
    for (TViewSystemProcessBase *view : FBlockViews)
        view->SetCompanies(FCompanies.get());
    UpdateWait();
}

// ---- saving ----

void TViewSystemProcess::ButtonSaveClick()
{
    try {
        if (!FIsLoaded || !Broker())
            return;
        ResetErrors();
        ResetEditFocuses();
        // Every block checks, so each marks its own faulty inputs.
        bool isValid = true;
        for (TViewSystemProcessBase *view : FBlockViews)
            isValid = view->Check() && isValid;
        if (!isValid)
            return;
        UpdateConfig();
        StartSystemProcessUpdate(Broker(), FStatuses->ProcessUpdate, FProcess.get());
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".ButtonSaveClick"), e);
    }
}

void TViewSystemProcess::WaitProcessUpdate()
{
    const TStatusOutcome outcome = WatchStatus(FStatuses->ProcessUpdate.get(), QStringLiteral("#error_process_update#"));
    if (!outcome.IsDone())
        return;
    // The card keeps what the user entered.
    if (outcome.IsFailed())
        MakeError(outcome.Errors);
    else
        StartPopupMessage(ProcessText("system_process_success_process_update"), ClassName(), TPopupMessageType::Info);
    UpdateWait();
}

// ---- clicks and errors ----

void TViewSystemProcess::DisableClicks()
{
    TViewBaseAuthRole::DisableClicks();
    FIsClicksEnabled = false;
    for (TViewSystemProcessBase *view : FBlockViews)
        view->DisableClicks();
    UpdateSwitch();
}

void TViewSystemProcess::EnableClicks()
{
    TViewBaseAuthRole::EnableClicks();
    FIsClicksEnabled = true;
    for (TViewSystemProcessBase *view : FBlockViews)
        view->EnableClicks();
    UpdateSwitch();
}

void TViewSystemProcess::MakeError(const QString &AErrorCodes)
{
    if (AErrorCodes.isEmpty() || CheckError(AErrorCodes, QStringLiteral("#role"))) {
        TViewBaseAuthRole::MakeError(AErrorCodes);
        return;
    }
    if (!FinishTaggedError(AErrorCodes, {{QStringLiteral("#error_companies_retrieve#"),
                                          TranslateText(QStringLiteral("system_process_error_companies_retrieve"))},
                                         {QStringLiteral("#error_process_retrieve#"),
                                          ProcessText("system_process_error_process_retrieve")},
                                         {QStringLiteral("#error_process_update#"),
                                          ProcessText("system_process_error_process_update")}}))
        FinishMakeError(AErrorCodes, QString());
}
