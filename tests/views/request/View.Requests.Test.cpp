// The requests list on the stand-in: the first query and its filters, the
// header typing delay, the five-minute refresh, unviewed rows, the hand-over
// from other screens, the saved configuration, the texts of a row, opening a
// request of a registered kind (and of a project) into its card, an unknown
// kind, and the delete with its question.
#include "core/Core.Common.Json.h"
#include "core/Core.Json.h"
#include "fake_service/FakeService.Projects.h"
#include "fake_service/FakeService.Requests.h"
#include "fake_service/FakeService.Roles.h"
#include "models/auth/Model.Auth.h"
#include "models/projects/Model.Project.h"
#include "models/requests/Model.Request.Project.TimePlan.h"
#include "models/requests/Model.Request.Kinds.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "support/RequestSampleKind.h"
#include "support/ScreenFixture.h"
#include "support/TypeText.h"
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Translate.h"
#include "views/request/View.Request.Base.h"
#include "views/request/View.Requests.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// The card of the sample kind.
class TViewRequestSample : public TViewRequestOf<TRequestSample>
{
    CORVANTA_VIEW_CLASS(TViewRequestSample)
public:
    using TViewRequestOf::TViewRequestOf;
};
CORVANTA_VIEW_CLASS_IMPL(TViewRequestSample, TViewRequestBase)

// The project card's time-plan block, which stands for its kind's card, and the project card.
class TViewProjectBlockTimePlan : public TViewBase
{
    CORVANTA_VIEW_CLASS(TViewProjectBlockTimePlan)
public:
    using TViewBase::TViewBase;
};
CORVANTA_VIEW_CLASS_IMPL(TViewProjectBlockTimePlan, TViewBase)

class TViewProject : public TViewBase
{
    CORVANTA_VIEW_CLASS(TViewProject)
public:
    using TViewBase::TViewBase;
};
CORVANTA_VIEW_CLASS_IMPL(TViewProject, TViewBase)

constexpr std::int64_t Tenant = 7;
constexpr std::int64_t Me = 30;

class RequestsScreenTest : public ScreenFixture
{
protected:
    RequestsScreenTest()
    {
        TRoleRightsManager::Free();
        TRoleRightsManager::Register(QStringLiteral("requests"), TRoleGroup::Common)->SetIsAdminVisible(true);
        RegisterRequestKind<TRequestSample>();
        if (!TViewFactory::GetService(QStringLiteral("request:sample")))
            TViewFactory::ServiceRegister(QStringLiteral("request:sample"),
                                          TViewRequestSample::StaticViewClass());
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":15,"client_system_id":7,"name":"Руководитель",
            "screen":{"accesses":[{"name":"requests","standart":true,"visible":true,"admin":true}]}})");
        FService.AddRecord("/roles", R"({"id":16,"client_system_id":7,"name":"Сотрудник",
            "screen":{"accesses":[{"name":"requests","standart":true,"visible":true}]}})");
        FRequests = AddFakeRequests(FService);
        AddFakeProjects(FService);
        TUser &user = FBroker.Auth().User();
        user.SetId(Me);
        user.SetRoleId(16);
        user.SetBaseClientSystemId(Tenant);
        user.SetClientSystemId(Tenant);
    }
    ~RequestsScreenTest() override { TRoleRightsManager::Free(); }

    // A request of the tenant in that state, viewed unless AExtra says
    // otherwise; its rights, payload, project and more from AExtra.
    void AddRequest(std::int64_t AId, const std::string &AState, const std::string &AExtra = {},
                    const std::vector<std::string> &ASteps = {})
    {
        const std::string viewed =
            AExtra.find("current_user_viewed") == std::string::npos ? R"(,"current_user_viewed":true)" : "";
        FRequests.Add(R"({"id":)" + std::to_string(AId) + R"(,"client_system_id":7,"kind":"sample","number":"Z-)"
                          + std::to_string(AId) + R"(","name":"Заявка )" + std::to_string(AId)
                          + R"(","status_state":")" + AState + R"(","activation_date":"2024-03-01")" + viewed + AExtra
                          + "}",
                      ASteps);
    }
    QList<QUrlQuery> ListQueries() const
    {
        QList<QUrlQuery> queries;
        for (const FakeJournalEntry &entry : FService.Requests("GET", "/requests"))
            queries << QUrlQuery(QString::fromStdString(entry.QueryString));
        return queries;
    }
    static QStringList Column(const TViewRequests *AView, const char *ACode)
    {
        QStringList cells;
        const int col = AView->GetColumnOrder(QLatin1String(ACode));
        for (int row = TGrid::FixedRows; row < AView->GridEntities->RowCount(); ++row)
            cells << AView->GridEntities->Cells(col, row);
        return cells;
    }
    // The grid row of the request with that number.
    static int RowOf(const TViewRequests *AView, const QString &ANumber)
    {
        return TGrid::FixedRows + int(Column(AView, "Number").indexOf(ANumber));
    }
    void Click(TViewRequests *AView, const char *ACode, const QString &ANumber)
    {
        AView->GridEntities->ClickCellControl(AView->GetColumnOrder(QLatin1String(ACode)), RowOf(AView, ANumber));
    }
    void StepDays(double ADays) { FNow += ADays; }

    FakeRequests FRequests;
};

TEST_F(RequestsScreenTest, TheFirstQueryAsksForTheTenantsOpenRequestsNewestFirst)
{
    AddRequest(1, "on_approved");
    AddRequest(2, "executed", R"(,"current_user_viewed":false)");
    auto *view = Open<TViewRequests>();
    Settle();
    const std::vector<FakeJournalEntry> sent = FService.Requests("GET", "/requests");
    ASSERT_EQ(sent.size(), 1u);
    const QString query = QString::fromStdString(sent.front().QueryString);
    const QString today = QDate(1899, 12, 30).addDays(qint64(FNow)).toString(Qt::ISODate);
    for (const QString &part :
         QStringList{QStringLiteral("filter_client_system=7&page=1&count=50"), QStringLiteral("filter_display_task=start_date"),
                     QStringLiteral("filter_start_date=2020-01-01"), QStringLiteral("filter_end_date=") + today,
                     QStringLiteral("order_by=number&sort_direction=DESC")})
        EXPECT_TRUE(query.contains(part)) << part.toStdString() << " in " << query.toStdString();
    EXPECT_EQ(query.count(QStringLiteral("filter_status%5b%5d=")), 5) << query.toStdString();
    EXPECT_FALSE(query.contains(QStringLiteral("removed")));
    EXPECT_FALSE(query.contains(QStringLiteral("filter_type_task")));
    EXPECT_EQ(view->BookmarkTitle(), QStringLiteral("ЗАДАЧИ"));

    // Only the unviewed request's row is bold.
    ASSERT_EQ(Column(view, "Number"), (QStringList{"Z-2", "Z-1"}));
    const int title = view->GetColumnOrder(QStringLiteral("Title"));
    EXPECT_TRUE(view->GridEntities->CellStyle(title, RowOf(view, "Z-2")).Bold);
    EXPECT_FALSE(view->GridEntities->CellStyle(title, RowOf(view, "Z-1")).Bold);
}

TEST_F(RequestsScreenTest, TypingAsksOnceASecondAfterTheLastKeyAndTheListComesBackEveryFiveMinutes)
{
    auto *view = Open<TViewRequests>();
    Settle();
    TypeText(view->GetColumnHeaderEdit(QStringLiteral("Number")), QStringLiteral("1"));
    Step(0.5);
    TypeText(view->GetColumnHeaderEdit(QStringLiteral("Number")), QStringLiteral("2"));
    Step(0.9);
    RunQueued();
    EXPECT_EQ(ListQueries().size(), 1) << "no query while typing goes on";
    Step(0.2);
    Settle();
    QList<QUrlQuery> queries = ListQueries();
    ASSERT_EQ(queries.size(), 2);
    EXPECT_EQ(queries[1].queryItemValue(QStringLiteral("filter_number")), QStringLiteral("12"));
    EXPECT_EQ(queries[1].queryItemValue(QStringLiteral("page")), QStringLiteral("1"));

    view->SetSelectedPage(3);
    StepDays(4.9 / (24 * 60));
    Tick();
    Settle();
    EXPECT_EQ(ListQueries().size(), 2);
    StepDays(0.2 / (24 * 60));
    Tick();
    Settle();
    queries = ListQueries();
    ASSERT_EQ(queries.size(), 3);
    EXPECT_EQ(queries[2].queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
}

TEST_F(RequestsScreenTest, AUserAndKindHandedOverLandInTheFirstQueryAndShowAsChips)
{
    TUser other;
    other.SetId(12);
    other.SetLastName(QStringLiteral("<b>Петров</b>"));
    RegisterViewDefaultText(QStringLiteral("sample"), QStringLiteral("Проверочная задача"));
    auto *view = Open<TViewRequests>(nullptr, [&](TViewRequests *AView) {
        AView->SetUser(&other);
        AView->SetFilterByUser(TFilterRequestsByUser::Rejected);
        AView->SetFilterByRequestType(QStringLiteral("sample"));
    });
    Settle();
    const QList<QUrlQuery> queries = ListQueries();
    ASSERT_EQ(queries.size(), 1);
    EXPECT_EQ(queries[0].queryItemValue(QStringLiteral("filter_author_id")), QStringLiteral("12"));
    EXPECT_EQ(queries[0].queryItemValue(QStringLiteral("filter_recently_rejected")), QStringLiteral("true"));
    EXPECT_EQ(queries[0].queryItemValue(QStringLiteral("filter_kind")), QStringLiteral("sample"));
    EXPECT_TRUE(view->RectangleFilterByUser->isVisible());
    EXPECT_TRUE(view->RectangleFilterByRequestType->isVisible());
    // A name from the service is never markup.
    EXPECT_EQ(view->LabelFilterByUser->textFormat(), Qt::PlainText);
    EXPECT_TRUE(view->LabelFilterByUser->text().startsWith(other.Title() + QStringLiteral(", отклоненные задачи")));
    EXPECT_EQ(view->LabelFilterByRequestType->text(), QStringLiteral("Проверочная задача  "));

    // The chips' close buttons take their conditions away.
    view->ButtonFilterByUserClose->click();
    view->ButtonFilterByRequestTypeClose->click();
    Step(1.1);
    Settle();
    const QUrlQuery last = ListQueries().last();
    EXPECT_FALSE(last.hasQueryItem(QStringLiteral("filter_author_id")));
    EXPECT_FALSE(last.hasQueryItem(QStringLiteral("filter_kind")));
    EXPECT_FALSE(view->LayoutChips->isVisible());
}

TEST_F(RequestsScreenTest, TheOwnUsersChipFillsTheSignerFilterExceptForRejected)
{
    TUser me;
    me.SetId(Me);
    me.SetLastName(QStringLiteral("Иванов"));
    auto *view = Open<TViewRequests>();
    Settle();
    for (const auto &[category, signer] : {std::pair{TFilterRequestsByUser::Today, me.Title()},
                                          std::pair{TFilterRequestsByUser::Rejected, QString()}}) {
        view->SetUser(&me);
        view->SetFilterByUser(category);
        EXPECT_TRUE(view->LabelFilterByUser->text().startsWith(QStringLiteral("Мои ")));
        EXPECT_EQ(view->GetColumnHeaderEdit(QStringLiteral("Signer"))->text(), signer);
    }
}

TEST_F(RequestsScreenTest, TheTitleFilterSplitsKindsOffTheTitleSearch)
{
    for (const auto &[kind, title] : {std::pair{"zz_umbrella", "Зонтик складной"}, {"zz_umbrella_big", "Зонтик большой"}}) {
        if (!TViewFactory::GetService(QStringLiteral("request:") + QLatin1String(kind)))
            TViewFactory::ServiceRegister(QStringLiteral("request:") + QLatin1String(kind),
                                          TViewRequestSample::StaticViewClass());
        RegisterViewDefaultText(QLatin1String(kind), QString::fromUtf8(title));
    }
    const struct
    {
        const char *Typed;
        const char *Kinds;
        const char *Title;
    } cases[] = {
        {"зонтик", "zz_umbrella,zz_umbrella_big", ""},
        {"Зонтик большой синий", "zz_umbrella_big", "синий"},
        {"зонтик красный", "zz_umbrella,zz_umbrella_big", "красный"},
        {"ремонт крыши", "", "ремонт крыши"},
        {"  ", "", ""},
    };
    for (const auto &each : cases) {
        QString kinds;
        QString title;
        TViewRequests::ParseTitleFilter(QString::fromUtf8(each.Typed), kinds, title);
        // Other tests' kinds may be registered too: only these count.
        QStringList found = kinds.split(u',', Qt::SkipEmptyParts);
        found.removeIf([](const QString &ACode) { return !ACode.startsWith(u"zz_umbrella"); });
        EXPECT_EQ(found.join(u',').toStdString(), each.Kinds) << each.Typed;
        EXPECT_EQ(title.toStdString(), each.Title) << each.Typed;
    }
}

TEST_F(RequestsScreenTest, ARowShowsItsTitleStatusAndAmountByTheRules)
{
    RegisterViewDefaultText(QStringLiteral("sample"), QStringLiteral("Проверка"));
    RegisterViewDefaultText(QStringLiteral("zz_formatted_title_format"), QStringLiteral("#request# №#project_number#: #title#"));
    const struct
    {
        const char *Kind;
        const char *Title;
        bool IsProject;
        const char *Shown;
    } titles[] = {
        {"sample", "Ремонт", false, "Проверка - Ремонт"},
        {"sample", "Заявка на ремонт", false, "Заявка на ремонт"},
        {"sample", "#title# №5", false, "Проверка №5"},
        {"time_plan_request", "План", false, "План"},
        {"zz_formatted", "Смета", true, "zz_formatted №P-9: Смета"},
        {"zz_formatted", "Смета", false, "zz_formatted №: Смета"},
    };
    for (const auto &each : titles) {
        TRequest request;
        request.SetRequestType(QLatin1String(each.Kind));
        request.SetTitle(QString::fromUtf8(each.Title));
        if (each.IsProject) {
            request.SetProjectId(9);
            request.SetProjectNumber(QStringLiteral("P-9"));
        }
        EXPECT_EQ(TViewRequests::TitleText(request).toStdString(), each.Shown) << each.Title;
    }
    TRequest request;
    for (const auto &[status, shown] : {std::pair{TRequestStatus::New, ""}, {TRequestStatus::Deleted, "Удаленная"},
                                        {TRequestStatus::WaitingExecute, "На исполнении"}}) {
        request.SetStatus(status);
        EXPECT_EQ(TViewRequests::StatusText(request).toStdString(), shown);
    }
    for (const auto &[amount, shown] : {std::pair{-1.0, ""}, {0.0, "0"}, {1234.5, "1234.5"}, {10.125, "10.12"}}) {
        request.SetAmount(amount);
        EXPECT_EQ(TViewRequests::AmountText(request).toStdString(), shown) << amount;
    }
}

TEST_F(RequestsScreenTest, DeleteButtonsFollowTheStatusTheUsersRightsAndTheAdminLevel)
{
    AddRequest(1, "new", R"(,"current_user_rights":"responsible")");
    AddRequest(2, "new", R"(,"current_user_rights":"member")");
    AddRequest(3, "on_approved", R"(,"current_user_rights":"responsible")");
    AddRequest(4, "removed");
    for (const auto &[role, expected] : {std::pair{16, QStringList{"Z-1"}}, {15, QStringList{"Z-1", "Z-2", "Z-3"}}}) {
        FBroker.Auth().User().SetRoleId(role);
        auto *view = Open<TViewRequests>();
        Settle();
        // Every status, the new and the removed ones included.
        view->SetStatusFilter(QString());
        view->MarkFilterChanged();
        Step(1.1);
        Settle();
        ASSERT_EQ(view->List().Count(), 4);
        QStringList deletable;
        const int del = view->GetColumnOrder(QStringLiteral("Delete"));
        for (const QString &number : Column(view, "Number"))
            if (view->GridEntities->CellControl(del, RowOf(view, number)))
                deletable << number;
        deletable.sort();
        EXPECT_EQ(deletable, expected) << role;
        EXPECT_EQ(Column(view, "Status").value(RowOf(view, "Z-4") - TGrid::FixedRows), QStringLiteral("Удаленная"));
    }
}

TEST_F(RequestsScreenTest, OpeningARequestFetchesItWholeIntoItsKindAndOpensItsCard)
{
    AddRequest(42, "on_approved", R"(,"data":{"reason":"срочно","days":3})",
               {R"({"kind":"coordinator","user_id":1,"status_state":"completed"})",
                R"({"kind":"executor","user_id":2,"status_state":"waiting"})",
                R"({"kind":"checking","user_id":3,"status_state":"waiting"})"});
    auto *view = Open<TViewRequests>();
    Settle();
    FService.ClearJournal();
    Click(view, "Detail", QStringLiteral("Z-42"));
    EXPECT_EQ(Settle(), TViewRequestSample::StaticViewClass());
    const std::vector<FakeJournalEntry> sent = FService.Requests("GET", "/requests/42");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().QueryString.find("filter_signature_kinds"), std::string::npos) << "no kind of step left out";
    const auto *opened = dynamic_cast<const TRequestSample *>(view->SelectedRequest());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Id(), 42);
    EXPECT_EQ(opened->Reason(), QStringLiteral("срочно"));
    EXPECT_EQ(opened->Days(), 3);
    EXPECT_EQ(opened->Activities().Count(), 3);
    EXPECT_TRUE(FService.Requests("GET", "/projects/**").empty());

    // The main window hands the request to the card.
    TViewRequestSample card(&FBroker);
    HandOverSelectedRequest(&card, view);
    const auto *shown = dynamic_cast<const TRequestSample *>(card.Request());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Reason(), QStringLiteral("срочно"));
}

TEST_F(RequestsScreenTest, ARequestOfAProjectLoadsTheProjectAndWhatItsCardsShow)
{
    FService.AddRecord("/projects", R"({"id":5,"client_request_id":9})");
    FService.AddRecord("/projects", R"({"id":6})");
    FService.AddRecord("/client_requests", R"({"id":9})");
    AddRequest(42, "on_approved", R"(,"project":{"id":5,"number":"P-5","name":"Сцена"})");
    AddRequest(43, "on_approved", R"(,"project":{"id":6,"number":"P-6","name":"Свет"})");
    auto *view = Open<TViewRequests>();
    Settle();
    // The project's read completes it with its client request, and the screen asks for that request too.
    for (const auto &[number, project, clientRequests] : {std::tuple{"Z-42", 5, 2u}, {"Z-43", 6, 0u}}) {
        FService.ClearJournal();
        Click(view, "Detail", QLatin1String(number));
        EXPECT_EQ(Settle(), TViewRequestSample::StaticViewClass()) << number;
        RunQueued();
        const std::string path = "/projects/" + std::to_string(project);
        EXPECT_EQ(FService.Requests("GET", path).size(), 1u) << number;
        EXPECT_EQ(FService.Requests("GET", path + "/member_project").size(), 1u) << number;
        EXPECT_EQ(FService.Requests("GET", "/client_requests/*").size(), clientRequests) << number;
        const std::vector<FakeJournalEntry> estimates = FService.Requests("GET", "/estimates");
        ASSERT_EQ(estimates.size(), 1u) << number;
        EXPECT_EQ(estimates.front().Param("project_id"), std::to_string(project));
        EXPECT_EQ(view->Project()->Id(), project);
    }
}

TEST_F(RequestsScreenTest, ATimePlanRequestOpensItsProjectsCardOnceTheProjectIsFetched)
{
    RegisterRequestKind<TRequestProjectTimePlan>();
    if (!TViewFactory::GetService(QStringLiteral("request:time_plan_request")))
        TViewFactory::ServiceRegister(QStringLiteral("request:time_plan_request"),
                                      TViewProjectBlockTimePlan::StaticViewClass());
    if (!TViewFactory::GetClass(QStringLiteral("TViewProject")))
        TViewFactory::ViewRegister(TViewProject::StaticViewClass());
    FService.AddRecord("/projects", R"({"id":5})");
    FRequests.Add(R"({"id":44,"client_system_id":7,"kind":"time_plan_request","number":"Z-44","name":"План",
        "status_state":"on_approved","activation_date":"2024-03-01","current_user_viewed":true,
        "project":{"id":5,"number":"P-5","name":"Сцена"}})");
    auto *view = Open<TViewRequests>();
    Settle();
    Click(view, "Detail", QStringLiteral("Z-44"));
    EXPECT_EQ(Settle(), TViewFactory::GetClass(QStringLiteral("TViewProject")));
    EXPECT_EQ(FService.Requests("GET", "/projects/5").size(), 1u);
    EXPECT_NE(dynamic_cast<const TRequestProjectTimePlan *>(view->SelectedRequest()), nullptr);
    EXPECT_EQ(view->Project()->Id(), 5);
}

TEST_F(RequestsScreenTest, AnUnknownKindOrAFailedFetchOpensNothing)
{
    FRequests.Add(R"({"id":50,"client_system_id":7,"kind":"zz_nobody","number":"Z-50","status_state":"on_approved","activation_date":"2024-03-01"})");
    AddRequest(51, "on_approved");
    AddRequest(52, "on_approved", R"(,"project":{"id":77})");
    auto *view = Open<TViewRequests>();
    Settle();
    FService.ClearJournal();
    Click(view, "Detail", QStringLiteral("Z-50"));
    EXPECT_EQ(Settle(), TViewRequests::StaticViewClass());
    EXPECT_TRUE(FService.Requests("GET", "/requests/**").empty());
    ASSERT_FALSE(FHost.Popups.isEmpty());
    EXPECT_TRUE(FHost.Popups.back().startsWith(QStringLiteral("Неизвестная задача")));

    FService.AddFault("GET", "/requests/51", FakeFault::Refuse(404), 1);
    Click(view, "Detail", QStringLiteral("Z-51"));
    EXPECT_EQ(Settle(), TViewRequests::StaticViewClass());
    EXPECT_TRUE(FHost.Popups.back().startsWith(QStringLiteral("Не удается загрузить данные задачи")));

    Click(view, "Detail", QStringLiteral("Z-52"));
    EXPECT_EQ(Settle(), TViewRequests::StaticViewClass()) << "project 77 is not there";
    EXPECT_TRUE(FHost.Popups.back().startsWith(
        QStringLiteral("Не удается загрузить данные проекта, к которому относится задача")));
    EXPECT_TRUE(FService.Requests("GET", "/estimates").empty());
}

TEST_F(RequestsScreenTest, DeletingAsksThenDeletesAndListsPageOneAgain)
{
    FBroker.Auth().User().SetRoleId(15);
    AddRequest(42, "on_approved");
    for (const auto &[answer, deletes] : {std::pair{TMsgDlgBtn::No, 0u}, {TMsgDlgBtn::Yes, 1u}}) {
        auto *view = Open<TViewRequests>();
        Settle();
        view->SetSelectedPage(2);
        FService.ClearJournal();
        FDialogs.clear();
        FAnswer = TModalResult(answer);
        Click(view, "Delete", QStringLiteral("Z-42"));
        Settle();
        ASSERT_EQ(FDialogs.size(), 1u);
        EXPECT_EQ(FDialogs.front().Content, QStringLiteral("Вы действительно желаете удалить заявку?"));
        const std::vector<FakeJournalEntry> sent = FService.Requests("DELETE", "/requests/42");
        ASSERT_EQ(sent.size(), deletes);
        if (!deletes) {
            EXPECT_TRUE(ListQueries().isEmpty());
            continue;
        }
        EXPECT_EQ(sent.front().QueryString, "locale=ru&client_system_id=7");
        ASSERT_EQ(ListQueries().size(), 1);
        EXPECT_EQ(ListQueries().front().queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
        EXPECT_EQ(view->List().Count(), 0);
    }
}

TEST_F(RequestsScreenTest, TheSavedConfigurationRoundTrips)
{
    auto *view = Open<TViewRequests>();
    Settle();
    view->MenuItemItemsPerPageClick(view->MenuItemItemsPerPage25);
    view->HideGridColumn(QStringLiteral("Amount"), true);
    const QString config = view->Config();
    const TJsonValue parsed = TJsonValue::Parse(config.toUtf8());
    const TJsonValue *values = parsed.Find(u"Config");
    ASSERT_NE(values, nullptr) << config.toStdString();
    EXPECT_EQ(SafeJsonInteger(*values, u"ItemsPerPage", 0), 25);
    EXPECT_EQ(SafeJsonInteger(*values, u"NumberWidth", 0), 100);
    EXPECT_FALSE(SafeJsonBoolean(*values, u"AmountVisible", true));
    EXPECT_TRUE(SafeJsonBoolean(*values, u"NumberVisible", false));

    auto *again = Open<TViewRequests>();
    again->SetConfig(config);
    EXPECT_EQ(again->ItemsPerPage(), 25);
    EXPECT_FALSE(again->IsColumnVisible(QStringLiteral("Amount")));
    EXPECT_TRUE(again->IsColumnVisible(QStringLiteral("Title")));
    again->SetConfig(QStringLiteral(R"({"Config":{"ItemsPerPage":0}})"));
    EXPECT_EQ(again->ItemsPerPage(), 1);
}

} // namespace
