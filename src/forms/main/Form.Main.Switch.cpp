// The main window's tabs and view switching: the registration dictionaries,
// SetCurrentRView and the switch procedures, showing a view, the tab strip's
// commands, Back and the control-bar and status-bar commands.
#include "components/Component.BookmarkSelector.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Config.h"
#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"
#include "forms/main/Form.Main.Bookmarks.h"
#include "forms/main/Form.Main.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "views/base/View.Base.Host.h"
#include "views/base/View.Registrations.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Runs AOnClick when the watched label is released under the left button.
class TFormMainClickFilter : public QObject
{
public:
    TFormMainClickFilter(QObject *AParent, std::function<void(QObject *)> AOnClick)
        : QObject(AParent), FOnClick(std::move(AOnClick))
    {
    }

protected:
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override
    {
        if (AEvent->type() == QEvent::MouseButtonRelease) {
            FOnClick(AWatched);
            return true;
        }
        return QObject::eventFilter(AWatched, AEvent);
    }

private:
    std::function<void(QObject *)> FOnClick;
};

QString FormMainClassName(RViewBase AClass)
{
    return AClass ? AClass->ClassName() : QString();
}

// The help views keep the class they were opened from for Back.
bool FormMainIsHelpClass(RViewBase AClass)
{
    return IsViewClass(AClass, QStringLiteral("TViewHelp")) || IsViewClass(AClass, QStringLiteral("TViewRtfHelp")) ||
           IsViewClass(AClass, QStringLiteral("TViewChangelogsPublic"));
}

bool FormMainIsResetNeeded(const TViewDefaultsRule &ARule, RViewBase APrevRView)
{
    if (ARule.IsNeverReset || (ARule.IsHelpKept && IsViewHelp(APrevRView)))
        return false;
    for (const QString &name : ARule.KeptFrom)
        if (IsViewClass(APrevRView, name))
            return false;
    for (const QString &base : ARule.KeptFromDescendants)
        if (ViewInheritsFrom(APrevRView, base))
            return false;
    return true;
}

// Back: a fixed target for the class, else the view's previous class.
const std::pair<const char *, const char *> FormMainBackTargets[] = {
    {"TViewChangelog", "TViewChangelogs"},
    {"TViewEstimateTemplate", "TViewEstimateTemplates"},
    {"TViewEstimateTemplates", "TViewTypeProjects"},
    {"TViewTypeProjectBonuses", "TViewTypeProjects"},
    {"TViewFreelancer", "TViewFreelancers"},
    {"TViewRole", "TViewRoles"},
    {"TViewTimePlanTemplates", "TViewTypeProjects"},
    {"TViewTimePlanTemplate", "TViewTimePlanTemplates"},
    {"TViewTypeFreelancer", "TViewTypeFreelancers"},
    {"TViewTypeFreelancerTemplate", "TViewTypeFreelancerTemplates"},
    {"TViewProject", "TViewProjects"},
    {"TViewOfficeMonth", "TViewOfficeMonths"},
};

} // namespace

// --- Registration ------------------------------------------------------------------

void TFormMain::MakeViewDictionaries()
{
    FViewClasses.clear();
    FViewSwitches.clear();
    for (const TViewRegistration &item : FRegistrations->Items())
        AddViewSwitch(item.Class, item.Switch);
    FViewClasses.squeeze();
}

void TFormMain::AddViewSwitch(RViewBase AClass, const TViewSwitchProc *ASwitchProc)
{
    if (!AClass)
        throw EAssertionFailed(QStringLiteral("empty class (forms/main/Form.Main)"));
    if (!ASwitchProc)
        throw EAssertionFailed(QStringLiteral("empty switch procedure (forms/main/Form.Main)"));
    if (FViewClasses.contains(AClass->ClassName()) || FViewSwitches.count(AClass))
        throw EListError(QStringLiteral("Duplicates not allowed"));
    FViewClasses.insert(AClass->ClassName(), AClass);
    FViewSwitches.emplace(AClass, ASwitchProc);
}

void TFormMain::RegisterView(RViewBase AClass)
{
    AddViewSwitch(AClass, &FRegistrations->Add(AClass));
}

RViewBase TFormMain::ViewClassByName(const QString &AClassName) const
{
    return FViewClasses.value(AClassName, nullptr);
}

const TViewSwitchProc *TFormMain::ViewSwitch(RViewBase AClass) const
{
    const auto found = FViewSwitches.find(AClass);
    return found == FViewSwitches.end() ? nullptr : found->second;
}

// --- Tabs and views ----------------------------------------------------------------

void TFormMain::BuildBookmarks()
{
    auto *layout = new QHBoxLayout(FLayoutBookmarks);
    layout->setContentsMargins(0, 0, 0, 0);
    FBookmarkSelector = new TBookmarkSelector(FLayoutBookmarks);
    layout->addWidget(FBookmarkSelector);
    FBookmarkSelector->SetOnItemClicked([this](int AIndex) { BookmarkClick(AIndex); });
    FBookmarkSelector->SetOnClearClicked([this](bool &AIsEnable) { BookmarksClearClick(AIsEnable); });
    FBookmarkSelector->SetOnDeleteClicked([this](int AIndex, bool &AIsEnable) { BookmarkDeleteClick(AIndex, AIsEnable); });

    connect(FRectangleButtonBack, &QPushButton::clicked, this, [this] { ButtonBackClick(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { ButtonHelpClick(); });
    auto *clicks = new TFormMainClickFilter(this, [this](QObject *ASender) {
        if (ASender == FLabelLogout)
            ButtonLogoutClick();
        else if (ASender == FLabelSupport)
            LabelSupportClick();
        else if (ASender == FLabelAppVersion || ASender == FLabelUpdateDownload)
            LabelAppVersionClick();
        else if (ASender == FLabelUser)
            CurrentUserClick(ASender->property("Tag").toInt());
        else if (ASender == FLabelVideo)
            VideoClick();
    });
    for (QLabel *label : {FLabelLogout, FLabelSupport, FLabelAppVersion, FLabelUpdateDownload, FLabelUser, FLabelVideo}) {
        label->installEventFilter(clicks);
        label->setCursor(Qt::PointingHandCursor);
    }
}

void TFormMain::ViewCreate(RViewBase AClass, TViewBase *&AView)
{
    if (AView || !AClass)
        return;
    TViewLook look;
    look.BaseFontName = FBaseFontName;
    look.BaseFontSize = FBaseFontSize;
    look.Locale = FLocale;
    look.Theme = FTheme;
    look.Scale = FScale;
    AView = CreateHostedView(AClass, FRectangleView, FBroker.get(), look,
                             FAppConfig->GetViewConfig(AClass->ClassName()),
                             [this](TViewBase *ANew) { FRectangleView->addWidget(ANew); });
}

RViewBase TFormMain::CurrentRView() const
{
    return FBookmarks ? FBookmarks->CurrentRView() : nullptr;
}

TViewBase *TFormMain::CurrentView() const
{
    return FBookmarks ? FBookmarks->CurrentView() : nullptr;
}

void TFormMain::StoreViewConfig(TViewBase *AView)
{
    FAppConfig->SetViewConfig(AView->ClassName(), AView->Config());
}

void TFormMain::PutViewAway(TViewBase *AView)
{
    AView->BeforeSwitchFromView();
    AView->hide();
    AView->AfterSwitchFromView();
    StoreViewConfig(AView);
}

// --- Switching ---------------------------------------------------------------------

void TFormMain::SetCurrentRView(RViewBase NewRView)
{
    if (!FBookmarks || FIsReleased)
        return;
    bool isTabCreated = false;
    if (FBookmarks->Count() == 0) {
        FBookmarks->Add();
        FBookmarkSelector->AddCard(QString());
        isTabCreated = true;
    }
    if (!NewRView) {
        FBookmarks->SetCurrentRView(nullptr);
        return;
    }
    if (NewRView == FBookmarks->CurrentRView())
        return;
    RViewBase prevRView = FBookmarks->StoredPrevRView();
    if (prevRView)
        FBookmarks->SetStoredPrevRView(nullptr);
    else
        prevRView = FBookmarks->CurrentRView();
    if (FormMainIsHelpClass(NewRView))
        FBookmarks->SetStoredPrevRView(prevRView);
    try {
        if (const TViewSwitchProc *proc = ViewSwitch(NewRView)) {
            TViewBase *prevView = FBookmarks->GetView(prevRView);
            // A bookmarked view keeps its tab; the new view opens in a new one.
            if (!isTabCreated && prevView && prevView->IsBookmarked()) {
                FBookmarks->Add();
                FBookmarkSelector->AddCard(QString());
            }
            FBookmarks->SetCurrentRView(NewRView);
            if (FIsSwitchFromMenu && prevView) {
                PutViewAway(prevView);
                prevRView = nullptr;
            }
            RunSwitch(*proc, prevView);
        } else {
            FBookmarks->SetCurrentRView(prevRView);
            TLogger::Send(QStringLiteral("[TFormMain.SetCurrentRView.1] new view: ") + NewRView->ClassName() +
                              QStringLiteral(" is unhandled, previous view: ") + FormMainClassName(prevRView),
                          TLogLevel::Warning);
        }
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[TFormMain.SetCurrentRView.2] previous view: ") + FormMainClassName(prevRView) +
                          QStringLiteral(", new view: ") + NewRView->ClassName() + QStringLiteral(", exception: ") +
                          ExceptionDetail(e),
                      TLogLevel::Error);
    }
    FIsSwitchFromMenu = false;
}

void TFormMain::RunSwitch(const TViewSwitchProc &AProc, TViewBase *APrevView)
{
    RViewBase prevRView = ViewClassOf(APrevView);
    if (AProc.Kind == TViewSwitchKind::MainV2 && IsViewClass(prevRView, QStringLiteral("TViewAuth")))
        InitializeMenu(false);
    if (AProc.Kind != TViewSwitchKind::Help) {
        switch (AProc.Mark.Kind) {
        case TViewMenuMark::TKind::Entry:
            HighlightMenuItem(AProc.Mark.Entry);
            break;
        case TViewMenuMark::TKind::Clear:
            HighlightMenuItem(QString());
            break;
        case TViewMenuMark::TKind::ByPrevious:
            for (const auto &[from, entry] : AProc.Mark.ByPrevious)
                if (IsViewClass(prevRView, from))
                    HighlightMenuItem(entry);
            break;
        case TViewMenuMark::TKind::Unchanged:
            break;
        }
    }
    if (AProc.Kind != TViewSwitchKind::RequestsV2) {
        if (TViewBase *view = FBookmarks->GetView(ViewClassByName(AProc.ViewClassName))) {
            if (AProc.Kind != TViewSwitchKind::Help && FormMainIsResetNeeded(AProc.Defaults, prevRView))
                view->ApplyDefaultValues();
            if (AProc.HandOver)
                AProc.HandOver(view, APrevView);
        }
    }
    // A bookmarked view stays the current view of its own tab: the new view
    // has no previous one.
    if (APrevView && APrevView->IsBookmarked()) {
        APrevView->hide();
        prevRView = nullptr;
    }
    ShowCurrentView(prevRView);
}

namespace {

// The control bar names whoever is signed in now; empty before sign-in.
void ShowCurrentUser(QLabel *ALabel, TBroker *ABroker)
{
    if (ALabel)
        ALabel->setText(ABroker ? ABroker->Auth().User().Title() : QString());
}

} // namespace

void TFormMain::ShowCurrentView(RViewBase APrevRView)
{
    ApplyRoleRights();
    ShowCurrentUser(FLabelUser, FBroker.get());
    TViewBase *view = FBookmarks->GetView(FBookmarks->CurrentRView());
    if (!view)
        return;
    SwitchToHostedView(view, APrevRView, FAppConfig->GetViewConfig(view->ClassName()), FRectangleView->size(),
                       [this, view] { FRectangleView->setCurrentWidget(view); });
    FBookmarkSelector->UpdateCard(FBookmarks->ActiveIndex(), view->BookmarkTitle());
    FRectangleMenu->setVisible(view->IsMenuVisible());
    FRectangleControlBar->setVisible(view->IsControlBarVisible());
    UpdateControlBar(view->IsBackAvaliable() && APrevRView,
                     IsVideoVisible(view),
                     view->IsControlBarVisible() && view->IsHelpAvaliable());
    TBookmark *active = FBookmarks->Active();
    TViewBase *prevView = active ? active->FindView(APrevRView) : nullptr;
    if (prevView && prevView != view)
        PutViewAway(prevView);
    FLabelSupport->setVisible(view->IsControlBarVisible());
}

// --- Tab strip ---------------------------------------------------------------------

void TFormMain::BookmarkClick(int AIndex)
{
    // Detached while it runs: showing a tab must not report clicks back into it.
    FBookmarkSelector->SetOnItemClicked(nullptr);
    try {
        if (FBookmarks->Count() == 0) {
            FRectangleButtonBack->hide();
            HighlightMenuItem(QString());
        } else {
            TViewBase *oldView = FBookmarks->CurrentView();
            FBookmarks->SetActiveIndex(AIndex);
            SwitchBookmarkView(FBookmarks->CurrentView(), oldView);
        }
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[TFormMain.BookmarkClick] index: ") + QString::number(AIndex) +
                          QStringLiteral(", exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
    }
    FBookmarkSelector->SetOnItemClicked([this](int AIndex) { BookmarkClick(AIndex); });
}

void TFormMain::SwitchBookmarkView(TViewBase *ANewView, TViewBase *AOldView)
{
    ShowCurrentUser(FLabelUser, FBroker.get());
    if (ANewView) {
        ANewView->DisableResizeEvent();
        ANewView->resize(FRectangleView->size());
        ANewView->EnableResizeEvent();
        ANewView->ResizeView();
        FRectangleView->setCurrentWidget(ANewView);
        ANewView->show();
        ANewView->ClearLastDataRetrieve();
        FRectangleMenu->setVisible(ANewView->IsMenuVisible());
        FRectangleControlBar->setVisible(ANewView->IsControlBarVisible());
        UpdateControlBar(ANewView->IsBackAvaliable() && ANewView->PrevView(),
                         IsVideoVisible(ANewView),
                         ANewView->IsControlBarVisible() && ANewView->IsHelpAvaliable());
    }
    // The same view on both sides (the first tab closed while others remain
    // leaves the active index on the tab that is shown next) stays shown.
    if (AOldView && AOldView != ANewView) {
        AOldView->hide();
        StoreViewConfig(AOldView);
    }
}

void TFormMain::BookmarksClearClick(bool &AIsEnable)
{
    try {
        TMessageDialogRequest request;
        request.Type = TMsgDlgType::Confirmation;
        request.Title = QStringLiteral("Внимание");
        request.Content = QStringLiteral("Закрыть все вкладки?");
        request.Buttons = TMsgDlgBtn::Yes | TMsgDlgBtn::No;
        AIsEnable = ShowDialogOverShadow(request) == TModalResult(TMsgDlgBtn::Yes);
        if (!AIsEnable)
            return;
        FBookmarks->Clear();
        FRectangleButtonBack->hide();
        HighlightMenuItem(QString());
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[TFormMain.BookmarksClick] exception: ") + ExceptionDetail(e), TLogLevel::Error);
    }
}

void TFormMain::BookmarkDeleteClick(int AIndex, bool &AIsEnable)
{
    try {
        AIsEnable = AIndex >= 0 && AIndex < FBookmarks->Count();
        if (AIsEnable)
            FBookmarks->Delete(AIndex);
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[TFormMain.BookmarkDeleteClick] index: ") + QString::number(AIndex) +
                          QStringLiteral(", exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
    }
}

void TFormMain::UpdateActiveBookmark(TViewBase *AView)
{
    for (int i = 0; i < FBookmarks->Count(); ++i) {
        if (FBookmarks->GetItem(i).IsCurrentView(AView)) {
            FBookmarkSelector->UpdateCard(i, AView->BookmarkTitle());
            return;
        }
    }
}

// --- Back and the bars -------------------------------------------------------------

void TFormMain::ButtonBackClick()
{
    try {
        const RViewBase current = FBookmarks->CurrentRView();
        if (!current)
            return;
        TViewBase *view = FBookmarks->GetView(current);
        if (const RViewBase stored = FBookmarks->StoredPrevRView()) {
            if (view)
                view->SetPrevView(stored);
            FBookmarks->SetStoredPrevRView(nullptr);
        }
        if (!view)
            return;
        const RViewBase prev = view->PrevView();
        const QString name = current->ClassName();
        const auto byName = [this](const char *AName) { return ViewClassByName(QLatin1String(AName)); };
        const auto is = [](RViewBase AClass, const char *AName) { return IsViewClass(AClass, QLatin1String(AName)); };
        RViewBase target = prev;
        bool isFixed = false;
        for (const auto &[from, to] : FormMainBackTargets) {
            if (name == QLatin1String(from)) {
                target = byName(to);
                isFixed = true;
                break;
            }
        }
        if (isFixed) {
        } else if (name == u"TViewEstimateTemplateVerify") {
            target = is(prev, "TViewClientRequest") ? prev : byName("TViewEstimateTemplate");
        } else if (name == u"TViewClientCompany") {
            target = byName("TViewClientCompanies");
            if (is(prev, "TViewProject") || is(prev, "TViewOfficeMonth")) {
                target = prev;
            } else if (is(prev, "TViewClientCompanies")) {
                // The list opened from a card: Back skips the list.
                const TBookmark *active = FBookmarks->Active();
                const TViewBase *list = active ? active->FindView(prev) : nullptr;
                const RViewBase listPrev = list ? list->PrevView() : nullptr;
                if (is(listPrev, "TViewProject") || is(listPrev, "TViewOfficeMonth"))
                    target = listPrev;
            }
        } else if (name == u"TViewClientPeople") {
            target = is(prev, "TViewProject") ? prev : byName("TViewClientPeoples");
        } else if (name == u"TViewUser") {
            target = is(prev, "TViewProject") ? prev : byName("TViewUsers");
        } else if (name == u"TViewRequestContractorPaymentCancel") {
            target = is(prev, "TViewRequestContractorPaymentApprove") ? byName("TViewProject") : prev;
        } else if (name == u"TViewRequestPaymentWithoutProjectCancel") {
            target = is(prev, "TViewRequestPaymentWithoutProjectApprove") ? byName("TViewOfficeMonth") : prev;
        } else if (ViewInheritsFrom(current, QStringLiteral("TViewSystemMessageBase"))) {
            target = byName("TViewSystemMessages");
        }
        SetCurrentRView(target);
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[TFormMain.BackButtonClick] exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
    }
}

void TFormMain::ButtonHelpClick()
{
    SetCurrentRView(ViewClassByName(QStringLiteral("TViewHelp")));
}

void TFormMain::LabelSupportClick()
{
    SetCurrentRView(ViewClassByName(QStringLiteral("TViewRequestSupport")));
}

void TFormMain::LabelAppVersionClick()
{
    SetCurrentRView(ViewClassByName(QStringLiteral("TViewChangelogsPublic")));
}

void TFormMain::CurrentUserClick(int ATag)
{
    const RViewBase employee = ViewClassByName(QStringLiteral("TViewEmployee"));
    if (employee && CurrentRView() == employee) {
        // The card of the signed-in user again.
        if (const TViewSwitchProc *proc = ViewSwitch(employee))
            RunSwitch(*proc, nullptr);
        return;
    }
    if (ATag == 1)
        FBookmarks->SetCurrentRView(nullptr);
    FIsSwitchFromMenu = true;
    SetCurrentRView(employee);
}

void TFormMain::ButtonMenuItemClick(const QString &AClassName, int ATag)
{
    const RViewBase viewClass = ViewClassByName(AClassName);
    if (!viewClass)
        return;
    if (ATag == 1)
        FBookmarks->SetCurrentRView(nullptr);
    FIsSwitchFromMenu = true;
    SetCurrentRView(viewClass);
}

void TFormMain::ButtonLogoutClick()
{
    try {
        // Nothing of the previous user stays reachable: every tab and its
        // views go, the menu forgets its rights and the broker its session.
        FBookmarks->Clear();
        FBookmarkSelector->ClearCards();
        FRectangleButtonBack->hide();
        ApplyRightsToMenu(TRoleRights());
        FMenuRights.clear();
        HighlightMenuItem(QString());
        if (FBroker) {
            FBroker->SetAuth(nullptr);
            // The next switch reads the menu rights from the broker's role.
            FBroker->SetRole(nullptr);
            FBroker->ChangeSessionAuth(QString(), QString(), QString());
        }
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[TFormMain.ButtonLogoutClick] exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
    }
    SetCurrentRView(ViewClassByName(QStringLiteral("TViewAuth")));
}

void TFormMain::VideoClick()
{
    try {
        const TViewBase *view = CurrentView();
        const QString link = view ? view->TranslateVideo() : QString();
        if (link.isEmpty())
            return;
        if (!FSeams.OpenDocument(link))
            StartPopupMessage(QStringLiteral("Не удается открыть видеоинструкцию"), QStringLiteral("TFormMain"),
                              TPopupMessageType::Error);
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[TFormMain.VideoClick] exception: ") + ExceptionDetail(e), TLogLevel::Error);
    }
}
