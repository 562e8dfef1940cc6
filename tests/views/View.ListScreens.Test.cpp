// What every paged list screen does the same way, over a table of screens on
// the stand-in: typing into a header filter asks for the list once, a second
// after the last key; a list the service refuses empties the page, hides the
// pages bar and says so with the screen's own text and the code's meaning.
// A screen joins with one row: how to make it (and what the stand-in needs
// for it), the path of its list and its list error.
#include "fake_service/FakeService.Changelogs.h"
#include "fake_service/FakeService.Roles.h"
#include "fake_service/FakeService.WorkDicts.h"
#include "fake_service/FakeService.WorkProcedures.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.User.h"
#include "support/ScreenFixture.h"
#include "platform/Platform.Grid.h"
#include "support/TypeText.h"
#include "views/base/grid/View.Base.Grid.Bound.h"
#include "views/changelogs/View.Changelogs.h"
#include "views/workprocedures/View.WorkInstructions.h"
#include "views/workprocedures/View.WorkProcedures.h"

#include <QLineEdit>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

class ListScreensTest;

struct TListScreenRow
{
    const char *Name;
    // Prepares the stand-in and opens the screen.
    std::function<TViewBaseGridBound *(ListScreensTest &)> Open;
    const char *ListPath;
    const char *ListError;
    // The query parameter the first header filter fills.
    const char *FilterParam = "filter_name";
};

class ListScreensTest : public ScreenFixture, public ::testing::WithParamInterface<TListScreenRow>
{
public:
    ListScreensTest()
    {
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":16,"client_system_id":7,"name":"Гость","screen":{"accesses":[]}})");
        TUser &user = FBroker.Auth().User();
        user.SetRoleId(16);
        user.SetBaseClientSystemId(7);
        user.SetClientSystemId(7);
    }

    FakeService &Service() { return FService; }
    template <class TView>
    TViewBaseGridBound *OpenScreen()
    {
        return Open<TView>();
    }

protected:
    std::vector<FakeJournalEntry> Lists() const { return FService.Requests("GET", GetParam().ListPath); }
    // The first header filter edit the screen shows.
    static QLineEdit *FilterEdit(const TViewBaseGridBound *AView)
    {
        for (const TGridColumn *column : AView->Columns()->ToArray())
            if (QLineEdit *edit = AView->IsColumnVisible(column) ? AView->GetColumnHeaderEdit(column->Code()) : nullptr)
                return edit;
        return nullptr;
    }
};

const TListScreenRow ListScreenRows[] = {
    {"WorkProcedures",
     [](ListScreensTest &ATest) {
         AddFakeWorkProcedures(ATest.Service());
         AddFakeWorkProcedure(ATest.Service(), 7, "Приемка", "", true);
         return ATest.OpenScreen<TViewWorkProcedures>();
     },
     "/work_procedures", "Не удается загрузить список регламентов работ"},
    {"WorkInstructions",
     [](ListScreensTest &ATest) {
         AddFakeWorkDicts(ATest.Service());
         ATest.Service().AddRecord("/jobs", R"({"client_system_id":7,"name":"Бухгалтер","visible":true})");
         return ATest.OpenScreen<TViewWorkInstructions>();
     },
     "/jobs", "Не удается загрузить список должностей"},
    {"Changelogs",
     [](ListScreensTest &ATest) {
         AddFakeChangelogs(ATest.Service());
         ATest.Service().AddRecord("/changelogs", R"({"version":"1.0","released_at":"2024-03-05","visible":true})");
         return ATest.OpenScreen<TViewChangelogs>();
     },
     "/changelogs", "Не удается загрузить список историй изменений", "filter_version"},
};

TEST_P(ListScreensTest, AFilterAsksOnceASecondAfterTheLastKeyAndARefusalHidesThePages)
{
    TViewBaseGridBound *view = GetParam().Open(*this);
    Settle();
    ASSERT_EQ(Lists().size(), 1u);
    EXPECT_GT((view->GridEntities->RowCount() - TGrid::FixedRows), 0);
    EXPECT_TRUE(view->LayoutPages->isVisible());
    QLineEdit *filter = FilterEdit(view);
    ASSERT_NE(filter, nullptr);

    TypeText(filter, QStringLiteral("Б"));
    Step(0.5);
    TypeText(filter, QStringLiteral("у"));
    Step(0.9);
    EXPECT_EQ(QueuedCount(), 0) << "asked before a second of quiet";
    Step(0.2);
    Settle();
    const auto lists = Lists();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(QUrlQuery(QString::fromStdString(lists.back().QueryString))
                  .queryItemValue(QString::fromLatin1(GetParam().FilterParam), QUrl::FullyDecoded),
              QStringLiteral("Бу"));

    FService.AddFault("GET", GetParam().ListPath, FakeFault::Refuse(403));
    TypeText(filter, QStringLiteral("х"));
    Step(1.1);
    Settle();
    EXPECT_EQ(Lists().size(), 3u);
    ASSERT_FALSE(FHost.Popups.isEmpty());
    EXPECT_EQ(FHost.Popups.last(), QString::fromUtf8(GetParam().ListError) + QStringLiteral(" (нет прав доступа)."));
    EXPECT_EQ((view->GridEntities->RowCount() - TGrid::FixedRows), 0);
    EXPECT_FALSE(view->LayoutPages->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Screens, ListScreensTest, ::testing::ValuesIn(ListScreenRows),
                         [](const ::testing::TestParamInfo<TListScreenRow> &AInfo) { return AInfo.param.Name; });

} // namespace
