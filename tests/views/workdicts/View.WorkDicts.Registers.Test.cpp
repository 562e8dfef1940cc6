// The work dictionary registers on the stand-in, one table over the screens
// where they behave alike: the page of the tenant in force, saving every
// keystroke, adding an empty row, deleting after the question and the use
// check, and each screen's own messages.
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.Roles.h"
#include "fake_service/FakeService.WorkDicts.h"
#include "models/users/Model.RoleRight.h"
#include "support/ScreenFixture.h"
#include "views/base/View.Base.Host.h"
#include "views/workdicts/View.Grades.h"
#include "views/workdicts/View.Industries.h"
#include "views/workdicts/View.Jobs.h"
#include "views/workdicts/View.Leadsources.h"
#include "views/workdicts/View.Leadways.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

struct TWorkDictScreen
{
    RViewBase Class;
    std::string Path;
    QString Title;
    QString AddFailed;
    QString InUse;
    QString DeleteFailed;
    // The flag column of "visible", and how a record writes it.
    int VisibleCheck = 0;
    const char *Visible = R"("true")";
    const char *Hidden = R"("false")";
    // A new entry is visible.
    bool IsNewVisible = true;
    // Errors stand in the header bar rather than in a pop-up.
    bool IsErrorLabel = true;
};

const TWorkDictScreen &WorkDictScreen(int AIndex)
{
    static const TWorkDictScreen screens[] = {
        {TViewIndustries::StaticViewClass(), "/industries", "РЕЕСТР ОТРАСЛЕЙ", "Не удается добавить новую отрасль",
         "Отрасль используется, удаление невозможно", "Не удается удалить отрасль"},
        {TViewLeadsources::StaticViewClass(), "/leadsources", "РЕЕСТР РЕКЛАМНЫХ ПЛОЩАДОК",
         "Не удается добавить новую рекламная площадка", "Рекламная площадка используется, удаление невозможно",
         "Не удается удалить рекламная площадка"},
        {TViewLeadways::StaticViewClass(), "/leadways", "РЕЕСТР СПОСОБОВ ОБРАЩЕНИЯ",
         "Не удается добавить новый способ обращения", "Способ обращения используется, удаление невозможно",
         "Не удается удалить способ обращения"},
        {TViewGrades::StaticViewClass(), "/grades", "РЕЕСТР ГРЕЙДОВ", "Не удается добавить новый грейд",
         "Грейд используется, удаление невозможно", "Не удается удалить грейд"},
        {TViewJobs::StaticViewClass(), "/jobs", "ДОЛЖНОСТИ", "Не удается добавить новую должность",
         "Должность используется, удаление невозможно", "Не удается удалить должность", 1, "true", "false", false,
         false},
    };
    return screens[AIndex];
}
constexpr int WorkDictScreenCount = 5;

class WorkDictRegistersTest : public ScreenFixture, public ::testing::WithParamInterface<int>
{
protected:
    WorkDictRegistersTest() : FScreen(WorkDictScreen(GetParam()))
    {
        AddFakeWorkDicts(FService);
        // The jobs' right takes the tenant list, which starts on the user's own tenant.
        AddFakeClientSystems(FService);
        FService.AddRecord("/client_systems", R"({"id":7,"name":"Семёрка","visible":true,"template":false})");
        const auto record = [](const char *ATenant, const char *AName, const char *AVisible) {
            return std::string(R"({"client_system_id":)") + ATenant + R"(,"name":")" + AName + R"(","visible":)" +
                   AVisible + "}";
        };
        FIds.push_back(FService.AddRecord(FScreen.Path, record("7", "Альфа", FScreen.Visible)));
        FIds.push_back(FService.AddRecord(FScreen.Path, record("7", "Beta", FScreen.Hidden)));
        FIds.push_back(FService.AddRecord(FScreen.Path, record("8", "Чужая", FScreen.Visible)));
        // The jobs follow the role's right; the others ignore it.
        TRoleRightsManager::Free();
        RegisterRoleRights();
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":5,"client_system_id":7,"name":"Кадры","screen":{"accesses":[)"
                                     R"({"name":"jobs","standart":true,"visible":true,"admin":true}]}})");
        FBroker.Auth().User().SetRoleId(5);
        FBroker.Auth().User().SetBaseClientSystemId(7);
        FBroker.Auth().User().SetClientSystemId(7);
    }
    ~WorkDictRegistersTest() override { TRoleRightsManager::Free(); }

    TViewBaseRegister *OpenSettled()
    {
        delete FView;
        FView = CreateHostedView(FScreen.Class, &FHost, &FBroker, TViewLook(), QString());
        SwitchToHostedView(FView, nullptr, QString(), FHost.size());
        Settle();
        return static_cast<TViewBaseRegister *>(FView);
    }
    static QStringList Titles(const TViewBaseRegister *AView)
    {
        QStringList titles;
        for (int row = 0; row < AView->RowCount(); ++row)
            titles << AView->RowTitleEdit(row)->text();
        return titles;
    }
    FakeObject Stored(std::int64_t AId) const
    {
        return FakeObject::Parse(FService.Record(FScreen.Path, AId).value_or("{}")).value_or(FakeObject());
    }
    std::string Any() const { return FScreen.Path + "/*"; }
    // The messages the screen shows now: its header bar, or the pop-ups so far.
    QStringList Shown(const TViewBaseRegister *AView) const
    {
        if (!FScreen.IsErrorLabel)
            return FHost.Popups;
        EXPECT_TRUE(FHost.Popups.isEmpty()) << FHost.Popups.join(u'|').toStdString();
        return AView->LabelError->isVisible() ? QStringList{AView->LabelError->text()} : QStringList();
    }

    const TWorkDictScreen &FScreen;
    std::vector<std::int64_t> FIds;
};

} // namespace

TEST_P(WorkDictRegistersTest, ListsTheTenantsPageAndSavesEveryKeystroke)
{
    TViewBaseRegister *view = OpenSettled();
    EXPECT_EQ(view->LabelHeaderTitle->text(), FScreen.Title);
    EXPECT_EQ(view->BookmarkTitle(), FScreen.Title);
    EXPECT_TRUE(view->IsHelpAvaliable());
    ASSERT_EQ(Titles(view), QStringList({"Альфа", "Beta"}));
    EXPECT_TRUE(view->RowCheckBox(0, FScreen.VisibleCheck)->isChecked());
    EXPECT_FALSE(view->RowCheckBox(1, FScreen.VisibleCheck)->isChecked());
    const auto lists = FService.Requests("GET", FScreen.Path);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Param("filter_client_system"), "7");
    EXPECT_EQ(lists[0].Param("order_by"), "name");
    EXPECT_TRUE(FService.Requests("PUT", Any()).empty()) << "filling the rows saves nothing";

    QTest::keyClicks(view->RowTitleEdit(1), "ta");
    Settle();
    EXPECT_EQ(FService.Requests("PUT", Any()).size(), 2u) << "one save per keystroke";
    EXPECT_EQ(Stored(FIds[1]).Text("name"), "Betata");

    QTest::mouseClick(view->RowCheckBox(1, FScreen.VisibleCheck), Qt::LeftButton, {}, QPoint(5, 5));
    Settle();
    EXPECT_EQ(Stored(FIds[1]).Text("visible"), "true");
    EXPECT_TRUE(Shown(view).isEmpty()) << Shown(view).join(u'|').toStdString();

    // Sorting flips the order and asks again from page 1.
    QTest::mouseClick(view->HeaderSortButton(view->ColumnIndex(QStringLiteral("Title"))), Qt::LeftButton);
    Settle();
    EXPECT_EQ(FService.Requests("GET", FScreen.Path).back().Param("sort_direction"), "DESC");
    EXPECT_EQ(Titles(view), QStringList({"Альфа", "Betata"}));
}

TEST_P(WorkDictRegistersTest, AddsAnEmptyVisibleRowWithTheFocus)
{
    TViewBaseRegister *view = OpenSettled();
    FHost.activateWindow();
    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    Settle();
    ASSERT_EQ(Titles(view), QStringList({"Альфа", "Beta", ""}));
    EXPECT_TRUE(view->RowTitleEdit(2)->hasFocus());
    EXPECT_EQ(view->RowCheckBox(2, FScreen.VisibleCheck)->isChecked(), FScreen.IsNewVisible);
    const auto adds = FService.Requests("POST", FScreen.Path);
    ASSERT_EQ(adds.size(), 1u);
    QTest::keyClicks(view->RowTitleEdit(2), "Nova");
    Settle();
    const auto added = FakeObject::Parse(FService.Records(FScreen.Path).back());
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(added->Text("name"), "Nova");
    EXPECT_EQ(added->Text("client_system_id"), "7");
}

TEST_P(WorkDictRegistersTest, DeleteAsksChecksTheUseAndRefusesOrRemoves)
{
    FService.MarkInUse(FScreen.Path, FIds[0]);
    TViewBaseRegister *view = OpenSettled();

    FAnswer = TModalResult(TMsgDlgBtn::No);
    QTest::mouseClick(view->RowDeleteButton(0), Qt::LeftButton);
    Settle();
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_EQ(FDialogs[0].Content, "Вы действительно желаете удалить строку?");
    EXPECT_TRUE(Sent("GET", FScreen.Path + "/entity_link_check").isEmpty()) << "No sends nothing";

    FAnswer = TModalResult(TMsgDlgBtn::Yes);
    QTest::mouseClick(view->RowDeleteButton(0), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Shown(view), QStringList{FScreen.InUse});
    EXPECT_TRUE(Sent("DELETE", Any()).isEmpty());

    QTest::mouseClick(view->RowDeleteButton(1), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Titles(view), QStringList({"Альфа"}));
    EXPECT_FALSE(FService.Record(FScreen.Path, FIds[1]).has_value());
    EXPECT_EQ(FService.Requests("GET", FScreen.Path).size(), 1u) << "the page is not asked for again";
}

TEST_P(WorkDictRegistersTest, FailuresShowTheScreensOwnMessages)
{
    TViewBaseRegister *view = OpenSettled();
    const struct
    {
        const char *Method;
        std::string Pattern;
        FakeFault Fault;
        QString Message;
        std::function<void()> Act;
    } cases[] = {
        {"POST", FScreen.Path, FakeFault::Refuse(422), FScreen.AddFailed,
         [&] { QTest::mouseClick(view->ButtonAdd, Qt::LeftButton); }},
        {"GET", FScreen.Path + "/entity_link_check", FakeFault::Refuse(422), FScreen.InUse,
         [&] { QTest::mouseClick(view->RowDeleteButton(0), Qt::LeftButton); }},
        {"DELETE", Any(), FakeFault::Refuse(422), FScreen.DeleteFailed,
         [&] { QTest::mouseClick(view->RowDeleteButton(0), Qt::LeftButton); }},
        {"DELETE", Any(), FakeFault::Drop(), QStringLiteral("Отсутствует соединение с Интернет."),
         [&] { QTest::mouseClick(view->RowDeleteButton(0), Qt::LeftButton); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Message.toStdString());
        FHost.Popups.clear();
        FService.ClearFaults();
        FService.AddFault(c.Method, c.Pattern, c.Fault, 1);
        c.Act();
        Settle();
        const QStringList shown = Shown(view);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith(c.Message)) << shown[0].toStdString();
        EXPECT_EQ(Titles(view), QStringList({"Альфа", "Beta"})) << "the page stays as it was";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WorkDictRegistersTest, ::testing::Range(0, WorkDictScreenCount));
