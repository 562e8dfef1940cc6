// The work dictionary registers on the stand-in, one table over the screens
// where they behave alike: the page of the tenant in force, saving every
// keystroke, adding an empty row, deleting after the question and the use
// check, and each screen's own messages.
#include "fake_service/FakeService.WorkDicts.h"
#include "support/ScreenFixture.h"
#include "views/base/View.Base.Host.h"
#include "views/workdicts/View.Industries.h"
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
    };
    return screens[AIndex];
}
constexpr int WorkDictScreenCount = 3;

class WorkDictRegistersTest : public ScreenFixture, public ::testing::WithParamInterface<int>
{
protected:
    WorkDictRegistersTest() : FScreen(WorkDictScreen(GetParam()))
    {
        AddFakeWorkDicts(FService);
        for (const char *record : {R"({"client_system_id":7,"name":"Альфа","visible":"true"})",
                                   R"({"client_system_id":7,"name":"Beta","visible":"false"})",
                                   R"({"client_system_id":8,"name":"Чужая","visible":"true"})"})
            FIds.push_back(FService.AddRecord(FScreen.Path, record));
        FBroker.Auth().User().SetClientSystemId(7);
    }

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
    EXPECT_TRUE(view->RowCheckBox(0, 0)->isChecked());
    EXPECT_FALSE(view->RowCheckBox(1, 0)->isChecked());
    const auto lists = FService.Requests("GET", FScreen.Path);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Param("filter_client_system"), "7");
    EXPECT_EQ(lists[0].Param("order_by"), "name");
    EXPECT_TRUE(FService.Requests("PUT", Any()).empty()) << "filling the rows saves nothing";

    QTest::keyClicks(view->RowTitleEdit(1), "ta");
    Settle();
    EXPECT_EQ(FService.Requests("PUT", Any()).size(), 2u) << "one save per keystroke";
    EXPECT_EQ(Stored(FIds[1]).Text("name"), "Betata");

    QTest::mouseClick(view->RowCheckBox(1, 0), Qt::LeftButton, {}, QPoint(5, 5));
    Settle();
    EXPECT_EQ(Stored(FIds[1]).Text("visible"), "true");
    EXPECT_TRUE(FHost.Popups.isEmpty()) << FHost.Popups.join(u'|').toStdString();

    // Sorting flips the order and asks again from page 1.
    QTest::mouseClick(view->ButtonSort, Qt::LeftButton);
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
    EXPECT_TRUE(view->RowCheckBox(2, 0)->isChecked());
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
    EXPECT_EQ(FHost.Popups, QStringList{FScreen.InUse});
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
        ASSERT_EQ(FHost.Popups.size(), 1);
        EXPECT_TRUE(FHost.Popups[0].startsWith(c.Message)) << FHost.Popups[0].toStdString();
        EXPECT_EQ(Titles(view), QStringList({"Альфа", "Beta"})) << "the page stays as it was";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WorkDictRegistersTest, ::testing::Range(0, WorkDictScreenCount));
