// The roles register and the role card on the stand-in's roles: the page of
// the tenant, the default flag held by one role of the page, adding a role
// with every section, deleting, opening the card with the loaded role; in the
// card, rows of the sections that are not special, a level click and a
// column's "Выбрать всё" under a group filter each sending the whole role,
// and copying the rights into a role chosen in the picker.
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.RoleScreens.h"
#include "fake_service/FakeService.Roles.h"
#include "forms/Form.Base.Select.h"
#include "forms/roles/Form.Roles.Find.h"
#include "models/users/Model.RoleRight.h"
#include "platform/Platform.Grid.h"
#include "support/ScreenFixture.h"
#include "support/TypeText.h"
#include "views/roles/View.Role.h"
#include "views/roles/View.Roles.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Levels as the stand-in stores them, "name" first.
std::string RoleAccess(const char *AName, bool AData, bool AView, bool AFull = false, bool AExtended = false,
                       bool AAdmin = false)
{
    const auto flag = [](bool AValue) { return AValue ? "true" : "false"; };
    return std::string(R"({"name":")") + AName + R"(","standart":)" + flag(AData) + R"(,"visible":)" + flag(AView)
           + R"(,"full_view":)" + flag(AFull) + R"(,"extended":)" + flag(AExtended) + R"(,"admin":)" + flag(AAdmin)
           + "}";
}

class RolesScreensTest : public ScreenFixture
{
protected:
    RolesScreensTest()
    {
        // A small registry: two groups of editable sections and a special one.
        TRoleRightsManager::Free();
        const auto section = [](const char *AKey, TRoleGroup AGroup, bool AFull, bool AExtended, bool AAdmin) {
            TRoleRight *right = TRoleRightsManager::Register(QString::fromLatin1(AKey), AGroup);
            right->SetIsDataAccessVisible(true);
            right->SetIsViewVisible(true);
            right->SetIsFullViewVisible(AFull);
            right->SetIsExtendedVisible(AExtended);
            right->SetIsAdminVisible(AAdmin);
        };
        section("roles", TRoleGroup::Administration, false, false, false);
        section("projects", TRoleGroup::Projects, true, true, true);
        section("estimates", TRoleGroup::Projects, true, false, true);
        section("client_people", TRoleGroup::Clients, true, false, true);
        TRoleRightsManager::Register(QStringLiteral("client_systems"), TRoleGroup::Administration)->SetIsSpecial(true);

        // A "roles" right lists the tenants first (the choice stays hidden but for administrators).
        AddFakeClientSystems(FService);
        SeedFakeClientSystems(FService);
        AddFakeRoles(FService);
        AddFakeRolesOrder(FService);
        FService.AddCollection("/users", "user");
        FService.AddRecord("/users", R"({"id":3,"surname":"Орлова","name":"Анна","patronymic":"Петровна"})");
        FService.AddRecord("/roles", R"({"id":15,"client_system_id":1,"number":1,"name":"Администратор",)"
                                     R"("is_default":true,"visible":true,"creator_id":3,"screen":{"accesses":[)"
                                         + RoleAccess("roles", true, true) + "]}}");
        FService.AddRecord("/roles", R"({"id":16,"client_system_id":1,"number":2,"name":"Бухгалтер",)"
                                     R"("is_default":false,"visible":true,"creator_id":3,"screen":{"accesses":[)"
                                         + RoleAccess("projects", true, true, true, false, false) + ","
                                         + RoleAccess("estimates", false, true) + "]}}");
        FService.AddRecord("/roles", R"({"id":17,"client_system_id":1,"number":3,"name":"Гость",)"
                                     R"("is_default":false,"visible":false,"screen":{"accesses":[]}})");
        FService.AddRecord("/roles", R"({"id":18,"client_system_id":2,"number":1,"name":"Чужая","visible":true})");
        TUser &user = FBroker.Auth().User();
        user.SetRoleId(15);
        user.SetBaseClientSystemId(1);
        user.SetClientSystemId(1);
    }
    ~RolesScreensTest() override { TRoleRightsManager::Free(); }

    static QStringList Titles(const TViewRoles *AView)
    {
        QStringList titles;
        for (int row = 0; row < AView->RowCount(); ++row)
            titles << AView->RowTitleEdit(row)->text();
        return titles;
    }
    // The body of the last request of that method and path, parsed.
    TJsonValue LastBody(const std::string &AMethod, const std::string &APattern) const
    {
        const auto requests = FService.Requests(AMethod, APattern);
        if (requests.empty())
            return TJsonValue();
        return TJsonValue::Parse(QByteArray::fromStdString(requests.back().Body));
    }
    // The levels a body sends for a section, as "DVFEA" flags ("10100"); empty when absent.
    static QString SentLevels(const TJsonValue &ABody, const QString &AKey)
    {
        const TJsonValue *accesses = ABody.Find(u"role") ? ABody.Find(u"role")->Find(u"screen") : nullptr;
        accesses = accesses ? accesses->Find(u"accesses") : nullptr;
        for (int i = 0; accesses && i < accesses->Count(); ++i) {
            const TJsonValue &item = accesses->At(i);
            if (item.Find(u"name") && item.Find(u"name")->Text() == AKey) {
                QString flags;
                for (const char16_t *level : {u"standart", u"visible", u"full_view", u"extended", u"admin"})
                    flags += item.Find(level) && item.Find(level)->BooleanValue() ? u'1' : u'0';
                return flags;
            }
        }
        return {};
    }
    TViewRole *OpenCard(std::int64_t ARoleId)
    {
        auto *roles = Open<TViewRoles>();
        Settle();
        const int row = int(Titles(roles).indexOf(ARoleId == 16 ? QStringLiteral("Бухгалтер") : QStringLiteral("Администратор")));
        QTest::mouseClick(roles->RowButton(row, roles->ColumnIndex(QStringLiteral("Detail"))), Qt::LeftButton);
        EXPECT_EQ(Settle(), TViewRole::StaticViewClass());
        TRole selected;
        selected.Assign(roles->SelectedRole());
        return Open<TViewRole>(TViewRoles::StaticViewClass(), [&selected](TViewRole *AView) { AView->SetRole(&selected); });
    }
    static int RowOf(const TViewRole *AView, const QString &AKey)
    {
        for (int i = 0; i < AView->Rights().Count(); ++i)
            if (AView->Rights().GetItem(i).Id() == AKey)
                return TGrid::FixedRows + i;
        return -1;
    }
};

} // namespace

// ---- the list ----

TEST_F(RolesScreensTest, ListsTheTenantsRolesByNameWithTheirCreators)
{
    auto *view = Open<TViewRoles>();
    Settle();
    EXPECT_EQ(view->LabelHeaderTitle->text(), QStringLiteral("ТИПЫ РОЛЕЙ"));
    ASSERT_EQ(Titles(view), (QStringList{QStringLiteral("Администратор"), QStringLiteral("Бухгалтер"),
                                         QStringLiteral("Гость")}));
    const auto lists = FService.Requests("GET", "/roles");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Param("filter_client_system_id"), "1");
    EXPECT_EQ(lists[0].Param("order_by"), "name");
    EXPECT_FALSE(lists[0].HasParam("filter_visible")) << "hidden roles are listed too";
    const int author = view->ColumnIndex(QStringLiteral("Author"));
    const int number = view->ColumnIndex(QStringLiteral("Number"));
    EXPECT_EQ(view->RowEdit(0, author)->text(), QStringLiteral("Орлова Анна Петровна"));
    EXPECT_EQ(view->RowEdit(1, number)->text(), QStringLiteral("2"));
    EXPECT_TRUE(view->RowEdit(1, number)->isReadOnly());
    EXPECT_TRUE(view->RowEdit(1, author)->isReadOnly());
    EXPECT_FALSE(view->RowTitleEdit(1)->isReadOnly());
    EXPECT_TRUE(view->ButtonAdd->isVisible());

    QTest::mouseClick(view->HeaderSortButton(number), Qt::LeftButton);
    Settle();
    EXPECT_EQ(FService.Requests("GET", "/roles").back().Param("order_by"), "number");
}

TEST_F(RolesScreensTest, TickingTheDefaultUnticksTheOthersAndSendsOneUpdateWithoutRights)
{
    auto *view = Open<TViewRoles>();
    Settle();
    const int isDefault = view->ColumnIndex(QStringLiteral("IsDefault"));
    QTest::mouseClick(view->RowBox(2, isDefault), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(view->RowBox(0, isDefault)->isChecked()) << "one default per page, at once";
    EXPECT_TRUE(view->RowBox(2, isDefault)->isChecked());
    Settle();
    const auto updates = FService.Requests("PUT", "/roles/*");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].Path, "/roles/17");
    const TJsonValue body = LastBody("PUT", "/roles/*");
    ASSERT_NE(body.Find(u"role"), nullptr);
    EXPECT_TRUE(body.Find(u"role")->Find(u"is_default")->BooleanValue());
    EXPECT_EQ(body.Find(u"role")->Find(u"screen"), nullptr) << "the service keeps the role's rights";
    EXPECT_TRUE(FHost.Popups.isEmpty()) << FHost.Popups.join(u'|').toStdString();
}

TEST_F(RolesScreensTest, AddingPostsARoleWithEverySectionAndOpensItsName)
{
    auto *view = Open<TViewRoles>();
    Settle();
    FHost.activateWindow();
    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    Settle();
    const TJsonValue body = LastBody("POST", "/roles");
    ASSERT_NE(body.Find(u"role"), nullptr);
    EXPECT_EQ(body.Find(u"role")->Find(u"client_system_id")->Text(), QStringLiteral("1"));
    EXPECT_FALSE(body.Find(u"role")->Find(u"visible")->BooleanValue());
    for (const char *key : {"roles", "projects", "estimates", "client_people", "client_systems"})
        EXPECT_FALSE(SentLevels(body, QString::fromLatin1(key)).isEmpty()) << key;
    EXPECT_EQ(SentLevels(body, QStringLiteral("projects")), QStringLiteral("00000"));
    ASSERT_EQ(view->RowCount(), 4);
    EXPECT_TRUE(view->RowTitleEdit(3)->hasFocus()) << "the new row's name is typed at once";

    TypeText(view->RowTitleEdit(3), QStringLiteral("Склад"));
    Settle();
    const TJsonValue named = LastBody("PUT", "/roles/*");
    EXPECT_EQ(named.Find(u"role")->Find(u"name")->Text(), QStringLiteral("Склад"));
    EXPECT_EQ(named.Find(u"role")->Find(u"screen"), nullptr);
}

TEST_F(RolesScreensTest, DeletingAsksAndReports)
{
    auto *view = Open<TViewRoles>();
    Settle();
    QTest::mouseClick(view->RowDeleteButton(2), Qt::LeftButton);
    Settle();
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_EQ(FDialogs[0].Content, QStringLiteral("Вы действительно желаете удалить роль?"));
    EXPECT_EQ(Sent("DELETE", "/roles/*"), QStringList{QStringLiteral("DELETE /roles/17")});
    EXPECT_TRUE(Sent("GET", "/roles/entity_link_check").isEmpty());
    EXPECT_EQ(Titles(view), (QStringList{QStringLiteral("Администратор"), QStringLiteral("Бухгалтер")}));
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Роль успешно удалена.")});
}

TEST_F(RolesScreensTest, WithoutTheRightTheListIsReadOnly)
{
    FService.AddRecord("/roles", R"({"id":19,"client_system_id":1,"name":"Наблюдатель","screen":{"accesses":[)"
                                     + RoleAccess("roles", false, true) + "]}}");
    FBroker.Auth().User().SetRoleId(19);
    auto *view = Open<TViewRoles>();
    Settle();
    EXPECT_FALSE(view->ButtonAdd->isVisible());
    EXPECT_FALSE(view->RowDeleteButton(0)->isVisible());
    EXPECT_FALSE(view->RowBox(0, view->ColumnIndex(QStringLiteral("Visible")))->isEnabled());
    EXPECT_TRUE(view->RowTitleEdit(0)->isReadOnly());
    QTest::mouseClick(view->RowButton(0, view->ColumnIndex(QStringLiteral("Detail"))), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(Sent("GET", "/roles/15").isEmpty()) << "the card opens only for an editor";
}

// ---- the card ----

TEST_F(RolesScreensTest, CardShowsTheLoadedRoleWithoutSpecialSections)
{
    TViewRole *card = OpenCard(16);
    Settle();
    EXPECT_EQ(card->Role().Id(), 16);
    EXPECT_EQ(card->BookmarkTitle(), QStringLiteral("НАСТРОЙКА РОЛИ \nБухгалтер"));
    EXPECT_EQ(card->LabelHeaderTitle->text(), QStringLiteral("Настройка роли \"Бухгалтер\""));
    EXPECT_EQ(card->Rights().Count(), 4);
    EXPECT_EQ(RowOf(card, QStringLiteral("client_systems")), -1) << "special sections have no row";
    const int roles = RowOf(card, QStringLiteral("roles"));
    EXPECT_EQ(card->GridData->CellKind(TViewRole::ColumnDataAccess + 1, roles), TGridCellKind::CheckBox);
    EXPECT_EQ(card->GridData->CellKind(TViewRole::ColumnDataAccess + 2, roles), TGridCellKind::Text)
        << "a level the registry does not offer shows no box";
    const int projects = RowOf(card, QStringLiteral("projects"));
    EXPECT_TRUE(card->GridData->IsCellChecked(TViewRole::ColumnDataAccess + 2, projects));
    EXPECT_TRUE(card->ButtonClone->isVisible());
}

TEST_F(RolesScreensTest, CardLevelClickChangesOnlyThatLevelAndSendsTheWholeRole)
{
    TViewRole *card = OpenCard(16);
    Settle();
    const int projects = RowOf(card, QStringLiteral("projects"));
    card->GridData->ClickCellControl(TViewRole::ColumnAdmin, projects);
    Settle();
    ASSERT_EQ(Sent("PUT", "/roles/*"), QStringList{QStringLiteral("PUT /roles/16")});
    const TJsonValue body = LastBody("PUT", "/roles/*");
    EXPECT_EQ(SentLevels(body, QStringLiteral("projects")), QStringLiteral("11101"));
    EXPECT_EQ(SentLevels(body, QStringLiteral("estimates")), QStringLiteral("01010"))
        << "the other sections go as they were (an unoffered level takes the view level)";
    EXPECT_FALSE(SentLevels(body, QStringLiteral("client_systems")).isEmpty()) << "special ones go too";
    EXPECT_EQ(body.Find(u"role")->Find(u"name")->Text(), QStringLiteral("Бухгалтер"));
    for (int column = TViewRole::ColumnDataAccess; column < TViewRole::ColumnAdmin; ++column)
        EXPECT_EQ(card->GridData->IsCellChecked(column, projects), column != TViewRole::ColumnDataAccess + 3);
}

TEST_F(RolesScreensTest, CardSelectAllUnderAGroupFilterTicksOnlyThatGroup)
{
    TViewRole *card = OpenCard(16);
    Settle();
    card->SetGroupTag(QStringLiteral("#project"));
    EXPECT_EQ(card->EditGroupFilter->text(), QStringLiteral("Фильтр"));
    Step(1.1);
    ASSERT_EQ(card->Rights().Count(), 2);
    EXPECT_TRUE(Sent("PUT", "/roles/*").isEmpty()) << "filters send nothing";
    QTest::mouseClick(card->ButtonsSelectAll[0], Qt::LeftButton);
    Settle();
    ASSERT_EQ(Sent("PUT", "/roles/*").size(), 1);
    const TJsonValue body = LastBody("PUT", "/roles/*");
    EXPECT_TRUE(SentLevels(body, QStringLiteral("estimates")).startsWith(u'1'));
    EXPECT_TRUE(SentLevels(body, QStringLiteral("projects")).startsWith(u'1'));
    EXPECT_TRUE(SentLevels(body, QStringLiteral("client_people")).startsWith(u'0')) << "hidden rows keep their levels";
    EXPECT_TRUE(SentLevels(body, QStringLiteral("roles")).startsWith(u'0'));

    // The title filter ignores the case, a second after the last key.
    card->SetGroupTag(QString());
    TypeText(card->EditTitleFilter, card->Rights().GetItem(0).Title().left(3).toLower());
    Step(0.5);
    EXPECT_EQ(card->Rights().Count(), 2);
    Step(0.6);
    EXPECT_GE(card->Rights().Count(), 1);
}

TEST_F(RolesScreensTest, CardClonesTheRightsIntoThePickedRoleAfterAskingWithTheTitleAsText)
{
    FService.AddRecord("/roles", R"({"id":20,"client_system_id":1,"number":4,"name":"<b>Склад</b>","visible":true})");
    TViewRole *card = OpenCard(16);
    Settle();
    // The real message box: the title of the service's role is shown as text.
    TViewBase::SetMessageDialogRunner(nullptr);
    bool isPicked = false;
    QString asked;
    Qt::TextFormat format = Qt::RichText;
    int turns = 0;
    std::function<void()> act = [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (++turns > 200) { // a dialog that never gets its data fails the test, not the suite
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            return;
        }
        if (auto *picker = dynamic_cast<TFormRolesFind *>(modal); picker && !isPicked) {
            RunQueued();
            if (!picker->View()->IsInList(20)) {
                QTimer::singleShot(20, act);
                return;
            }
            isPicked = true;
            for (int i = 0; i < picker->View()->GetItemsCount(); ++i)
                if (picker->View()->GetItemId(i) == 20)
                    picker->View()->GridItems->ClickCellControl(0, TGrid::FixedRows + i);
            QTest::mouseClick(picker->View()->ButtonOk, Qt::LeftButton);
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            asked = box->text();
            format = box->textFormat();
            box->button(QMessageBox::Yes)->click();
            return;
        }
        QTimer::singleShot(20, act);
    };
    QTimer::singleShot(0, act);
    QTest::mouseClick(card->ButtonClone, Qt::LeftButton);
    TViewBase::SetMessageDialogRunner([this](const TMessageDialogRequest &ARequest) {
        FDialogs.push_back(ARequest);
        return FAnswer;
    });
    ASSERT_TRUE(isPicked);
    EXPECT_EQ(asked, QStringLiteral("Вы действительно желаете дублировать текущие настройки в роль \"<b>Склад</b>\"?"));
    EXPECT_EQ(format, Qt::PlainText);
    Settle();
    ASSERT_EQ(Sent("PUT", "/roles/*"), QStringList{QStringLiteral("PUT /roles/20")});
    const TJsonValue body = LastBody("PUT", "/roles/*");
    EXPECT_EQ(body.Find(u"role")->Find(u"name")->Text(), QStringLiteral("<b>Склад</b>"));
    EXPECT_EQ(SentLevels(body, QStringLiteral("projects")), QStringLiteral("11100"));
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Настройки текущей роли успешно дублированы.")});
}

// Runs the group choice of the card; AUser acts in it, then the dialog's watch is stepped.
static void RunRoleGroupChoice(TViewRole *ACard, const std::function<void(TFormBaseSelect &)> &AUser)
{
    QTimer::singleShot(0, ACard, [&AUser] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *form = qobject_cast<TFormBaseSelect *>(widget); form && form->isVisible()) {
                AUser(*form);
                form->TimerTasksTimer();
                return;
            }
        ADD_FAILURE() << "no group choice open";
    });
    QTest::mouseClick(ACard->ButtonGroupFilter, Qt::LeftButton);
}

TEST_F(RolesScreensTest, CardGroupChoiceNarrowsTheRowsASecondLater)
{
    TViewRole *card = OpenCard(16);
    Settle();
    // Only the projects group stays ticked.
    RunRoleGroupChoice(card, [](TFormBaseSelect &AForm) {
        const TSelectItems &items = AForm.View()->OrderedItems();
        ASSERT_EQ(items.size(), 3) << "one entry per group of the registry";
        for (int i = 0; i < items.size(); ++i) {
            EXPECT_TRUE(items[i].IsSelected) << "every group is shown at first";
            if (items[i].Id != TRoleGroupHelper::ToInteger(TRoleGroup::Projects))
                QTest::mouseClick(AForm.View()->MarkAt(i), Qt::LeftButton);
        }
        QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
    });
    EXPECT_EQ(card->GroupTag(), QStringLiteral("#project"));
    EXPECT_EQ(card->EditGroupFilter->text(), QStringLiteral("Фильтр"));
    Step(0.5);
    EXPECT_EQ(card->Rights().Count(), 4);
    Step(0.6);
    EXPECT_EQ(card->Rights().Count(), 2);

    // No group at all empties the grid; every group again shows them all.
    RunRoleGroupChoice(card, [](TFormBaseSelect &AForm) {
        const TSelectItems &items = AForm.View()->OrderedItems();
        for (int i = 0; i < items.size(); ++i)
            if (items[i].IsSelected)
                QTest::mouseClick(AForm.View()->MarkAt(i), Qt::LeftButton);
        QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
    });
    EXPECT_EQ(card->GroupTag(), QStringLiteral("none"));
    Step(1.1);
    EXPECT_EQ(card->GridData->RowCount(), TGrid::FixedRows);
    RunRoleGroupChoice(card, [](TFormBaseSelect &AForm) {
        for (int i = 0; i < AForm.View()->OrderedItems().size(); ++i)
            QTest::mouseClick(AForm.View()->MarkAt(i), Qt::LeftButton);
        QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
    });
    EXPECT_EQ(card->GroupTag(), QString());
    EXPECT_EQ(card->EditGroupFilter->text(), QStringLiteral("Все"));
    Step(1.1);
    EXPECT_EQ(card->Rights().Count(), 4);
}
