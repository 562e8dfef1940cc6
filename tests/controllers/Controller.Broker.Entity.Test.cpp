// The entity engine, once, with the test entity "thing": its field table,
// every operation's request and result against the stand-in, and the two
// ways a page joins the status object's list.
#include "core/Core.Common.Json.h"
#include "support/JsonHelpers.h"
#include "controllers/Controller.Broker.Entity.h"
#include "support/BrokerServiceFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(BrokerEntityFields, ReadRulesFollowTheValueType)
{
    struct TCase
    {
        const char *Json;
        std::int64_t Id;
        QString Title;
        bool IsActive;
        double Price;
    } cases[] = {
        {R"({"id":15,"title":"Лампа","is_active":true,"price":12.5})", 15, "Лампа", true, 12.5},
        {R"({"id":"15","title":7,"is_active":"true","price":"12,50"})", 15, "7", false, 12.5},
        {R"({"id":15.0,"title":null,"is_active":1,"price":"12.50"})", -1, "", false, 12.5},
        {R"({"id":null,"price":"abc"})", -1, "", false, 0},
        {R"({})", -1, "", false, 0},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Json);
        TThing thing;
        thing.SetTitle("old");
        ASSERT_TRUE(TThing::Fields().Read(thing, Json(c.Json)));
        EXPECT_EQ(thing.Id(), c.Id);
        EXPECT_EQ(thing.Title(), c.Title);
        EXPECT_EQ(thing.IsActive(), c.IsActive);
        EXPECT_EQ(thing.Price(), c.Price);
    }
    TThing thing;
    thing.SetTitle("kept");
    for (const char *notAnObject : {"[]", "null", R"("text")", "3"})
        EXPECT_FALSE(TThing::Fields().Read(thing, Json(notAnObject))) << notAnObject;
    EXPECT_EQ(thing.Title(), "kept");

    using F = TJsonFields<TThing>;
    const F textFlag{F::Field(u"is_active", &TThing::IsActive, &TThing::SetIsActive, TJsonRead::TextBoolean)};
    for (const auto &[json, expected] :
         {std::pair{R"({"is_active":"TRUE"})", true}, {R"({"is_active":true})", true}, {R"({"is_active":"yes"})", false}}) {
        textFlag.Read(thing, Json(json));
        EXPECT_EQ(thing.IsActive(), expected) << json;
    }
}

TEST(BrokerEntityFields, WriteRulesAndMask)
{
    TThing thing;
    thing.SetId(9);
    thing.SetTitle("Стол");
    thing.SetIsActive(true);
    thing.SetPrice(5);
    struct TCase
    {
        const char *Name;
        std::int64_t ParentId;
        QString Note;
        QString Mask;
        QByteArray Expected;
    } cases[] = {
        {"no parent, untagged only", -1, "", "",
         R"({"title":"Стол","is_active":true,"price":5.0,"parent_id":null})"},
        {"parent, tagged note", 3, "hi", "#base#|#data#",
         R"({"title":"Стол","is_active":true,"price":5.0,"parent_id":3,"note":"hi"})"},
        {"empty note", 3, "", "#data#", R"({"title":"Стол","is_active":true,"price":5.0,"parent_id":3,"note":null})"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        thing.SetParentId(c.ParentId);
        thing.SetNote(c.Note);
        EXPECT_EQ(TThing::Fields().Write(thing, c.Mask).ToJson(), c.Expected);
    }

    using F = TJsonFields<TThing>;
    const F omitted{F::Field(u"parent_id", &TThing::ParentId, &TThing::SetParentId, TJsonRead::Int64Id,
                           TJsonWrite::OmitWhenNegative)};
    thing.SetParentId(-1);
    EXPECT_EQ(omitted.Write(thing, {}).ToJson(), "{}");
    thing.SetParentId(0);
    EXPECT_EQ(omitted.Write(thing, {}).ToJson(), R"({"parent_id":0})");
}

using BrokerEntityTasks = BrokerServiceFixture;

TEST_F(BrokerEntityTasks, EveryOperationSendsItsRequestAndReportsItsResult)
{
    Service.AddRecord("/things", R"({"id":1,"title":"one","is_active":false,"price":"1.50"})");
    Service.AddRecord("/things", R"({"id":2,"title":"two","is_active":true,"price":2,"note":"n"})");
    Service.MarkInUse("/things", 2);
    TThing fresh;
    fresh.SetTitle("Новая вещь");
    fresh.SetIsActive(true);
    fresh.SetPrice(7.25);
    fresh.SetNote("only with #data#");
    TThing changed;
    changed.SetId(1);
    changed.SetTitle("one, renamed");
    changed.SetParentId(2);

    const auto thing = std::make_shared<TThingStatus>();
    const auto outcome = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
    const auto check = std::make_shared<TBrokerTaskStatus<TEntityCheck>>();
    const QString base = Broker.BaseUrl();
    TBrokerHttpThread *worker = Broker.HttpThread();
    struct TCase
    {
        const char *Name;
        std::function<std::unique_ptr<TBrokerHttpRunTask>()> Make;
        TRemoteData *Status;
        QString ClassName;
        std::string Method, Target, Body;
        std::function<void()> Verify;
    } cases[] = {
        {"retrieve",
         [&] { return std::make_unique<TBrokerTaskEntityRetrieve<TThingEntity>>(worker, "ru", base, thing, 2); },
         thing.get(), "TBrokerTaskThingRetrieve", "GET", "/things/2?locale=ru", "",
         [&] {
             EXPECT_EQ(thing->Entity().Id(), 2);
             EXPECT_EQ(thing->Entity().Title(), "two");
             EXPECT_EQ(thing->Entity().Note(), "n");
         }},
        {"add",
         [&] { return std::make_unique<TBrokerTaskEntityAdd<TThingEntity>>(worker, "ru", base, thing, &fresh, ""); },
         thing.get(), "TBrokerTaskThingAdd", "POST", "/things?locale=ru",
         R"({"thing":{"title":"Новая вещь","is_active":true,"price":7.25,"parent_id":null}})",
         [&] {
             EXPECT_EQ(thing->Entity().Id(), 3) << "the id the service gave";
             EXPECT_EQ(thing->Entity().Title(), "Новая вещь");
             EXPECT_EQ(thing->Entity().Note(), "");
         }},
        {"update",
         [&] {
             return std::make_unique<TBrokerTaskEntityUpdate<TThingEntity>>(worker, "ru", base, thing, &changed,
                                                                            "#data#");
         },
         thing.get(), "TBrokerTaskThingUpdate", "PUT", "/things/1?locale=ru",
         R"({"thing":{"title":"one, renamed","is_active":false,"price":0.0,"parent_id":2,"note":null}})",
         [&] {
             EXPECT_EQ(thing->Entity().Id(), 1);
             EXPECT_EQ(thing->Entity().ParentId(), 2);
             EXPECT_EQ(thing->Entity().Price(), 0);
         }},
        {"check, free",
         [&] { return std::make_unique<TBrokerTaskEntityCheck<TThingEntity>>(worker, "ru", base, check, 1); },
         check.get(), "TBrokerTaskThingCheck", "GET", "/things/entity_link_check?id=1&locale=ru", "",
         [&] { EXPECT_FALSE(check->Entity().IsUsed()); }},
        {"check, in use",
         [&] { return std::make_unique<TBrokerTaskEntityCheck<TThingEntity>>(worker, "ru", base, check, 2); },
         check.get(), "TBrokerTaskThingCheck", "GET", "/things/entity_link_check?id=2&locale=ru", "",
         [&] { EXPECT_TRUE(check->Entity().IsUsed()); }},
        {"delete",
         [&] { return std::make_unique<TBrokerTaskEntityDelete<TThingEntity>>(worker, "en", base, outcome, 2); },
         outcome.get(), "TBrokerTaskThingDelete", "DELETE", "/things/2?locale=en", "",
         [&] { EXPECT_EQ(Service.Records("/things").size(), 2u); }},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Service.ClearJournal();
        const std::unique_ptr<TBrokerHttpRunTask> task = c.Make();
        EXPECT_EQ(task->ClassName(), c.ClassName);
        task->TaskClone()->TaskExecute();
        EXPECT_EQ(c.Status->State(), TDataState::Success);
        EXPECT_EQ(c.Status->RemoteState(), TRemoteDataState::Success);
        const auto journal = Service.Journal();
        ASSERT_EQ(journal.size(), 1u);
        EXPECT_EQ(journal[0].Method, c.Method);
        EXPECT_EQ(journal[0].Path + '?' + journal[0].QueryString, c.Target);
        EXPECT_EQ(journal[0].Body, c.Body);
        EXPECT_EQ(journal[0].Header("Content-Type"), c.Body.empty() ? "" : "application/json");
        c.Verify();
    }
    EXPECT_EQ(QueuedSignIns(), 0);
}

// The worker keeps its connection between requests; a write must not be sent
// again when that connection turns out dead, only a read without an answer is:
// three attempts, the first of which libcurl itself may send once more when
// the kept connection was the one that died (a read may be repeated).
TEST_F(BrokerEntityTasks, AWriteWithoutAnswerIsSentOnceAndFailsAReadIsRepeated)
{
    Service.AddRecord("/things", R"({"id":1,"title":"one"})");
    TThing changed;
    changed.SetId(1);
    changed.SetTitle("one, renamed");
    const auto thing = std::make_shared<TThingStatus>();
    const auto outcome = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
    const QString base = Broker.BaseUrl();
    TBrokerHttpThread *worker = Broker.HttpThread();
    struct TCase
    {
        const char *Method;
        std::size_t Sent, SentAtMost;
        std::function<std::unique_ptr<TBrokerHttpRunTask>()> Make;
        TRemoteData *Status;
    } cases[] = {
        {"POST", 1, 1, [&] { return std::make_unique<TBrokerTaskEntityAdd<TThingEntity>>(worker, "ru", base, thing, &changed, ""); },
         thing.get()},
        {"PUT", 1, 1, [&] { return std::make_unique<TBrokerTaskEntityUpdate<TThingEntity>>(worker, "ru", base, thing, &changed, ""); },
         thing.get()},
        {"DELETE", 1, 1, [&] { return std::make_unique<TBrokerTaskEntityDelete<TThingEntity>>(worker, "ru", base, outcome, 1); },
         outcome.get()},
        {"GET", 3, 4, [&] { return std::make_unique<TBrokerTaskEntityRetrieve<TThingEntity>>(worker, "ru", base, thing, 1); },
         thing.get()},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Method);
        // An answered read first leaves an open connection to reuse.
        Service.ClearFaults();
        Run(std::make_unique<TBrokerTaskEntityRetrieve<TThingEntity>>(worker, "ru", base, thing, 1));
        ASSERT_EQ(thing->State(), TDataState::Success);
        Service.AddFault(c.Method, "/things/**", FakeFault::Drop());
        Service.ClearJournal();
        c.Make()->TaskClone()->TaskExecute();
        EXPECT_EQ(c.Status->State(), TDataState::Failed);
        const std::size_t sent = Service.Requests(c.Method, "/things/**").size();
        EXPECT_GE(sent, c.Sent);
        EXPECT_LE(sent, c.SentAtMost);
    }
    EXPECT_EQ(Service.Records("/things").size(), 1u) << "nothing was added or deleted";
}

TEST_F(BrokerEntityTasks, ACheckRefusedBySomethingElseThanTheServiceIsNoAnswer)
{
    Service.AddFault("GET", "/things/entity_link_check", FakeFault::Refuse(401));
    const auto check = std::make_shared<TBrokerTaskStatus<TEntityCheck>>();
    Run(std::make_unique<TBrokerTaskEntityCheck<TThingEntity>>(Broker.HttpThread(), "ru", Broker.BaseUrl(), check, 1));
    EXPECT_EQ(check->State(), TDataState::Failed);
    EXPECT_EQ(check->RemoteError(), "401");
    EXPECT_FALSE(check->Entity().IsUsed());
    EXPECT_EQ(QueuedSignIns(), 1);
}

TEST_F(BrokerEntityTasks, PagesMergeByIdOrReplaceTheList)
{
    const std::string first = R"({"success":true,"data":[{"id":1,"title":"a"},{"id":2,"title":"b"}]})";
    const std::string second = R"({"success":true,"data":[{"id":2,"title":"B"},{"id":3,"title":"c"}]})";
    const FakeHeaders paging = {{"Total-Count", "4"}, {"Total-Pages", "2"}, {"Current-Page", "2"}};
    const auto titles = [](const TThings &AList) {
        QStringList result;
        for (const TThing *thing : AList.ToArray())
            result << QString::number(thing->Id()) + u':' + thing->Title();
        return result;
    };
    struct TCase
    {
        const char *Name;
        std::function<void(const std::shared_ptr<TThingsStatus> &)> RunList;
        QStringList Expected;
    } cases[] = {
        {"merge", [&](const auto &AStatus) { Run(ListTask<TThingEntity>(AStatus)); }, {"1:a", "2:B", "3:c"}},
        {"copy", [&](const auto &AStatus) { Run(ListTask<TThingTextEntity>(AStatus)); }, {"2:B", "3:c"}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Service.AddFault("GET", "/things", Answer(200, first), 1);
        Service.AddFault("GET", "/things", Answer(200, second, paging), 1);
        const auto status = std::make_shared<TThingsStatus>();
        c.RunList(status);
        c.RunList(status);
        EXPECT_EQ(status->State(), TDataState::Success);
        EXPECT_EQ(titles(status->Entity()), c.Expected);
        EXPECT_EQ(status->Entity().TotalItems(), 4);
        EXPECT_EQ(status->Entity().TotalPages(), 2);
        EXPECT_EQ(status->Entity().CurrentPage(), 2);
    }

    // A merge that leaves the list empty reports no pages, whatever the headers say.
    Service.AddFault("GET", "/things", Answer(200, R"({"success":true,"data":[]})", paging), 1);
    const auto empty = std::make_shared<TThingsStatus>();
    Run(ListTask<TThingEntity>(empty));
    EXPECT_EQ(empty->State(), TDataState::Success);
    EXPECT_EQ(empty->Entity().TotalItems(), 0);
    EXPECT_EQ(empty->Entity().TotalPages(), 0);
}

// A declaration that takes what a list reply holds: no "data" or no array is
// an empty page, and records without an id or that are no object are left out.
struct TLenientThingEntity : TThingTextEntity
{
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static constexpr bool IsListWithIdsOnly = true;
};

TEST_F(BrokerEntityTasks, ListsReadStrictlyOrTakeWhatTheReplyHolds)
{
    const FakeHeaders paging = {{"Total-Count", "4"}, {"Total-Pages", "2"}, {"Current-Page", "2"}};
    struct TCase
    {
        const char *Reply;
        TDataState StrictState, LenientState;
        QStringList LenientIds;
    } cases[] = {
        {R"({"success":true})", TDataState::Failed, TDataState::Success, {}},
        {R"({"success":true,"data":{"id":1}})", TDataState::Failed, TDataState::Success, {}},
        {R"({"success":true,"data":[]})", TDataState::Success, TDataState::Success, {}},
        {R"({"success":true,"data":[{"id":1},{"title":"no id"},3,{"id":2}]})", TDataState::Failed, TDataState::Success,
         {"1", "2"}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Reply);
        Service.AddFault("GET", "/things", Answer(200, c.Reply, paging), 2);
        const auto strict = std::make_shared<TThingsStatus>();
        Run(ListTask<TThingTextEntity>(strict));
        EXPECT_EQ(strict->State(), c.StrictState);
        const auto lenient = std::make_shared<TThingsStatus>();
        Run(ListTask<TLenientThingEntity>(lenient));
        EXPECT_EQ(lenient->State(), c.LenientState);
        QStringList ids;
        for (const TThing *thing : lenient->Entity().ToArray())
            ids << QString::number(thing->Id());
        EXPECT_EQ(ids, c.LenientIds);
        // A copied list that is empty has no pages either.
        EXPECT_EQ(lenient->Entity().TotalPages(), ids.isEmpty() ? 0 : 2);
        EXPECT_EQ(lenient->Entity().CurrentPage(), ids.isEmpty() ? 0 : 2);
    }
    EXPECT_EQ(QueuedSignIns(), 0) << "a reply that was not taken over asks for no new sign-in";
}

} // namespace

namespace {
// A resource that wants more than the id on a delete.
struct TThingWithDeleteQueryEntity : TThingEntity
{
    static QString DeleteQuery(const TThing &AThing) { return QStringLiteral("&parent_id=") + QString::number(AThing.ParentId()); }
};
} // namespace

TEST_F(BrokerEntityTasks, ADeleteStartedWithTheEntityAppendsTheDeclarationsQuery)
{
    Service.AddRecord("/things", R"({"id":4,"title":"four"})");
    TThing thing;
    thing.SetId(4);
    thing.SetParentId(9);
    const auto outcome = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
    StartEntityDelete<TThingWithDeleteQueryEntity>(&Broker, outcome, &thing);
    std::unique_ptr<TBrokerTask> task;
    {
        TLockScope lock(*Broker.HttpThread());
        task = Broker.HttpThread()->Tasks().TakeFirstClone();
    }
    ASSERT_NE(task, nullptr);
    task->TaskExecute();
    EXPECT_EQ(outcome->State(), TDataState::Success);
    const auto journal = Service.Requests("DELETE", "/things/*");
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].Path + '?' + journal[0].QueryString, "/things/4?locale=ru&parent_id=9");
    EXPECT_TRUE(Service.Records("/things").empty());
    ExpectAssertion([&] { StartEntityDelete<TThingWithDeleteQueryEntity>(&Broker, outcome, nullptr); },
                    QStringLiteral("Empty data"));
}

namespace {
struct TThingWithIdEntity : TThingEntity
{
    static constexpr bool IsIdRequired = true;
};
} // namespace

// Without an id the item URL would name the whole resource ("/things/?..."):
// such a record is never sent, and a reply record without an id is no record.
TEST_F(BrokerEntityTasks, ARecordThatNeedsAnIdIsNeverSentWithoutOne)
{
    Service.AddRecord("/things", R"({"id":1,"title":"one"})");
    TThing none;
    none.SetTitle("no id");
    const auto thing = std::make_shared<TThingStatus>();
    const auto outcome = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
    const QString base = Broker.BaseUrl();
    TBrokerHttpThread *worker = Broker.HttpThread();
    struct TCase
    {
        const char *Name;
        std::function<std::unique_ptr<TBrokerHttpRunTask>()> Make;
        TRemoteData *Status;
    } cases[] = {
        {"retrieve", [&] { return std::make_unique<TBrokerTaskEntityRetrieve<TThingWithIdEntity>>(worker, "ru", base, thing, -1); },
         thing.get()},
        {"update", [&] { return std::make_unique<TBrokerTaskEntityUpdate<TThingWithIdEntity>>(worker, "ru", base, thing, &none, ""); },
         thing.get()},
        {"delete", [&] { return std::make_unique<TBrokerTaskEntityDelete<TThingWithIdEntity>>(worker, "ru", base, outcome, -1); },
         outcome.get()},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        c.Make()->TaskClone()->TaskExecute();
        EXPECT_EQ(c.Status->State(), TDataState::Failed);
        EXPECT_EQ(c.Status->RemoteState(), TRemoteDataState::ConnectFailed);
    }
    EXPECT_TRUE(Service.Journal().empty());
    EXPECT_EQ(QueuedSignIns(), 0);
    EXPECT_EQ(Service.Records("/things").size(), 1u);

    // An add the service answers without an id did not give a record to work on.
    Service.AddFault("POST", "/things", FakeFault::UnreadableData(R"({"title":"no id"})"), 1);
    Run(std::make_unique<TBrokerTaskEntityAdd<TThingWithIdEntity>>(worker, "ru", base, thing, &none, ""));
    EXPECT_EQ(thing->State(), TDataState::Failed);
    EXPECT_EQ(thing->RemoteState(), TRemoteDataState::Success);
    EXPECT_EQ(thing->Entity().Id(), -1);
    // The plain declaration takes such a reply as it is.
    Service.AddFault("POST", "/things", FakeFault::UnreadableData(R"({"title":"no id"})"), 1);
    Run(std::make_unique<TBrokerTaskEntityAdd<TThingEntity>>(worker, "ru", base, thing, &none, ""));
    EXPECT_EQ(thing->State(), TDataState::Success);
    EXPECT_EQ(QueuedSignIns(), 0);
}

namespace {
// A list the filter may ask in another locale than the broker's (its title
// names it here), whose query names that locale and whose records take a
// text the reply gives in it.
struct TThingInLocaleEntity : TLenientThingEntity
{
    static QString ListLocale(const TFilterThings &AFilter, const QString &ATaskLocale)
    {
        return AFilter.Title().isEmpty() ? ATaskLocale : AFilter.Title();
    }
    static QString Query(const TFilterThings &, const QString &ALocale) { return QStringLiteral("&asked=") + ALocale; }
    static void ReadListItem(TThing &AItem, const TJsonValue &AElement, const TFilterThings &, const QString &ALocale)
    {
        AItem.SetNote(SafeJsonString(AElement, QStringLiteral("note_") + ALocale));
    }
};
} // namespace

TEST_F(BrokerEntityTasks, AListAskedInAnotherLocaleNamesItAndReadsItsTexts)
{
    const char *reply = R"({"success":true,"data":[{"id":1,"note_ru":"раз","note_en":"one"},{"note_ru":"без id"}]})";
    Broker.SetLocale(QStringLiteral("ru"));
    // Nothing asked: the broker's locale.
    for (const auto &[asked, note] : {std::pair{"", "раз"}, std::pair{"en", "one"}}) {
        SCOPED_TRACE(asked);
        Service.ClearJournal();
        Service.AddFault("GET", "/things", Answer(200, reply), 1);
        TFilterThings filter;
        filter.SetTitle(QString::fromLatin1(asked));
        const auto status = std::make_shared<TThingsStatus>();
        Run(ListTask<TThingInLocaleEntity>(status, filter));
        const auto sent = Service.Requests("GET", "/things");
        ASSERT_EQ(sent.size(), 1u);
        const std::string locale = *asked ? asked : "ru";
        EXPECT_EQ(sent[0].QueryString, "locale=" + locale + "&page=1&count=50&asked=" + locale);
        ASSERT_EQ(status->Entity().Count(), 1) << "the record without an id is still left out";
        EXPECT_EQ(status->Entity().GetItem(0).Note(), QString::fromUtf8(note));
    }
}
