// The production calendar screen on the stand-in, driven like a user: what
// the role lets the user do, how clicks and weekday boxes change the
// calendar, what a save sends, and what a failed fetch leaves on screen.
#include "fake_service/FakeService.Calendar.h"
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.Roles.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "support/ScreenFixture.h"
#include "views/calendar/View.ProductionCalendar.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Role 5 sees the section; role 6 administers it. The stand-in's clock year is 2025.
class ProductionCalendarScreenTest : public ScreenFixture
{
protected:
    ProductionCalendarScreenTest() : FCalendars(AddFakeProductionCalendars(FService, "[1,3,4,5,6,7,8,9,10,11,12]"))
    {
        FBroker.SetLocale(QStringLiteral("ru"));
        TRoleRightsManager::Free();
        RegisterRoleRights();
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":5,"client_system_id":7,"name":"Кадры","screen":{"accesses":[)"
                                     R"({"name":"production_calendar","standart":true,"visible":true,"admin":false}]}})");
        FService.AddRecord("/roles", R"({"id":6,"client_system_id":7,"name":"Админ","screen":{"accesses":[)"
                                     R"({"name":"production_calendar","standart":true,"visible":true,"admin":true}]}})");
        TUser &user = FBroker.Auth().User();
        user.SetBaseClientSystemId(7);
        user.SetClientSystemId(7);
    }
    ~ProductionCalendarScreenTest() override { TRoleRightsManager::Free(); }

    TViewProductionCalendar *OpenSettled(std::int64_t ARoleId)
    {
        FBroker.Auth().User().SetRoleId(ARoleId);
        auto *view = Open<TViewProductionCalendar>();
        Settle();
        return view;
    }
    // A click on the cell of a day, as the user makes it.
    static void ClickDay(TViewProductionCalendar *AView, int AMonth, int ADay)
    {
        int col = 0;
        int row = 0;
        ASSERT_TRUE(AView->FindDayCell(AMonth, ADay, col, row));
        QTableWidgetItem *item = AView->GridData->item(row, col);
        AView->GridData->scrollToItem(item);
        QTest::mouseClick(AView->GridData->viewport(), Qt::LeftButton, {},
                          AView->GridData->visualItemRect(item).center());
    }
    static QColor DayFill(TViewProductionCalendar *AView, int AMonth, int ADay)
    {
        int col = 0;
        int row = 0;
        EXPECT_TRUE(AView->FindDayCell(AMonth, ADay, col, row));
        return AView->GridData->item(row, col)->background().color();
    }
    static QString MonthDays(const TViewProductionCalendar *AView, int AMonth, bool AIsHolidays)
    {
        const TProductionCalendarMonth *month = AView->Calendar().Months().FindByNumber(AMonth);
        return AIsHolidays ? month->Holidays().ToString() : month->Weekends().ToString();
    }

    FakeCalendars FCalendars;
};

TEST_F(ProductionCalendarScreenTest, ViewLevelSeesTheYearReadOnly)
{
    auto *view = OpenSettled(5);
    const auto gets = FService.Requests("GET", "/production_calendars");
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_EQ(gets[0].QueryString, "client_system_id=7&year=2025");
    EXPECT_EQ(view->EditYear->text(), QStringLiteral("2025"));
    EXPECT_FALSE(view->LayoutOptions->isVisible());
    EXPECT_FALSE(view->LayoutClientSystem->isVisible());

    // 1 January 2025 is a Wednesday; 1 June 2025 a Sunday: the last column of the first week.
    int col = 0;
    int row = 0;
    ASSERT_TRUE(view->FindDayCell(1, 1, col, row));
    EXPECT_EQ(TViewProductionCalendar::ColumnWeekday(col), 3);
    EXPECT_EQ(view->CellDay(col, row), 1);
    EXPECT_EQ(view->GridData->item(row, col - 1)->text(), QString());
    ASSERT_TRUE(view->FindDayCell(6, 1, col, row));
    EXPECT_EQ(TViewProductionCalendar::ColumnWeekday(col), 7);
    EXPECT_EQ(view->CellDay(col, row), 1);
    EXPECT_FALSE(view->FindDayCell(2, 29, col, row));

    ClickDay(view, 1, 1);
    EXPECT_EQ(MonthDays(view, 1, true), QString()) << "no clicks without the admin level";
    EXPECT_FALSE(view->ButtonUpdate->isVisible());
}

TEST_F(ProductionCalendarScreenTest, AdminTicksWeekdaysClicksDaysAndSaves)
{
    auto *view = OpenSettled(6);
    ASSERT_TRUE(view->LayoutOptions->isVisible());
    ASSERT_TRUE(view->ButtonUpdate->isEnabled());

    // Saturday: every Saturday of every month, February too, which cannot change.
    QTest::mouseClick(view->CheckBoxWeekdays[5], Qt::LeftButton, {}, QPoint(8, view->CheckBoxWeekdays[5]->height() / 2));
    ASSERT_TRUE(view->CheckBoxWeekdays[5]->isChecked());
    EXPECT_EQ(view->Calendar().Weekends().ToString(), QStringLiteral("6"));
    EXPECT_EQ(MonthDays(view, 1, false), QStringLiteral("4,11,18,25"));
    EXPECT_EQ(MonthDays(view, 2, false), QStringLiteral("1,8,15,22"));

    // A working Wednesday toggles with a holiday; a Saturday off toggles with a holiday.
    const QColor working = DayFill(view, 1, 2);
    ClickDay(view, 1, 1);
    EXPECT_EQ(MonthDays(view, 1, true), QStringLiteral("1"));
    EXPECT_EQ(DayFill(view, 1, 1), QColor(0xDE, 0x66, 0x66));
    ClickDay(view, 1, 1);
    EXPECT_EQ(MonthDays(view, 1, true), QString());
    EXPECT_EQ(DayFill(view, 1, 1), working);
    ClickDay(view, 1, 4);
    EXPECT_EQ(MonthDays(view, 1, true), QStringLiteral("4"));
    EXPECT_EQ(MonthDays(view, 1, false), QStringLiteral("11,18,25"));
    ClickDay(view, 1, 4);
    EXPECT_EQ(MonthDays(view, 1, false), QStringLiteral("4,11,18,25"));
    ClickDay(view, 1, 8);
    // A month the service keeps closed does not react, and shows grey.
    ClickDay(view, 2, 5);
    EXPECT_EQ(MonthDays(view, 2, true), QString());
    EXPECT_EQ(DayFill(view, 2, 5), QColor(0xF5, 0xF5, 0xF5));
    int col = 0;
    int row = 0;
    view->FindDayCell(2, 5, col, row);
    EXPECT_FALSE(view->IsDayCell(col, row));

    // Unticking keeps the holiday.
    QTest::mouseClick(view->CheckBoxWeekdays[2], Qt::LeftButton, {}, QPoint(8, view->CheckBoxWeekdays[2]->height() / 2));
    EXPECT_EQ(MonthDays(view, 1, false), QStringLiteral("1,4,8,11,15,18,22,25,29"));
    QTest::mouseClick(view->CheckBoxWeekdays[2], Qt::LeftButton, {}, QPoint(8, view->CheckBoxWeekdays[2]->height() / 2));
    EXPECT_EQ(MonthDays(view, 1, false), QStringLiteral("4,11,18,25"));
    EXPECT_EQ(MonthDays(view, 1, true), QStringLiteral("8"));

    QTest::mouseClick(view->ButtonUpdate, Qt::LeftButton);
    Settle();
    const auto puts = FService.Requests("PUT", "/production_calendars/**");
    ASSERT_EQ(puts.size(), 1u);
    const std::string &body = puts[0].Body;
    EXPECT_NE(body.find(R"("1":{"weekend":[4,11,18,25],"holidays":[8]})"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("2":{"weekend":[1,8,15,22],"holidays":[]})"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("settings":{"week_start_day":1,"weekend":[6]})"), std::string::npos) << body;
    EXPECT_EQ(FHost.Popups, QStringList({QStringLiteral("Рабочий календарь обновлен успешно.")}));
    EXPECT_EQ(MonthDays(view, 1, true), QStringLiteral("8")) << "the edits stay on screen";
}

TEST_F(ProductionCalendarScreenTest, StoredCalendarShowsItsColoursAndRefusedSaveKeepsEdits)
{
    FCalendars.Seed(7, 2025, R"({"id":3,"client_system_id":7,"year":2025,"settings":{"weekend":[7]},)"
                             R"("calendar":{"3":{"weekend":[2,9],"holidays":[8]}}})");
    auto *view = OpenSettled(6);
    EXPECT_TRUE(view->CheckBoxWeekdays[6]->isChecked());
    EXPECT_FALSE(view->CheckBoxWeekdays[5]->isChecked());
    EXPECT_EQ(DayFill(view, 3, 8), QColor(0xDE, 0x66, 0x66));
    int col = 0;
    int row = 0;
    view->FindDayCell(3, 9, col, row);
    EXPECT_EQ(view->CellTextColor(col, row), QColor(0xD5, 0x21, 0x22));

    ClickDay(view, 3, 10);
    FService.AddFault("PUT", "/production_calendars/*", FakeFault::Refuse(403), 1);
    QTest::mouseClick(view->ButtonUpdate, Qt::LeftButton);
    Settle();
    ASSERT_EQ(FHost.Popups.size(), 1);
    EXPECT_TRUE(FHost.Popups[0].startsWith(QStringLiteral("Не удается обновить рабочий календарь"))) << FHost.Popups[0].toStdString();
    EXPECT_EQ(MonthDays(view, 3, true), QStringLiteral("8,10"));
    EXPECT_EQ(FService.Requests("PUT", "/production_calendars/3").size(), 1u);
}

TEST_F(ProductionCalendarScreenTest, FailedFetchOfAnotherYearKeepsTheShownYear)
{
    auto *view = OpenSettled(6);
    ClickDay(view, 1, 2);
    FService.AddFault("GET", "/production_calendars", FakeFault::Refuse(500), 1);
    view->YearChosen(2024);
    Settle();
    ASSERT_EQ(FHost.Popups.size(), 1);
    EXPECT_TRUE(FHost.Popups[0].startsWith(QStringLiteral("Не удается загрузить рабочий календарь")));
    EXPECT_EQ(view->EditYear->text(), QStringLiteral("2025")) << "the field names the calendar a save would send";
    EXPECT_EQ(view->SelectedYear(), 2025);
    EXPECT_EQ(MonthDays(view, 1, true), QStringLiteral("2"));

    view->YearChosen(2024);
    Settle();
    EXPECT_EQ(FService.Requests("GET", "/production_calendars").back().QueryString, "client_system_id=7&year=2024");
    EXPECT_EQ(view->Calendar().Year(), 2024);
    EXPECT_EQ(view->EditYear->text(), QStringLiteral("2024"));
    // 2024 is a leap year.
    int col = 0;
    int row = 0;
    EXPECT_TRUE(view->FindDayCell(2, 29, col, row));
    EXPECT_EQ(view->CellDay(col, row), 29);
}

TEST_F(ProductionCalendarScreenTest, ServiceAdministratorPicksTheTenant)
{
    AddFakeClientSystems(FService);
    FService.AddRecord("/client_systems", R"({"id":7,"name":"Седьмой","visible":true,"template":false})");
    FService.AddRecord("/client_systems", R"({"id":8,"name":"Восьмой","visible":true,"template":false})");
    FBroker.Auth().User().SetIsAdmin(true);
    auto *view = OpenSettled(6);
    ASSERT_TRUE(view->LayoutClientSystem->isVisible());
    EXPECT_EQ(view->EditClientSystem->text(), QStringLiteral("Седьмой"));
    view->ClientSystemChosen(8, QStringLiteral("Восьмой"));
    Settle();
    EXPECT_EQ(FService.Requests("GET", "/production_calendars").back().QueryString, "client_system_id=8&year=2025");
    EXPECT_EQ(FBroker.Auth().User().ClientSystemId(), 8);

    // Without the tenant list no calendar is fetched.
    FService.ClearJournal();
    FService.AddFault("GET", "/client_systems", FakeFault::Refuse(500), 1);
    Open<TViewProductionCalendar>();
    Settle();
    EXPECT_TRUE(FService.Requests("GET", "/production_calendars").empty());
    EXPECT_EQ(FHost.Popups, QStringList({QStringLiteral("Отсутствует соединение с Интернет.")}));
}

} // namespace
