#include "views/base/View.Base.AuthRole.h"
#include "controllers/Controller.Broker.Task.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.User.h"
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.Roles.h"
#include "models/clientsystems/Model.ClientSystem.h"
#include "support/BrokerServiceFixture.h"
#include "support/LogCapture.h"
#include "components/Component.Controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

QStringList &Events()
{
    static QStringList events;
    return events;
}

class TRoleAwareView : public TViewBaseAuthRole
{
    CORVANTA_VIEW_CLASS(TRoleAwareView)
public:
    explicit TRoleAwareView(TBroker *ABroker) : TViewBaseAuthRole(ABroker) {}
    using TViewBaseAuthRole::GetStatusAuthRoleRetrieve;
    using TViewBaseAuthRole::GetStatusClientSystemsRetrieve;
    void MakeError(const QString &AErrorCodes) override
    {
        Events().append(QStringLiteral("error:") + AErrorCodes);
        TViewBaseAuthRole::MakeError(AErrorCodes);
    }

protected:
    void ApplyAuthRoleToComponents() override
    {
        Events().append(QStringLiteral("apply:") + QString::number(AuthRole()->Id()));
    }
};
CORVANTA_VIEW_CLASS_IMPL(TRoleAwareView, TViewBaseAuthRole)

// The main window's side: what the views tell it.
class TRoleHost : public QWidget, public TViewHost
{
public:
    void ApplyRole(TRole *ARole) override
    {
        Events().append(QStringLiteral("role:") + QString::number(ARole ? ARole->Id() : -2));
    }
    void StartPopupMessage(const QString &AText, const QString &, TPopupMessageType) override { Popups.append(AText); }
    QStringList Popups;
};

class ViewBaseAuthRoleTest : public BrokerServiceFixture
{
protected:
    void SetUp() override
    {
        Events().clear();
        TRoleRightsManager::Free();
        TRoleRight *projects = TRoleRightsManager::Register(QStringLiteral("projects"), TRoleGroup::Projects);
        projects->SetIsViewVisible(true);
        projects->SetIsAdminVisible(true);
        AddFakeRoles(Service);
        Service.AddRecord("/roles", R"({"id":15,"client_system_id":7,"name":"Менеджер",
            "screen":{"accesses":[{"name":"projects","standart":true,"visible":true}]}})");
        StartAndSignIn();
        Broker.Auth().User().SetRoleId(15);
        Broker.Auth().User().SetBaseClientSystemId(7);
        FView = static_cast<TRoleAwareView *>(TRoleAwareView::StaticViewClass()->Create(&FHost, &Broker));
    }
    void TearDown() override { TRoleRightsManager::Free(); }

    // Starts the fetch, waits for its end, then lets the view take it.
    void FetchRole(bool &AIsSuccess)
    {
        FView->StartAuthRoleRetrieve(1);
        EXPECT_EQ(FView->GetWaitState(), 1);
        ASSERT_TRUE(WaitDone(*FView->GetStatusAuthRoleRetrieve()));
        FView->WaitAuthRoleRetrieve([&AIsSuccess](TViewBaseAuthRole *, bool AIsDone) {
            Events().append(QStringLiteral("finish:") + QString::number(AIsDone));
            AIsSuccess = AIsDone;
        });
    }

    TRoleHost FHost;
    TRoleAwareView *FView = nullptr;
};

TEST_F(ViewBaseAuthRoleTest, FetchedRoleIsAppliedOnceThenToldToTheWindowThenFinished)
{
    // Nothing has been started: nothing is consumed and the wait state stays.
    FView->SetWaitState(3);
    FView->WaitAuthRoleRetrieve([](TViewBaseAuthRole *, bool) { Events().append(QStringLiteral("finish")); });
    EXPECT_TRUE(Events().isEmpty());
    EXPECT_EQ(FView->GetWaitState(), 3);

    bool isSuccess = false;
    FetchRole(isSuccess);
    EXPECT_TRUE(isSuccess);
    EXPECT_EQ(Events(), QStringList({"apply:15", "role:15", "finish:1"}));
    EXPECT_EQ(Service.Requests("GET", "/roles/15")[0].QueryString, "client_system_id=7");
    EXPECT_EQ(FView->AuthRole()->Title(), "Менеджер");
    EXPECT_TRUE(FView->AuthRole()->Rights().GetIsView(QStringLiteral("projects")));
    EXPECT_FALSE(FView->AuthRole()->Rights().GetIsAdmin(QStringLiteral("projects")));
    EXPECT_EQ(FView->GetWaitState(), 0);
    EXPECT_EQ(FView->GetStatusAuthRoleRetrieve()->State(), TDataState::Idle);
    EXPECT_TRUE(FHost.Popups.isEmpty());

    // Defaults: no tenant and an empty role, still an object.
    FView->ApplyDefaultValues();
    EXPECT_EQ(FView->ClientSystemId(), -1);
    ASSERT_NE(FView->AuthRole(), nullptr);
    EXPECT_EQ(FView->AuthRole()->Id(), -1);
}

TEST_F(ViewBaseAuthRoleTest, FailedFetchShowsWhyAndAppliesAnEmptyRole)
{
    struct TCase
    {
        const char *Name;
        FakeFault Fault;
        QString Error;
        QString Popup;
    };
    const TCase cases[] = {
        {"refused", FakeFault::Refuse(403), QStringLiteral("error:#role[403]"),
         QStringLiteral("Не удалось получить роль пользователя (нет прав доступа).")},
        {"no connection", FakeFault::Drop(), QStringLiteral("error:#connection"),
         QStringLiteral("Отсутствует соединение с Интернет.")},
    };
    TLogCapture log;
    for (const TCase &c : cases) {
        Events().clear();
        FHost.Popups.clear();
        Service.AddFault("GET", "/roles/*", c.Fault);
        bool isSuccess = true;
        FetchRole(isSuccess);
        EXPECT_FALSE(isSuccess) << c.Name;
        // The role is cleared, not applied; the window still hears of it.
        EXPECT_EQ(Events(), QStringList({c.Error, "role:-1", "finish:0"})) << c.Name;
        EXPECT_EQ(FHost.Popups, QStringList{c.Popup}) << c.Name;
        EXPECT_EQ(FView->AuthRole()->Id(), -1) << c.Name;
        EXPECT_EQ(FView->GetWaitState(), 0) << c.Name;
        Service.ClearFaults();
    }
}

TEST_F(ViewBaseAuthRoleTest, FailingFinishStepIsLoggedAndTheWaitEnds)
{
    TLogCapture log;
    FView->StartAuthRoleRetrieve(1);
    ASSERT_TRUE(WaitDone(*FView->GetStatusAuthRoleRetrieve()));
    FView->WaitAuthRoleRetrieve(
        [](TViewBaseAuthRole *, bool) { throw EInvalidOpException(QStringLiteral("broken finish")); });
    EXPECT_TRUE(log.Lines().contains(QStringLiteral(
        "[TRoleAwareView(TViewBaseAuthRole).WaitAuthRoleRetrieve.FinishProc] exception: EInvalidOpException, "
        "detail: broken finish")))
        << log.Lines().join(u'\n').toStdString();
    EXPECT_EQ(FView->GetWaitState(), 0);
    EXPECT_FALSE(FView->IsWaitShown());
}

TEST_F(ViewBaseAuthRoleTest, TenantListFetchAsksForEveryVisibleTenantByTitle)
{
    AddFakeClientSystems(Service);
    SeedFakeClientSystems(Service);
    const auto &status = FView->GetStatusClientSystemsRetrieve();
    FView->StartClientSystemsRetrieve(2);
    EXPECT_EQ(FView->GetWaitState(), 2);
    ASSERT_TRUE(WaitDone(*status));
    EXPECT_EQ(status->State(), TDataState::Success);
    {
        TObjectLock lock(*status);
        ASSERT_EQ(status->Entity().Count(), 2); // the hidden tenant and the template are not offered
        EXPECT_EQ(status->Entity().GetItem(0).Title(), "Демо");
        EXPECT_EQ(status->Entity().GetItem(1).Title(), "Демо, филиал");
    }
    const auto sent = Service.Requests("GET", "/client_systems");
    ASSERT_EQ(sent.size(), 1u);
    // One page of 50 although the filter does not page.
    EXPECT_EQ(sent[0].Param("page"), "1");
    EXPECT_EQ(sent[0].Param("count"), "50");
    EXPECT_EQ(sent[0].Param("filter_visible"), "true");
    EXPECT_EQ(sent[0].Param("filter_template"), "false");
    EXPECT_EQ(sent[0].Param("order_by"), "name");
    EXPECT_EQ(sent[0].Param("sort_direction"), "ASC");
    EXPECT_FALSE(sent[0].HasParam("filter_name"));
    EXPECT_FALSE(sent[0].HasParam("skip_pagination"));

    // A refusal: the list stays empty and the status says why; the base consumes nothing.
    Service.AddFault("GET", "/client_systems", FakeFault::Refuse(403), 1);
    FView->StartClientSystemsRetrieve(2);
    ASSERT_TRUE(WaitDone(*status));
    EXPECT_EQ(OutcomeOf(*status), (TOutcome{TDataState::Failed, TRemoteDataState::Success, "403"}));
    EXPECT_EQ(status->Entity().Count(), 0);
    EXPECT_EQ(FView->GetWaitState(), 2);
    EXPECT_TRUE(Events().isEmpty());
}

TEST_F(ViewBaseAuthRoleTest, TenantBoxShowsTheTenantInForceSizedForTheList)
{
    AddFakeClientSystems(Service);
    SeedFakeClientSystems(Service);
    QWidget parent;
    auto *row = new QHBoxLayout(&parent);
    QLabel *title = nullptr;
    QLineEdit *edit = nullptr;
    TDropDownEditButton *button = nullptr;
    QWidget *box = TViewBaseAuthRole::MakeClientSystemBox(row, title, edit, button);
    EXPECT_EQ(box->parentWidget(), &parent);
    EXPECT_EQ(row->indexOf(box), row->count() - 1);
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(title->text(), QStringLiteral("Клиент ERP"));
    EXPECT_EQ(edit->focusPolicy(), Qt::NoFocus);

    // The user's own tenant is not listed: the first one is in force.
    Broker.Auth().User().SetClientSystemId(777);
    std::int64_t id = -5;
    FView->StartClientSystemsRetrieve(2);
    ASSERT_TRUE(WaitDone(*FView->GetStatusClientSystemsRetrieve()));
    EXPECT_TRUE(FView->WaitClientSystemBox(box, title, edit, button, id).IsSuccess());
    EXPECT_EQ(FView->GetWaitState(), 0);
    EXPECT_GE(id, 0);
    EXPECT_EQ(edit->text(), QStringLiteral("Демо"));
    EXPECT_FALSE(box->isHidden());
    EXPECT_GT(box->width(), edit->fontMetrics().horizontalAdvance(QStringLiteral("Демо, филиал")));
    EXPECT_EQ(box->width() % 2, 0);

    // A failed list leaves the box and the tenant as they were.
    box->hide();
    Service.AddFault("GET", "/client_systems", FakeFault::Refuse(403), 1);
    FView->StartClientSystemsRetrieve(2);
    ASSERT_TRUE(WaitDone(*FView->GetStatusClientSystemsRetrieve()));
    const std::int64_t before = id;
    EXPECT_TRUE(FView->WaitClientSystemBox(box, title, edit, button, id).IsFailed());
    EXPECT_EQ(id, before);
    EXPECT_TRUE(box->isHidden());
}

TEST(ViewBaseAuthRoleNoBroker, StartDoesNothing)
{
    std::unique_ptr<TViewBase> view(TViewBaseAuthRole::StaticViewClass()->Create(nullptr, nullptr));
    auto *role = static_cast<TViewBaseAuthRole *>(view.get());
    role->SetWaitState(0);
    role->StartAuthRoleRetrieve(1);
    role->StartClientSystemsRetrieve(2);
    EXPECT_EQ(role->GetWaitState(), 0);
}

} // namespace
