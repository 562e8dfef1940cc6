#include "components/Component.BookmarkSelector.h"
#include "controllers/Controller.Broker.h"
#include "forms/main/Form.Main.Bookmarks.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.User.h"
#include "support/FormMainHelpers.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

// Stand-ins for screens not built yet, named as the table names them. They
// count their resets and can be marked as bookmarked. (A built screen's name
// is the built class's in the view factory: a stand-in of it cannot coexist.)
namespace navfake {

class TFakeView : public TViewBase
{
    CORVANTA_VIEW_CLASS(TFakeView)
public:
    using TViewBase::TViewBase;
    void ApplyDefaultValues() override { ++FResets; }
    bool IsBookmarked() const override { return FIsBookmarked; }
    void SetIsBookmarked(bool AValue) override { FIsBookmarked = AValue; }
    QString BookmarkTitle() const override { return ClassName(); }
    int FResets = 0;
    bool FIsBookmarked = false;
};
CORVANTA_VIEW_CLASS_IMPL(TFakeView, TViewBase)

#define NAV_FAKE_VIEW(Name)                                                                                  \
    class Name : public TFakeView                                                                            \
    {                                                                                                        \
        CORVANTA_VIEW_CLASS(Name)                                                                            \
    public:                                                                                                  \
        using TFakeView::TFakeView;                                                                          \
    };                                                                                                       \
    CORVANTA_VIEW_CLASS_IMPL(Name, TFakeView)

NAV_FAKE_VIEW(TViewUsers)
NAV_FAKE_VIEW(TViewUser)
NAV_FAKE_VIEW(TViewFreelancers)
NAV_FAKE_VIEW(TViewFreelancer)
NAV_FAKE_VIEW(TViewProjects)
NAV_FAKE_VIEW(TViewEmployee)

} // namespace navfake

namespace {

using namespace navfake;

class FormMainSwitchTest : public ::testing::Test, public TestFormMainFixture
{
protected:
    void SetUp() override
    {
        auto table = TViewRegistrations::Production();
        table->Supply(TViewUsers::StaticViewClass());
        table->Supply(TViewUser::StaticViewClass(), [this](TViewBase *AView, TViewBase *APrevView) {
            FHandOvers << AView->ClassName() + QStringLiteral("<") +
                              (APrevView ? APrevView->ClassName() : QStringLiteral("nil"));
        });
        table->Supply(TViewFreelancers::StaticViewClass());
        table->Supply(TViewFreelancer::StaticViewClass());
        table->Supply(TViewProjects::StaticViewClass());
        table->Supply(TViewEmployee::StaticViewClass());
        FForm = MakeForm(table);
        FForm->resize(1200, 800);
        TLogger::SetIsLogToList(true);
        // The first show opens the first-start screen.
        FForm->show();
    }

    RViewBase Class(const QString &AName) const { return FForm->ViewClassByName(AName); }
    void Open(const QString &AName) { FForm->SetCurrentRView(Class(AName)); }
    void OpenAll(const QStringList &ANames)
    {
        for (const QString &name : ANames)
            Open(name);
    }
    QString Current() const { return FForm->CurrentRView() ? FForm->CurrentRView()->ClassName() : QString(); }
    template <class T>
    T *View() const
    {
        return static_cast<T *>(FForm->Bookmarks().GetView(T::StaticViewClass()));
    }
    QWidget *BackButton() const { return FForm->findChild<QPushButton *>(QStringLiteral("RectangleButtonBack")); }

    std::unique_ptr<TFormMain> FForm;
    QStringList FHandOvers;
};

TEST_F(FormMainSwitchTest, TheFirstSwitchOpensTabZeroWithOneCard)
{
    EXPECT_EQ(FForm->Bookmarks().Count(), 1);
    EXPECT_EQ(FForm->BookmarkSelector()->Count(), 1);
    EXPECT_EQ(Current(), QStringLiteral("TViewWelcome"));
    Open(QStringLiteral("TViewUsers"));
    EXPECT_EQ(FForm->Bookmarks().Count(), 1);
    EXPECT_EQ(FForm->Bookmarks().ActiveIndex(), 0);
    EXPECT_EQ(FForm->BookmarkSelector()->Count(), 1);
    EXPECT_EQ(FForm->BookmarkSelector()->CardTitle(0), QStringLiteral("TViewUsers"));
    EXPECT_EQ(Current(), QStringLiteral("TViewUsers"));
    EXPECT_TRUE(FForm->CurrentView()->isVisibleTo(FForm.get()));
    EXPECT_EQ(FForm->HighlightedMenuItem(), QStringLiteral("RectangleMenuItemUsers"));
}

TEST_F(FormMainSwitchTest, SwitchingToTheCurrentClassDoesNothing)
{
    Open(QStringLiteral("TViewUsers"));
    TViewUsers *users = View<TViewUsers>();
    const int resets = users->FResets;
    const size_t logged = TLogger::Messages().size();
    Open(QStringLiteral("TViewUsers"));
    EXPECT_EQ(users->FResets, resets);
    EXPECT_EQ(TLogger::Messages().size(), logged);
    EXPECT_EQ(FForm->Bookmarks().Count(), 1);
}

TEST_F(FormMainSwitchTest, AnUnregisteredClassIsLoggedAndTheTabStays)
{
    Open(QStringLiteral("TViewUsers"));
    TLogger::SetLevel(TLogLevel::Warning);
    FForm->SetCurrentRView(TFakeView::StaticViewClass());
    EXPECT_EQ(Current(), QStringLiteral("TViewUsers"));
    EXPECT_EQ(FForm->Bookmarks().Count(), 1);
    ASSERT_FALSE(TLogger::Messages().empty());
    const TLogMessage &entry = TLogger::Messages().back();
    EXPECT_EQ(entry.Message,
              QStringLiteral("[TFormMain.SetCurrentRView.1] new view: TFakeView is unhandled, previous view: TViewUsers"));
    EXPECT_EQ(entry.LogLevel, TLogLevel::Warning);
}

TEST_F(FormMainSwitchTest, APlaceholderShowsItsClassName)
{
    Open(QStringLiteral("TViewBets"));
    ASSERT_NE(FForm->CurrentView(), nullptr);
    auto *label = FForm->CurrentView()->findChild<QLabel *>(QStringLiteral("LabelViewClass"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("TViewBets"));
    EXPECT_EQ(FForm->HighlightedMenuItem(), QStringLiteral("RectangleMenuItemBets"));
}

struct TBackCase
{
    const char *Name;
    QStringList Opened;
    QString Target;
};

class FormMainBackTest : public FormMainSwitchTest, public ::testing::WithParamInterface<TBackCase>
{
};

TEST_P(FormMainBackTest, BackFollowsTheRoutingTable)
{
    OpenAll(GetParam().Opened);
    ASSERT_EQ(Current(), GetParam().Opened.back());
    QTest::mouseClick(BackButton(), Qt::LeftButton);
    EXPECT_EQ(Current(), GetParam().Target);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, FormMainBackTest,
    ::testing::Values(
        TBackCase{"CardToItsList", {"TViewUsers", "TViewUser"}, "TViewUsers"},
        TBackCase{"UserCardToTheProject", {"TViewProject", "TViewUser"}, "TViewProject"},
        TBackCase{"UserCardFromElsewhereToTheUsers", {"TViewFreelancers", "TViewUser"}, "TViewUsers"},
        TBackCase{"CompanyToItsList", {"TViewClientCompanies", "TViewClientCompany"}, "TViewClientCompanies"},
        TBackCase{"CompanyFromAListOpenedFromTheProject",
                  {"TViewProject", "TViewClientCompanies", "TViewClientCompany"},
                  "TViewProject"},
        TBackCase{"CompanyFromAListOpenedFromAMonth",
                  {"TViewOfficeMonth", "TViewClientCompanies", "TViewClientCompany"},
                  "TViewOfficeMonth"},
        TBackCase{"PaymentCancelFromItsApproval",
                  {"TViewRequestContractorPaymentApprove", "TViewRequestContractorPaymentCancel"},
                  "TViewProject"},
        TBackCase{"PaymentCancelFromElsewhere", {"TViewRequests", "TViewRequestContractorPaymentCancel"},
                  "TViewRequests"},
        TBackCase{"SystemMessageCardToTheMessages", {"TViewProjects", "TViewSystemMessageSalaryCancel"},
                  "TViewSystemMessages"},
        TBackCase{"TemplateVerifyToTheClientRequest", {"TViewClientRequest", "TViewEstimateTemplateVerify"},
                  "TViewClientRequest"},
        TBackCase{"TemplateVerifyToTheTemplate", {"TViewFreelancers", "TViewEstimateTemplateVerify"},
                  "TViewEstimateTemplate"},
        TBackCase{"AnyOtherToThePreviousView", {"TViewFreelancers", "TViewBets"}, "TViewFreelancers"}),
    [](const auto &AInfo) { return std::string(AInfo.param.Name); });

TEST_F(FormMainSwitchTest, HelpThenBackReturnsToTheCardWithoutAReset)
{
    OpenAll({QStringLiteral("TViewUsers"), QStringLiteral("TViewUser")});
    TViewUser *card = View<TViewUser>();
    const int resets = card->FResets;
    FForm->ButtonHelpClick();
    EXPECT_EQ(Current(), QStringLiteral("TViewHelp"));
    EXPECT_FALSE(card->isVisibleTo(FForm.get()));
    EXPECT_EQ(FForm->HighlightedMenuItem(), QStringLiteral("RectangleMenuItemUsers"));

    QTest::mouseClick(BackButton(), Qt::LeftButton);
    EXPECT_EQ(Current(), QStringLiteral("TViewUser"));
    EXPECT_EQ(card->FResets, resets);
    EXPECT_TRUE(card->isVisibleTo(FForm.get()));
    // Back still leads where it led before help was opened.
    EXPECT_EQ(card->PrevView(), TViewUsers::StaticViewClass());
    EXPECT_FALSE(FForm->Bookmarks().GetView(Class(QStringLiteral("TViewHelp")))->isVisibleTo(FForm.get()));
}

TEST_F(FormMainSwitchTest, DefaultsRules)
{
    // A card is reset on every switch to it and then handed its subject.
    OpenAll({QStringLiteral("TViewUsers"), QStringLiteral("TViewUser")});
    TViewUsers *users = View<TViewUsers>();
    TViewUser *user = View<TViewUser>();
    const int userResets = user->FResets;
    const int usersResets = users->FResets;
    EXPECT_EQ(FHandOvers, QStringList{QStringLiteral("TViewUser<TViewUsers")});

    // The users list coming back from its own card is not reset ...
    FForm->ButtonBackClick();
    EXPECT_EQ(users->FResets, usersResets);
    // ... the card is, every time it is opened.
    Open(QStringLiteral("TViewUser"));
    EXPECT_EQ(user->FResets, userResets + 1);

    // The freelancers list has no such exception.
    OpenAll({QStringLiteral("TViewFreelancers"), QStringLiteral("TViewFreelancer")});
    TViewFreelancers *list = View<TViewFreelancers>();
    const int listResets = list->FResets;
    FForm->ButtonBackClick();
    EXPECT_EQ(Current(), QStringLiteral("TViewFreelancers"));
    EXPECT_EQ(list->FResets, listResets + 1);

    // A list that is never reset.
    Open(QStringLiteral("TViewProjects"));
    TViewProjects *projects = View<TViewProjects>();
    const int projectsResets = projects->FResets;
    OpenAll({QStringLiteral("TViewFreelancers"), QStringLiteral("TViewProjects")});
    EXPECT_EQ(projects->FResets, projectsResets);
}

TEST_F(FormMainSwitchTest, TheEmployeeCardKeepsItsEmployeeWhenARequestReturnsToIt)
{
    FForm->CurrentUserClick(0);
    TViewEmployee *card = View<TViewEmployee>();
    ASSERT_NE(card, nullptr);
    int resets = card->FResets;
    // Back from a request opened from the card: not reset.
    Open(QStringLiteral("TViewRequestCareerGrade"));
    FForm->ButtonBackClick();
    EXPECT_EQ(Current(), QStringLiteral("TViewEmployee"));
    EXPECT_EQ(card->FResets, resets);
    // From a request outside the families of the card: reset.
    OpenAll({QStringLiteral("TViewRequestPayment"), QStringLiteral("TViewEmployee")});
    EXPECT_EQ(card->FResets, ++resets);
    // The user's name on the card already shown: the card of the signed-in user again.
    FForm->CurrentUserClick(0);
    EXPECT_EQ(card->FResets, ++resets);
    EXPECT_TRUE(card->isVisibleTo(FForm.get()));
}

TEST_F(FormMainSwitchTest, MenuMarksFollowTheSwitch)
{
    const auto markAfter = [this](const char *AName) {
        Open(QLatin1String(AName));
        return FForm->HighlightedMenuItem();
    };
    EXPECT_EQ(markAfter("TViewCompanies"), QStringLiteral("RectangleMenuItemCompanies"));
    EXPECT_EQ(markAfter("TViewCompanyProfile"), QStringLiteral("RectangleMenuItemCompanies"));
    EXPECT_EQ(markAfter("TViewCompanyProfiles"), QStringLiteral("RectangleMenuItemCompanyProfiles"));
    EXPECT_EQ(markAfter("TViewCompanyProfile"), QStringLiteral("RectangleMenuItemCompanyProfiles"));
    EXPECT_EQ(markAfter("TViewReportsGroup"), QStringLiteral("RectangleMenuItemReportsGroups"));
    EXPECT_EQ(markAfter("TViewHelp"), QStringLiteral("RectangleMenuItemReportsGroups"));
    EXPECT_EQ(markAfter("TViewRequestMissVacation"), QString());
    EXPECT_EQ(markAfter("TViewProjectBlockTimePlan"), QStringLiteral("RectangleMenuItemProjects"));
}

TEST_F(FormMainSwitchTest, LeavingABookmarkedViewOpensANewTab)
{
    OpenAll({QStringLiteral("TViewFreelancers"), QStringLiteral("TViewFreelancer")});
    TViewFreelancer *card = View<TViewFreelancer>();
    card->SetIsBookmarked(true);
    FForm->ButtonMenuItemClick(QStringLiteral("TViewUsers"), 0);

    ASSERT_EQ(FForm->Bookmarks().Count(), 2);
    EXPECT_EQ(FForm->Bookmarks().ActiveIndex(), 1);
    EXPECT_EQ(FForm->BookmarkSelector()->Count(), 2);
    EXPECT_EQ(FForm->BookmarkSelector()->ActiveIndex(), 1);
    EXPECT_EQ(FForm->Bookmarks().GetItem(0).CurrentRView(), TViewFreelancer::StaticViewClass());
    EXPECT_EQ(Current(), QStringLiteral("TViewUsers"));
    // The new view has no previous one: no Back.
    EXPECT_EQ(FForm->CurrentView()->PrevView(), nullptr);
    EXPECT_TRUE(BackButton()->isHidden());
    EXPECT_FALSE(card->isVisibleTo(FForm.get()));

    // The old tab still shows its bookmarked view.
    QTest::mouseClick(FForm->BookmarkSelector()->Card(0), Qt::LeftButton);
    EXPECT_EQ(FForm->Bookmarks().ActiveIndex(), 0);
    EXPECT_EQ(FForm->CurrentView(), card);
    EXPECT_TRUE(card->isVisibleTo(FForm.get()));
    EXPECT_FALSE(FForm->Bookmarks().GetItem(1).CurrentView()->isVisibleTo(FForm.get()));
}

class FormMainTabsTest : public FormMainSwitchTest
{
protected:
    // Three tabs showing freelancers, users and projects; the last one active.
    void SetUp() override
    {
        FormMainSwitchTest::SetUp();
        FForm->BookmarkSelector()->SetCloseDelay(0);
        for (const char *name : {"TViewFreelancers", "TViewUsers", "TViewProjects"}) {
            if (FForm->CurrentView())
                FForm->CurrentView()->SetIsBookmarked(true);
            FForm->ButtonMenuItemClick(QLatin1String(name), 0);
        }
        for (int i = 0; i < FForm->Bookmarks().Count(); ++i)
            FViews.push_back(FForm->Bookmarks().GetItem(i).CurrentView());
    }

    void CloseCard(int AIndex)
    {
        const int before = FForm->Bookmarks().Count();
        QTest::mouseClick(FForm->BookmarkSelector()->Card(AIndex)->ButtonClose(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return FForm->BookmarkSelector()->Count() == before - 1; }, 2000));
    }

    std::vector<QPointer<TViewBase>> FViews;
};

TEST_F(FormMainTabsTest, ClosingCardsKeepsTabsAndCardsInStep)
{
    ASSERT_EQ(FForm->Bookmarks().Count(), 3);
    FForm->BookmarkClick(1);
    FForm->BookmarkSelector()->SetActiveIndex(1);
    EXPECT_EQ(FForm->CurrentView(), FViews[1]);

    // Before the active card: the same screen stays.
    CloseCard(0);
    EXPECT_TRUE(FViews[0].isNull());
    EXPECT_EQ(FForm->CurrentView(), FViews[1]);
    EXPECT_TRUE(FViews[1]->isVisibleTo(FForm.get()));

    // After it: nothing changes.
    CloseCard(1);
    EXPECT_TRUE(FViews[2].isNull());
    EXPECT_EQ(FForm->CurrentView(), FViews[1]);

    // The active, and last, one: no tab, no view.
    CloseCard(0);
    EXPECT_TRUE(FViews[1].isNull());
    EXPECT_EQ(FForm->Bookmarks().Count(), 0);
    EXPECT_EQ(FForm->CurrentView(), nullptr);
    EXPECT_TRUE(BackButton()->isHidden());
}

TEST_F(FormMainTabsTest, ClosingTheActiveFirstCardShowsTheNextTab)
{
    FForm->BookmarkSelector()->SetActiveIndex(0);
    CloseCard(0);
    EXPECT_EQ(FForm->CurrentView(), FViews[1]);
    EXPECT_TRUE(FViews[1]->isVisibleTo(FForm.get()));
}

TEST_F(FormMainTabsTest, TheActiveCardClosedShowsTheOneBeforeIt)
{
    CloseCard(2);
    EXPECT_EQ(FForm->Bookmarks().ActiveIndex(), 1);
    EXPECT_EQ(FForm->CurrentView(), FViews[1]);
    EXPECT_TRUE(FViews[1]->isVisibleTo(FForm.get()));
}

TEST_F(FormMainTabsTest, CloseAllAsksFirst)
{
    FAnswer = TModalResult(TMsgDlgBtn::No);
    QTest::mouseClick(FForm->BookmarkSelector()->ButtonClear(), Qt::LeftButton);
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_EQ(FDialogs[0].Title, QStringLiteral("Внимание"));
    EXPECT_EQ(FDialogs[0].Content, QStringLiteral("Закрыть все вкладки?"));
    EXPECT_EQ(FForm->Bookmarks().Count(), 3);
    EXPECT_EQ(FForm->BookmarkSelector()->Count(), 3);

    FAnswer = TModalResult(TMsgDlgBtn::Yes);
    QTest::mouseClick(FForm->BookmarkSelector()->ButtonClear(), Qt::LeftButton);
    EXPECT_EQ(FForm->Bookmarks().Count(), 0);
    EXPECT_EQ(FForm->BookmarkSelector()->Count(), 0);
    for (const auto &view : FViews)
        EXPECT_TRUE(view.isNull());
    // The next switch starts over in tab 0.
    Open(QStringLiteral("TViewFreelancers"));
    EXPECT_EQ(FForm->Bookmarks().Count(), 1);
    EXPECT_EQ(FForm->BookmarkSelector()->Count(), 1);
}

TEST_F(FormMainTabsTest, ADeleteOutsideTheTabsIsRefused)
{
    bool isEnable = true;
    FForm->BookmarkDeleteClick(3, isEnable);
    EXPECT_FALSE(isEnable);
    FForm->BookmarkDeleteClick(-1, isEnable);
    EXPECT_FALSE(isEnable);
    EXPECT_EQ(FForm->Bookmarks().Count(), 3);
    for (const auto &view : FViews)
        EXPECT_FALSE(view.isNull());
}

TEST_F(FormMainTabsTest, SigningOutLeavesNothingOfThePreviousUser)
{
    FForm->Broker()->Auth().User().SetLastName(QStringLiteral("Смирнова"));
    FForm->Broker()->Auth().User().SetFirstName(QStringLiteral("Ольга"));
    FForm->ButtonMenuItemClick(QStringLiteral("TViewFreelancers"), 0);
    auto *user = FForm->findChild<QLabel *>(QStringLiteral("LabelUser"));
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->text(), QStringLiteral("Смирнова Ольга"));
    FForm->SetMenuRights({QStringLiteral("RectangleMenuItemRoles"), QStringLiteral("RectangleMenuItemUsers")});
    FForm->Broker()->ChangeSessionAuth(QStringLiteral("token"), QStringLiteral("client"), QStringLiteral("uid"));
    auto *logout = FForm->findChild<QLabel *>(QStringLiteral("LabelLogout"));
    ASSERT_NE(logout, nullptr);
    QTest::mouseClick(logout, Qt::LeftButton);

    for (const auto &view : FViews)
        EXPECT_TRUE(view.isNull());
    EXPECT_EQ(FForm->Bookmarks().Count(), 1);
    EXPECT_EQ(FForm->BookmarkSelector()->Count(), 1);
    EXPECT_EQ(Current(), QStringLiteral("TViewAuth"));
    EXPECT_TRUE(FForm->MenuRights().isEmpty());
    EXPECT_FALSE(FForm->IsMenuItemAllowed(QStringLiteral("RectangleMenuItemRoles")));
    EXPECT_TRUE(FForm->HighlightedMenuItem().isEmpty());
    EXPECT_TRUE(FForm->Broker()->SessionAccessToken().isEmpty());
    EXPECT_TRUE(FForm->Broker()->SessionUid().isEmpty());
    EXPECT_TRUE(user->text().isEmpty());
    // The sign-in screen has no menu and no Back to the old screens.
    EXPECT_TRUE(BackButton()->isHidden());
    EXPECT_EQ(FForm->CurrentView()->PrevView(), nullptr);
}

TEST_F(FormMainTabsTest, AViewRetitlesItsOwnCard)
{
    QPointer<TViewBase> users = FViews[1];
    FForm->UpdateActiveBookmark(users);
    EXPECT_EQ(FForm->BookmarkSelector()->CardTitle(1), QStringLiteral("TViewUsers"));
    FForm->BookmarkSelector()->UpdateCard(1, QStringLiteral("other"));
    FForm->UpdateActiveBookmark(users);
    EXPECT_EQ(FForm->BookmarkSelector()->CardTitle(1), QStringLiteral("TViewUsers"));
}

} // namespace
