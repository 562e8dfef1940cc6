// The type dictionary registers on the stand-in, driven like a user: what a
// role without the right to edit still allows, the one default contract
// type, the document type's options dialog, the standard expense types, and
// errors in the header bar.
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.Roles.h"
#include "fake_service/FakeService.TypeDicts.h"
#include "fake_service/FakeService.WorkDicts.h"
#include "forms/Form.Base.Select.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "support/ScreenFixture.h"
#include "views/typedicts/View.TypeContracts.h"
#include "views/typedicts/View.TypeDocuments.h"
#include "views/typedicts/View.TypeExpenses.h"
#include "views/typedicts/View.TypeProperties.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr std::int64_t TypeRegistersEditorRole = 15;
constexpr std::int64_t TypeRegistersViewerRole = 16;

class TypeRegistersTest : public ScreenFixture
{
protected:
    TypeRegistersTest()
    {
        TRoleRightsManager::Free();
        const char *keys[] = {"type_contracts", "type_documents", "type_expenses", "type_properties"};
        QString editor;
        QString viewer;
        for (const char *key : keys) {
            TRoleRightsManager::Register(QString::fromLatin1(key), TRoleGroup::Administration);
            editor += QStringLiteral(R"({"name":"%1","standart":true,"visible":true},)").arg(key);
            viewer += QStringLiteral(R"({"name":"%1","standart":false,"visible":true},)").arg(key);
        }
        editor.chop(1);
        viewer.chop(1);
        AddFakeRoles(FService);
        FService.AddRecord("/roles", QStringLiteral(R"({"id":15,"client_system_id":1,"name":"Редактор",
            "screen":{"accesses":[%1]}})").arg(editor).toStdString());
        FService.AddRecord("/roles", QStringLiteral(R"({"id":16,"client_system_id":1,"name":"Гость",
            "screen":{"accesses":[%1]}})").arg(viewer).toStdString());
        AddFakeClientSystems(FService);
        SeedFakeClientSystems(FService);
        AddFakeTypeDicts(FService);
        AddFakeWorkDicts(FService);
        TUser &user = FBroker.Auth().User();
        user.SetRoleId(TypeRegistersEditorRole);
        user.SetBaseClientSystemId(1);
        user.SetClientSystemId(1);
    }
    ~TypeRegistersTest() override { TRoleRightsManager::Free(); }

    std::int64_t Seed(const char *APath, const std::string &AJson)
    {
        return FService.AddRecord(APath, R"({"client_system_id":1,)" + AJson + "}");
    }
    // The wrapped record of every update sent under APath, in order.
    std::vector<QJsonObject> Updates(const std::string &APath, const char *AWrapper) const
    {
        std::vector<QJsonObject> bodies;
        for (const FakeJournalEntry &entry : FService.Requests("PUT", APath + "/*"))
            bodies.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(entry.Body))
                                 .object()
                                 .value(QLatin1String(AWrapper))
                                 .toObject());
        return bodies;
    }
    // Without the right to edit the rows only show: clicks and typing change and send nothing.
    void ExpectReadOnlyRegister(TViewBaseRegister *AView, const std::string &APath)
    {
        ASSERT_GE(AView->RowCount(), 3);
        EXPECT_FALSE(AView->ButtonAdd->isVisible());
        for (int row = 0; row < AView->RowCount(); ++row) {
            EXPECT_FALSE(AView->RowDeleteButton(row)->isVisible()) << row;
            EXPECT_EQ(AView->RowTitleEdit(row)->focusPolicy(), Qt::NoFocus) << row;
        }
        QCheckBox *box = AView->RowCheckBox(0, 0);
        const bool before = box->isChecked();
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        EXPECT_EQ(box->isChecked(), before) << "the box ignores the click";
        QTest::keyClicks(AView->RowTitleEdit(0), "x");
        Settle();
        EXPECT_TRUE(FService.Requests("PUT", APath + "/*").empty()) << APath;
    }
    static QStringList Titles(const TViewBaseRegister *AView)
    {
        QStringList titles;
        for (int row = 0; row < AView->RowCount(); ++row)
            titles << AView->RowTitleEdit(row)->text();
        return titles;
    }
};

TEST_F(TypeRegistersTest, WithoutTheRightToEditTheRegistersOnlyShowButStillFilterSortAndPage)
{
    for (const char *name : {"Labor", "Civil", "Works"})
        Seed("/type_contracts", std::string(R"("visible":true,"is_default":false,"name":")") + name + "\"");
    for (const char *name : {"Акт", "Счёт", "Договор"})
        Seed("/type_documents", std::string(R"("visible":true,"mandatory":false,"name":")") + name + "\"");
    FBroker.Auth().User().SetRoleId(TypeRegistersViewerRole);

    auto *contracts = Open<TViewTypeContracts>();
    Settle();
    const auto lists = [this] { return FService.Requests("GET", "/type_contracts"); };
    ExpectReadOnlyRegister(contracts, "/type_contracts");
    EXPECT_FALSE(contracts->IsEditable());

    QTest::keyClicks(contracts->EditFilter, "or");
    Step(1.1);
    Settle();
    EXPECT_EQ(lists().back().Param("filter_name"), "or");
    EXPECT_EQ(Titles(contracts), (QStringList{"Labor", "Works"}));
    QTest::keyClick(contracts->EditFilter, Qt::Key_Backspace);
    QTest::keyClick(contracts->EditFilter, Qt::Key_Backspace);
    Step(1.1);
    Settle();
    EXPECT_FALSE(lists().back().HasParam("filter_name"));
    QTest::mouseClick(contracts->ButtonSort, Qt::LeftButton);
    Settle();
    EXPECT_EQ(lists().back().Param("sort_direction"), "DESC");
    contracts->ApplyItemsPerPage(1);
    QTest::mouseClick(contracts->ButtonSort, Qt::LeftButton);
    Settle();
    QTest::mouseClick(contracts->ButtonNextPage, Qt::LeftButton);
    Settle();
    EXPECT_EQ(lists().back().Param("page"), "2");
    EXPECT_EQ(lists().back().Param("count"), "1");
    EXPECT_EQ(contracts->RowCount(), 1);

    auto *documents = Open<TViewTypeDocuments>();
    Settle();
    ExpectReadOnlyRegister(documents, "/type_documents");
    EXPECT_FALSE(documents->RowButton(0, documents->ColumnIndex(QStringLiteral("Options")))->isEnabled())
        << "the options button is inert";
    EXPECT_TRUE(FHost.Popups.isEmpty()) << FHost.Popups.join(u'|').toStdString();
}

TEST_F(TypeRegistersTest, AnEditorSeesTheControlsOfTheRight)
{
    Seed("/type_contracts", R"("visible":true,"is_default":false,"name":"Трудовой")");
    auto *view = Open<TViewTypeContracts>();
    Settle();
    ASSERT_EQ(view->RowCount(), 1);
    EXPECT_TRUE(view->ButtonAdd->isVisible());
    EXPECT_TRUE(view->RowDeleteButton(0)->isVisible());
    EXPECT_EQ(view->RowTitleEdit(0)->focusPolicy(), Qt::StrongFocus);
    EXPECT_FALSE(view->LayoutClientSystem->isVisible()) << "not an administrator";
    EXPECT_EQ(FService.Requests("GET", "/type_contracts").back().Param("filter_client_system"), "1");

    // A new contract type is asked for neither visible nor default; its row shows the service's record.
    FHost.activateWindow();
    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    Settle();
    const auto adds = FService.Requests("POST", "/type_contracts");
    ASSERT_EQ(adds.size(), 1u);
    const QJsonObject sent =
        QJsonDocument::fromJson(QByteArray::fromStdString(adds[0].Body)).object().value("type_contract").toObject();
    EXPECT_EQ(sent.value("visible").toBool(true), false);
    EXPECT_EQ(sent.value("is_default").toBool(true), false);
    ASSERT_EQ(view->RowCount(), 2);
    EXPECT_TRUE(view->RowTitleEdit(1)->hasFocus());
}

TEST_F(TypeRegistersTest, TickingTheDefaultContractTypeUnticksTheOthersAndSavesOnlyItself)
{
    Seed("/type_contracts", R"("visible":true,"is_default":true,"name":"Трудовой")");
    Seed("/type_contracts", R"("visible":true,"is_default":false,"name":"ГПХ")");
    const std::int64_t third = Seed("/type_contracts", R"("visible":false,"is_default":false,"name":"Подряд")");
    auto *view = Open<TViewTypeContracts>();
    Settle();
    ASSERT_EQ(view->RowCount(), 3);
    const int column = view->ColumnIndex(QStringLiteral("IsDefault"));
    ASSERT_TRUE(view->RowBox(0, column)->isChecked());

    QTest::mouseClick(view->RowBox(2, column), Qt::LeftButton, {}, view->RowBox(2, column)->rect().center());
    Settle();
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(view->RowBox(row, column)->isChecked(), row == 2) << row;
    const auto updates = Updates("/type_contracts", "type_contract");
    ASSERT_EQ(FService.Requests("PUT", "/type_contracts/*").size(), 1u);
    EXPECT_EQ(FService.Requests("PUT", "/type_contracts/*")[0].Path, "/type_contracts/" + std::to_string(third));
    EXPECT_TRUE(updates[0].value("is_default").toBool());
    EXPECT_FALSE(updates[0].value("visible").toBool(true));

    // Unticking saves the row with the flag off.
    QTest::mouseClick(view->RowBox(2, column), Qt::LeftButton, {}, view->RowBox(2, column)->rect().center());
    Settle();
    ASSERT_EQ(Updates("/type_contracts", "type_contract").size(), 2u);
    EXPECT_FALSE(Updates("/type_contracts", "type_contract")[1].value("is_default").toBool(true));
}

// Runs the options dialog of row ARow; AUser acts in it, then the dialog's watch is stepped.
void RunTypeDocumentOptions(TViewTypeDocuments *AView, int ARow, const std::function<void(TFormBaseSelect &)> &AUser)
{
    QTimer::singleShot(0, AView, [&AUser] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *form = qobject_cast<TFormBaseSelect *>(widget); form && form->isVisible()) {
                AUser(*form);
                form->TimerTasksTimer();
                return;
            }
        ADD_FAILURE() << "no options dialog open";
    });
    QTest::mouseClick(AView->RowButton(ARow, AView->ColumnIndex(QStringLiteral("Options"))), Qt::LeftButton);
}

TEST_F(TypeRegistersTest, TheDocumentTypeOptionsShowTheStoredFlagsAndSaveAllTwelve)
{
    const std::int64_t id = Seed("/type_documents", R"("visible":true,"mandatory":true,"name":"Акт",)"
                                                    R"("created_lawyer_request":true,"approval_by_department":true,)"
                                                    R"("control_receipt_original_counterparty":false,)"
                                                    R"("control_receipt_original_department":true)");
    auto *view = Open<TViewTypeDocuments>();
    Settle();
    ASSERT_EQ(view->RowCount(), 1);
    const std::vector<TViewTypeDocuments::TOption> &options = TViewTypeDocuments::Options();

    // Cancel sends nothing.
    RunTypeDocumentOptions(view, 0, [&options](TFormBaseSelect &AForm) {
        const TSelectItems &items = AForm.View()->OrderedItems();
        ASSERT_EQ(items.size(), 12);
        QStringList ticked;
        for (int i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].Id, i + 1);
            EXPECT_EQ(items[i].Title, QString::fromUtf16(options[i].Caption));
            if (items[i].IsSelected)
                ticked << QString::number(items[i].Id);
        }
        EXPECT_EQ(ticked, (QStringList{"2", "4", "12"})) << "as stored";
        AForm.View()->ButtonCancelClick();
    });
    Settle();
    EXPECT_TRUE(FService.Requests("PUT", "/type_documents/*").empty());

    // Untick all and confirm: the type goes with all twelve flags off.
    RunTypeDocumentOptions(view, 0, [](TFormBaseSelect &AForm) {
        for (const int row : {1, 3, 11})
            QTest::mouseClick(AForm.View()->MarkAt(row), Qt::LeftButton);
        QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
    });
    Settle();
    const auto updates = Updates("/type_documents", "type_document");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(FService.Requests("PUT", "/type_documents/*")[0].Path, "/type_documents/" + std::to_string(id));
    for (const char *key :
         {"creation_by_department_request", "created_lawyer_request", "creation_by_user_request",
          "approval_by_department", "approval_lawyer", "control_process_signing_original_company",
          "control_transfer_counterparty", "control_receipt_counterparty", "control_receipt_original_counterparty",
          "control_return_signed_original_counterparty", "control_transfer_original_department",
          "control_receipt_original_department"})
        EXPECT_EQ(updates[0].value(QLatin1String(key)).toBool(true), false) << key;
    EXPECT_TRUE(updates[0].value("mandatory").toBool()) << "the columns' flags stay";
}

TEST_F(TypeRegistersTest, AStandardExpenseTypeKeepsItsNameButItsBoxesSaveTheirFlagOnly)
{
    Seed("/type_expenses", R"("visible":true,"mandatory":true,"project":false,"office":true,"name":"Аренда офиса")");
    Seed("/type_expenses", R"("visible":true,"mandatory":false,"project":false,"office":false,"name":"Такси")");
    auto *view = Open<TViewTypeExpenses>();
    Settle();
    ASSERT_EQ(Titles(view), (QStringList{"Аренда офиса", "Такси"}));
    EXPECT_EQ(view->RowTitleEdit(0)->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(view->RowTitleEdit(0)->isReadOnly());
    EXPECT_FALSE(view->RowDeleteButton(0)->isVisible());
    EXPECT_EQ(view->RowTitleEdit(1)->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(view->RowDeleteButton(1)->isVisible());

    const struct
    {
        const char *Code;
        const char *Param;
        const char *Expected;
    } boxes[] = {{"Project", "type_expense[project]", "true"},
                 {"Office", "type_expense[office]", "false"},
                 {"Visible", "type_expense[visible]", "false"}};
    for (const auto &box : boxes) {
        QCheckBox *check = view->RowBox(0, view->ColumnIndex(QString::fromLatin1(box.Code)));
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
        Settle();
        const auto updates = FService.Requests("PUT", "/type_expenses/*");
        ASSERT_FALSE(updates.empty()) << box.Code;
        EXPECT_EQ(updates.back().Param(box.Param), box.Expected) << box.Code;
        EXPECT_EQ(updates.back().Param("type_expense[name]"), "Аренда офиса") << box.Code;
        EXPECT_EQ(updates.back().Param("type_expense[mandatory]"), "true") << box.Code;
    }
    EXPECT_EQ(FService.Requests("PUT", "/type_expenses/*").size(), 3u);
    const auto last = FService.Requests("PUT", "/type_expenses/*").back();
    EXPECT_EQ(last.Param("type_expense[project]"), "true") << "each tick changed its own flag only";
    EXPECT_EQ(last.Param("type_expense[office]"), "false");
}

TEST_F(TypeRegistersTest, ErrorsStandInTheHeaderBarUntilTheNextAction)
{
    Seed("/type_properties", R"("visible":true,"name":"ООО")");
    auto *view = Open<TViewTypeProperties>();
    Settle();
    ASSERT_EQ(Titles(view), QStringList{"ООО"});
    EXPECT_EQ(FService.Requests("GET", "/type_properties").back().Param("filter_client_system"), "1");
    EXPECT_TRUE(FService.Requests("GET", "/sign_up/type_properties").empty());

    FService.AddFault("POST", "/type_properties", FakeFault::Refuse(422), 1);
    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(FHost.Popups.isEmpty());
    EXPECT_TRUE(view->LabelError->isVisibleTo(view));
    EXPECT_TRUE(view->LabelError->text().startsWith("Не удается добавить новый тип юридического статуса"))
        << view->LabelError->text().toStdString();
    EXPECT_EQ(view->RowCount(), 1);

    QTest::keyClicks(view->RowTitleEdit(0), "!");
    EXPECT_FALSE(view->LabelError->isVisibleTo(view));
    Settle();
    EXPECT_EQ(FService.Requests("PUT", "/type_properties/*").back().Param("type_property[name]"), "ООО!");
}

} // namespace
