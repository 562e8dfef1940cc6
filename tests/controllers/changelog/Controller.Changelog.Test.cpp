// Release notes on the stand-in: the exact requests of every operation and
// list filter, the JSON both ways, and the list replies and refusals the
// screens rely on.
#include "controllers/Controller.Broker.Status.h"
#include "controllers/changelog/Controller.Changelog.h"
#include "core/Core.Json.h"
#include "fake_service/FakeService.Changelogs.h"
#include "support/BrokerServiceFixture.h"

#include <gtest/gtest.h>

namespace {

class ChangelogTasks : public BrokerServiceFixture
{
protected:
    ChangelogTasks() { AddFakeChangelogs(Service); }

    std::unique_ptr<TBrokerTask> ListTask(const std::shared_ptr<TStatusChangelogs> &AStatus,
                                          const TFilterChangelogs &AFilter, const char *ALocale = "ru")
    {
        return std::make_unique<TBrokerTaskChangelogsRetrieve>(Broker.HttpThread(), QString::fromLatin1(ALocale),
                                                               Broker.BaseUrl(), AStatus, &AFilter);
    }
    // "id:version:ru text/en text" of each listed note.
    static QStringList Notes(const TChangelogs &AList)
    {
        QStringList notes;
        for (const TChangelog *note : AList.ToArray())
            notes << QStringLiteral("%1:%2:%3/%4")
                         .arg(note->Id())
                         .arg(note->Version(), note->Description().GetValue(QStringLiteral("ru")),
                              note->Description().GetValue(QStringLiteral("en")));
        return notes;
    }
};

TEST_F(ChangelogTasks, ListQueriesFollowTheFilter)
{
    TFilterChangelogs admin;
    admin.SetIsPublic(false);
    admin.SetResponse(TFilterResponseChangelogs::List);
    admin.SetPage(2);
    admin.SetCount(25);
    admin.SetVersion(QStringLiteral("  1.2 "));
    admin.SetStarted(EncodeDate(2024, 3, 5));
    admin.SetEnded(EncodeDate(2024, 3, 5));
    admin.SetIsSortByVersion(true);
    admin.SetIsSortAsc(false);
    TFilterChangelogs published;
    published.SetResponse(TFilterResponseChangelogs::List);
    published.SetCount(100);
    published.SetEnded(EncodeDate(2024, 5, 15));
    published.SetVisible(true);
    published.SetIsSortAsc(false);
    TFilterChangelogs both = admin;
    both.SetIsSortByCreated(true);
    TFilterChangelogs inRussian = published;
    inRussian.SetLocale(QStringLiteral("ru"));
    const TFilterChangelogs defaults;
    struct TCase
    {
        const char *Name;
        const TFilterChangelogs &Filter;
        const char *Locale;
        QString Expected;
    } cases[] = {
        {"administration page", admin, "ru",
         "GET /changelogs?locale=ru&page=2&count=25&filter_version=1.2&filter_begin_date=2024-03-05"
         "&filter_end_date=2024-03-05&order_by=version&sort_direction=DESC"},
        {"public list", published, "en",
         "GET /changelog?locale=en&page=1&count=100&filter_end_date=2024-05-15&filter_visible=true"
         "&order_by=released_at&sort_direction=DESC"},
        {"defaults: public, reduced, by date", defaults, "en",
         "GET /changelog?locale=en&page=1&count=50&response_schema=%7b%22only%22%3a%5b%22id%22%2c%22name_en%22%2c"
         "%22visible%22%5d%7d&order_by=released_at&sort_direction=ASC"},
        {"the version wins", both, "en",
         "GET /changelogs?locale=en&page=2&count=25&filter_version=1.2&filter_begin_date=2024-03-05"
         "&filter_end_date=2024-03-05&order_by=version&sort_direction=DESC"},
        {"asked in Russian", inRussian, "en",
         "GET /changelog?locale=ru&page=1&count=100&filter_end_date=2024-05-15&filter_visible=true"
         "&order_by=released_at&sort_direction=DESC"},
    };
    const auto status = std::make_shared<TStatusChangelogs>();
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Sent([&] { return ListTask(status, c.Filter, c.Locale); }), c.Expected);
    }
}

TEST_F(ChangelogTasks, NotesAreWrittenAndReadWithTheirDayAndTexts)
{
    TChangelog empty;
    EXPECT_EQ(TChangelog::Fields().WriteEvery(empty).ToJson(), R"({"version":null,"released_at":null,"visible":false})");

    TChangelog note;
    note.SetId(7);
    note.SetVersion(QStringLiteral("2.4.1"));
    note.SetPublication(EncodeDate(2024, 3, 5));
    note.SetVisible(true);
    TLocaleValue texts;
    texts.SetValue(QStringLiteral("ru"), QStringLiteral("  Новое  "));
    texts.SetValue(QStringLiteral("en"), QStringLiteral("   "));
    note.SetDescription(texts);
    EXPECT_EQ(TChangelog::Fields().WriteEvery(note).ToJson(),
              R"({"id":7,"version":"2.4.1","released_at":"2024-03-05","visible":true,"body":{"en":null,"ru":"Новое"}})");
    // A row's change keeps the texts out: the service keeps its own.
    EXPECT_EQ(TChangelog::Fields().Write(note, ChangelogRowMask).ToJson(),
              R"({"id":7,"version":"2.4.1","released_at":"2024-03-05","visible":true})");

    TChangelog read;
    ASSERT_TRUE(TChangelog::Fields().Read(
        read, TJsonValue::Parse(R"({"id":"9","version":null,"released_at":"2024-03-05","visible":true,)"
                                R"("created_at":"2024-03-05T10:00:00.000Z","body":{"ru":"Текст","en":null}})")));
    EXPECT_EQ(read.Id(), 9);
    EXPECT_EQ(read.Version(), QString());
    EXPECT_EQ(read.Publication(), EncodeDate(2024, 3, 5));
    EXPECT_EQ(read.Description().LocaleCodesToArray().size(), 2);
    EXPECT_EQ(read.Description().GetValue(QStringLiteral("ru")), QStringLiteral("Текст"));
    EXPECT_EQ(read.Description().GetValue(QStringLiteral("en")), QString());

    TChangelog copy;
    ASSERT_EQ(copy.Assign(&read), 0);
    TLocaleValue changed = copy.Description();
    changed.SetValue(QStringLiteral("ru"), QStringLiteral("Другой"));
    copy.SetDescription(changed);
    EXPECT_EQ(read.Description().GetValue(QStringLiteral("ru")), QStringLiteral("Текст"));
}

TEST_F(ChangelogTasks, ListRepliesKeepNotesWithIdsOnceAndPublicTextsUnderTheAskedLocale)
{
    const FakeHeaders paging = {{"Total-Count", "9"}, {"Total-Pages", "3"}, {"Current-Page", "1"}};
    TFilterChangelogs admin;
    admin.SetIsPublic(false);
    TFilterChangelogs published;
    struct TCase
    {
        const char *Name;
        const char *Reply;
        const TFilterChangelogs &Filter;
        QStringList Notes;
        int TotalPages;
    } cases[] = {
        {"no id, twice the same", R"([{"id":1,"version":"a","body":{"ru":"р"}},{"version":"без id"},null,)"
                                  R"({"id":2,"version":"b"},{"id":1,"version":"a2","body":{"en":"e"}}])",
         admin, {"1:a2:/e", "2:b:/"}, 3},
        {"empty", "[]", admin, {}, 0},
        {"public texts", R"([{"id":4,"version":"c","body":"Text"},{"id":5,"version":"d","body":null}])", published,
         {"4:c:/Text", "5:d:/"}, 3},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Service.AddFault("GET", "/**", Answer(200, std::string(R"({"success":true,"data":)") + c.Reply + "}", paging), 1);
        const auto status = std::make_shared<TStatusChangelogs>();
        ListTask(status, c.Filter, "en")->TaskClone()->TaskExecute();
        EXPECT_EQ(status->State(), TDataState::Success);
        EXPECT_EQ(Notes(status->Entity()), c.Notes);
        EXPECT_EQ(status->Entity().TotalPages(), c.TotalPages);
        EXPECT_EQ(status->Entity().CurrentPage(), c.TotalPages == 0 ? 0 : 1);
    }
}

TEST_F(ChangelogTasks, SingleNotesNeedAnIdAndARefusalCarriesItsCode)
{
    const std::int64_t id = Service.AddRecord("/changelogs", R"({"version":"1.0","visible":false,"body":{"ru":"Было"}})");
    TChangelog stored;
    stored.SetId(id);
    stored.SetVersion(QStringLiteral("1.1"));
    stored.SetPublication(EncodeDate(2024, 3, 5));
    TChangelog none;
    none.SetVersion(QStringLiteral("x"));
    const auto note = std::make_shared<TStatusChangelog>();
    const auto outcome = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
    const QString path = QStringLiteral("/changelogs/") + QString::number(id);
    EXPECT_EQ(Sent(Task<TBrokerTaskChangelogRetrieve>(note, id)), QStringLiteral("GET ") + path);
    EXPECT_EQ(note->Entity().Description().GetValue(QStringLiteral("ru")), QStringLiteral("Было"));
    EXPECT_EQ(Sent(Task<TBrokerTaskChangelogUpdate>(note, &stored, ChangelogRowMask)),
              QStringLiteral("PUT ") + path +
                  QString::fromUtf8(R"( {"changelog":{"id":%1,"version":"1.1","released_at":"2024-03-05","visible":false}})")
                      .arg(id));
    // The texts the change left out are still there.
    EXPECT_EQ(note->Entity().Description().GetValue(QStringLiteral("ru")), QStringLiteral("Было"));
    EXPECT_EQ(Sent(Task<TBrokerTaskChangelogAdd>(note, &none, QString())),
              R"(POST /changelogs {"changelog":{"version":"x","released_at":null,"visible":false}})");

    // Without an id nothing goes out: the path would name every note.
    for (const auto &make : {Task<TBrokerTaskChangelogUpdate>(note, &none, QString()),
                             Task<TBrokerTaskChangelogRetrieve>(note, std::int64_t{-1})}) {
        EXPECT_EQ(Sent(make), QStringLiteral("0 requests"));
        EXPECT_EQ(note->State(), TDataState::Failed);
    }
    EXPECT_EQ(Sent(Task<TBrokerTaskChangelogDelete>(outcome, std::int64_t{-1})), QStringLiteral("0 requests"));
    EXPECT_EQ(outcome->State(), TDataState::Failed);
    // An add answered without an id made no note to work on.
    Service.AddFault("POST", "/changelogs", FakeFault::UnreadableData(R"({"version":"x"})"), 1);
    Sent(Task<TBrokerTaskChangelogAdd>(note, &none, QString()));
    EXPECT_EQ(note->State(), TDataState::Failed);

    Service.AddFault("PUT", "/changelogs/*", FakeFault::Refuse(422), 1);
    Sent(Task<TBrokerTaskChangelogUpdate>(note, &stored, QString()));
    EXPECT_EQ(note->State(), TDataState::Failed);
    EXPECT_EQ(note->RemoteState(), TRemoteDataState::Success);
    EXPECT_EQ(note->RemoteError(), QStringLiteral("422"));
}

} // namespace
