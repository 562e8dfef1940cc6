// The user picker on the service stand-in: what its list asks for (the
// caller's tenant or leader list, the typed name, always by name), the rows
// it shows and the choice its form hands back.
#include "fake_service/FakeService.Users.h"
#include "forms/users/Form.Users.Find.h"
#include "support/ModalRun.h"
#include "support/PickerRows.h"
#include "support/ScreenFixture.h"
#include "views/users/View.Users.Find.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class UsersPickerTest : public ScreenFixture
{
protected:
    UsersPickerTest()
    {
        FBroker.SetLocale(QStringLiteral("ru"));
        AddUserEndpoints(FService);
        const char *const people[][3] = {{"Смирнова", "Ольга", "Ивановна"},
                                         {"Петров", "Иван", ""},
                                         {"Смирнов", "Олег", "Петрович"},
                                         {"Кузнецова", "Анна", ""}};
        std::int64_t id = 15;
        for (const auto &person : people)
            FService.AddRecord("/users", QStringLiteral(R"({"id":%1,"client_system_id":12,"surname":"%2",)"
                                                        R"("name":"%3","patronymic":"%4"})")
                                             .arg(id++)
                                             .arg(QString::fromUtf8(person[0]), QString::fromUtf8(person[1]),
                                                  QString::fromUtf8(person[2]))
                                             .toStdString());
        FService.AddRecord("/users", R"({"id":40,"client_system_id":13,"surname":"Чужой","name":"Тенант"})");
    }

    void Type(QLineEdit *AEdit, const QString &AText)
    {
        for (const QChar key : AText) {
            QTest::sendKeyEvent(QTest::Press, AEdit, Qt::Key_unknown, QString(key), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, AEdit, Qt::Key_unknown, QString(key), Qt::NoModifier);
        }
    }
};

TEST_F(UsersPickerTest, ListsTheTenantsUsersAndSearchesByTrimmedName)
{
    TUsersFindOptions options;
    options.FFilter.SetClientSystemId(12);
    options.FFilter.SetIsSortByTitle(false);
    options.FFilter.SetIsSortAsc(false);
    auto *picker = OpenPicker<TViewUsersFind>([&](TViewUsersFind *AView) { AView->SetOptions(&options); });
    Settle();
    auto sent = FService.Requests("GET", "/users");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].QueryString,
              "locale=ru&filter_client_system=12&page=1&count=50&order_by=fio&sort_direction=ASC");
    EXPECT_EQ(PickerRows(picker), (QStringList{QStringLiteral("Смирнова Ольга Ивановна"), QStringLiteral("Петров Иван"),
                                               QStringLiteral("Смирнов Олег Петрович"),
                                               QStringLiteral("Кузнецова Анна")}));

    Type(picker->EditFilter, QStringLiteral("  Смирнов "));
    Step(1.1);
    Settle();
    sent = FService.Requests("GET", "/users");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].Param("filter_fio"), "Смирнов");
    EXPECT_EQ(sent[1].Param("page"), "1");
    EXPECT_EQ(sent[1].Param("order_by"), "fio");
    EXPECT_EQ(sent[1].Param("filter_client_system"), "12");
    ASSERT_EQ(picker->GetItemsCount(), 2);

    // A user off the page is refused, a second tick of the same one adds no copy.
    EXPECT_EQ(picker->AddItemToSelected(std::int64_t(16)), -5);
    EXPECT_EQ(picker->AddItemToSelected(picker->GetItemId(1)), 0);
    EXPECT_EQ(picker->AddItemToSelected(picker->GetItemId(1)), -3);
    EXPECT_EQ(picker->SelectedList().Count(), 1);
    EXPECT_EQ(picker->DeleteItemFromSelected(std::int64_t(16)), -5);
}

TEST_F(UsersPickerTest, LeaderModeAsksForTheUsersPossibleLeaders)
{
    TUsersFindOptions options;
    options.FFilter.SetClientSystemId(12);
    options.FFilter.SetMode(TFilterModeUsers::Leader);
    options.FFilter.SetUserId(15);
    auto *picker = OpenPicker<TViewUsersFind>([&](TViewUsersFind *AView) { AView->SetOptions(&options); });
    Settle();
    ASSERT_EQ(FService.Requests("GET", "/users/15/select_leader_list").size(), 1u);
    EXPECT_EQ(FService.Requests("GET", "/users").size(), 0u);
    EXPECT_EQ(picker->GetItemsCount(), 3) << "every other user of the tenant";
    EXPECT_FALSE(PickerRows(picker).contains(QStringLiteral("Смирнова Ольга Ивановна")));
}

TEST_F(UsersPickerTest, TheShortFormHandsTheChosenUserBack)
{
    TFilterUsers filter;
    filter.SetClientSystemId(12);
    // A new user (no id) preselects nothing.
    TUser unsaved;
    unsaved.SetLastName(QStringLiteral("Новый"));
    TFormUsersFind form(nullptr, &FBroker);
    std::int64_t chosen = -1;
    int selectedAtOpen = -1;
    const bool isOk = RunModal<TFormUsersFind>(
        form, [&] { return form.StartModal(QStringLiteral("Выберите руководителя:"), &filter, &unsaved); },
        [&](TFormUsersFind &AOpen) {
            ASSERT_TRUE(ServeUntil([&AOpen] { return AOpen.View()->GetItemsCount() > 3; }));
            EXPECT_EQ(AOpen.windowTitle(), QStringLiteral("Выбор"));
            EXPECT_EQ(AOpen.View()->GetSearchTitle(), QStringLiteral("Выберите руководителя:"));
            selectedAtOpen = AOpen.View()->GetSelectedCount();
            AOpen.View()->GridItems->ClickCellControl(0, 3);
            chosen = AOpen.View()->GetItemId(2);
            QTest::mouseClick(AOpen.View()->ButtonOk, Qt::LeftButton);
        });
    EXPECT_EQ(selectedAtOpen, 0);
    EXPECT_TRUE(isOk);
    ASSERT_NE(form.SelectedItem(), nullptr);
    EXPECT_EQ(form.SelectedItem()->Id(), chosen);
    EXPECT_EQ(form.SelectedItem()->Title(), QStringLiteral("Смирнов Олег Петрович"));
}

} // namespace
