// The translation editor on the stand-in, driven like a user: the groups and
// their filter, what an edited cell sends, export and import, and what the
// role's stored admin level allows.
#include "core/Core.LocaleManager.h"
#include "fake_service/FakeService.Calendar.h"
#include "fake_service/FakeService.Roles.h"
#include "models/auth/Model.Auth.h"
#include "models/common/Model.Translate.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "support/ScreenFixture.h"
#include "views/translates/View.Translates.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Role 5 reaches the section only through its special flag (it names no level of it); role 6 has the admin level stored.
class TranslatesScreenTest : public ScreenFixture
{
protected:
    TranslatesScreenTest() : FTables(AddFakeSystemLocales(FService))
    {
        TLocaleManager::RegisterLocale(QStringLiteral("1033"), QStringLiteral("en"), QStringLiteral("English"),
                                       QStringLiteral("English"), true);
        TLocaleManager::RegisterLocale(QStringLiteral("1049"), QStringLiteral("ru"), QStringLiteral("Русский"),
                                       QStringLiteral("Russian"), true);
        TTranslatesManager::Free();
        for (const char *group : {"zeta", "base_grid", "Common"})
            TTranslatesManager::Register(QString::fromLatin1(group));
        TTranslatesManager::Register(QStringLiteral("Common"), QStringLiteral("common_ok"), QStringLiteral("OK"));
        TTranslatesManager::Register(QStringLiteral("Common"), QStringLiteral("common_cancel"), QStringLiteral("Отмена"));
        TTranslatesManager::Register(QStringLiteral("zeta"), QStringLiteral("zeta_title"), QString());
        TRoleRightsManager::Free();
        RegisterRoleRights();
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":5,"client_system_id":7,"name":"Все","screen":{"accesses":[)"
                                     R"({"name":"projects","standart":true,"visible":true,"admin":true}]}})");
        FService.AddRecord("/roles", R"({"id":6,"client_system_id":7,"name":"Админ","screen":{"accesses":[)"
                                     R"({"name":"system_locales","standart":true,"visible":true,"admin":true}]}})");
        FService.AddRecord("/system_locales", R"({"id":40,"code":"common_ok","category":"Common","body":{"ru":"Да","en":"OK"}})");
        FService.AddRecord("/system_locales", R"({"id":41,"code":"foreign_key","category":"Common","body":{"ru":"Чужой"}})");
        TUser &user = FBroker.Auth().User();
        user.SetBaseClientSystemId(7);
        user.SetClientSystemId(7);
        TViewTranslates::SetFileChooser([this](bool AIsSave, const QString &AName) {
            FAskedFiles << (AIsSave ? QStringLiteral("save ") : QStringLiteral("open ")) + AName;
            return FChosenFile;
        });
    }
    ~TranslatesScreenTest() override
    {
        TViewTranslates::SetFileChooser({});
        TRoleRightsManager::Free();
        TTranslatesManager::Free();
        TLocaleManager::SetLocales(nullptr);
    }

    TViewTranslates *OpenSettled(std::int64_t ARoleId)
    {
        FBroker.Auth().User().SetRoleId(ARoleId);
        auto *view = Open<TViewTranslates>();
        Settle();
        return view;
    }
    static QStringList GroupTitles(const TViewTranslates *AView)
    {
        QStringList titles;
        for (int row = 0; row < AView->GridGroups->rowCount(); ++row)
            titles << AView->GridGroups->item(row, 0)->text();
        return titles;
    }
    // Types AText into a cell of the translations grid and confirms it.
    static void TypeCell(TViewTranslates *AView, int ARow, int ACol, const QString &AText)
    {
        QTableWidget *grid = AView->GridTranslates;
        grid->setCurrentCell(ARow, ACol);
        grid->editItem(grid->item(ARow, ACol));
        auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(grid->model()->index(ARow, ACol)));
        ASSERT_NE(editor, nullptr) << "no cell editor open";
        editor->setText(AText);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits the text on the next turn of the event loop.
        QCoreApplication::processEvents();
    }
    QStringList Bodies(const std::string &AMethod, const std::string &APattern) const
    {
        QStringList bodies;
        for (const FakeJournalEntry &entry : FService.Requests(AMethod, APattern))
            bodies << QString::fromStdString(entry.Body);
        return bodies;
    }

    FakeCalendars FTables;
    QStringList FAskedFiles;
    QString FChosenFile;
};

TEST_F(TranslatesScreenTest, GroupsSortAndFilterAndTheFirstIsShown)
{
    auto *view = OpenSettled(6);
    EXPECT_EQ(GroupTitles(view), QStringList({QStringLiteral("Common"), QStringLiteral("translate_groups"),
                                              QStringLiteral("base_grid"), QStringLiteral("zeta")}));
    ASSERT_EQ(view->SelectedGroup(), QStringLiteral("Common"));
    // One list per locale column (English first by its international title), each for its own locale.
    const auto lists = FService.Requests("GET", "/system_locales");
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].QueryString, "locale=en&filter_category=Common&order_by=code&sort_direction=ASC");
    EXPECT_EQ(lists[1].QueryString, "locale=ru&filter_category=Common&order_by=code&sort_direction=ASC");
    QTableWidget *grid = view->GridTranslates;
    ASSERT_EQ(grid->rowCount(), 2) << "only the client's own keys";
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("common_ok"));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("OK"));
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("Да"));
    EXPECT_EQ(grid->item(1, 2)->text(), QString());

    QTest::keyClicks(view->EditGridGroupsHeaderFilter, QStringLiteral("grid"));
    Step(0.5);
    EXPECT_EQ(view->GridGroups->rowCount(), 4) << "the filter waits for a second of quiet";
    Step(1.0);
    Settle();
    EXPECT_EQ(GroupTitles(view), QStringList({QStringLiteral("base_grid")}));
    EXPECT_EQ(view->SelectedGroup(), QStringLiteral("base_grid"));

    view->EditGridGroupsHeaderFilter->setText(QStringLiteral("GROUPS"));
    Step(1.2);
    Settle();
    ASSERT_EQ(view->SelectedGroup(), QStringLiteral("translate_groups"));
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("translate_group_translate_groups"));
}

TEST_F(TranslatesScreenTest, EditsAddOnceThenUpdate)
{
    auto *view = OpenSettled(6);
    // common_cancel has no record yet: two quick edits, one add, then the held text as an update.
    TypeCell(view, 1, 2, QStringLiteral("Отмена"));
    TypeCell(view, 1, 2, QStringLiteral("Отменить"));
    TypeCell(view, 1, 1, QStringLiteral("Cancel"));
    Settle();
    const QStringList adds = Bodies("POST", "/system_locales");
    ASSERT_EQ(adds.size(), 1) << adds.join(u'\n').toStdString();
    EXPECT_EQ(adds[0], QStringLiteral(R"({"system_locale":{"code":"common_cancel","category":"Common","body":{"ru":"Отмена"}}})"));
    const std::int64_t id = view->Translates().GetItem(1).Id();
    ASSERT_GE(id, 0);
    QStringList updates = Bodies("PUT", "/system_locales/*");
    ASSERT_EQ(updates.size(), 2);
    EXPECT_TRUE(updates.contains(QStringLiteral(R"({"system_locale":{"id":%1,"code":"common_cancel","category":"Common","body":{"ru":"Отменить"}}})").arg(id)));
    EXPECT_TRUE(updates.contains(QStringLiteral(R"({"system_locale":{"id":%1,"code":"common_cancel","category":"Common","body":{"en":"Cancel"}}})").arg(id)));

    // The same text again sends nothing; a changed one an update of that locale alone.
    TypeCell(view, 0, 1, QStringLiteral("OK"));
    TypeCell(view, 0, 2, QStringLiteral("Хорошо"));
    Settle();
    updates = Bodies("PUT", "/system_locales/*");
    ASSERT_EQ(updates.size(), 3);
    EXPECT_EQ(updates[2], QStringLiteral(R"({"system_locale":{"id":40,"code":"common_ok","category":"Common","body":{"ru":"Хорошо"}}})"));

    FService.AddFault("PUT", "/system_locales/*", FakeFault::Refuse(403), 1);
    TypeCell(view, 0, 2, QStringLiteral("Ладно"));
    Settle();
    ASSERT_FALSE(FHost.Popups.isEmpty());
    EXPECT_TRUE(FHost.Popups.last().startsWith(QStringLiteral("Не удается обновить элемент перевода")));
    EXPECT_EQ(view->GridTranslates->item(0, 2)->text(), QStringLiteral("Ладно"));
}

TEST_F(TranslatesScreenTest, SpecialRightAloneEditsNothing)
{
    auto *view = OpenSettled(5);
    const TRoleRight *right = view->AuthRole()->Rights().GetItemById(QStringLiteral("system_locales"));
    ASSERT_NE(right, nullptr);
    ASSERT_TRUE(right->IsAdmin()) << "the special flag alone would let the role pass";
    EXPECT_FALSE(view->IsEditAllowed());
    ASSERT_EQ(view->GridTranslates->rowCount(), 2);
    EXPECT_FALSE(view->GridTranslates->item(1, 2)->flags() & Qt::ItemIsEditable);
    view->GridTranslatesCellEditDone(2, 1, QStringLiteral("Отмена"));
    view->ButtonExportClick(QStringLiteral("ru"));
    FChosenFile = QStringLiteral("/tmp/none.lang");
    view->ButtonImportClick(QStringLiteral("ru"));
    Settle();
    EXPECT_TRUE(FService.Requests("POST", "/system_locales**").empty());
    EXPECT_TRUE(FService.Requests("GET", "/locales").empty());
    EXPECT_TRUE(FAskedFiles.isEmpty());
    EXPECT_FALSE(view->Columns()[0].ButtonExport->isEnabled());
}

TEST_F(TranslatesScreenTest, ExportSortsAndWritesUtf8WithoutMark)
{
    QTemporaryDir dir;
    FTables.SetLocaleTable("ru", "zebra=З\nmonth_1=Январь\n\nid=1049\nbutton_ok=ОК\ntitle=Русский\n");
    auto *view = OpenSettled(6);
    FChosenFile = dir.filePath(QStringLiteral("ru.lang"));
    QTest::mouseClick(view->Columns()[1].ButtonExport, Qt::LeftButton);
    Settle();
    EXPECT_EQ(FAskedFiles, QStringList({QStringLiteral("save ru.lang")}));
    QFile file(FChosenFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QStringLiteral("id=1049\ntitle=Русский\nmonth_1=Январь\nbutton_ok=ОК\nzebra=З\n\n").toUtf8());
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Локализация RU успешно записана в файл \"") + FChosenFile +
                                       QStringLiteral("\"."));

    // A cancelled dialog writes nothing and says nothing.
    const int popups = FHost.Popups.size();
    FChosenFile.clear();
    QTest::mouseClick(view->Columns()[1].ButtonExport, Qt::LeftButton);
    Settle();
    EXPECT_EQ(FHost.Popups.size(), popups);
}

TEST_F(TranslatesScreenTest, ImportSendsReadableFilesOnlyAndReloads)
{
    QTemporaryDir dir;
    auto *view = OpenSettled(6);
    FChosenFile = dir.filePath(QStringLiteral("empty.lang"));
    QFile(FChosenFile).open(QIODevice::WriteOnly);
    QTest::mouseClick(view->Columns()[1].ButtonImport, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(FService.Requests("POST", "/system_locales/import_from_file").empty());
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Не удается прочитать файл \"") + FChosenFile +
                                       QStringLiteral("\". Если он открыт в другом приложении, то пожалуйста закройте его и повторите попытку"));

    FChosenFile = dir.filePath(QStringLiteral("ru.lang"));
    QFile file(FChosenFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("common_ok=Да\n");
    file.close();
    const std::size_t lists = FService.Requests("GET", "/system_locales").size();
    QTest::mouseClick(view->Columns()[1].ButtonImport, Qt::LeftButton);
    Settle();
    const auto posts = FService.Requests("POST", "/system_locales/import_from_file");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_NE(posts[0].Body.find(R"("locale":"ru")"), std::string::npos);
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Файл локализации успешно выгружен на сервер."));
    EXPECT_EQ(FService.Requests("GET", "/system_locales").size(), lists + 2) << "every column is read again";
}

TEST_F(TranslatesScreenTest, ConfigurationKeepsWidths)
{
    auto *view = OpenSettled(6);
    view->SetConfig(QStringLiteral(R"({"Config":{"CodeWidth":"150","ru_LocaleWidth":260}})"));
    EXPECT_EQ(view->GridTranslates->columnWidth(0), 150);
    EXPECT_EQ(view->GridTranslates->columnWidth(2), 260);
    EXPECT_EQ(view->GridTranslates->columnWidth(1), 200);
    view->SetConfig(QStringLiteral("not json"));
    EXPECT_EQ(view->GridTranslates->columnWidth(0), 150);
    EXPECT_NE(view->Config().indexOf(QStringLiteral(R"("ru_LocaleWidth":"260")")), -1) << view->Config().toStdString();
}

TEST(TranslatesLineOrder, FixedKeysThenPrefixesThenTheRest)
{
    QStringList lines{QStringLiteral("zebra=1"), QStringLiteral("no key"), QStringLiteral("month_2=x"),
                      QStringLiteral("ID = 5"), QStringLiteral("base_a=1"), QStringLiteral("month_short_1=y"),
                      QStringLiteral("Apple=2"), QStringLiteral("datetime=d"), QStringLiteral("theme_dark=t")};
    std::stable_sort(lines.begin(), lines.end(), [](const QString &A, const QString &B) {
        return TViewTranslates::CompareLocaleLines(A, B) < 0;
    });
    EXPECT_EQ(lines, QStringList({QStringLiteral("ID = 5"), QStringLiteral("datetime=d"), QStringLiteral("theme_dark=t"),
                                  QStringLiteral("month_short_1=y"), QStringLiteral("month_2=x"), QStringLiteral("base_a=1"),
                                  QStringLiteral("Apple=2"), QStringLiteral("zebra=1"), QStringLiteral("no key")}));
}

} // namespace
