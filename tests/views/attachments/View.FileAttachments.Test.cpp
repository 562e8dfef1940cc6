// The attachments panel offscreen: rows of stored and picked files, the file
// dialog's pick, opening from the download cache only, removal, the sort and
// the height it asks its host for.
#include "models/auth/Model.Auth.h"
#include "models/users/Model.User.h"
#include "support/DesktopStandIns.h"
#include "support/ScreenFixture.h"
#include "views/attachments/View.FileAttachments.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class FileAttachmentsPanelTest : public ScreenFixture
{
protected:
    FileAttachmentsPanelTest()
    {
        FBroker.SetDownloadedPath(FCache.path());
        TUser &user = FBroker.Auth().User();
        user.SetId(10);
        user.SetLastName(QStringLiteral("Петров"));
        user.SetFirstName(QStringLiteral("Иван"));
    }
    TViewFileAttachments *OpenPanel()
    {
        auto *view = Open<TViewFileAttachments>();
        view->SetOnAttachmentsChange([this](TViewBase *) { ++FChanges; });
        view->SetOnHeightChange([this](TViewBase *) { ++FHeightChanges; });
        view->SetNewContent(QStringLiteral("invoice"));
        view->SetDialogTitle(QStringLiteral("Выберите документ"));
        view->SetDialogFilter(QStringLiteral("Все файлы|*.*"));
        return view;
    }
    static void AddStored(TFileAttachments &AList, std::int64_t AId, const QString &ADescription, const QString &AUrl,
                          TDateTime AChanged)
    {
        TFileAttachment item;
        item.SetId(AId);
        item.SetContent(QStringLiteral("invoice"));
        item.SetDescription(ADescription);
        item.SetUrl(AUrl);
        item.SetChanged(AChanged);
        item.SetAuthor(QStringLiteral("Сидорова Анна"));
        AList.Add(&item);
    }
    static QStringList Descriptions(const TViewFileAttachments *AView)
    {
        QStringList texts;
        for (int row = 0; row < AView->GridData->rowCount(); ++row)
            texts << AView->GridData->item(row, TViewFileAttachments::ColumnDescription)->text();
        return texts;
    }

    QTemporaryDir FCache;
    QTemporaryDir FFiles;
    TDesktopStandIns FDesktop;
    QString &FPicked = FDesktop.Picked;
    QStringList &FChooserCalls = FDesktop.ChooserCalls;
    QStringList &FOpened = FDesktop.Opened;
    int FChanges = 0;
    int FHeightChanges = 0;
};

TEST_F(FileAttachmentsPanelTest, StoredFilesWaitForTheCacheAndOpenOnlyFromIt)
{
    auto *view = OpenPanel();
    const QString url = QStringLiteral("https://files.example.com/../../etc/passwd");
    TFileAttachments list;
    AddStored(list, 14, QStringLiteral("счёт.pdf"), url, 45000.5);
    list.Add(static_cast<const TFileAttachment *>(nullptr)); // neither URL nor path
    view->SetAttachments(&list);
    EXPECT_EQ(FChanges, 0) << "setting the list is no change of the user's";
    ASSERT_EQ(view->GridData->rowCount(), 2);
    EXPECT_FALSE(view->WaitImage(0)->isHidden());
    EXPECT_TRUE(view->ViewButton(0)->isHidden());
    EXPECT_FALSE(view->ErrorImage(1)->isHidden());
    EXPECT_TRUE(view->DeleteButton(0)->isHidden()) << "a stored file stays unless the host allows removing it";
    EXPECT_EQ(view->GridData->item(0, TViewFileAttachments::ColumnAuthor)->text(), QStringLiteral("Сидорова Анна"));

    // The copy arrives in the cache under a name of its own; the next tick shows the open button.
    ASSERT_TRUE(FBroker.ApplyDownloadedFile(url, QByteArray("%PDF")));
    Tick();
    EXPECT_TRUE(view->WaitImage(0)->isHidden());
    ASSERT_FALSE(view->ViewButton(0)->isHidden());
    QTest::mouseClick(view->ViewButton(0), Qt::LeftButton);
    ASSERT_EQ(FOpened.size(), 1);
    EXPECT_EQ(QFileInfo(FOpened[0]).dir().canonicalPath(), QDir(FCache.path()).canonicalPath());
    EXPECT_NE(QFileInfo(FOpened[0]).fileName(), QStringLiteral("passwd"));

    // The cached copy gone: a warning naming the URL, nothing opened.
    QFile::remove(FOpened[0]);
    view->OpenFile(0);
    EXPECT_EQ(FOpened.size(), 1);
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_EQ(FDialogs[0].Content, QStringLiteral("Не удается открыть файл \"") + url + QStringLiteral("\"."));
}

TEST_F(FileAttachmentsPanelTest, APickedFileIsAddedAsTheUsersNewFileAndRemovedOnce)
{
    auto *view = OpenPanel();
    view->SetIsAddEnabled(true);
    view->SetIsDeleteEnabled(true);
    TFileAttachments list;
    AddStored(list, 1, QStringLiteral("b.pdf"), QStringLiteral("https://f/b.pdf"), 45000);
    AddStored(list, 2, QStringLiteral("a.pdf"), QStringLiteral("https://f/a.pdf"), 45001);
    view->SetAttachments(&list);
    EXPECT_EQ(Descriptions(view), (QStringList{"a.pdf", "b.pdf"})) << "newest first";

    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    EXPECT_EQ(view->Attachments().Count(), 2) << "a cancelled dialog adds nothing";
    QFile file(FFiles.filePath(QStringLiteral("акт.docx")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PK12");
    file.close();
    FPicked = file.fileName();
    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    EXPECT_EQ(FChooserCalls.last(), QStringLiteral("Выберите документ|Все файлы|*.*"));
    ASSERT_EQ(view->Attachments().Count(), 3);
    EXPECT_EQ(Descriptions(view), (QStringList{"a.pdf", "b.pdf", QStringLiteral("акт.docx")})) << "no date: last";
    const TFileAttachment &added = view->Attachments().GetItem(2);
    EXPECT_EQ(added.Id(), -1);
    EXPECT_EQ(added.Content(), QStringLiteral("invoice"));
    EXPECT_EQ(added.Size(), 4);
    EXPECT_EQ(added.LocalFileName(), FPicked);
    EXPECT_EQ(added.AuthorId(), 10);
    EXPECT_EQ(added.Author(), QStringLiteral("Петров Иван"));
    EXPECT_EQ(FChanges, 1);
    EXPECT_FALSE(view->ViewButton(2)->isHidden());
    EXPECT_FALSE(view->DeleteButton(2)->isHidden());

    // The header sorts by name, then the other way.
    view->GridColumnClick(TViewFileAttachments::ColumnDescription);
    EXPECT_EQ(Descriptions(view), (QStringList{"a.pdf", "b.pdf", QStringLiteral("акт.docx")}));
    view->GridColumnClick(TViewFileAttachments::ColumnDescription);
    EXPECT_EQ(Descriptions(view), (QStringList{QStringLiteral("акт.docx"), "b.pdf", "a.pdf"}));

    // Two quick clicks remove the one file.
    QTest::mouseClick(view->DeleteButton(0), Qt::LeftButton);
    QTest::mouseClick(view->DeleteButton(0), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Descriptions(view), (QStringList{"b.pdf", "a.pdf"}));
    EXPECT_EQ(FChanges, 2);
    // A stored file's removal does nothing until the host allows it.
    view->DeleteFile(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->Attachments().Count(), 2);
    view->SetIsExitsDeleteEnabled(true);
    EXPECT_FALSE(view->DeleteButton(0)->isHidden());
    view->DeleteFile(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Descriptions(view), QStringList{"a.pdf"});
}

TEST_F(FileAttachmentsPanelTest, TheHeightFollowsTheHeaderAndTheRowsAndTheConfigKeepsWidths)
{
    auto *view = OpenPanel();
    EXPECT_EQ(view->RetrieveHeight(), 1 + 29 + 10 + 10 + 3 * 26);
    view->SetTitle(QStringLiteral("  Счета  "));
    EXPECT_EQ(view->Title(), QStringLiteral("Счета"));
    TFileAttachments list;
    for (int i = 0; i < 5; ++i)
        AddStored(list, i + 1, QStringLiteral("f%1").arg(i), QStringLiteral("https://f/%1").arg(i), 45000 + i);
    const int before = FHeightChanges;
    view->SetAttachments(&list);
    EXPECT_EQ(view->RetrieveHeight(), 30 + 29 + 10 + 5 * 26);
    EXPECT_EQ(view->height(), 199);
    EXPECT_GT(FHeightChanges, before);
    for (int i = 5; i < 12; ++i)
        AddStored(list, i + 1, QStringLiteral("f%1").arg(i), QStringLiteral("https://f/%1").arg(i), 45000 + i);
    view->SetAttachments(&list);
    EXPECT_EQ(view->RetrieveHeight(), 30 + 29 + 10 + 10 * 26) << "ten rows at most; the grid scrolls";
    view->SetIsDeleteEnabled(false);
    EXPECT_FALSE(view->IsDeleteEnabled());

    ASSERT_TRUE(view->IsTable());
    view->SetIsTable(false);
    EXPECT_TRUE(view->GridData->isHidden());
    EXPECT_FALSE(view->LayoutIcons->isHidden());
    view->SetIsTable(true);
    EXPECT_FALSE(view->GridData->isHidden());
    EXPECT_TRUE(view->LayoutIcons->isHidden());

    const TJsonValue config = TJsonValue::Parse(R"({"Config":{"DateWidth":"-5","AuthorWidth":200}})");
    view->SetJsonConfig(&config);
    EXPECT_EQ(view->GridData->columnWidth(TViewFileAttachments::ColumnDate), 0);
    EXPECT_EQ(view->GridData->columnWidth(TViewFileAttachments::ColumnAuthor), 200);
    EXPECT_EQ(view->GridData->columnWidth(TViewFileAttachments::ColumnDescription), 300);
    const TJsonValue text = TJsonValue::Parse("not json");
    view->SetJsonConfig(&text);
    EXPECT_EQ(view->JsonConfig()["Config"]["AuthorWidth"].Text(), QStringLiteral("200"));
}

} // namespace
