#pragma once
// A broker pointed at the service stand-in, with the sign-in registered and a
// "/things" collection, for the tests of tasks through the real transport.
// Tasks either run on this thread (the broker not started: its HTTP worker
// only lends its transport and queue) or through the started broker.
#include "controllers/auth/Controller.Auth.h"
#include "controllers/Controller.Broker.Thread.h"
#include "controllers/Controller.Broker.h"
#include "fake_service/FakeService.h"
#include "models/auth/Model.Auth.h"
#include "support/BrokerTestTasks.h"
#include "support/StatusHelpers.h"
#include "support/ThingEntity.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

inline QString Text(const std::string &AValue)
{
    return QString::fromStdString(AValue);
}

class BrokerServiceFixture : public ::testing::Test
{
protected:
    static constexpr char Login[] = "boss@firm.test";
    static constexpr char Password[] = "s3cret&pw";

    BrokerServiceFixture()
    {
        RegisterControllerAuth();
        Service.AddUser({Login, Password, {R"({"id":10,"client_system_id":7,"email":"boss@firm.test"})"}});
        Service.AddCollection("/things", "thing");
        Service.SetListFilter("/things", [](const FakeObject &ARecord, const FakeRequest &ARequest) {
            const std::string title = ARequest.Param("filter_title");
            return title.empty() || ARecord.Text("title").find(title) != std::string::npos;
        });
        Broker.SetBaseUrl(QString::fromStdString(Service.BaseUrl()));
    }
    ~BrokerServiceFixture() override { TBrokerHttpThread::RegisterAuthTask({}); }

    // Runs ATask's TaskExecute on this thread.
    template <class TTask>
    std::unique_ptr<TTask> Run(std::unique_ptr<TTask> ATask)
    {
        ATask->TaskExecute();
        return ATask;
    }

    // A list task of TDecl for the HTTP worker.
    template <class TDecl = TThingEntity>
    std::unique_ptr<TBrokerTaskEntitiesRetrieve<TDecl>> ListTask(const std::shared_ptr<TThingsStatus> &AStatus,
                                                                 const TFilterThings &AFilter = {})
    {
        return std::make_unique<TBrokerTaskEntitiesRetrieve<TDecl>>(Broker.HttpThread(), Broker.Locale(),
                                                                     Broker.BaseUrl(), AStatus, &AFilter);
    }

    // Sign-in tasks waiting in the HTTP worker's queue.
    int QueuedSignIns()
    {
        TLockScope lock(*Broker.HttpThread());
        int count = 0;
        for (int i = 0; i < Broker.HttpThread()->Tasks().Count(); ++i)
            count += dynamic_cast<TBrokerTaskAuth *>(&Broker.HttpThread()->Tasks().GetItem(i)) != nullptr;
        return count;
    }
    void ClearHttpQueue()
    {
        TLockScope lock(*Broker.HttpThread());
        Broker.HttpThread()->Tasks().Clear();
    }

    // "METHOD /path status" of every request the stand-in has seen.
    QStringList Road() const
    {
        QStringList result;
        for (const FakeJournalEntry &entry : Service.Journal())
            result << QString::fromStdString(entry.Method + ' ' + entry.Path + ' ' + std::to_string(entry.Status));
        return result;
    }

    // Starts the broker with short pauses and signs in.
    void StartAndSignIn()
    {
        ShortenPauses(Broker);
        Broker.Start();
        Broker.StartAuth(QString::fromLatin1(Login), QString::fromLatin1(Password));
        ASSERT_TRUE(WaitDone(Broker.Auth()));
        ASSERT_EQ(Broker.Auth().State(), TDataState::Success);
    }

    static bool WaitDone(const TData &AData) { return WaitStatusDone(AData); }

    // Runs the task made by AMake on this thread and gives "METHOD /path?query body" of what the stand-in received.
    QString Sent(const std::function<std::unique_ptr<TBrokerTask>()> &AMake)
    {
        Service.ClearJournal();
        AMake()->TaskClone()->TaskExecute();
        return JournalSent();
    }

    // The same for the one task a start routine queued on the HTTP worker;
    // the queue is emptied afterwards (a refusal queues a new sign-in).
    QString SentByStart(const std::function<void()> &AStart)
    {
        Service.ClearJournal();
        AStart();
        {
            TLockScope lock(*Broker.HttpThread());
            if (Broker.HttpThread()->Tasks().Count() != 1)
                return QStringLiteral("%1 tasks queued").arg(Broker.HttpThread()->Tasks().Count());
        }
        TakeQueued()->TaskExecute();
        ClearHttpQueue();
        return JournalSent();
    }

    // The first task waiting in the HTTP worker's queue, taken out; null when none.
    std::unique_ptr<TBrokerTask> TakeQueued()
    {
        TLockScope lock(*Broker.HttpThread());
        if (Broker.HttpThread()->Tasks().Count() == 0)
            return nullptr;
        return Broker.HttpThread()->Tasks().TakeFirstClone();
    }

    // "METHOD /path?query body" of the one request in the journal.
    QString JournalSent() const
    {
        const auto journal = Service.Journal();
        if (journal.size() != 1)
            return QStringLiteral("%1 requests").arg(journal.size());
        const FakeJournalEntry &entry = journal[0];
        QString sent = Text(entry.Method + ' ' + entry.Path);
        if (!entry.QueryString.empty())
            sent += u'?' + Text(entry.QueryString);
        if (!entry.Body.empty())
            sent += u' ' + Text(entry.Body);
        return sent;
    }

    // A task of the broker-held generations.
    template <class TTask, class TPayload>
    std::function<std::unique_ptr<TBrokerTask>()> Held(const TPayload &APayload)
    {
        // The payload outlives the maker (records cannot be copied).
        return [this, payload = &APayload]() -> std::unique_ptr<TBrokerTask> {
            return std::make_unique<TTask>(Broker.HttpThread(), QStringLiteral("ru"), *payload);
        };
    }

    template <class TTask, class TStatus, class... TArgs>
    std::function<std::unique_ptr<TBrokerTask>()> Task(const std::shared_ptr<TStatus> &AStatus, const TArgs &...AArgs)
    {
        return [=, this]() -> std::unique_ptr<TBrokerTask> {
            return std::make_unique<TTask>(Broker.HttpThread(), QStringLiteral("ru"), Broker.BaseUrl(), AStatus,
                                           AArgs...);
        };
    }

    // Declared first: it outlives the broker's transfers.
    FakeService Service;
    TBroker Broker;
};

// A stand-in answer of any status and body, for fault switches.
inline FakeFault Answer(int AStatus, const std::string &ABody, FakeHeaders AHeaders = {})
{
    FakeFault fault;
    fault.Reply.Status = AStatus;
    fault.Reply.Body = ABody;
    fault.Reply.Headers = std::move(AHeaders);
    return fault;
}

// AStart raises EAssertionFailed with AMessage (a start routine's argument check).
inline void ExpectAssertion(const std::function<void()> &AStart, const QString &AMessage)
{
    try {
        AStart();
        ADD_FAILURE() << "nothing raised for " << AMessage.toStdString();
    } catch (const EAssertionFailed &e) {
        EXPECT_EQ(e.Message(), AMessage);
    }
}
