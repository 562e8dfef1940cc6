// The project's JSON: reading a project with its blocks and layout, a list
// with its totals and a team, and the update, full update and duplication bodies.
#include "core/Core.Common.h"
#include "core/Core.DateTime.h"
#include "models/projectblocks/Model.Project.Blocks.h"
#include "models/projects/Model.Project.Json.h"
#include "models/projects/Model.Project.h"
#include "models/users/Model.User.h"
#include "support/JsonHelpers.h"
#include "support/ProjectPlaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

std::unique_ptr<TProject> Read(const char *AJson)
{
    auto project = std::make_unique<TProject>();
    const TJsonValue value = Json(AJson);
    EXPECT_TRUE(ParseProject(&value, project.get()));
    return project;
}

// A project whose layout is ALayout (the "config" entries).
std::unique_ptr<TProject> ReadLayout(const QString &ALayout)
{
    return Read(QStringLiteral(R"({"blocks":{"config":[%1]}})").arg(ALayout).toUtf8().constData());
}

// One layout entry as written.
QString Entry(const char *AType, bool AIsVisible, int AOrder)
{
    return QStringLiteral(R"({"type":"%1","is_visible":%2,"order":%3})")
        .arg(QLatin1StringView(AType), AIsVisible ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(AOrder);
}

// Every block, visible, at its place in APlaces ("3 1 2 0 ..." in type order).
QString Layout(const QString &APlaces)
{
    QStringList entries;
    const QStringList places = APlaces.split(u' ');
    for (int type = 0; type < TProject::BlockCount; ++type)
        entries << Entry(TProjectBlockTypeHelper::ToString(static_cast<TProjectBlockType>(type)).toLatin1().constData(),
                         true, places[type].toInt());
    return entries.join(u',');
}

TEST(ProjectJson, ReadingAProject)
{
    // An empty object: a reply without a status reads Unknow, all else as cleared.
    const auto empty = Read("{}");
    EXPECT_EQ(empty->Status(), TProjectStatus::Unknow);
    EXPECT_EQ(empty->Readiness(), -1.0);
    EXPECT_EQ(empty->Problems(), -1);
    EXPECT_EQ(empty->Id(), -1);
    EXPECT_EQ(empty->Executor().Id(), -1);
    EXPECT_TRUE(empty->Revenue().IsEmpty());
    EXPECT_EQ(Places(*empty), DefaultPlaces);
    // No object: cleared; no project: false.
    EXPECT_EQ(Read(R"(["x"])")->Status(), TProjectStatus::Request);
    const TJsonValue value = Json("{}");
    EXPECT_FALSE(ParseProject(&value, nullptr));

    const auto project = Read(R"({
        "id": "42", "created_at": "2024-03-15T10:20:30.123Z", "client_system_id": 3,
        "current_user_rights": "Leader", "number": "П-42", "type_project_id": 5, "type_project": {"name": "Выставка"},
        "name": "Стенд", "town_id": 8, "town": {"name_ru": " ", "name_en": " Chile "},
        "client_company_id": 11, "client_company": {"client_entity_name": "ООО Альфа", "client_structure_name": "Альфа",
            "logo_url": "https://x/l.png", "logo_small_url": "https://x/s.png"},
        "company_id": 12, "company": {"name": "Своя"}, "structure_id": 13, "structure": {"name": "Отдел"},
        "status": "IN_WORK", "percentage_readiness": "37.5", "overdue_tasks": 2, "start_date": "2024-03-15",
        "approved_estimate": {"id": 6, "total_external": 100.5, "total_internal": null, "total_project_profit": "x"},
        "total_proceeds": 90, "total_profit": -5.25, "customer_satisfaction": 4.5,
        "responsible_id": 21, "responsible": {"surname": " Орлова ", "name": "Анна", "patronymic": null,
            "avatar_small_url": " https://x/a.png"},
        "client_request_id": 31, "client_request": {"surname": " Петров", "phone": "+7 900", "start_date": "2024-04-01"},
        "estimates": [{"id": 41}, {"id": -1}, 7, {"id": 42}],
        "close_request": {"id": 51, "status_state": "on_approved"},
        "questionnaire": {"id": 61}, "time_plan": {"id": 71},
        "client_members": [{"id": 81, "surname": "Сидоров"}], "members": [{"id": 82}, {"id": 83}]
    })");
    EXPECT_EQ(project->Id(), 42);
    EXPECT_DOUBLE_EQ(project->Created(), UtcToLocal(EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)));
    EXPECT_DOUBLE_EQ(project->Started(), UtcToLocal(EncodeDate(2024, 3, 15)));
    EXPECT_EQ(project->CurrentUserRights(), TProjectUserRights::Leader);
    EXPECT_EQ(project->TypeProject(), "Выставка");
    EXPECT_EQ(project->City(), "Chile");
    EXPECT_EQ(project->ClientCompanyId(), 11);
    EXPECT_EQ(project->ClientStructure(), "Альфа");
    EXPECT_EQ(project->ClientPreviewLogoUrl(), "https://x/s.png");
    EXPECT_EQ(project->Structure(), "Отдел");
    EXPECT_EQ(project->Status(), TProjectStatus::Working);
    EXPECT_EQ(project->Readiness(), 37.5);
    EXPECT_EQ(project->Problems(), 2);
    EXPECT_EQ(project->PlannedRevenue(), 100.5);
    EXPECT_TRUE(project->PlannedExpenses().IsEmpty());
    EXPECT_TRUE(project->PlannedProfit().IsEmpty());
    EXPECT_EQ(project->Revenue(), 90.0);
    EXPECT_EQ(project->Profit(), -5.25);
    EXPECT_TRUE(project->Expenses().IsEmpty());
    EXPECT_EQ(project->Satisfaction(), 4);
    EXPECT_EQ(project->Executor().Id(), 21);
    EXPECT_EQ(project->Executor().Title(), "Орлова Анна");
    EXPECT_EQ(project->Executor().PreviewPhotoUrl(), " https://x/a.png");
    const TClientRequest &request = project->ClientRequest().Request();
    EXPECT_EQ(request.Id(), 31);
    EXPECT_EQ(request.ClientPeople().LastName(), " Петров");
    EXPECT_EQ(request.ClientPeople().Phone(), "+7 900");
    EXPECT_EQ(request.ProjectStarted(), EncodeDate(2024, 4, 1));
    EXPECT_EQ(request.ProjectFinished(), 0);
    EXPECT_EQ(project->Estimates().Estimates().IDs(), "41,42");
    EXPECT_EQ(project->Finish().RequestId(), 51);
    EXPECT_EQ(project->Finish().RequestStatus(), TRequestStatus::WaitingApproval);
    EXPECT_EQ(project->Inquirer().Inquirer().Id(), 61);
    EXPECT_EQ(project->TimePlan().TimePlan().Id(), 71);
    EXPECT_EQ(project->Teams().ClientPeoples().GetItem(0).LastName(), "Сидоров");
    EXPECT_EQ(project->Teams().Users().IDs(), "82,83");

    // Reading again starts from a cleared project.
    const TJsonValue again = Json(R"({"id": 4294967296, "approved_estimate": {"id": null, "total_external": 1}})");
    ASSERT_TRUE(ParseProject(&again, project.get()));
    EXPECT_EQ(project->Id(), -1);
    EXPECT_TRUE(project->PlannedRevenue().IsEmpty());
    EXPECT_EQ(project->Estimates().Estimates().Count(), 0);
    EXPECT_EQ(project->Teams().Users().Count(), 0);
    EXPECT_EQ(project->Finish().RequestId(), -1);
}

TEST(ProjectJson, TheCustomersMarkIsRoundedHalfToEven)
{
    const struct
    {
        const char *Json;
        Nullable<std::int32_t> Expected;
    } cases[] = {
        {R"({"customer_satisfaction": 4.5})", 4}, {R"({"customer_satisfaction": 5.5})", 6},
        {R"({"customer_satisfaction": 4.51})", 5}, {R"({"customer_satisfaction": "3"})", 3},
        {R"({"customer_satisfaction": null})", Null}, {R"({"customer_satisfaction": 1e12})", Null},
    };
    for (const auto &each : cases)
        EXPECT_EQ(Read(each.Json)->Satisfaction(), each.Expected) << each.Json;
}

TEST(ProjectJson, TheLayoutIsReadAsGivenThenRepaired)
{
    const struct
    {
        const char *Case;
        QString Layout;
        QString Expected;
    } cases[] = {
        {"the default layout", Layout(DefaultPlaces), DefaultPlaces},
        {"teams first, the client request fourth", Layout("3 1 2 0 4 5 6 7 8 9 10 11 12"),
         "3 1 2 0 4 5 6 7 8 9 10 11 12"},
        {"any arrangement of places", Layout("12 11 10 9 8 7 6 5 4 3 2 1 0"), "12 11 10 9 8 7 6 5 4 3 2 1 0"},
        {"only those two listed", Entry("teams", true, 0) + u',' + Entry("client_request", true, 3),
         "3 1 2 0 4 5 6 7 8 9 10 11 12"},
        {"an unknown type changes nothing", Entry("payments", false, 5), DefaultPlaces},
        {"a place out of range takes the smallest free one", Entry("finish", true, 8) + u',' + Entry("staff", true, 40),
         "0 1 2 3 4 5 6 7 12 9 10 11 8"},
        {"only the finish hidden", R"({"type":" FINISH ","is_visible":false})", "0 1 2 3 4 5 6 7 8 9 10 11 12h"},
        {"entries without a type or object are skipped", R"({"is_visible":false,"order":3}, 7, "teams")",
         DefaultPlaces},
    };
    for (const auto &each : cases)
        EXPECT_EQ(Places(*ReadLayout(each.Layout)), each.Expected) << each.Case;

    // No config at all: the default places; a config that is no array likewise.
    EXPECT_EQ(Places(*Read(R"({"blocks":{"config":{}}})")), DefaultPlaces);
}

TEST(ProjectJson, AWrittenLayoutReadsBackAsItWas)
{
    // Six blocks spread over the card take every arrangement of their places,
    // with every pattern of visibility among them.
    const std::array<int, 6> types = {0, 2, 3, 5, 9, 12};
    std::array<int, 6> places = types;
    int round = 0;
    do {
        TProject project;
        for (std::size_t i = 0; i < types.size(); ++i) {
            TProjectBlockBase *block = project.GetBlock(static_cast<TProjectBlockType>(types[i]));
            block->SetOrder(places[i]);
            block->SetIsVisible((round >> i & 1) == 0);
        }
        const TJsonValue written = Json(MakeProjectBody(&project, QStringLiteral("#Blocks#")).constData());
        TProject read;
        ASSERT_TRUE(ParseProject(&written[u"project"], &read));
        ASSERT_EQ(Places(read), Places(project)) << round;
        round = (round + 1) % 64;
    } while (std::next_permutation(places.begin(), places.end()));
}

TEST(ProjectJson, AListWithItsTotalsAndATeam)
{
    TProjects projects;
    const TJsonValue data = Json(R"([{"id": 1, "name": "a"}, 5, {"id": 2, "estimates": [{"id": 9}]}])");
    ASSERT_TRUE(ParseProjects(&data, &projects));
    EXPECT_EQ(projects.IDs(), "1,2");
    EXPECT_EQ(projects.GetItem(1).Estimates().Estimates().IDs(), "9");
    EXPECT_FALSE(ParseProjects(&data, nullptr));

    const TJsonValue totals = Json(R"({"total_proceeds_sum": 10.5, "total_expenses_sum": null, "total_profit_sum": "2"})");
    ASSERT_TRUE(ParseProjectsTotals(&totals, &projects));
    EXPECT_EQ(projects.TotalRevenue(), 10.5);
    EXPECT_TRUE(projects.TotalExpenses().IsEmpty());
    EXPECT_EQ(projects.TotalProfit(), 2.0);
    ASSERT_TRUE(ParseProjectsTotals(nullptr, &projects));
    EXPECT_TRUE(projects.TotalRevenue().IsEmpty());

    TProjectBlockTeams teams;
    teams.SetOrder(7);
    const TJsonValue team = Json(R"({"client_members": [{"id": 3, "name": "Ольга", "logo_small_url": "u"}], "members": [{"id": 4}]})");
    ASSERT_TRUE(ParseProjectTeams(&team, &teams));
    EXPECT_EQ(teams.ClientPeoples().GetItem(0).FirstName(), "Ольга");
    EXPECT_EQ(teams.ClientPeoples().GetItem(0).PreviewPhotoUrl(), "u");
    EXPECT_EQ(teams.Users().IDs(), "4");
    EXPECT_EQ(teams.Order(), 3);
    const TJsonValue other = Json("[]");
    ASSERT_TRUE(ParseProjectTeams(&other, &teams));
    EXPECT_EQ(teams.Users().Count(), 0);
    EXPECT_FALSE(ParseProjectTeams(&team, nullptr));
}

// The config of a project with the client request hidden and the finish block
// without a place: the last place holds no block.
const char ChangedConfig[] =
    R"({"config":[{"type":"client_request","is_visible":false,"order":0},{"type":"inquirer","is_visible":true,"order":1},)"
    R"({"type":"estimate","is_visible":true,"order":2},{"type":"teams","is_visible":true,"order":3},)"
    R"({"type":"freelancers","is_visible":true,"order":4},{"type":"schedule","is_visible":true,"order":5},)"
    R"({"type":"documents","is_visible":true,"order":6},{"type":"tenders","is_visible":true,"order":7},)"
    R"({"type":"staff","is_visible":true,"order":8},{"type":"charges","is_visible":true,"order":9},)"
    R"({"type":"finance","is_visible":true,"order":10},{"type":"bonuses","is_visible":true,"order":11},{}]})";

void Change(TProject &AProject)
{
    AProject.ClientRequest().SetIsVisible(false);
    AProject.Finish().SetOrder(-1);
}

TEST(ProjectJson, TheCardsUpdateBody)
{
    TProject project;
    Change(project);
    project.SetClientSystemId(-1);
    project.SetTitle("Стенд");
    project.SetCityId(8);
    project.SetCompanyId(0);
    project.SetStatus(TProjectStatus::Working);
    EXPECT_EQ(MakeProjectFullBody(&project, false),
              QByteArray(R"({"project":{"name":"Стенд","town_id":8,"company_id":0,"status":"in_work","blocks":)")
                  + ChangedConfig + "}}");
    project.SetTitle(QString());
    EXPECT_TRUE(MakeProjectFullBody(&project, true).startsWith(R"({"project":{"client_system_id":null,"name":"",)"));
}

TEST(ProjectJson, AMaskWritesOnlyItsGroups)
{
    TProject project;
    project.SetClientCompanyId(11);
    project.SetClientStructure("Альфа");
    project.SetTitle("Стенд");
    project.SetNumber("П-1");
    project.SetSatisfaction(4);
    const struct
    {
        const char *Mask;
        const char *Expected;
    } cases[] = {
        {"#Satisfaction#", R"({"project":{"customer_satisfaction":4}})"},
        {"#Status#|#Title#", R"({"project":{"name":"Стенд","status":"request"}})"},
        {"#ClientStructure#", R"({"project":{"client_company_id":11,"client_company":{"client_structure_name":"Альфа"}}})"},
        {"#ClientLogoUrl#", R"({"project":{"client_company_id":11,"client_company":{"logo_url":null}}})"},
        {"#Id#|#ClientSystemId#|#City#", R"({"project":{"town_id":null,"town":{"name_ru":null}}})"},
        {"#title#", R"({"project":{}})"},
    };
    for (const auto &each : cases)
        EXPECT_EQ(MakeProjectBody(&project, QString::fromLatin1(each.Mask)), QByteArray(each.Expected)) << each.Mask;

    // An empty mask writes every group: no id below 0, nulls for what is empty.
    TProject empty;
    Change(empty);
    empty.SetStatus(TProjectStatus::Unknow);
    EXPECT_EQ(MakeProjectBody(&empty, QString()),
              QByteArray(R"({"project":{"number":null,"type_project_id":null,"type_project":{"name":null},"name":null,)"
                         R"("town_id":null,"town":{"name_ru":null},"client_company_id":null,"client_company":)"
                         R"({"client_entity_name":null,"client_structure_name":null,"logo_url":null,"logo_small_url":null},)"
                         R"("company_id":null,"company":{"name":null},"structure_id":null,"structure":{"name":null},)"
                         R"("status":"","customer_satisfaction":null,"blocks":)")
                  + ChangedConfig + "}}");
    empty.SetSatisfaction(Null);
    EXPECT_EQ(MakeProjectBody(&empty, "#Satisfaction#"), QByteArray(R"({"project":{"customer_satisfaction":null}})"));
    project.SetId(42);
    project.SetClientSystemId(3);
    EXPECT_EQ(MakeProjectBody(&project, "#Id#|#ClientSystemId#"), QByteArray(R"({"project":{"id":42,"client_system_id":3}})"));
    EXPECT_EQ(MakeProjectJson(nullptr, QString()).ToJson(), "{}");
}

TEST(ProjectJson, TheDuplicationBody)
{
    EXPECT_EQ(MakeDuplicateBody("Copy", true, false, true, false),
              QByteArray(R"({"new_project":{"name":"Copy","copy_blocks":["members","tenders"]}})"));
    EXPECT_EQ(MakeDuplicateBody(QString(), true, true, true, true),
              QByteArray(R"({"new_project":{"name":"","copy_blocks":["members","estimates","tenders","freelancers"]}})"));
    EXPECT_EQ(MakeDuplicateBody("Копия", false, false, false, false),
              QByteArray(R"({"new_project":{"name":"Копия","copy_blocks":[]}})"));
}

} // namespace
