// The work procedures and work instructions screens, the procedure's
// document and the two pickers on the stand-in: the admin layout and the
// read-only one, the tenant box, adding and renaming key by key, the delete
// after the use check, the document's save, and the pickers' searches.
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.Roles.h"
#include "fake_service/FakeService.WorkDicts.h"
#include "fake_service/FakeService.WorkProcedures.h"
#include "forms/workprocedures/Form.WorkProcedures.Find.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "platform/Platform.Rtf.h"
#include "support/PickerRows.h"
#include "support/ScreenFixture.h"
#include "support/TypeText.h"
#include "views/base/View.Registrations.h"
#include "views/workdicts/View.Job.Brief.h"
#include "views/workprocedures/View.WorkInstructions.h"
#include "views/workprocedures/View.WorkProcedure.Document.h"
#include "views/workprocedures/View.WorkProcedures.Find.h"
#include "views/workprocedures/View.WorkProcedures.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrlQuery>
#include <gtest/gtest.h>

void RegisterViewsWorkProcedures(TViewRegistrations &ARegistrations);
void RegisterViewsWorkDicts(TViewRegistrations &ARegistrations);

namespace {

constexpr std::int64_t AdminRole = 15;
constexpr std::int64_t ReaderRole = 16;

class WorkProceduresTest : public ScreenFixture
{
protected:
    WorkProceduresTest()
    {
        TRoleRightsManager::Free();
        TRoleRightsManager::Register(QStringLiteral("work_procedures"), TRoleGroup::Directories)
            ->SetIsAdminVisible(true);
        TRoleRightsManager::Register(QStringLiteral("jobs"), TRoleGroup::Administration);
        AddFakeWorkProcedures(FService);
        AddFakeWorkDicts(FService);
        AddFakeRoles(FService);
        AddFakeClientSystems(FService);
        SeedFakeClientSystems(FService);
        FService.AddRecord("/client_systems", R"({"id":7,"name":"Корванта","visible":true})");
        FService.AddRecord("/roles", R"({"id":15,"client_system_id":7,"name":"Администратор","screen":{"accesses":[)"
                                     R"({"name":"work_procedures","standart":true,"visible":true,"admin":true},)"
                                     R"({"name":"jobs","standart":true,"visible":true,"admin":true}]}})");
        FService.AddRecord("/roles", R"({"id":16,"client_system_id":7,"name":"Гость","screen":{"accesses":[)"
                                     R"({"name":"work_procedures","standart":true,"visible":true}]}})");
        FIds = {AddFakeWorkProcedure(FService, 7, "Закрытие месяца", "{\\rtf1 x}", false),
                AddFakeWorkProcedure(FService, 7, "Приемка", "", true),
                AddFakeWorkProcedure(FService, 8, "Чужой", "", true)};
        TUser &user = FBroker.Auth().User();
        user.SetBaseClientSystemId(7);
        user.SetClientSystemId(7);
    }
    ~WorkProceduresTest() override { TRoleRightsManager::Free(); }

    TViewWorkProcedures *OpenAs(std::int64_t ARoleId, bool AIsSuperAdmin = false)
    {
        FBroker.Auth().User().SetRoleId(ARoleId);
        FBroker.Auth().User().SetIsAdmin(AIsSuperAdmin);
        auto *view = Open<TViewWorkProcedures>();
        Settle();
        return view;
    }
    static QStringList Titles(const TViewWorkProcedures *AView)
    {
        QStringList titles;
        const int col = AView->GetColumnOrder(TViewWorkProcedures::TitleColumn);
        for (int row = TGrid::FixedRows; row < AView->GridEntities->RowCount(); ++row)
            titles << AView->GridEntities->Cells(col, row);
        return titles;
    }
    // "METHOD /path?query body" of every request to APattern since the last call.
    QStringList Road(const std::string &AMethod, const std::string &APattern)
    {
        QStringList road;
        for (const FakeJournalEntry &entry : FService.Requests(AMethod, APattern))
            road << QString::fromStdString(entry.Method + ' ' + entry.Path
                                           + (entry.QueryString.empty() ? "" : '?' + entry.QueryString)
                                           + (entry.Body.empty() ? "" : ' ' + entry.Body));
        FService.ClearJournal();
        return road;
    }
    // The screen the main window switches to from AFrom, made and handed over as it does.
    template <class TView>
    TView *OpenFrom(TViewBase *AFrom)
    {
        TViewRegistrations registrations;
        registrations.AddRows();
        RegisterViewsWorkDicts(registrations);
        RegisterViewsWorkProcedures(registrations);
        auto *view = static_cast<TView *>(TView::StaticViewClass()->Create(nullptr, &FBroker));
        FNext.reset(view);
        view->InitializeView();
        registrations.Switch(TView::StaticClassName())->HandOver(view, AFrom);
        return view;
    }

    std::vector<std::int64_t> FIds;
    std::unique_ptr<TViewBase> FNext;
};

TEST_F(WorkProceduresTest, AnAdministratorListsSortsAddsAndRenamesKeyByKey)
{
    TViewWorkProcedures *view = OpenAs(AdminRole, true);
    EXPECT_TRUE(view->LayoutClientSystem->isVisible());
    EXPECT_TRUE(view->ButtonAdd->isVisible());
    EXPECT_EQ(Road("GET", "/work_procedures"),
              QStringList{"GET /work_procedures?client_system_id=7&page=1&count=50&order_by=name&sort_direction=ASC"});
    EXPECT_EQ(Titles(view), (QStringList{"Закрытие месяца", "Приемка"}));
    for (const QString &code : {TViewWorkProcedures::VisibleColumn, TViewWorkProcedures::DeleteColumn})
        EXPECT_GE(view->GetColumnOrder(code), 0) << code.toStdString();
    EXPECT_EQ(view->GetColumnHeaderTitle(TViewWorkProcedures::OpenColumn)->text(),
              QStringLiteral("Редактировать регламент работ"));

    QTest::mouseClick(view->GetColumn(TViewWorkProcedures::TitleColumn)->HeaderContainer(), Qt::LeftButton, {},
                      QPoint(5, 5));
    Settle();
    EXPECT_EQ(Road("GET", "/work_procedures"),
              QStringList{"GET /work_procedures?client_system_id=7&page=1&count=50&order_by=name&sort_direction=DESC"});
    EXPECT_EQ(Titles(view), (QStringList{"Приемка", "Закрытие месяца"}));

    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    Settle();
    const QStringList added = Road("POST", "/work_procedures");
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added[0].toStdString(), R"(POST /work_procedures {"work_procedure":{"client_system_id":7,"name":"",)"
                                      R"("description":"","visible":false}})");
    ASSERT_EQ(view->List().Count(), 3);
    const std::int64_t id = view->List().GetItem(2).Id();
    auto *editor = qobject_cast<QLineEdit *>(view->GridEntities->CellEditor());
    ASSERT_NE(editor, nullptr) << "the new title opens for typing";

    TypeText(editor, QStringLiteral("Ab"));
    Settle();
    const QString path = QStringLiteral("PUT /work_procedures/%1 ").arg(id);
    EXPECT_EQ(Road("PUT", "/work_procedures/*"),
              (QStringList{path + QStringLiteral(R"({"work_procedure":{"id":%1,"client_system_id":7,"name":"A",)"
                                                  R"("description":"","visible":false}})").arg(id),
                           path + QStringLiteral(R"({"work_procedure":{"id":%1,"client_system_id":7,"name":"Ab",)"
                                                  R"("description":"","visible":false}})").arg(id)}));
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    EXPECT_TRUE(Road("PUT", "/work_procedures/*").isEmpty()) << "closing the editor sends nothing new";

    // A refused rename says so with the code; the row keeps what was typed.
    FService.AddFault("PUT", "/work_procedures/*", FakeFault::Refuse(403));
    ASSERT_TRUE(view->GridEntities->EditCell(view->GetColumnOrder(TViewWorkProcedures::TitleColumn),
                                             TGrid::FixedRows + 2));
    auto *renamed = qobject_cast<QLineEdit *>(view->GridEntities->CellEditor());
    ASSERT_NE(renamed, nullptr);
    renamed->end(false);
    TypeText(renamed, QStringLiteral("c"));
    Settle();
    ASSERT_FALSE(FHost.Popups.isEmpty());
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Не удается обновить регламент работ (нет прав доступа)."));
    EXPECT_EQ(view->List().GetItem(2).Title(), QStringLiteral("Abc"));
}

TEST_F(WorkProceduresTest, AReaderSeesTitlesAndOpensDocumentsReadOnly)
{
    TViewWorkProcedures *view = OpenAs(ReaderRole, true);
    EXPECT_FALSE(view->LayoutClientSystem->isVisible()) << "the tenant box needs the admin level";
    EXPECT_FALSE(view->ButtonAdd->isVisible());
    QStringList shown;
    for (int col = 0; col < view->GetColumnsCount(); ++col)
        if (const TGridColumn *column = view->GetColumnByOrder(col); column && view->IsColumnVisible(column))
            shown << view->GetColumnHeaderTitle(column->Code())->text();
    EXPECT_EQ(shown, (QStringList{"Название регламента", "Открыть"}));

    const int open = view->GetColumnOrder(TViewWorkProcedures::OpenColumn);
    view->GridEntitiesCellButtonClick(open, TGrid::FixedRows);
    EXPECT_EQ(Settle(), TViewWorkProcedureDoc::StaticViewClass());
    auto *document = OpenFrom<TViewWorkProcedureDoc>(view);
    EXPECT_EQ(document->LabelHeaderTitle2->text(), QStringLiteral("Закрытие месяца"));
    EXPECT_TRUE(document->RichEditor->isReadOnly());
    EXPECT_TRUE(document->ButtonSave->isHidden());
    EXPECT_EQ(document->ButtonCancel->text(), QStringLiteral("ЗАКРЫТЬ"));
}

TEST_F(WorkProceduresTest, ADeleteAsksTheServiceWhetherTheProcedureIsUsed)
{
    FService.MarkInUse("/work_procedures", FIds[0]);
    TViewWorkProcedures *view = OpenAs(AdminRole);
    const int del = view->GetColumnOrder(TViewWorkProcedures::DeleteColumn);
    ASSERT_GE(del, 0);
    FService.ClearJournal();

    // Used: refused, nothing deleted.
    view->GridEntitiesCellButtonClick(del, TGrid::FixedRows);
    Settle();
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_EQ(FDialogs[0].Content, QStringLiteral("Вы действительно желаете удалить регламент работ?"));
    EXPECT_EQ(Road("GET", "/work_procedures/**"),
              QStringList{QStringLiteral("GET /work_procedures/entity_link_check?id=%1").arg(FIds[0])});
    EXPECT_TRUE(FService.Requests("DELETE", "/work_procedures/*").empty());
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Регламент работ используется, удаление невозможно."));
    EXPECT_EQ(view->List().Count(), 2);

    // Free: deleted, the row goes without a new page.
    FService.ClearJournal();
    view->GridEntitiesCellButtonClick(del, TGrid::FixedRows + 1);
    Settle();
    EXPECT_TRUE(FService.Requests("GET", "/work_procedures").empty());
    EXPECT_EQ(Road("DELETE", "/work_procedures/*"),
              QStringList{QStringLiteral("DELETE /work_procedures/%1?id=%1").arg(FIds[1])});
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Регламент работ \"Приемка\" удален."));
    EXPECT_EQ(Titles(view), QStringList{"Закрытие месяца"});

    // No: nothing asked at all.
    FAnswer = TModalResult(TMsgDlgBtn::No);
    view->GridEntitiesCellButtonClick(del, TGrid::FixedRows);
    Settle();
    EXPECT_TRUE(FService.Journal().empty());
}

// The document saves as 7-bit RTF in Base64 with the record it opened with;
// a refusal and a save with no procedure behind it.
TEST_F(WorkProceduresTest, TheDocumentSavesItsRtfAndNothingWithoutAProcedure)
{
    TViewWorkProcedures *view = OpenAs(AdminRole);
    view->GridEntitiesCellButtonClick(view->GetColumnOrder(TViewWorkProcedures::OpenColumn), TGrid::FixedRows + 1);
    EXPECT_EQ(Settle(), TViewWorkProcedureDoc::StaticViewClass());
    // The list goes when the document comes: what it hands over is taken first.
    TWorkProcedure selected;
    selected.Assign(view->SelectedWorkProcedure());
    const bool isEditable = view->IsEditable();
    auto *document = Open<TViewWorkProcedureDoc>(TViewWorkProcedures::StaticViewClass(),
                                                 [&](TViewWorkProcedureDoc *ADoc) {
                                                     ADoc->SetWorkProcedure(&selected);
                                                     ADoc->SetIsEditable(isEditable);
                                                 });
    ASSERT_FALSE(document->ButtonSave->isHidden());
    EXPECT_EQ(document->ButtonCancel->text(), QStringLiteral("ОТМЕНА"));
    QTextCursor cursor(document->RichEditor->document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Жирный"), bold);
    FService.ClearJournal();

    QTest::mouseClick(document->ButtonSave, Qt::LeftButton);
    Step(0.1);
    Settle();
    const auto puts = FService.Requests("PUT", "/work_procedures/*");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Path, "/work_procedures/" + std::to_string(FIds[1]));
    const auto body = FakeObject::Parse(*FakeObject::Parse(puts[0].Body)->Find("work_procedure"));
    EXPECT_EQ(body->Text("name"), "Приемка");
    EXPECT_EQ(body->Text("client_system_id"), "7");
    EXPECT_EQ(body->Text("visible"), "true");
    const QByteArray rtf = QByteArray::fromBase64(QByteArray::fromStdString(body->Text("description")));
    EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    QTextDocument reread;
    RtfToDocument(QString::fromLatin1(rtf), reread);
    EXPECT_EQ(reread.toPlainText(), QStringLiteral("Жирный"));
    QTextCursor first(&reread);
    first.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(first.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Регламент работ сохранен."));

    FService.AddFault("PUT", "/work_procedures/*", FakeFault::Refuse(422));
    QTest::mouseClick(document->ButtonSave, Qt::LeftButton);
    Settle();
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Не удается сохранить регламент работ."));

    // Opened from elsewhere: no procedure, nothing to save.
    FService.ClearJournal();
    auto *empty = Open<TViewWorkProcedureDoc>();
    EXPECT_TRUE(empty->ButtonSave->isHidden());
    empty->ButtonSaveClick();
    Settle();
    EXPECT_TRUE(FService.Journal().empty());
}

TEST_F(WorkProceduresTest, WorkInstructionsListJobsAndOpenTheirBriefsReadOnly)
{
    FService.AddRecord("/jobs", R"({"client_system_id":7,"name":"Бухгалтер","brief":"","visible":true})");
    FService.AddRecord("/jobs", R"({"client_system_id":7,"name":"Сметчик","brief":"","visible":false})");
    FBroker.Auth().User().SetRoleId(AdminRole);
    FBroker.Auth().User().SetIsAdmin(true);
    auto *view = Open<TViewWorkInstructions>();
    Settle();
    EXPECT_TRUE(view->LayoutClientSystem->isVisible());
    EXPECT_FALSE(view->ButtonAdd->isVisible());
    EXPECT_EQ(Road("GET", "/jobs"),
              QStringList{"GET /jobs?filter_client_system=7&page=1&count=50&order_by=name&sort_direction=ASC"});
    ASSERT_EQ(view->List().Count(), 2);
    EXPECT_EQ(view->List().GetItem(0).Title(), QStringLiteral("Бухгалтер"));
    EXPECT_EQ(view->Help().size(), 8);

    view->GridEntitiesCellButtonClick(view->GetColumnOrder(TViewWorkInstructions::BriefColumn), TGrid::FixedRows + 1);
    EXPECT_EQ(Settle(), TViewJobBrief::StaticViewClass());
    auto *brief = OpenFrom<TViewJobBrief>(view);
    EXPECT_EQ(brief->LabelHeaderTitle2->text(), QStringLiteral("Сметчик"));
    EXPECT_TRUE(brief->ButtonSave->isHidden());
    EXPECT_EQ(brief->ButtonCancel->text(), QStringLiteral("ЗАКРЫТЬ"));
}

// The page size and the widths keep their keys; a stored text may hold
// numbers or strings, and what it lacks or cannot be read stays.
TEST_F(WorkProceduresTest, TheLayoutKeepsThePageSizeAndWidthsUnderTheirKeys)
{
    TViewWorkProcedures *view = OpenAs(AdminRole);
    const TJsonValue written = view->JsonConfig();
    const TJsonValue *config = written.Find(u"Config");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->ToJson().toStdString(),
              R"({"ItemsPerPage":"50","TitleWidth":"250","VisibleWidth":"120","DetailWidth":"140","DeleteWidth":"90"})");

    const TJsonValue stored = TJsonValue::Parse(
        R"({"Config":{"ItemsPerPage":25,"TitleWidth":"300","VisibleWidth":"wide","DeleteWidth":70}})");
    view->SetJsonConfig(&stored);
    EXPECT_EQ(view->ItemsPerPage(), 25);
    EXPECT_EQ(view->GetColumn(TViewWorkProcedures::TitleColumn)->Width(), 300);
    EXPECT_EQ(view->GetColumn(TViewWorkProcedures::VisibleColumn)->Width(), 120);
    EXPECT_EQ(view->GetColumn(TViewWorkProcedures::OpenColumn)->Width(), 140);
    EXPECT_EQ(view->GetColumn(TViewWorkProcedures::DeleteColumn)->Width(), 70);
}

// Both pickers list the tenant's visible records by title and search by name.
TEST_F(WorkProceduresTest, ThePickersFindVisibleRecordsByName)
{
    FService.AddRecord("/jobs", R"({"client_system_id":7,"name":"Сметчик","visible":true})");
    FService.AddRecord("/jobs", R"({"client_system_id":7,"name":"Скрытая","visible":false})");
    const struct
    {
        std::function<TViewBaseFind *()> Open;
        const char *Path;
        QStringList Rows;
        const char *Typed;
        QStringList Found;
    } cases[] = {
        {[this] {
             return OpenPicker<TViewWorkProceduresFind>(
                 [](TViewWorkProceduresFind *APicker) { APicker->Filter().SetClientSystemId(7); });
         },
         "/work_procedures", {"Приемка"}, "Прие", {"Приемка"}},
        {[this] {
             return OpenPicker<TViewWorkInstructionsFind>(
                 [](TViewWorkInstructionsFind *APicker) { APicker->Filter().SetClientSystemId(7); });
         },
         "/jobs", {"Сметчик"}, "Смет", {"Сметчик"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Path);
        FService.ClearJournal();
        TViewBaseFind *picker = c.Open();
        Settle();
        EXPECT_EQ(PickerRows(picker), c.Rows);
        const auto first = FService.Requests("GET", c.Path);
        ASSERT_EQ(first.size(), 1u);
        const QUrlQuery query(QString::fromStdString(first[0].QueryString));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_visible")), QStringLiteral("true"));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("sort_direction")), QStringLiteral("ASC"));
        TypeText(picker->EditGridHeaderFilter, QString::fromUtf8(c.Typed));
        Step(1.1);
        Settle();
        EXPECT_EQ(PickerRows(picker), c.Found);
        EXPECT_EQ(QUrlQuery(QString::fromStdString(FService.Requests("GET", c.Path).back().QueryString))
                      .queryItemValue(QStringLiteral("filter_name"), QUrl::FullyDecoded),
                  QString::fromUtf8(c.Typed));
    }
}

} // namespace
