// The document templates register and picker on the stand-in, driven like a
// user: uploads (sent once, reported once done, an unreadable file refused
// here), renames, deletes after the question, stored files opened from the
// download cache only, and the refusals' texts.
#include "controllers/download/Controller.Download.h"
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.DocumentTemplates.h"
#include "fake_service/FakeService.Roles.h"
#include "forms/templates/Form.DocumentTemplates.Find.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "support/ModalRun.h"
#include "support/PickerRows.h"
#include "support/DesktopStandIns.h"
#include "support/ScreenFixture.h"
#include "support/TypeText.h"
#include "views/templates/View.DocumentTemplates.Find.h"
#include "views/templates/View.DocumentTemplates.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class DocumentTemplatesTest : public ScreenFixture
{
protected:
    DocumentTemplatesTest()
    {
        TRoleRightsManager::Free();
        TRoleRightsManager::Register(QStringLiteral("document_templates"), TRoleGroup::Directories);
        AddFakeRoles(FService);
        AddFakeClientSystems(FService);
        SeedFakeClientSystems(FService);
        FService.AddRecord("/roles", R"({"id":15,"client_system_id":1,"name":"Редактор","screen":{"accesses":[)"
                                     R"({"name":"document_templates","standart":true,"visible":true}]}})");
        AddFakeDocumentTemplates(FService);
        TUser &user = FBroker.Auth().User();
        user.SetRoleId(15);
        user.SetBaseClientSystemId(1);
        user.SetClientSystemId(1);
        FBroker.SetDownloadedPath(FCache.path());
        TBrokerTaskDownloadFile::SetChunkPause(std::chrono::milliseconds(0));
    }
    ~DocumentTemplatesTest() override
    {
        TBrokerTaskDownloadFile::SetChunkPause(TBrokerTaskDownloadFile::DefaultChunkPause);
        TRoleRightsManager::Free();
    }

    QString WriteFile(const QString &AName, const QByteArray &AContent)
    {
        QFile file(FFiles.filePath(AName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(AContent);
        return file.fileName();
    }
    // The wrapped template of every update sent, in order.
    std::vector<QJsonObject> Updates() const
    {
        std::vector<QJsonObject> bodies;
        for (const FakeJournalEntry &entry : FService.Requests("PUT", "/document_templates/*"))
            bodies.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(entry.Body))
                                 .object()
                                 .value(QLatin1String("document_template"))
                                 .toObject());
        return bodies;
    }
    TViewDocumentTemplates *OpenSettled()
    {
        auto *view = Open<TViewDocumentTemplates>();
        Settle();
        return view;
    }
    QPushButton *Button(TViewDocumentTemplates *AView, int ARow, const char *ACode) const
    {
        return AView->RowButton(ARow, AView->ColumnIndex(QString::fromLatin1(ACode)));
    }

    QTemporaryDir FCache;
    QTemporaryDir FFiles;
    TDesktopStandIns FDesktop;
    QString &FPicked = FDesktop.Picked;
    QStringList &FChooserCalls = FDesktop.ChooserCalls;
    QStringList &FOpened = FDesktop.Opened;
};

TEST_F(DocumentTemplatesTest, TheListAsksForTheTenantsTemplatesHiddenOnesTooByName)
{
    AddFakeDocumentTemplate(FService, 1, "Договор", true);
    AddFakeDocumentTemplate(FService, 1, "Акт", false);
    AddFakeDocumentTemplate(FService, 2, "Чужой", true);
    auto *view = OpenSettled();
    const auto lists = FService.Requests("GET", "/document_templates");
    ASSERT_FALSE(lists.empty());
    EXPECT_EQ(lists.back().QueryString, "client_system_id=1&page=1&count=50&order_by=name&sort_direction=ASC");
    ASSERT_EQ(view->RowCount(), 2);
    EXPECT_EQ(view->LabelHeaderTitle->text(), QStringLiteral("ШАБЛОНЫ ДОКУМЕНТОВ"));
    EXPECT_FALSE(Button(view, 0, "View")->isEnabled()) << "nothing stored to open";
    EXPECT_TRUE(Button(view, 0, "Upload")->isEnabled());

    TypeText(view->EditFilter, QStringLiteral("  Акт "));
    Step(1.1);
    Settle();
    EXPECT_EQ(FService.Requests("GET", "/document_templates").back().Param("filter_name"), "Акт");

    // Clearing the filters asks for the whole list again after the same pause.
    const std::size_t before = FService.Requests("GET", "/document_templates").size();
    QTest::mouseClick(view->ButtonClearFilters, Qt::LeftButton);
    EXPECT_TRUE(view->EditFilter->text().isEmpty());
    Step(1.1);
    Settle();
    const auto after = FService.Requests("GET", "/document_templates");
    ASSERT_EQ(after.size(), before + 1);
    EXPECT_EQ(after.back().Param("filter_name"), "");
    EXPECT_EQ(view->RowCount(), 2);
}

TEST_F(DocumentTemplatesTest, AnUploadIsSentOnceAndReportedWhenItIsDone)
{
    const std::int64_t id = AddFakeDocumentTemplate(FService, 1, "Договор", true);
    auto *view = OpenSettled();
    ASSERT_EQ(view->RowCount(), 1);

    FPicked = WriteFile(QStringLiteral("договор.pdf"), "%PDF-1.4");
    QTest::mouseClick(Button(view, 0, "Upload"), Qt::LeftButton);
    EXPECT_EQ(FChooserCalls, QStringList{QStringLiteral("Выберите документ для загрузки|Все файлы|*.*|Документы|"
                                                        "*.doc;*.docx;*.pdf;*.xls;*.xlsx;*.ppt;*.pptx")});
    EXPECT_EQ(view->GetWaitState(), TViewBaseRegister::WaitStateAction);
    EXPECT_TRUE(FHost.Popups.isEmpty()) << "nothing is reported before the answer";
    Settle();
    ASSERT_EQ(Updates().size(), 1u);
    EXPECT_EQ(FService.Requests("PUT", "/document_templates/*")[0].Path, "/document_templates/" + std::to_string(id));
    EXPECT_EQ(FService.Requests("PUT", "/document_templates/*")[0].QueryString, "");
    EXPECT_EQ(Updates()[0].value("file").toString(), QStringLiteral("data:file/pdf;base64,JVBERi0xLjQ="));
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Файл успешно загружен.")});
    EXPECT_TRUE(Button(view, 0, "View")->isEnabled()) << "the stored file can be opened now";

    // A rename afterwards sends the title, never the file again.
    QTest::keyClicks(view->RowTitleEdit(0), "!");
    Settle();
    ASSERT_EQ(Updates().size(), 2u);
    EXPECT_EQ(Updates()[1].value("name").toString(), QStringLiteral("Договор!"));
    EXPECT_FALSE(Updates()[1].contains("file"));
    EXPECT_EQ(FHost.Popups.size(), 1) << "a rename reports no upload";

    // The stored file opens from the cache, once its copy is there.
    RunDownloads();
    QTest::mouseClick(Button(view, 0, "View"), Qt::LeftButton);
    ASSERT_EQ(FOpened.size(), 1) << FDialogs.size();
    EXPECT_TRUE(FOpened[0].startsWith(QDir(FCache.path()).canonicalPath()) || FOpened[0].startsWith(FCache.path()))
        << FOpened[0].toStdString();
    QFile opened(FOpened[0]);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(opened.readAll(), QByteArray("%PDF-1.4"));
}

TEST_F(DocumentTemplatesTest, UploadsThatCannotBeDoneShowTheirText)
{
    AddFakeDocumentTemplate(FService, 1, "Договор", true);
    auto *view = OpenSettled();
    const QString failed = QStringLiteral("Не удается загрузить файл в шаблон документов");

    // Cancelled dialog: nothing at all.
    QTest::mouseClick(Button(view, 0, "Upload"), Qt::LeftButton);
    // An empty file (nothing to read) is refused here; nothing goes out.
    FPicked = WriteFile(QStringLiteral("empty.docx"), QByteArray());
    QTest::mouseClick(Button(view, 0, "Upload"), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(FService.Requests("PUT", "/document_templates/*").empty());
    EXPECT_EQ(FHost.Popups, QStringList{failed});

    // The service refuses: its code follows the text.
    FPicked = WriteFile(QStringLiteral("a.docx"), "PK");
    FService.AddFault("PUT", "/document_templates/*", FakeFault::Refuse(422), 1);
    QTest::mouseClick(Button(view, 0, "Upload"), Qt::LeftButton);
    Settle();
    EXPECT_EQ(FHost.Popups.last(), failed + QStringLiteral(" (номер ошибки 422)."));
    EXPECT_FALSE(Button(view, 0, "View")->isEnabled());
}

TEST_F(DocumentTemplatesTest, OpeningNeedsTheCachedCopy)
{
    AddFakeDocumentTemplate(FService, 1, "Акт", true, "PK-act");
    auto *view = OpenSettled();
    ASSERT_EQ(view->RowCount(), 1);
    ASSERT_TRUE(Button(view, 0, "View")->isEnabled());
    const QString url = QString::fromStdString(FService.BaseUrl()) + QStringLiteral("/files/document_templates/1.docx");

    // Not downloaded yet: a warning naming the URL, nothing opened.
    QTest::mouseClick(Button(view, 0, "View"), Qt::LeftButton);
    EXPECT_TRUE(FOpened.isEmpty());
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_EQ(FDialogs[0].Content, QStringLiteral("Не удается открыть файл \"") + url + QStringLiteral("\"."));

    RunDownloads();
    QTest::mouseClick(Button(view, 0, "View"), Qt::LeftButton);
    ASSERT_EQ(FOpened.size(), 1);
    EXPECT_EQ(QFileInfo(FOpened[0]).dir().canonicalPath(), QDir(FCache.path()).canonicalPath())
        << "a generated name in the cache, not one of the service's";
    EXPECT_NE(QFileInfo(FOpened[0]).fileName(), QStringLiteral("1.docx"));
}

TEST_F(DocumentTemplatesTest, DeleteAsksChecksAndNamesTheTemplate)
{
    AddFakeDocumentTemplate(FService, 1, "Акт", true);
    const std::int64_t blank = AddFakeDocumentTemplate(FService, 1, " ", true);
    auto *view = OpenSettled();
    ASSERT_EQ(view->RowCount(), 2);

    FAnswer = TModalResult(TMsgDlgBtn::No);
    QTest::mouseClick(view->RowDeleteButton(0), Qt::LeftButton);
    Settle();
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_EQ(FDialogs[0].Content, QStringLiteral("Вы действительно желаете удалить шаблон документа?"));
    EXPECT_TRUE(FService.Requests("DELETE", "/document_templates/*").empty());

    FAnswer = TModalResult(TMsgDlgBtn::Yes);
    QTest::mouseClick(view->RowDeleteButton(0), Qt::LeftButton);
    Settle();
    ASSERT_EQ(view->RowCount(), 1);
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Шаблон документа \"Акт\" удален."));
    QTest::mouseClick(view->RowDeleteButton(0), Qt::LeftButton);
    Settle();
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Шаблон документа удален."));
    EXPECT_EQ(Sent("DELETE", "/document_templates/*").size(), 2);
    EXPECT_EQ(FService.Requests("DELETE", "/document_templates/*").back().QueryString, "id=" + std::to_string(blank));

    // A refusal keeps the row and says why; one still in use is not deleted.
    const std::int64_t used = AddFakeDocumentTemplate(FService, 1, "Счёт", true);
    AddFakeDocumentTemplate(FService, 1, "Письмо", true);
    FService.MarkInUse("/document_templates", used);
    view = OpenSettled();
    ASSERT_EQ(view->RowCount(), 2);
    FService.AddFault("DELETE", "/document_templates/*", FakeFault::Refuse(403), 1);
    QTest::mouseClick(view->RowDeleteButton(1), Qt::LeftButton);
    Settle();
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Не удается удалить шаблон документов (нет прав доступа)."));
    QTest::mouseClick(view->RowDeleteButton(0), Qt::LeftButton);
    Settle();
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Шаблон документов используется, удаление невозможно"));
    EXPECT_EQ(view->RowCount(), 2);
}

TEST_F(DocumentTemplatesTest, RefusedListAndAddShowTheirTexts)
{
    FService.AddFault("GET", "/document_templates", FakeFault::Refuse(500), 1);
    auto *view = OpenSettled();
    EXPECT_EQ(FHost.Popups.last(),
              QStringLiteral("Не удается загрузить список шаблонов документов (номер ошибки 500)."));
    FService.AddFault("POST", "/document_templates", FakeFault::Refuse(422), 1);
    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    Settle();
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Не удается добавить новый шаблон документов (номер ошибки 422)."));
    EXPECT_EQ(view->RowCount(), 0);

    // A new template goes hidden, without a name, for the user's tenant.
    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    Settle();
    const auto adds = FService.Requests("POST", "/document_templates");
    ASSERT_EQ(adds.size(), 2u);
    EXPECT_EQ(adds[1].Body, R"({"document_template":{"client_system_id":1,"name":"","visible":false}})");
    EXPECT_EQ(view->RowCount(), 1);
}

TEST_F(DocumentTemplatesTest, ThePickerListsVisibleTemplatesAndHandsBackTheChosenOne)
{
    AddFakeDocumentTemplate(FService, 1, "Договор", true);
    AddFakeDocumentTemplate(FService, 1, "Скрытый", false);
    const std::int64_t act = AddFakeDocumentTemplate(FService, 1, "Акт", true);
    TFormDocumentTemplatesFind form(nullptr, &FBroker);
    const auto start = [&] { return form.StartModal(QStringLiteral("Выберите шаблон:"), 1, nullptr); };
    const bool isOk = RunModal<TFormDocumentTemplatesFind>(form, start, [&](TFormDocumentTemplatesFind &AOpen) {
        ASSERT_TRUE(ServeUntil([&] { return AOpen.View()->GetItemsCount() > 0; }));
        QTest::qWait(50);
        const QStringList rows = PickerRows(AOpen.View());
        ASSERT_EQ(rows.size(), 2) << rows.join(u'|').toStdString();
        EXPECT_FALSE(rows.contains(QStringLiteral("Скрытый")));
        const int row = int(rows.indexOf(QStringLiteral("Акт")));
        ASSERT_GE(row, 0);
        QTest::mouseClick(AOpen.View()->GridRows().at(row).RectangleTitle, Qt::LeftButton);
        QTest::mouseClick(AOpen.View()->ButtonOk, Qt::LeftButton);
    });
    EXPECT_TRUE(isOk);
    ASSERT_NE(form.SelectedItem(), nullptr);
    EXPECT_EQ(form.SelectedItem()->Id(), act);
    EXPECT_EQ(form.SelectedItem()->Title(), QStringLiteral("Акт"));
    EXPECT_EQ(FService.Requests("GET", "/document_templates").back().QueryString,
              "client_system_id=1&page=1&count=50&filter_visible=true&order_by=name&sort_direction=ASC");
}

} // namespace
