// The attachment record, its list's own searches and sorts, and its JSON in
// both directions: what the service sends, the new-file and removal objects
// the owners send, and the data URL of a picked file.
#include "core/Core.Common.h"
#include "core/Core.DateTime.h"
#include "models/common/Model.FileAttachment.h"
#include "support/JsonHelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(FileAttachmentTest, ANewRecordIsEmptyAndTextsAreTrimmedButTheUrl)
{
    TFileAttachment item;
    EXPECT_EQ(item.Id(), -1);
    EXPECT_EQ(item.AuthorId(), -1);
    EXPECT_EQ(item.Size(), 0);
    EXPECT_EQ(item.Changed(), 0);
    EXPECT_FALSE(item.IsDelete());
    item.SetContent(QStringLiteral("  regdoc "));
    item.SetDescription(QStringLiteral(" a.pdf\t"));
    item.SetUrl(QStringLiteral(" https://f/a.pdf "));
    item.SetLocalFileName(QStringLiteral(" /tmp/a.pdf "));
    item.SetIsDelete(true);
    EXPECT_EQ(item.Content(), QStringLiteral("regdoc"));
    EXPECT_EQ(item.Description(), QStringLiteral("a.pdf"));
    EXPECT_EQ(item.Url(), QStringLiteral(" https://f/a.pdf "));
    TFileAttachment copy;
    ASSERT_EQ(copy.Assign(&item), 0);
    EXPECT_EQ(copy.LocalFileName(), QStringLiteral("/tmp/a.pdf"));
    EXPECT_TRUE(copy.IsDelete());
    ASSERT_EQ(copy.Assign(nullptr), 0);
    EXPECT_EQ(copy.Content(), QString());

    const struct
    {
        const char *Local;
        const char *Url;
        const char *Extension;
    } cases[] = {
        {"/docs/report.PDF", "", "PDF"},
        {"/docs/README", "", ""},
        {"/docs/dir.old/scan", "", "old/scan"},
        {"", "https://f/a/scan.jpeg", "jpeg"},
    };
    for (const auto &c : cases) {
        TFileAttachment file;
        file.SetLocalFileName(QString::fromUtf8(c.Local));
        file.SetUrl(QString::fromUtf8(c.Url));
        EXPECT_EQ(file.Extension(), QString::fromUtf8(c.Extension)) << c.Local << c.Url;
    }
}

TEST(FileAttachmentTest, TheServicesObjectIsReadWithItsFallbacks)
{
    const TDateTime updated = UtcToLocal(EncodeDateTime(2024, 3, 5, 10, 20, 30, 0));
    const TDateTime created = UtcToLocal(EncodeDateTime(2023, 1, 2, 3, 4, 5, 0));
    const struct
    {
        const char *Json;
        std::int64_t Id;
        const char *Content;
        const char *Author;
        std::int64_t AuthorId;
        const char *Url;
        TDateTime Changed;
    } cases[] = {
        {R"({"id":12,"kind":" invoice ","author":{"surname":"Петров","patronymic":"Сергеевич"},)"
         R"("author_id":"5","file_url":"https://f/1.pdf","updated_at":"2024-03-05T10:20:30.000Z",)"
         R"("created_at":"2025-01-01T00:00:00Z"})",
         12, "invoice", "Петров  Сергеевич", 5, "https://f/1.pdf", updated},
        {R"({"id":null,"author":{"surname":"Петров","name":"Иван"},"updated_at":null,)"
         R"("created_at":"2023-01-02T03:04:05Z"})",
         -1, "", "Петров Иван", -1, "", created},
        {R"({"id":"42","author":null,"author_id":"x","created_at":"2023-01-02T03:04:05Z"})", 42, "", "", -1, "",
         created},
        {R"({"id":"seven","size":99,"url":"https://f/old.pdf"})", -1, "", "", -1, "", 0},
        {R"([1,2])", -1, "", "", -1, "", 0},
    };
    for (const auto &c : cases) {
        const TJsonValue json = Json(c.Json);
        TFileAttachment item;
        item.SetLocalFileName(QStringLiteral("/tmp/left.pdf"));
        ASSERT_TRUE(ParseFileAttachment(&json, &item)) << c.Json;
        EXPECT_EQ(item.Id(), c.Id) << c.Json;
        EXPECT_EQ(item.Content(), QString::fromUtf8(c.Content)) << c.Json;
        EXPECT_EQ(item.Author(), QString::fromUtf8(c.Author)) << c.Json;
        EXPECT_EQ(item.AuthorId(), c.AuthorId) << c.Json;
        EXPECT_EQ(item.Url(), QString::fromUtf8(c.Url)) << c.Json;
        EXPECT_DOUBLE_EQ(item.Changed(), c.Changed) << c.Json;
        EXPECT_EQ(item.Size(), 0) << "never read: " << c.Json;
        EXPECT_EQ(item.LocalFileName(), QString()) << "never read, the record is cleared: " << c.Json;
    }
    EXPECT_FALSE(ParseFileAttachment(nullptr, nullptr));

    const TJsonValue array = Json(R"([null,"x",3,[],{"id":7},{}])");
    TFileAttachments list;
    list.Add(std::int64_t(99));
    ASSERT_TRUE(ParseFileAttachments(&array, &list));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetItem(0).Id(), 7);
    EXPECT_EQ(list.GetItem(1).Id(), -1);
    ASSERT_TRUE(ParseFileAttachments(nullptr, &list));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(ParseFileAttachments(&array, nullptr));
}

TEST(FileAttachmentTest, OnlyReadablePickedFilesAndMarkedStoredOnesAreWritten)
{
    QTemporaryDir dir;
    const auto write = [&](const char *AName, const QByteArray &AContent) {
        QFile file(dir.filePath(QString::fromUtf8(AName)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(AContent);
        return file.fileName();
    };
    const struct
    {
        const char *Name;
        const char *Prefix;
    } types[] = {
        {"scan.JPG", "data:image/jpg;base64,"},
        {"photo.png", "data:image/png;base64,"},
        {"t.xlsx", "data:file/vnd.openxmlformats-officedocument.spreadsheetml.sheet;base64,"},
        {"t.xls", "data:file/vnd.openxmlformats-officedocument.spreadsheetml.sheet;base64,"},
        {"a.docx", "data:file/vnd.openxmlformats-officedocument.wordprocessingml.document;base64,"},
        {"a.pdf", "data:file/pdf;base64,"},
        {"README", "data:file/;base64,"},
    };
    // 100 bytes: a Base64 text longer than one MIME line, still in one piece.
    const QByteArray content(100, 'z');
    for (const auto &t : types) {
        TFileAttachment item;
        item.SetLocalFileName(write(t.Name, content));
        const TJsonValue object = MakeFileAttachmentJson(item);
        ASSERT_TRUE(object.IsObject()) << t.Name;
        EXPECT_EQ(object["file"].Text(), QString::fromLatin1(t.Prefix) + QString::fromLatin1(content.toBase64()))
            << t.Name;
        EXPECT_FALSE(object["file"].Text().contains(u'\n'));
    }

    TFileAttachments list;
    const auto add = [&](std::int64_t AId, const QString &ALocal, bool AIsDelete) {
        TFileAttachment item;
        item.SetId(AId);
        item.SetLocalFileName(ALocal);
        item.SetIsDelete(AIsDelete);
        item.SetContent(QStringLiteral("regdoc"));
        list.Add(&item);
    };
    add(14, QString(), true);                         // stored, marked: a removal
    add(15, QString(), false);                        // stored, kept: not mentioned
    add(-1, dir.filePath(QStringLiteral("gone.pdf")), false); // picked, gone
    add(-1, write("empty.pdf", QByteArray()), false);  // picked, nothing to read
    add(-1, write("new.pdf", "%PDF"), false);          // picked: a new file
    list.GetItem(4).SetDescription(QStringLiteral("new.pdf"));
    list.GetItem(4).SetAuthorId(10);
    TJsonValue body = TJsonValue::Object();
    AddFileAttachmentsJson(body, QStringLiteral("file_attachments_attributes"), list, true);
    EXPECT_EQ(QString::fromUtf8(body.ToJson()), QStringLiteral(R"({"file_attachments_attributes":[{"id":14,"kind":"regdoc","_destroy":true},)"
                                            R"({"file":"data:file/pdf;base64,JVBERg==","kind":"regdoc",)"
                                            R"("description":"new.pdf","author_id":10}]})"));
    TJsonValue request = TJsonValue::Object();
    AddFileAttachmentsJson(request, QStringLiteral("file_attachments"), list, false);
    ASSERT_EQ(request["file_attachments"].Count(), 1) << "no removals outside the owners that mark them";
    list.Delete(4);
    TJsonValue none = TJsonValue::Object();
    AddFileAttachmentsJson(none, QStringLiteral("file_attachments"), list, false);
    EXPECT_FALSE(none.Contains(u"file_attachments"));
}

TEST(FileAttachmentsTest, SearchesAndSortsByTheirKeys)
{
    TFileAttachments list;
    const auto add = [&](std::int64_t AId, const char *AContent, const char *AUrl, TDateTime AChanged) {
        TFileAttachment item;
        item.SetId(AId);
        item.SetContent(QString::fromUtf8(AContent));
        item.SetUrl(QString::fromUtf8(AUrl));
        item.SetChanged(AChanged);
        list.Add(&item);
    };
    add(5, "regdoc", "https://f/1", 45000);
    add(-1, "regdoc", "", 0);
    add(7, "Счёт", "https://f/2", 45002);
    add(8, "regdoc", "https://f/3", 45002);
    add(9, "regdoc", "https://f/4", 45002);
    EXPECT_EQ(list.IndexOfByContent(QStringLiteral("REGDOC"), false), 0);
    EXPECT_EQ(list.IndexOfByContent(QStringLiteral("СЧЁТ"), false), -5) << "only ASCII letters fold";
    EXPECT_EQ(list.LastIndexOfByContent(QStringLiteral("regdoc"), true), 3) << "the newest, the first of equals";
    EXPECT_EQ(list.LastIndexOfByContent(QStringLiteral("regdoc"), false), 1) << "a picked file's date 0 counts";
    EXPECT_EQ(list.LastIndexOfByContent(QStringLiteral("brief"), true), -5);
    EXPECT_EQ(list.IDs(), QStringLiteral("5,7,8,9"));

    list.SortByChanged(false);
    EXPECT_DOUBLE_EQ(list.GetItem(0).Changed(), 45002);
    EXPECT_EQ(list.GetItem(4).Id(), -1);
    list.SortById(true);
    EXPECT_EQ(list.GetItem(0).Id(), -1);
    EXPECT_EQ(list.IndexOfById(9, true), 4);
    list.SetCapacity(0);
    EXPECT_EQ(list.Count(), 5);
}

} // namespace
