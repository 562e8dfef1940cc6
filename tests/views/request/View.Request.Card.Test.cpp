// The request card base on stored requests of the stand-in: who gets which
// buttons and the times section, the panels per run of steps, and the
// actions with their questions, what they send and what they report.
#include "forms/users/Form.Users.Find.h"
#include "models/requests/Model.Request.h"
#include "support/RequestCardFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr std::int64_t Executor = 32;
constexpr std::int64_t Other = 31;

std::string Signature(const char *AKind, std::int64_t AUser, const char *AState)
{
    return std::string(R"({"kind":")") + AKind + R"(","user_id":)" + std::to_string(AUser) + R"(,"status_state":")"
           + AState + R"("})";
}

class RequestCardTest : public RequestCardFixture
{
protected:
    RequestCardTest()
    {
        AddProcess("sample", Block(true, true), Block(true, false), Block(false, false));
    }
    TViewRequestSampleCard *OpenStored(const std::string &AState, const std::string &AExtra,
                                       const std::vector<std::string> &ASteps)
    {
        const std::unique_ptr<TRequest> request = Fetch(AddRequest(AState, AExtra, ASteps));
        return OpenCard(request.get());
    }
    static QStringList PanelTitles(const TViewRequestBase *ACard)
    {
        QStringList titles;
        for (const TViewRequestActivities *panel : ACard->Views())
            titles << panel->LabelHeaderTitle->text();
        return titles;
    }
};

TEST_F(RequestCardTest, WhoMayActOnAStoredRequest)
{
    const std::string rejectedAtConfirmation = R"(,"author_id":30)";
    const std::vector<std::string> confirmationChain = {Signature("coordinator", Other, "agreed"),
                                                        Signature("executor", Executor, "agreed"),
                                                        Signature("checking", Other, "rejected")};
    const struct
    {
        const char *Case;
        std::int64_t User;
        std::int64_t Role;
        std::string State;
        std::string Extra;
        std::vector<std::string> Steps;
        bool IsReopen;
        bool IsSign;
        bool IsTimes;
    } cases[] = {
        {"the executor reopens a request rejected at its confirmation", Executor, 16, "rejected",
         rejectedAtConfirmation, confirmationChain, true, false, false},
        {"its author does not, and sets no times", Me, 16, "rejected", rejectedAtConfirmation, confirmationChain,
         false, false, false},
        {"a leader on the request does", Other, 16, "rejected", R"(,"author_id":30,"current_user_rights":"leader")",
         confirmationChain, true, false, false},
        {"the author reopens one rejected at approval, times and all", Me, 16, "rejected", R"(,"author_id":30)",
         {Signature("coordinator", Other, "rejected")}, true, false, true},
        {"the signer of the current step signs", Me, 16, "on_approved", "", {Signature("coordinator", Me, "for_approval")},
         false, true, false},
        {"not on a finished request", Me, 16, "completed", "", {Signature("coordinator", Me, "for_approval")}, false, false,
         false},
        {"not on a request blocked by another", Me, 16, "on_approved", R"(,"blocked_request_id":5)",
         {Signature("coordinator", Me, "for_approval")}, false, false, false},
        {"nobody else", Me, 16, "on_approved", "", {Signature("coordinator", Other, "for_approval")}, false, false, false},
        {"an administrator acts for the waiting signer", Me, 15, "on_approved", "",
         {Signature("coordinator", Other, "for_approval")}, false, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Case);
        FBroker.Auth().User().SetId(c.User);
        SignInAs(c.Role);
        TViewRequestSampleCard *card = OpenStored(c.State, c.Extra, c.Steps);
        EXPECT_EQ(card->ButtonRequestReopen->isVisibleTo(card), c.IsReopen);
        EXPECT_EQ(card->LayoutButtonsRequestSighReject->isVisibleTo(card), c.IsSign);
        EXPECT_EQ(card->LayoutTimes->isVisibleTo(card), c.IsTimes);
        EXPECT_FALSE(card->LayoutRequestAdd->isVisibleTo(card)) << "a stored request is not saved again";
        EXPECT_TRUE(card->LayoutHeaderNumber->isVisibleTo(card));
    }
}

TEST_F(RequestCardTest, AnAdministratorActsOnTheFirstWaitingStepOnly)
{
    SignInAs(15);
    TViewRequestSampleCard *card =
        OpenStored("on_approved", "",
                   {Signature("coordinator", Other, "agreed"), Signature("coordinator", Other, "for_approval"),
                    Signature("executor", Executor, "for_approval")});
    const TRequestActivities &steps = card->Request()->Activities();
    EXPECT_EQ(steps.GetItem(1).Status(), TRequestActivityStatus::Action);
    EXPECT_EQ(steps.GetItem(2).Status(), TRequestActivityStatus::WaitingAction);
    EXPECT_TRUE(card->LayoutButtonsRequestSighReject->isVisibleTo(card));
}

TEST_F(RequestCardTest, EachRunOfStepsOfOneTypeHasItsPanel)
{
    TViewRequestSampleCard *card = OpenStored(
        "on_approved", "",
        {Signature("coordinator", Other, "agreed"), Signature("coordinator", Other, "agreed"),
         Signature("executor", Executor, "for_approval"), Signature("checking", Other, "waiting")});
    EXPECT_EQ(PanelTitles(card), (QStringList{QStringLiteral("СОГЛАСОВАНИЕ"), QStringLiteral("ИСПОЛНЕНИЕ"),
                                              QStringLiteral("ПОДТВЕРЖДЕНИЕ")}));
    EXPECT_EQ(card->Views().front()->Activities().Count(), 2);

    const std::unique_ptr<TRequest> shorter = Fetch(AddRequest("on_approved", "", {Signature("coordinator", Me, "for_approval")}));
    card->SetRequest(shorter.get());
    EXPECT_EQ(PanelTitles(card), QStringList{QStringLiteral("СОГЛАСОВАНИЕ")});
}

TEST_F(RequestCardTest, SigningSendsTheStepsCommentAfterTheQuestion)
{
    TViewRequestSampleCard *card = OpenStored("on_approved", "", {Signature("coordinator", Me, "for_approval")});
    ASSERT_EQ(card->Views().size(), 1u);
    Comment(card->Views().front(), 0, QStringLiteral("a\nb"));
    QTest::mouseClick(card->ButtonRequestSign, Qt::LeftButton);
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_EQ(FDialogs.back().Content, QStringLiteral("Подтвердить заявку?"));
    Settle();
    const std::vector<FakeJournalEntry> signs = FService.Requests("GET", "/signatures/*/agreed");
    ASSERT_EQ(signs.size(), 1u);
    EXPECT_EQ(signs.front().QueryString, "comment=a%3cbr%3eb");
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Заявка подтверждена.")});
    EXPECT_EQ(card->Request()->Activities().GetItem(0).Status(), TRequestActivityStatus::Signed)
        << "the card shows the request the service returned";
    EXPECT_FALSE(card->LayoutButtonsRequestSighReject->isVisibleTo(card));
}

TEST_F(RequestCardTest, ActionsTheServiceRefusesSayWhy)
{
    TViewRequestSampleCard *card = OpenStored("on_approved", "", {Signature("coordinator", Me, "for_approval")});
    const struct
    {
        const char *Case;
        std::function<void()> Act;
        QString Popup;
    } cases[] = {
        {"a sign of a switched-off process",
         [&] {
             FService.AddFault("GET", "/signatures/*/agreed", FakeRequestRefusal(10), 1);
             QTest::mouseClick(card->ButtonRequestSign, Qt::LeftButton);
         },
         QStringLiteral("Не удается подтвердить заявку (функционал выключен).")},
        {"a reject without a connection",
         [&] {
             FService.AddFault("GET", "/signatures/*/rejected", FakeFault::Drop());
             QTest::mouseClick(card->ButtonRequestReject, Qt::LeftButton);
         },
         QStringLiteral("Отсутствует соединение с Интернет.")},
        {"a signer the service does not take",
         [&] {
             FService.AddFault("POST", "/requests/*/add_signer", FakeFault::Refuse(422), 1);
             WhenModalOpen<TFormUsersFind>([this](TFormUsersFind &AForm) {
                 ASSERT_TRUE(ServeUntil([&AForm] { return AForm.View()->GetItemsCount() == 3; }));
                 AForm.View()->GridItems->ClickCellControl(0, 2);
                 QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
             });
             QTest::mouseClick(card->ButtonRequestSignerAdd, Qt::LeftButton);
         },
         QStringLiteral("Не удается добавить подписанта в цепочку (номер ошибки 422).")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Case);
        FHost.Popups.clear();
        c.Act();
        Settle();
        EXPECT_EQ(FHost.Popups, QStringList{c.Popup});
        EXPECT_EQ(card->GetWaitState(), 0);
        EXPECT_TRUE(card->ButtonRequestSign->isEnabled()) << "the card is usable again";
        FService.ClearFaults();
    }
}

TEST_F(RequestCardTest, SavingChecksTheKindsFieldsThenTheTimesAndSendsTheRequest)
{
    FRequests.SetRoute(Me, Executor);
    TViewRequestSampleCard *card = OpenCard(nullptr);
    ASSERT_TRUE(card->EditApprovalTotalTime->isVisibleTo(card));
    card->EditApprovalTotalTime->setText(QStringLiteral("0"));
    card->EditApprovalTime->clear();
    QTest::mouseClick(card->ButtonRequestAdd, Qt::LeftButton);
    EXPECT_EQ(FHost.Popups.takeLast(), QStringLiteral("Пожалуйста укажите причину."));
    EXPECT_TRUE(card->EditReason->property(ViewStyleNameProperty).toString() == u"editerrorstyle");

    card->EditReason->setText(QStringLiteral("отпуск"));
    QTest::mouseClick(card->ButtonRequestAdd, Qt::LeftButton);
    EXPECT_EQ(FHost.Popups.takeLast(),
              QStringLiteral("Пожалуйста укажите корректное значение общего времени на выполнение задачи при согласовании."))
        << "the first failing row speaks";
    EXPECT_TRUE(card->EditApprovalTotalTime->property(ViewStyleNameProperty).toString() == u"editerrorstyle");
    EXPECT_TRUE(card->EditApprovalTime->property(ViewStyleNameProperty).toString() == u"editerrorstyle");
    EXPECT_TRUE(Sent("POST", "/requests").isEmpty());

    card->EditApprovalTotalTime->setText(QStringLiteral(" 4 "));
    card->EditApprovalTime->setText(QStringLiteral("60"));
    QTest::mouseClick(card->ButtonRequestAddAndSign, Qt::LeftButton);
    Settle();
    const QStringList bodies = Bodies("POST", "/requests");
    ASSERT_EQ(bodies.size(), 1);
    EXPECT_TRUE(bodies.front().contains(QStringLiteral("\"reason\":\"отпуск\""))) << bodies.front().toStdString();
    EXPECT_TRUE(bodies.front().contains(QStringLiteral("\"approval_total_time\":4"))) << bodies.front().toStdString();
    EXPECT_EQ(Sent("GET", "/signatures/*/agreed").size(), 1) << "then sent for approval";
    EXPECT_EQ(FHost.Popups, (QStringList{QStringLiteral("Заявка сохранена успешно."), QStringLiteral("Заявка подтверждена.")}));
    EXPECT_GE(card->Request()->Id(), 0);
    EXPECT_TRUE(card->LayoutHeaderNumber->isVisibleTo(card)) << "now the card of a stored request";
}

} // namespace
