// The projects list on the stand-in: what the role shows (export, delete
// column, the tenant box), that nothing is asked before the role and the
// tenants came, header typing, the rows of one- and two-row mode with the
// bold totals row, the status a finish request gives, the delete with its
// question, opening a project's card, and the export of ticked rows.
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.Projects.h"
#include "fake_service/FakeService.Roles.h"
#include "core/Core.Common.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "platform/Platform.Spreadsheet.h"
#include "support/DesktopStandIns.h"
#include "support/GridRows.h"
#include "support/ScreenFixture.h"
#include "support/TypeText.h"
#include "views/base/Core.ViewFactory.h"
#include "views/project/View.Projects.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace projects_list_test {

// The project card the list opens.
class TViewProject : public TViewBase
{
    CORVANTA_VIEW_CLASS(TViewProject)
public:
    using TViewBase::TViewBase;
};
CORVANTA_VIEW_CLASS_IMPL(TViewProject, TViewBase)

constexpr std::int64_t Tenant = 7;

// Role 15 holds the "projects" admin level, 16 its view level, 17 nothing.
class ProjectsScreenTest : public ScreenFixture
{
protected:
    ProjectsScreenTest()
    {
        TRoleRightsManager::Free();
        TRoleRight *section = TRoleRightsManager::Register(QStringLiteral("projects"), TRoleGroup::Projects);
        section->SetIsViewVisible(true);
        section->SetIsAdminVisible(true);
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":15,"client_system_id":7,"name":"Руководитель",
            "screen":{"accesses":[{"name":"projects","standart":true,"visible":true,"admin":true}]}})");
        FService.AddRecord("/roles", R"({"id":16,"client_system_id":7,"name":"Менеджер",
            "screen":{"accesses":[{"name":"projects","standart":true,"visible":true}]}})");
        FService.AddRecord("/roles", R"({"id":17,"client_system_id":7,"name":"Гость","screen":{"accesses":[]}})");
        AddFakeProjects(FService);
        AddFakeClientSystems(FService);
        for (const char *tenant : {R"({"id":5,"name":"Первый","visible":true,"template":false})",
                                   R"({"id":7,"name":"Седьмой","visible":true,"template":false})"})
            FService.AddRecord("/client_systems", tenant);
        TUser &user = FBroker.Auth().User();
        user.SetRoleId(16);
        user.SetBaseClientSystemId(Tenant);
        user.SetClientSystemId(Tenant);
    }
    ~ProjectsScreenTest() override { TRoleRightsManager::Free(); }

    // A project of the tenant, started the later the smaller its id (the
    // list comes newest first); AExtra adds members.
    void AddProject(std::int64_t AId, const std::string &AExtra = {})
    {
        const std::string id = std::to_string(AId);
        FService.AddRecord("/projects", R"({"id":)" + id + R"(,"client_system_id":7,"number":"P-)" + id
                                            + R"(","name":"Проект )" + id + R"(","status":"in_work",)"
                                              R"("start_date":"2024-03-)" + std::to_string(20 - AId)
                                            + R"(","end_date":"2024-06-30",)"
                                              R"("total_proceeds":1000,"approved_estimate":{"id":1,"total_external":1200})"
                                            + AExtra + "}");
    }
    QList<QUrlQuery> ListQueries() const { return ReceivedQueries(FService, "GET", "/projects"); }
    static QStringList Column(const TViewProjects *AView, const char *ACode)
    {
        return GridColumnTexts(AView, QLatin1String(ACode));
    }
    static void Click(TViewProjects *AView, const char *ACode, int ARow)
    {
        AView->GridEntities->ClickCellControl(AView->GetColumnOrder(QLatin1String(ACode)), ARow);
    }
};

TEST_F(ProjectsScreenTest, TheRoleDecidesTheExportAndTheDeleteColumn)
{
    AddProject(1);
    struct TCase
    {
        std::int64_t Role;
        bool IsAdmin;
        bool IsExport;
        bool IsDelete;
    };
    for (const TCase &c : {TCase{16, false, true, false}, TCase{15, false, true, true}, TCase{17, false, false, false},
                           TCase{17, true, true, true}}) {
        FBroker.Auth().User().SetRoleId(c.Role);
        FBroker.Auth().User().SetIsAdmin(c.IsAdmin);
        auto *view = Open<TViewProjects>();
        Settle();
        EXPECT_EQ(view->IsButtonExportToExcel(), c.IsExport) << c.Role;
        EXPECT_EQ(view->IsColumnVisible(QStringLiteral("delete")), c.IsDelete) << c.Role;
        EXPECT_EQ(view->LayoutClientSystem->isVisibleTo(view), c.IsAdmin) << c.Role;
    }
}

TEST_F(ProjectsScreenTest, AServiceAdministratorsTenantBoxIsPresetAndNothingIsAskedBeforeIt)
{
    FBroker.Auth().User().SetIsAdmin(true);
    auto *view = Open<TViewProjects>();
    // The role, then the tenants, each awaited before the list is asked for.
    for (int turn = 0; turn < 2; ++turn) {
        view->StartDataRetrieve();
        EXPECT_TRUE(FService.Requests("GET", "/projects").empty()) << turn;
        RunQueued();
        Tick();
    }
    Settle();
    EXPECT_TRUE(view->LayoutClientSystem->isVisibleTo(view));
    EXPECT_EQ(view->EditClientSystem->text(), QStringLiteral("Седьмой"));
    const QList<QUrlQuery> queries = ListQueries();
    ASSERT_EQ(queries.size(), 1);
    EXPECT_EQ(queries[0].queryItemValue(QStringLiteral("filter_client_system")), QStringLiteral("7"));
}

TEST_F(ProjectsScreenTest, HeaderTypingAsksOnceAfterThePause)
{
    auto *view = Open<TViewProjects>();
    Settle();
    TypeText(view->GetColumnHeaderEdit(QStringLiteral("title")), QStringLiteral("Мо"));
    Step(0.5);
    TypeText(view->GetColumnHeaderEdit(QStringLiteral("title")), QStringLiteral("ст"));
    Step(0.5);
    RunQueued();
    EXPECT_EQ(ListQueries().size(), 1) << "nothing while typing goes on";
    Step(0.5);
    Settle();
    const QList<QUrlQuery> queries = ListQueries();
    ASSERT_EQ(queries.size(), 2);
    EXPECT_EQ(queries[1].queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
    EXPECT_EQ(queries[1].queryItemValue(QStringLiteral("filter_name"), QUrl::FullyDecoded), QStringLiteral("Мост"));

    // A hidden column's filter no longer filters.
    view->HideGridColumn(QStringLiteral("title"), true);
    view->StartDataRetrieve();
    Settle();
    ASSERT_EQ(ListQueries().size(), 3);
    EXPECT_FALSE(ListQueries()[2].hasQueryItem(QStringLiteral("filter_name")));
}

TEST_F(ProjectsScreenTest, ThreeProjectsTakeFourRowsOrSevenWithTheBoldTotalsRowLast)
{
    for (std::int64_t id : {1, 2, 3})
        AddProject(id);
    auto *view = Open<TViewProjects>();
    Settle();
    const int revenue = view->GetColumnOrder(QStringLiteral("revenue"));
    for (const auto &[isHide, rows] : {std::pair{true, 4}, {false, 7}}) {
        view->SetIsExtendedHide(isHide);
        ASSERT_EQ(view->GridEntities->RowCount() - TGrid::FixedRows, rows) << isHide;
        const int last = view->GridEntities->RowCount() - 1;
        EXPECT_TRUE(view->GridEntities->CellStyle(revenue, last).Bold);
        EXPECT_FALSE(view->GridEntities->CellStyle(revenue, last - 1).Bold);
        EXPECT_TRUE(view->GridEntities->Cells(view->GetColumnOrder(QStringLiteral("title")), last).isEmpty());
    }
    // Two-row mode: the plan above the actual figure, the start above the finish.
    const QStringList revenues = Column(view, "revenue");
    EXPECT_EQ(revenues.mid(0, 2), (QStringList{AmountToText(1200.0, true), AmountToText(1000.0, true)}));
    EXPECT_EQ(revenues.last(), AmountToText(3000.0, true)) << "the list's total";
    const QStringList dates = Column(view, "dates");
    EXPECT_EQ(dates.mid(0, 2), (QStringList{QStringLiteral("19.03.2024"), QStringLiteral("30.06.2024")}));
    const int number = view->GetColumnOrder(QStringLiteral("number"));
    EXPECT_EQ(view->GridEntities->CellSpan(number, TGrid::FixedRows), QSize(1, 2));
}

TEST_F(ProjectsScreenTest, AFinishRequestUnderWayShowsTheProjectAsBeingCompleted)
{
    AddProject(1, R"(,"close_request":{"id":9,"status_state":"on_approved"})");
    AddProject(2, R"(,"close_request":{"id":10,"status_state":"rejected"})");
    auto *view = Open<TViewProjects>();
    Settle();
    EXPECT_EQ(Column(view, "status").mid(0, 2), (QStringList{QStringLiteral("На завершении"), QStringLiteral("В работе")}));
}

TEST_F(ProjectsScreenTest, DeletingAsksThenDeletesAndReloadsUnderTheOverlay)
{
    FBroker.Auth().User().SetRoleId(15);
    AddProject(5);
    for (const auto &[answer, deletes] : {std::pair{TMsgDlgBtn::No, 0u}, {TMsgDlgBtn::Yes, 1u}}) {
        auto *view = Open<TViewProjects>();
        Settle();
        FService.ClearJournal();
        FDialogs.clear();
        FHost.Popups.clear();
        FAnswer = TModalResult(answer);
        Click(view, "delete", TGrid::FixedRows);
        ASSERT_EQ(FDialogs.size(), 1u);
        EXPECT_EQ(FDialogs.front().Content, QStringLiteral("Вы действительно желаете удалить проект?"));
        if (!deletes) {
            EXPECT_EQ(view->GetWaitState(), 0);
            RunQueued();
            EXPECT_TRUE(FService.Requests("DELETE", "/projects/**").empty());
            continue;
        }
        RunQueued();
        Tick();
        // The delete is done; the page is asked again and the overlay stays until it came.
        EXPECT_TRUE(view->IsWaitShown());
        Settle();
        EXPECT_FALSE(view->IsWaitShown());
        const std::vector<FakeJournalEntry> sent = FService.Requests("DELETE", "/projects/5");
        ASSERT_EQ(sent.size(), deletes);
        EXPECT_EQ(sent.front().QueryString, "locale=ru&id=5&client_system_id=7");
        EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Проект успешно удален")});
        EXPECT_EQ(ListQueries().size(), 1);
        EXPECT_EQ(view->List().Count(), 0);
    }
}

TEST_F(ProjectsScreenTest, TheDetailButtonReadsTheProjectAndOpensItsCard)
{
    AddProject(1);
    AddProject(2);
    if (!TViewFactory::GetClass(QStringLiteral("TViewProject")))
        TViewFactory::ViewRegister(TViewProject::StaticViewClass());
    auto *view = Open<TViewProjects>();
    Settle();
    view->SetIsExtendedHide(false);
    // The second project starts two grid rows down.
    Click(view, "detail", TGrid::FixedRows + 2);
    EXPECT_EQ(Settle(), TViewFactory::GetClass(QStringLiteral("TViewProject")));
    ASSERT_NE(view->SelectedProject(), nullptr);
    EXPECT_EQ(view->SelectedProject()->Id(), 2);
    EXPECT_EQ(Sent("GET", "/projects/*"), QStringList{QStringLiteral("GET /projects/2")});

    FService.AddFault("GET", "/projects/1", FakeFault::Refuse(403));
    Click(view, "detail", TGrid::FixedRows);
    EXPECT_EQ(Settle(), TViewProjects::StaticViewClass());
    ASSERT_FALSE(FHost.Popups.isEmpty());
    EXPECT_TRUE(FHost.Popups.last().startsWith(QStringLiteral("Не удается загрузить проект"))) << FHost.Popups.last().toStdString();
}

TEST_F(ProjectsScreenTest, ExportingTickedRowsInTwoRowModeWritesOnlyTheTickedProjects)
{
    for (std::int64_t id : {1, 2, 3})
        AddProject(id);
    TDesktopStandIns desktop;
    auto *view = Open<TViewProjects>();
    Settle();
    view->ShowGridColumn(QStringLiteral("select"), true);
    view->SetIsExtendedHide(false);
    const int select = view->GetColumnOrder(QStringLiteral("select"));
    for (int row : {TGrid::FixedRows, TGrid::FixedRows + 4})
        view->GridEntities->SetCellChecked(select, row, true);
    view->ExportToExcel(true);
    ASSERT_EQ(desktop.Opened.size(), 1);
    const QFileInfo file(desktop.Opened[0]);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^erp_projects_\\d{14}\\.xlsx$")).match(file.fileName()).hasMatch())
        << file.fileName().toStdString();
    const TSpreadsheet read = ReadSpreadsheet(file.absoluteFilePath());
    // The header, two rows for each of projects 1 and 3, and the totals row.
    ASSERT_EQ(read.RowCount(), 6);
    EXPECT_EQ(read.Cell(1, 0).Text, QStringLiteral("P-1"));
    EXPECT_EQ(read.Cell(3, 0).Text, QStringLiteral("P-3"));
    EXPECT_TRUE(read.Cell(5, 0).Text.isEmpty());
}

} // namespace projects_list_test
