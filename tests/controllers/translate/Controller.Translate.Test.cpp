// The translation tasks against the stand-in: the list query of a filter,
// the records as read and written, the table download and the upload.
#include "controllers/translate/Controller.Translate.h"
#include "core/Core.Json.h"
#include "fake_service/FakeService.Calendar.h"
#include "support/BrokerQueueRun.h"
#include "support/BrokerServiceFixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class TranslateTasksTest : public BrokerServiceFixture
{
protected:
    TranslateTasksTest() : FTables(AddFakeSystemLocales(Service)) {}

    void RunQueue() { RunBrokerQueue(Broker); }

    FakeCalendars FTables;
};

TEST_F(TranslateTasksTest, ListQueryOfFilters)
{
    const struct
    {
        const char *Code;
        const char *Group;
        bool IsSortByCode;
        bool IsSortByGroup;
        bool IsSortAsc;
        const char *Query;
    } cases[] = {
        {"  a b ", "", true, false, true, "&filter_code=a%20b&order_by=code&sort_direction=ASC"},
        {"", "common", false, false, true, "&filter_category=common"},
        {"", "", false, true, false, "&order_by=category&sort_direction=DESC"},
    };
    for (const auto &c : cases) {
        TFilterTranslates filter;
        filter.SetCode(QString::fromUtf8(c.Code));
        filter.SetGroup(QString::fromUtf8(c.Group));
        filter.SetIsSortByCode(c.IsSortByCode);
        filter.SetIsSortByGroup(c.IsSortByGroup);
        filter.SetIsSortAsc(c.IsSortAsc);
        EXPECT_EQ(TTranslateEntity::Query(filter), QString::fromUtf8(c.Query)) << c.Query;
    }
}

TEST_F(TranslateTasksTest, ListForALocaleKeepsRecordsWithIds)
{
    Broker.SetLocale(QStringLiteral("en"));
    Service.On("GET", "/system_locales", [](const FakeRequest &) {
        return FakeReply::Success(R"([{"id":7,"code":"a_title","category":"common","body":{"ru":null,"en":"Title"}},)"
                                  R"({"code":"b_title","category":"common","body":{"ru":"Б"}},)"
                                  R"({"id":4294967296,"code":"c_title"}])");
    });
    auto status = std::make_shared<TBrokerTaskStatus<TTranslates>>();
    TFilterTranslates filter;
    filter.SetGroup(QStringLiteral("common"));
    StartTranslatesRetrieve(&Broker, QStringLiteral("ru"), status, &filter);
    EXPECT_EQ(status->State(), TDataState::Waiting);
    RunQueue();
    const auto sent = Service.Requests("GET", "/system_locales");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].QueryString, "locale=ru&filter_category=common&order_by=code&sort_direction=ASC");
    ASSERT_EQ(status->State(), TDataState::Success);
    // No id, or one beyond 32 bits: read as -1 and left out.
    ASSERT_EQ(status->Entity().Count(), 1);
    const TTranslates &list = status->Entity();
    const TTranslate &first = list.GetItem(0);
    EXPECT_EQ(first.Id(), 7);
    EXPECT_EQ(first.Group(), QStringLiteral("common"));
    EXPECT_EQ(first.Value().GetValue(QStringLiteral("ru")), QString());
    EXPECT_EQ(first.Value().GetValue(QStringLiteral("en")), QStringLiteral("Title"));
}

TEST_F(TranslateTasksTest, AddAndUpdateBodies)
{
    TTranslate translate;
    translate.SetCode(QStringLiteral("translates_title"));
    EXPECT_EQ(MakeTranslateBody(translate), QByteArray(R"({"system_locale":{"code":"translates_title","category":null}})"));
    translate.SetGroup(QStringLiteral("translates"));
    TLocaleValue texts;
    texts.SetValue(QStringLiteral("ru"), QStringLiteral(" ЛОКАЛИЗАЦИЯ "));
    translate.SetValue(texts);
    auto status = std::make_shared<TBrokerTaskStatus<TTranslate>>();
    StartTranslateAdd(&Broker, QStringLiteral("ru"), status, &translate);
    RunQueue();
    auto posts = Service.Requests("POST", "/system_locales");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].QueryString, "");
    EXPECT_EQ(posts[0].Body,
              R"({"system_locale":{"code":"translates_title","category":"translates","body":{"ru":"ЛОКАЛИЗАЦИЯ"}}})");
    ASSERT_EQ(status->State(), TDataState::Success);
    const std::int64_t id = status->Entity().Id();
    EXPECT_GE(id, 0);

    translate.SetId(id);
    texts.SetValue(QStringLiteral("ru"), QStringLiteral("   "));
    translate.SetValue(texts);
    StartTranslateUpdate(&Broker, QStringLiteral("en"), status, &translate);
    RunQueue();
    const auto puts = Service.Requests("PUT", "/system_locales/*");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Path, "/system_locales/" + std::to_string(id));
    EXPECT_EQ(puts[0].QueryString, "");
    EXPECT_EQ(puts[0].Body, R"({"system_locale":{"id":)" + std::to_string(id) +
                                R"(,"code":"translates_title","category":"translates","body":{"ru":null}}})");
}

TEST_F(TranslateTasksTest, TableDownloadIsPlainTextWithoutSession)
{
    FTables.SetLocaleTable("ru", "id=1049\r\ncode=ru\ntitle=Русский\n");
    auto status = std::make_shared<TStatusFileTranslates>();
    StartFileTranslatesRetrieve(&Broker, QStringLiteral("ru"), status);
    RunQueue();
    ASSERT_EQ(status->State(), TDataState::Success);
    EXPECT_EQ(status->Locale(), QStringLiteral("ru"));
    EXPECT_EQ(status->Entity(), QStringList({QStringLiteral("id=1049"), QStringLiteral("code=ru"),
                                             QStringLiteral("title=Русский")}));
    const auto sent = Service.Requests("GET", "/locales");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].QueryString, "locale=ru");
    EXPECT_FALSE(sent[0].HasHeader("access-token"));

    StartFileTranslatesRetrieve(&Broker, QStringLiteral("de"), status);
    RunQueue();
    EXPECT_EQ(status->State(), TDataState::Failed);
    EXPECT_EQ(status->RemoteState(), TRemoteDataState::Success);
    EXPECT_EQ(status->RemoteError(), QStringLiteral("404"));

    FTables.SetLocaleTable("en", "");
    StartFileTranslatesRetrieve(&Broker, QStringLiteral("en"), status);
    RunQueue();
    EXPECT_EQ(status->State(), TDataState::Success);
    EXPECT_TRUE(status->Entity().isEmpty());
}

TEST_F(TranslateTasksTest, UploadSendsTheFileAndNeverAnUnreadableOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ru.Lang"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("id=1049\n");
    file.close();
    auto status = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
    StartFileTranslatesUpload(&Broker, QStringLiteral("ru"), status, path);
    RunQueue();
    EXPECT_EQ(status->State(), TDataState::Success);
    auto posts = Service.Requests("POST", "/system_locales/import_from_file");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].Body,
              R"({"system_locale":{"locale":"ru","file_data_uri":"data:file/lang;base64,aWQ9MTA0OQo="}})");

    const QString empty = dir.filePath(QStringLiteral("empty.lang"));
    QFile(empty).open(QIODevice::WriteOnly);
    for (const QString &unreadable : {empty, dir.filePath(QStringLiteral("missing.lang"))}) {
        StartFileTranslatesUpload(&Broker, QStringLiteral("ru"), status, unreadable);
        RunQueue();
        EXPECT_EQ(status->State(), TDataState::Failed);
    }
    EXPECT_EQ(Service.Requests("POST", "/system_locales/import_from_file").size(), 1u);
    EXPECT_EQ(MakeFileUploadBody(QString(), empty), QByteArray(R"({"system_locale":{"locale":null}})"));
}

} // namespace
