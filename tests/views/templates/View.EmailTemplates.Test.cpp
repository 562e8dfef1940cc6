// The e-mail templates register and the template picker on the stand-in,
// driven like a user: the tenant box of a super administrator, adding,
// renaming, visibility and deleting in place, what each right allows, the
// refusal texts, the stored page size; the picker's search and choice.
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.EmailTemplates.h"
#include "fake_service/FakeService.Roles.h"
#include "core/Core.LocaleManager.h"
#include "forms/Form.Base.Select.h"
#include "forms/clientsystems/Form.ClientSystems.Find.h"
#include "forms/templates/Form.EmailTemplates.Find.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "support/ModalRun.h"
#include "support/PickerRows.h"
#include "support/ScreenFixture.h"
#include "support/TypeText.h"
#include "views/templates/View.EmailTemplates.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

constexpr std::int64_t EmailAdminRole = 15;
constexpr std::int64_t EmailViewerRole = 16;
constexpr std::int64_t EmailEditorRole = 17;

class EmailTemplatesTest : public ScreenFixture
{
protected:
    EmailTemplatesTest()
    {
        TRoleRightsManager::Free();
        // The levels the role editor offers for the section; the others follow the view level.
        TRoleRight *right =
            TRoleRightsManager::Register(QStringLiteral("email_message_templates"), TRoleGroup::Directories);
        right->SetIsDataAccessVisible(true);
        right->SetIsViewVisible(true);
        right->SetIsFullViewVisible(false);
        right->SetIsExtendedVisible(false);
        right->SetIsAdminVisible(true);
        AddFakeRoles(FService);
        const auto role = [this](std::int64_t AId, const char *ALevels) {
            FService.AddRecord("/roles", R"({"id":)" + std::to_string(AId)
                                             + R"(,"client_system_id":1,"name":"Роль","screen":{"accesses":[)"
                                               R"({"name":"email_message_templates",)"
                                             + ALevels + "}]}}");
        };
        role(EmailAdminRole, R"("standart":true,"visible":true,"admin":true)");
        role(EmailViewerRole, R"("standart":false,"visible":true)");
        role(EmailEditorRole, R"("standart":true,"visible":true)");
        AddFakeClientSystems(FService);
        SeedFakeClientSystems(FService);
        AddFakeEmailTemplates(FService);
        SeedFakeEmailTemplates(FService, 1);
        SeedFakeEmailTemplates(FService, 2);
        TUser &user = FBroker.Auth().User();
        user.SetRoleId(EmailAdminRole);
        user.SetBaseClientSystemId(1);
        user.SetClientSystemId(1);
    }
    ~EmailTemplatesTest() override { TRoleRightsManager::Free(); }

    static QStringList Titles(const TViewEmailTemplates *AView)
    {
        QStringList titles;
        for (int row = 0; row < AView->RowCount(); ++row)
            titles << AView->RowTitleEdit(row)->text();
        return titles;
    }
    QList<QUrlQuery> ListQueries() const
    {
        QList<QUrlQuery> queries;
        for (const FakeJournalEntry &entry : FService.Requests("GET", "/email_message_templates"))
            queries << QUrlQuery(QString::fromStdString(entry.QueryString));
        return queries;
    }
    // The wrapped template of the last request of that method and path.
    TJsonValue LastSent(const std::string &AMethod, const std::string &APattern) const
    {
        const auto requests = FService.Requests(AMethod, APattern);
        if (requests.empty())
            return TJsonValue();
        const TJsonValue body = TJsonValue::Parse(QByteArray::fromStdString(requests.back().Body));
        return body[u"email_message_template"];
    }
    int RowOf(const TViewEmailTemplates *AView, const QString &ATitle) const { return int(Titles(AView).indexOf(ATitle)); }
};

const QStringList TenantOneTitles{QStringLiteral("Welcome letter"), QStringLiteral("Напоминание об оплате"),
                                  QStringLiteral("Приглашение на собеседование"), QStringLiteral("Проверка почты")};

TEST_F(EmailTemplatesTest, SuperAdministratorPicksTheTenantAndTheProgramFollows)
{
    FBroker.Auth().User().SetIsAdmin(true);
    auto *view = Open<TViewEmailTemplates>();
    Settle();
    EXPECT_EQ(view->LabelHeaderTitle->text(), QStringLiteral("ШАБЛОНЫ ПИСЕМ"));
    ASSERT_TRUE(view->LayoutClientSystem->isVisibleTo(view));
    EXPECT_EQ(view->LayoutClientSystem->findChild<QLabel *>(QStringLiteral("LabelClientSystemTitle"))->text(),
              QStringLiteral("Клиент ERP"));
    EXPECT_EQ(view->EditClientSystem->text(), QStringLiteral("Демо"));
    QList<QUrlQuery> queries = ListQueries();
    ASSERT_EQ(queries.size(), 1);
    EXPECT_EQ(queries[0].toString().toStdString(),
              "client_system_id=1&page=1&count=50&order_by=name&sort_direction=ASC");
    EXPECT_EQ(Titles(view), TenantOneTitles);
    const int hidden = RowOf(view, QStringLiteral("Проверка почты"));
    EXPECT_FALSE(view->RowBox(hidden, view->ColumnIndex(QStringLiteral("Visible")))->isChecked());
    EXPECT_TRUE(view->RowBox(0, view->ColumnIndex(QStringLiteral("Visible")))->isChecked());
    EXPECT_EQ(view->RowEdit(0, view->ColumnIndex(QStringLiteral("Type")))->text(), QStringLiteral("Тестовое письмо"));
    EXPECT_EQ(view->RowEdit(0, view->ColumnIndex(QStringLiteral("Locale")))->text(), QStringLiteral("Русский"));

    // The second tenant chosen in the picker: its templates, and the user works in it from now on.
    QTimer::singleShot(0, view, [this] {
        auto *form = dynamic_cast<TFormClientSystemsFind *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->View()->Title(), QStringLiteral("Выберите ERP:"));
        ASSERT_TRUE(ServeUntil([form] { return form->View()->GetItemsCount() > 1; }));
        int row = 0;
        while (row < form->View()->GetItemsCount() && form->View()->GetItemId(row) != 2)
            ++row;
        ASSERT_LT(row, form->View()->GetItemsCount());
        QTest::mouseClick(form->View()->GridRows().at(row).RectangleTitle, Qt::LeftButton);
        QTest::mouseClick(form->View()->ButtonOk, Qt::LeftButton);
    });
    view->ButtonClientSystem->click();
    Settle();
    EXPECT_EQ(view->EditClientSystem->text(), QStringLiteral("Демо, филиал"));
    EXPECT_EQ(FBroker.Auth().User().ClientSystemId(), 2);
    queries = ListQueries();
    ASSERT_EQ(queries.size(), 2);
    EXPECT_EQ(queries[1].queryItemValue(QStringLiteral("client_system_id")), QStringLiteral("2"));
    EXPECT_EQ(view->RowCount(), 4);
}

TEST_F(EmailTemplatesTest, WithoutTheAdministratorsFlagTheOwnTenantIsListed)
{
    auto *view = Open<TViewEmailTemplates>();
    Settle();
    EXPECT_FALSE(view->LayoutClientSystem->isVisibleTo(view));
    const QList<QUrlQuery> queries = ListQueries();
    ASSERT_EQ(queries.size(), 1);
    EXPECT_EQ(queries[0].queryItemValue(QStringLiteral("client_system_id")), QStringLiteral("1"));
    EXPECT_EQ(Titles(view), TenantOneTitles);
}

TEST_F(EmailTemplatesTest, AddRenameVisibilityAndDeleteInPlace)
{
    auto *view = Open<TViewEmailTemplates>();
    Settle();
    FHost.activateWindow();

    // A new template: hidden, without a name, in a new last row whose name takes the typing.
    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    Settle();
    const TJsonValue added = LastSent("POST", "/email_message_templates");
    ASSERT_TRUE(added.IsObject());
    EXPECT_EQ(added[u"client_system_id"].Text(), QStringLiteral("1"));
    EXPECT_TRUE(added[u"name"].IsNull());
    EXPECT_FALSE(added[u"visible"].BooleanValue());
    EXPECT_EQ(added[u"kind"].Text(), QStringLiteral("test_message"));
    ASSERT_EQ(view->RowCount(), 5);
    QLineEdit *name = view->RowTitleEdit(4);
    EXPECT_TRUE(name->hasFocus());
    EXPECT_FALSE(view->RowBox(4, view->ColumnIndex(QStringLiteral("Visible")))->isChecked());
    const std::int64_t newId = view->Items().GetItem(4).Id();
    ASSERT_GE(newId, 0);

    TypeText(name, QStringLiteral("Счёт"));
    Settle();
    EXPECT_EQ(FService.Requests("PUT", "/email_message_templates/*").back().Path,
              "/email_message_templates/" + std::to_string(newId));
    EXPECT_EQ(LastSent("PUT", "/email_message_templates/*")[u"name"].Text(), QStringLiteral("Счёт"));
    EXPECT_EQ(LastSent("PUT", "/email_message_templates/*")[u"lang"].Text(), QStringLiteral("ru"));

    QTest::mouseClick(view->RowBox(4, view->ColumnIndex(QStringLiteral("Visible"))), Qt::LeftButton, {}, QPoint(5, 5));
    Settle();
    EXPECT_TRUE(LastSent("PUT", "/email_message_templates/*")[u"visible"].BooleanValue());
    EXPECT_TRUE(FHost.Popups.isEmpty()) << FHost.Popups.join(u'|').toStdString();

    // The options button only marks its template; nothing is sent.
    const std::size_t sentBefore = FService.Journal().size();
    QTest::mouseClick(view->RowButton(1, view->ColumnIndex(QStringLiteral("Options"))), Qt::LeftButton);
    Settle();
    ASSERT_NE(view->SelectedEmailTemplate(), nullptr);
    EXPECT_EQ(view->SelectedEmailTemplate()->Title(), TenantOneTitles[1]);
    EXPECT_EQ(FService.Journal().size(), sentBefore);

    // No keeps the template; Yes deletes it without another look at the list.
    FAnswer = TModalResult(TMsgDlgBtn::No);
    QTest::mouseClick(view->RowDeleteButton(0), Qt::LeftButton);
    Settle();
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_EQ(FDialogs[0].Content, QStringLiteral("Вы действительно желаете удалить шаблон письма?"));
    EXPECT_TRUE(FService.Requests("DELETE", "/email_message_templates/*").empty());
    FAnswer = TModalResult(TMsgDlgBtn::Yes);
    const std::int64_t firstId = view->Items().GetItem(0).Id();
    QTest::mouseClick(view->RowDeleteButton(0), Qt::LeftButton);
    Settle();
    const auto deletes = FService.Requests("DELETE", "/email_message_templates/*");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].Path, "/email_message_templates/" + std::to_string(firstId));
    EXPECT_TRUE(FService.Requests("GET", "/email_message_templates/entity_link_check").empty());
    EXPECT_EQ(Titles(view), (QStringList{TenantOneTitles[1], TenantOneTitles[2], TenantOneTitles[3], QStringLiteral("Счёт")}));
    EXPECT_EQ(ListQueries().size(), 1);
}

TEST_F(EmailTemplatesTest, TheRightDecidesWhatCanChange)
{
    struct TCase
    {
        const char *Name;
        std::int64_t Role;
        bool IsEditable;
        bool IsVisibleEditable;
    } cases[] = {
        {"administration level", EmailAdminRole, true, true},
        {"view only", EmailViewerRole, false, false},
        // A box whose change is never saved is not offered.
        {"data access without administration", EmailEditorRole, true, false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        FBroker.Auth().User().SetRoleId(c.Role);
        auto *view = Open<TViewEmailTemplates>();
        Settle();
        ASSERT_EQ(view->RowCount(), 4);
        EXPECT_EQ(view->ButtonAdd->isVisibleTo(view), c.IsEditable);
        EXPECT_EQ(view->RowDeleteButton(0)->isVisibleTo(view), c.IsEditable);
        EXPECT_EQ(view->RowTitleEdit(0)->isReadOnly(), !c.IsEditable);
        EXPECT_EQ(view->RowSideButton(0, view->ColumnIndex(QStringLiteral("Locale")))->isEnabled(), c.IsEditable);
        EXPECT_TRUE(view->RowButton(0, view->ColumnIndex(QStringLiteral("Options")))->isEnabled());
        QCheckBox *box = view->RowBox(0, view->ColumnIndex(QStringLiteral("Visible")));
        EXPECT_EQ(box->isEnabled(), c.IsVisibleEditable);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
        Settle();
        EXPECT_EQ(FService.Requests("PUT", "/email_message_templates/*").empty(), !c.IsVisibleEditable);
        FService.ClearJournal();
    }
}

TEST_F(EmailTemplatesTest, RefusalsShowTheirTexts)
{
    auto *view = Open<TViewEmailTemplates>();
    Settle();
    FAnswer = TModalResult(TMsgDlgBtn::Yes);
    struct TCase
    {
        const char *Name;
        const char *Method;
        const char *Path;
        FakeFault Fault;
        std::function<void()> Act;
        QString Expected;
    } cases[] = {
        {"add", "POST", "/email_message_templates", FakeFault::Refuse(422),
         [&] { QTest::mouseClick(view->ButtonAdd, Qt::LeftButton); },
         QStringLiteral("Не удается добавить новый шаблон письма (номер ошибки 422).")},
        {"rename", "PUT", "/email_message_templates/*", FakeFault::Refuse(422),
         [&] { TypeText(view->RowTitleEdit(0), QStringLiteral("x")); },
         QStringLiteral("Не удается обновить шаблон письма (номер ошибки 422).")},
        {"delete", "DELETE", "/email_message_templates/*", FakeFault::Refuse(403),
         [&] { QTest::mouseClick(view->RowDeleteButton(0), Qt::LeftButton); },
         QStringLiteral("Не удается удалить шаблон письма (нет прав доступа).")},
        {"list", "GET", "/email_message_templates", FakeFault::Refuse(500),
         [&] { view->PopupMenuItemsPerPage->actions().at(0)->trigger(); },
         QStringLiteral("Не удается загрузить список шаблонов писем (номер ошибки 500).")},
        {"no answer", "GET", "/email_message_templates", FakeFault::Drop(),
         [&] { view->PopupMenuItemsPerPage->actions().at(1)->trigger(); },
         QStringLiteral("Отсутствует соединение с Интернет.")},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        FHost.Popups.clear();
        FService.AddFault(c.Method, c.Path, c.Fault);
        c.Act();
        Settle();
        FService.ClearFaults();
        EXPECT_EQ(FHost.Popups, QStringList{c.Expected});
        EXPECT_EQ(view->RowCount(), 4) << "the rows stay";
    }
}

TEST_F(EmailTemplatesTest, PageSizeAndWidthsAreKeptAsConfig)
{
    auto *view = Open<TViewEmailTemplates>();
    Settle();
    EXPECT_EQ(view->Config().toStdString(),
              R"({"Config":{"ItemsPerPage":"50","TitleWidth":"350","VisibleWidth":"90","TypeWidth":"150",)"
              R"("LocaleWidth":"150","OptionsWidth":"80","DeleteWidth":"80"}})");

    view->PopupMenuItemsPerPage->actions().at(0)->trigger();
    Settle();
    EXPECT_EQ(ListQueries().back().queryItemValue(QStringLiteral("count")), QStringLiteral("10"));
    EXPECT_EQ(ListQueries().back().queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
    EXPECT_EQ(view->ButtonItemsPerPage->text(), QStringLiteral("На стр. 10"));

    // Numbers in either form; an unreadable or missing value keeps the current one; below 1 gives 1.
    view->SetConfig(QStringLiteral(R"({"Config":{"ItemsPerPage":25,"TitleWidth":"400","TypeWidth":"x"}})"));
    EXPECT_EQ(view->ItemsPerPage(), 25);
    EXPECT_EQ(view->ColumnWidth(view->ColumnIndex(QStringLiteral("Title"))), 400);
    EXPECT_EQ(view->ColumnWidth(view->ColumnIndex(QStringLiteral("Type"))), 150);
    view->SetConfig(QStringLiteral(R"({"Config":{"ItemsPerPage":"0"}})"));
    EXPECT_EQ(view->ItemsPerPage(), 1);
}

TEST_F(EmailTemplatesTest, TheLanguageDialogOffersTheLanguagesAndChangesNothing)
{
    auto *view = Open<TViewEmailTemplates>();
    Settle();
    QStringList offered;
    QTimer::singleShot(0, view, [&offered] {
        auto *form = dynamic_cast<TFormBaseSelect *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        if (const TSelectItems *items = form->OrderedItems())
            for (const TSelectItem &item : *items)
                offered << item.Title;
        form->reject();
    });
    view->RowSideButton(0, view->ColumnIndex(QStringLiteral("Locale")))->click();
    Settle();
    EXPECT_EQ(offered.size(), int(TLocaleManager::GetSortedLocales().Count()));
    EXPECT_TRUE(FService.Requests("PUT", "/email_message_templates/*").empty());
    EXPECT_EQ(view->RowEdit(0, view->ColumnIndex(QStringLiteral("Locale")))->text(), QStringLiteral("Русский"));
}

// ---- the picker ----

TEST_F(EmailTemplatesTest, PickerSearchesTheCallersTenantByNameAndHandsBackTheChoice)
{
    TFormEmailTemplatesFind form(nullptr, &FBroker);
    TFilterEMailTemplates filter;
    filter.SetClientSystemId(2);
    filter.SetIsSortAsc(false); // the picker's own order wins
    const bool isOk = RunModal<TFormEmailTemplatesFind>(
        form, [&] { return form.StartModal(QStringLiteral("Выберите шаблон письма:"), &filter, nullptr); },
        [&](TFormEmailTemplatesFind &AOpen) {
            ASSERT_TRUE(ServeUntil([&AOpen] { return AOpen.View()->GetItemsCount() == 4; }));
            EXPECT_EQ(PickerRows(AOpen.View()), TenantOneTitles);
            TypeText(AOpen.View()->EditGridHeaderFilter, QStringLiteral(" Напом "));
            // The search goes a second after the last key on the view clock.
            ASSERT_TRUE(ServeUntil([&] {
                FNow += TickDays;
                return AOpen.View()->GetItemsCount() == 1;
            }));
            QTest::mouseClick(AOpen.View()->GridRows().at(0).RectangleTitle, Qt::LeftButton);
            QTest::mouseClick(AOpen.View()->ButtonOk, Qt::LeftButton);
        });
    ASSERT_TRUE(isOk);
    ASSERT_NE(form.SelectedItem(), nullptr);
    EXPECT_EQ(form.SelectedItem()->Title(), QStringLiteral("Напоминание об оплате"));
    EXPECT_EQ(form.SelectedItem()->ClientSystemId(), 2);
    const QList<QUrlQuery> queries = ListQueries();
    ASSERT_EQ(queries.size(), 2) << "opening asks once; the search once more";
    EXPECT_EQ(queries[0].toString().toStdString(), "client_system_id=2&page=1&count=50&order_by=name&sort_direction=ASC");
    EXPECT_EQ(queries[1].queryItemValue(QStringLiteral("filter_name"), QUrl::FullyDecoded), QStringLiteral("Напом"));
}

} // namespace
