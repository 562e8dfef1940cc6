// The system processes screen and both pickers on the stand-in: the tenant's
// page with its status texts, the tenant box of a service administrator,
// the export of the whole list, the rights, the configuration button, and
// the choices of the process and kinds pickers.
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.Roles.h"
#include "fake_service/FakeService.SystemProcesses.h"
#include "forms/systemprocess/Form.SystemProcess.Enableds.Find.h"
#include "forms/systemprocess/Form.SystemProcesses.Find.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Desktop.h"
#include "platform/Platform.Grid.h"
#include "platform/Platform.Spreadsheet.h"
#include "support/PickerRows.h"
#include "support/ScreenFixture.h"
#include "support/TypeText.h"
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/base/View.Translate.h"
#include "views/systemprocess/View.SystemProcesses.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

class SystemProcessesScreenTest : public ScreenFixture
{
protected:
    SystemProcessesScreenTest()
    {
        TRoleRightsManager::Free();
        // The admin level on its own, so that a view-level role does not take it.
        TRoleRightsManager::Register(QStringLiteral("process"), TRoleGroup::Administration)->SetIsAdminVisible(true);
        AddFakeSystemProcesses(FService);
        AddFakeSystemProcess(FService, {-1, 1, 1, "payment", "Оплата подрядчику", "Согласование платежа", "", false, true});
        AddFakeSystemProcess(FService, {-1, 1, 2, "dismiss", "<b>Увольнение</b>", "Кадры", "Проверено", false, false});
        AddFakeSystemProcess(FService, {-1, 1, 3, "vacation", "Отпуск", "", "", true, true});
        AddFakeSystemProcess(FService, {-1, 2, 4, "payment", "Оплата филиала", "", "", false, true});
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":15,"client_system_id":1,"name":"Администратор",
            "screen":{"accesses":[{"name":"process","standart":true,"visible":true,"admin":true}]}})");
        FService.AddRecord("/roles", R"({"id":16,"client_system_id":1,"name":"Гость",
            "screen":{"accesses":[{"name":"process","standart":true,"visible":true}]}})");
        TUser &user = FBroker.Auth().User();
        user.SetRoleId(16);
        user.SetBaseClientSystemId(1);
        user.SetClientSystemId(1);
        qputenv("TMPDIR", FTmp.path().toLocal8Bit());
        FOpenerBefore = SetDocumentOpener([this](const QUrl &AUrl) {
            FOpened << AUrl.toLocalFile();
            return true;
        });
    }
    ~SystemProcessesScreenTest() override
    {
        SetDocumentOpener(std::move(FOpenerBefore));
        qputenv("TMPDIR", FOldTmp);
        TRoleRightsManager::Free();
    }

    QList<QUrlQuery> ListQueries() const
    {
        QList<QUrlQuery> queries;
        for (const FakeJournalEntry &entry : FService.Requests("GET", "/setup_processes"))
            queries << QUrlQuery(QString::fromStdString(entry.QueryString));
        return queries;
    }
    static QStringList Column(const TViewSystemProcesses *AView, const QString &ACode)
    {
        QStringList cells;
        const int col = AView->GetColumnOrder(ACode);
        for (int row = TGrid::FixedRows; row < AView->GridEntities->RowCount(); ++row)
            cells << AView->GridEntities->Cells(col, row);
        return cells;
    }

    QStringList FOpened;

private:
    QByteArray FOldTmp = qgetenv("TMPDIR");
    QTemporaryDir FTmp;
    TDocumentOpener FOpenerBefore;
};

TEST_F(SystemProcessesScreenTest, AUserSeesTheOwnTenantsProcessesAndTheirStatus)
{
    auto *view = Open<TViewSystemProcesses>();
    Settle();
    const QList<QUrlQuery> queries = ListQueries();
    ASSERT_EQ(queries.size(), 1);
    EXPECT_EQ(queries[0].toString().toStdString(),
              "locale=ru&filter_client_system_id=1&page=1&count=" + std::to_string(view->ItemsPerPage()) +
                  "&order_by=name&sort_direction=ASC");
    EXPECT_FALSE(view->LayoutClientSystem->isVisible());
    EXPECT_FALSE(view->ButtonAdd->isVisible());
    EXPECT_FALSE(view->IsButtonExportToExcel()) << "the view level of \"process\" exports nothing";
    // The service's texts show as they are, markup included.
    EXPECT_EQ(Column(view, QStringLiteral("title")),
              (QStringList{"<b>Увольнение</b>", "Оплата подрядчику", "Отпуск"}));
    EXPECT_EQ(Column(view, QStringLiteral("status")), (QStringList{"выключен", "включен", "включен"}));
    EXPECT_EQ(Column(view, QStringLiteral("comment")).value(0), QStringLiteral("Проверено"));

    const int status = view->GetColumnOrder(TViewSystemProcesses::StatusColumn);
    const QColor green = QColor::fromRgba(view->GetThemeColor(QStringLiteral("font_green")));
    for (int row : {TGrid::FixedRows, TGrid::FixedRows + 1}) {
        TGridCellLayout layout;
        view->InitializeGridCellLayout(status, row, layout, TGridCellState::Normal);
        EXPECT_EQ(layout.FontColor == green, row == TGrid::FixedRows + 1) << row;
    }

    TypeText(view->GetColumnHeaderEdit(QStringLiteral("title")), QStringLiteral(" Отп "));
    Step(1.0);
    Settle();
    EXPECT_EQ(ListQueries().last().queryItemValue(QStringLiteral("filter_name"), QUrl::FullyDecoded), "Отп");
    EXPECT_EQ(Column(view, QStringLiteral("title")), QStringList{"Отпуск"});
}

TEST_F(SystemProcessesScreenTest, TheConfigButtonHandsItsProcessToTheCard)
{
    // The card is whatever its area registered under its name (its row of
    // the window's table until the card is built).
    const auto table = TViewRegistrations::Production();
    if (!TViewFactory::GetClass(QStringLiteral("TViewSystemProcess")))
        TViewFactory::ViewRegister(table->Find(QStringLiteral("TViewSystemProcess"))->Class);
    const RViewBase card = TViewSystemProcesses::CardClass();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->ClassName(), QStringLiteral("TViewSystemProcess"));

    auto *view = Open<TViewSystemProcesses>();
    Settle();
    const int config = view->GetColumnOrder(TViewSystemProcesses::ConfigColumn);
    view->GridEntities->ClickCellControl(config, TGrid::FixedRows + 1);
    EXPECT_EQ(Settle(), card);
    ASSERT_NE(view->SelectedSystemProcess(), nullptr);
    EXPECT_EQ(view->SelectedSystemProcess()->Title(), QStringLiteral("Оплата подрядчику"));
    EXPECT_EQ(view->SelectedSystemProcess()->Config().Id(), 1);
    EXPECT_EQ(view->GetWaitState(), TViewSystemProcesses::WaitNone);
}

TEST_F(SystemProcessesScreenTest, AnAdministratorPicksTheTenantAndExportsTheWholeList)
{
    AddFakeClientSystems(FService);
    SeedFakeClientSystems(FService);
    FBroker.Auth().User().SetIsAdmin(true);
    auto *view = Open<TViewSystemProcesses>();
    Settle();
    ASSERT_TRUE(view->LayoutClientSystem->isVisible());
    EXPECT_EQ(view->WorkingClientSystemId(), 1);
    EXPECT_FALSE(view->EditClientSystem->text().isEmpty());
    ASSERT_TRUE(view->IsButtonExportToExcel());

    view->SetSelectedPage(1);
    view->StartExportAllToExcel();
    Settle();
    const QUrlQuery exported = ListQueries().last();
    EXPECT_EQ(exported.queryItemValue(QStringLiteral("skip_pagination")), QStringLiteral("true"));
    EXPECT_EQ(exported.queryItemValue(QStringLiteral("filter_client_system_id")), QStringLiteral("1"));
    ASSERT_EQ(FOpened.size(), 1);
    const QFileInfo file(FOpened[0]);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^erp_system_processes_\\d{14}\\.xlsx$"))
                    .match(file.fileName())
                    .hasMatch())
        << file.fileName().toStdString();
    const TSpreadsheet sheet = ReadSpreadsheet(file.absoluteFilePath());
    ASSERT_EQ(sheet.RowCount(), 4);
    EXPECT_EQ(sheet.Cell(0, 0).Text, QStringLiteral("Название системного процесса"));
    EXPECT_EQ(sheet.Cell(1, 0).Text, QStringLiteral("<b>Увольнение</b>"));
    EXPECT_EQ(sheet.Cell(1, 3).Text, QStringLiteral("выключен"));
    EXPECT_EQ(sheet.Cell(2, 3).Text, QStringLiteral("включен"));

    // Another tenant is listed from page 1 and becomes the user's working tenant.
    view->ClientSystemChosen(2, QStringLiteral("Демо, филиал"));
    Settle();
    EXPECT_EQ(FBroker.Auth().User().ClientSystemId(), 2);
    EXPECT_EQ(ListQueries().last().queryItemValue(QStringLiteral("filter_client_system_id")), QStringLiteral("2"));
    EXPECT_EQ(Column(view, QStringLiteral("title")), QStringList{"Оплата филиала"});
}

TEST_F(SystemProcessesScreenTest, TheAdminLevelOfProcessExportsAndAFailureIsShown)
{
    FBroker.Auth().User().SetRoleId(15);
    auto *view = Open<TViewSystemProcesses>();
    Settle();
    EXPECT_TRUE(view->IsButtonExportToExcel());
    EXPECT_FALSE(view->LayoutClientSystem->isVisible());

    FService.AddFault("GET", "/setup_processes", FakeFault::Refuse(422), 1);
    view->StartExportAllToExcel();
    Settle();
    EXPECT_TRUE(FOpened.isEmpty());
    ASSERT_FALSE(FHost.Popups.isEmpty());
    EXPECT_TRUE(FHost.Popups.last().startsWith(
        QStringLiteral("Не удается загрузить список системных процессов для экспорта в Excel")))
        << FHost.Popups.last().toStdString();
    FService.AddFault("GET", "/setup_processes", FakeFault::Refuse(422), 1);
    view->StartDataRetrieve();
    Settle();
    EXPECT_TRUE(FHost.Popups.last().startsWith(QStringLiteral("Не удается загрузить список системных процессов")))
        << FHost.Popups.last().toStdString();
}

// --- Pickers --------------------------------------------------------------------------

TEST_F(SystemProcessesScreenTest, TheProcessPickerSearchesTrimmedAndRefusesARepeatedChoice)
{
    auto *view = OpenPicker<TViewSystemProcessesFind>([](TViewSystemProcessesFind *AView) {
        TSystemProcessesFindOptions options;
        options.FIsMultiSelect = true;
        options.FFilter.SetClientSystemId(1);
        AView->SetOptions(&options);
    });
    Settle();
    EXPECT_EQ(PickerRows(view), (QStringList{"<b>Увольнение</b>", "Оплата подрядчику", "Отпуск"}));
    const std::int64_t id = view->GetItemId(1);
    ASSERT_EQ(view->AddItemToSelected(id), 0);
    EXPECT_EQ(view->AddItemToSelected(id), -3);
    EXPECT_EQ(view->AddItemToSelected(std::int64_t{999}), -5);
    EXPECT_EQ(view->DeleteItemFromSelected(std::int64_t{999}), -5);
    EXPECT_EQ(view->SelectedList().Count(), 1);

    TypeText(view->EditFilter, QStringLiteral("  Оплата "));
    Step(1.1);
    Settle();
    const auto sent = FService.Requests("GET", "/setup_processes");
    const QUrlQuery query(QString::fromStdString(sent.back().QueryString));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_name"), QUrl::FullyDecoded), QStringLiteral("Оплата"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("sort_direction")), QStringLiteral("ASC"));
    EXPECT_EQ(PickerRows(view), QStringList{"Оплата подрядчику"});
    EXPECT_TRUE(view->IsSelected(id));
}

TEST_F(SystemProcessesScreenTest, TheKindsPickerFindsKindsByTheirTranslatedNames)
{
    for (const auto &[code, name] : {std::pair{"payment", "Оплата подрядчику"}, {"dismiss", "Увольнение сотрудника"},
                                     {"vacation", "Оплата отпуска"}}) {
        TViewFactory::ServiceRegister(QStringLiteral("request:") + QString::fromLatin1(code),
                                      TViewSystemProcessesFind::StaticViewClass());
        RegisterViewDefaultText(QString::fromLatin1(code), QString::fromUtf8(name));
    }
    const struct
    {
        const char *Typed;
        const char *Kinds;
    } searches[] = {
        {"оплата", "payment,vacation"},
        {"Оплата отпуска и больничного", "vacation"},
        {"увольнение по собственному", "dismiss"},
        {"командировка", ""},
        {"", ""},
    };
    for (const auto &search : searches) {
        // Other tests' services may be registered too: only these kinds count.
        QStringList found = SystemProcessSearchKinds(QString::fromUtf8(search.Typed)).split(u',', Qt::SkipEmptyParts);
        found.removeIf([](const QString &ACode) { return ACode != u"payment" && ACode != u"dismiss" && ACode != u"vacation"; });
        EXPECT_EQ(found.join(u',').toStdString(), search.Kinds) << search.Typed;
    }

    auto *view = OpenPicker<TViewSystemProcessEnabledsFind>([](TViewSystemProcessEnabledsFind *AView) {
        TSystemProcessEnabledsFindOptions options;
        options.FIsMultiSelect = true;
        options.FFilter.SetClientSystemId(1);
        AView->SetOptions(&options);
    });
    Settle();
    EXPECT_EQ(PickerRows(view), (QStringList{"Оплата подрядчику", "Оплата отпуска"}));
    EXPECT_EQ(view->GetItemId(0), -1);
    ASSERT_EQ(view->AddItemToSelected(QStringLiteral("payment")), 0);
    EXPECT_EQ(view->AddItemToSelected(QStringLiteral("payment")), -3);
    EXPECT_EQ(view->AddItemToSelected(QStringLiteral("dismiss")), -5) << "switched off: not listed";

    TypeText(view->EditFilter, QStringLiteral("отпуска"));
    Step(1.1);
    Settle();
    const auto sent = FService.Requests("GET", "/setup_processes/enabled_kinds");
    EXPECT_EQ(sent.back().QueryString, "locale=ru&client_system_id=1&filter_kind=vacation");
    EXPECT_EQ(PickerRows(view), QStringList{"Оплата отпуска"});
    // The choice made before the search stays.
    EXPECT_TRUE(view->IsSelected(QStringLiteral("payment")));
    EXPECT_EQ(view->GetSelectedItemTitle(0), QStringLiteral("Оплата подрядчику"));
}

} // namespace
