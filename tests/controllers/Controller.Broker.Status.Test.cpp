// The broker's status objects: every one of them through the same property
// contract, the payload each shape copies, and the shared halves of the start
// routines.
#include "controllers/Controller.Broker.Status.h"
#include "controllers/Controller.Broker.h"
#include "support/BrokerTestTasks.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(BrokerStatusObjects, AllInDeclarationOrderEachItsOwnObjectOfItsClass)
{
    TBroker broker;
    const auto objects = TBroker::StatusObjects();
    ASSERT_EQ(objects.size(), 124u);
    EXPECT_STREQ(objects.front().Name, "Auth");
    EXPECT_STREQ(objects[1].Name, "Assignment");
    EXPECT_STREQ(objects[3].Name, "StatusAssignmentAdd");
    EXPECT_STREQ(objects.back().Name, "StatusWorkProcedureUpdate");
    std::set<const TData *> seen;
    std::set<QString> names;
    int results = 0;
    for (const TBrokerStatusObject &entry : objects) {
        const QString name = QString::fromLatin1(entry.Name);
        TData &object = entry.Get(broker);
        EXPECT_EQ(&object, &entry.Get(broker)) << entry.Name;
        EXPECT_EQ(object.ClassName(), QString::fromLatin1(entry.ClassName)) << entry.Name;
        EXPECT_TRUE(QString::fromLatin1(entry.ClassName).startsWith(u'T' + name)) << entry.Name;
        EXPECT_EQ(object.State(), TDataState::Idle) << entry.Name;
        EXPECT_EQ(entry.Create()->ClassName(), object.ClassName()) << entry.Name;
        seen.insert(&object);
        names.insert(name);
        results += name.startsWith(u"Status") ? 0 : 1;
    }
    EXPECT_EQ(seen.size(), 124u);
    EXPECT_EQ(names.size(), 124u);
    EXPECT_EQ(results, 32);
    // The typed properties reach the same objects.
    EXPECT_EQ(static_cast<TData *>(&broker.Auth()), &objects.front().Get(broker));
    EXPECT_EQ(broker.StatusGradeAdd().ClassName(), QStringLiteral("TStatusGradeAdd"));
    EXPECT_EQ(broker.StatusProductAdd().ClassName(), QStringLiteral("TStatusProductAdd_OLD"));
}

TEST(BrokerStatusObjects, WritingCopiesNullClearsAndTheObjectStays)
{
    TBroker broker;
    for (const TBrokerStatusObject &entry : TBroker::StatusObjects()) {
        TData &object = entry.Get(broker);
        auto source = entry.Create();
        source->SetState(TDataState::Failed);
        if (auto remote = dynamic_cast<TRemoteData *>(source.get())) {
            remote->SetRemoteState(TRemoteDataState::Success);
            remote->SetRemoteError(QStringLiteral("404"));
        }
        entry.Set(broker, source.get());
        EXPECT_EQ(&entry.Get(broker), &object) << entry.Name;
        EXPECT_EQ(object.State(), TDataState::Failed) << entry.Name;
        source->SetState(TDataState::Waiting);
        source.reset();
        EXPECT_EQ(object.State(), TDataState::Failed) << entry.Name << ": the source was copied, not kept";
        if (auto remote = dynamic_cast<TRemoteData *>(&object)) {
            EXPECT_EQ(remote->RemoteError(), QStringLiteral("404")) << entry.Name;
        }

        entry.Set(broker, nullptr);
        EXPECT_EQ(&entry.Get(broker), &object) << entry.Name;
        EXPECT_EQ(object.State(), TDataState::Idle) << entry.Name;
        if (auto remote = dynamic_cast<TRemoteData *>(&object)) {
            EXPECT_TRUE(remote->RemoteError().isEmpty()) << entry.Name;
        }
    }
}

TEST(BrokerStatusObjects, BrokerClearEmptiesEveryObjectAndPayload)
{
    TBroker broker;
    for (const TBrokerStatusObject &entry : TBroker::StatusObjects())
        entry.Get(broker).SetState(TDataState::Success);
    broker.StatusGradeAdd().SetId(42);
    broker.StatusGradeCheck().SetIsUsed(true);
    broker.StatusUserUpdate().SetPreviewPhotoUrl(QStringLiteral("https://cdn.test/p.png"));
    broker.StatusRequestSign().Request().SetState(TDataState::Success);
    broker.Project().Teams().SetState(TDataState::Success);

    broker.Clear();

    for (const TBrokerStatusObject &entry : TBroker::StatusObjects())
        EXPECT_EQ(entry.Get(broker).State(), TDataState::Idle) << entry.Name;
    EXPECT_EQ(broker.StatusGradeAdd().Id(), -1);
    EXPECT_FALSE(broker.StatusGradeCheck().IsUsed());
    EXPECT_TRUE(broker.StatusUserUpdate().PreviewPhotoUrl().isEmpty());
    EXPECT_EQ(broker.StatusRequestSign().Request().State(), TDataState::Idle);
    EXPECT_EQ(broker.Project().Teams().State(), TDataState::Idle);
}

TEST(BrokerStatusObjects, PayloadsTravelWithTheirObjectAndOnlyBetweenTheirClasses)
{
    TBroker broker;
    TStatusGradeAdd added;
    added.SetId(17);
    broker.SetStatusGradeAdd(&added);
    added.SetId(18);
    EXPECT_EQ(broker.StatusGradeAdd().Id(), 17);

    // Same payload type, another class: the outcome is copied, the id is not.
    TStatusIndustryAdd other;
    other.SetId(99);
    other.SetRemoteError(QStringLiteral("500"));
    broker.StatusGradeAdd().Assign(&other);
    EXPECT_EQ(broker.StatusGradeAdd().Id(), -1);
    EXPECT_EQ(broker.StatusGradeAdd().RemoteError(), QStringLiteral("500"));

    // A subclass of a sibling carries the sibling's payload.
    TStatusRequestReject_OLD rejected;
    rejected.Request().SetState(TDataState::Failed);
    broker.SetStatusRequestReject(&rejected);
    EXPECT_EQ(broker.StatusRequestReject().Request().State(), TDataState::Failed);
    broker.StatusRequestAdd().Assign(&rejected);
    EXPECT_EQ(broker.StatusRequestAdd().Request().State(), TDataState::Failed);

    // The calculation status has a state and an estimate but no remote outcome.
    TData &calc = broker.StatusEstimateCalc();
    EXPECT_EQ(dynamic_cast<TRemoteData *>(&calc), nullptr);
    TStatusEstimateCalc_OLD calculated;
    calculated.SetState(TDataState::Success);
    calculated.Estimate().SetState(TDataState::Success);
    broker.SetStatusEstimateCalc(&calculated);
    EXPECT_EQ(broker.StatusEstimateCalc().Estimate().State(), TDataState::Success);

    // A project brings its teams block along.
    TProject project;
    project.Teams().SetRemoteError(QStringLiteral("teams"));
    broker.SetProject(&project);
    EXPECT_EQ(broker.Project().Teams().RemoteError(), QStringLiteral("teams"));

    // Writing an object onto itself keeps it.
    broker.SetProject(&broker.Project());
    EXPECT_EQ(broker.Project().Teams().RemoteError(), QStringLiteral("teams"));
}

class BrokerStatusStart : public ::testing::Test
{
protected:
    TTaskJournalPtr Journal = std::make_shared<TTaskJournal>();
    TBroker FBroker;

    // Starts a grade addition the way every start routine does.
    void StartGradeAddLike(const QString &AName)
    {
        FBroker.StartOnHttpThread([&](TBrokerHttpThread &AWorker, const QString &ALocale) {
            AWorker.StartStatusTask([](TBroker &ABroker) -> TData & { return ABroker.StatusGradeAdd(); },
                                    [&] {
                                        return std::make_unique<TTestHttpTask>(TTestTaskSpec{AName, Journal, {}, {}},
                                                                               &AWorker, ALocale,
                                                                               QStringLiteral("http://unused"));
                                    },
                                    false, false);
        });
    }
    QStringList HttpQueue()
    {
        TBrokerHttpThread *worker = FBroker.HttpThread();
        TLockScope lock(*worker);
        QStringList result;
        for (int i = 0; i < worker->Tasks().Count(); ++i) {
            const auto &task = static_cast<const TTestHttpTask &>(worker->Tasks().GetItem(i));
            result << task.Locale() + u' ' + task.Spec().Name;
        }
        return result;
    }
};

TEST_F(BrokerStatusStart, MarksOnlyTheStateAndQueuesWithTheLocaleOfTheCall)
{
    TStatusGradeAdd earlier;
    earlier.SetState(TDataState::Success);
    earlier.SetRemoteState(TRemoteDataState::Success);
    earlier.SetId(5);
    FBroker.SetStatusGradeAdd(&earlier);

    FBroker.SetLocale(QStringLiteral("en"));
    StartGradeAddLike(QStringLiteral("A"));
    FBroker.SetLocale(QStringLiteral("de"));
    StartGradeAddLike(QStringLiteral("B"));

    EXPECT_EQ(FBroker.StatusGradeAdd().State(), TDataState::Waiting);
    EXPECT_EQ(FBroker.StatusGradeAdd().RemoteState(), TRemoteDataState::Success);
    EXPECT_EQ(FBroker.StatusGradeAdd().Id(), 5);
    EXPECT_EQ(HttpQueue(), QStringList({"en A", "de B"}));
}

TEST_F(BrokerStatusStart, WithoutAnHttpWorkerNothingChanges)
{
    FBroker.ChildTerminate();
    StartGradeAddLike(QStringLiteral("A"));
    EXPECT_EQ(FBroker.StatusGradeAdd().State(), TDataState::Idle);
    EXPECT_EQ(Journal->Entries(), QStringList());
}

TEST_F(BrokerStatusStart, AFailingTaskConstructorReachesTheCallerAndReleasesTheLocks)
{
    EXPECT_THROW(FBroker.StartOnHttpThread([](TBrokerHttpThread &AWorker, const QString &) {
        AWorker.StartStatusTask([](TBroker &ABroker) -> TData & { return ABroker.StatusGradeDelete(); },
                                []() -> std::unique_ptr<TBrokerTask> {
                                    throw EInvalidCast(QStringLiteral("TBrokerHttpThread for owner is required."));
                                },
                                false, false);
    }),
                 EInvalidCast);
    // Both locks are free again: another thread can take them at once.
    std::thread other([&] {
        TLockScope broker(FBroker);
        TLockScope worker(*FBroker.HttpThread());
        EXPECT_TRUE(broker.Held());
        EXPECT_TRUE(worker.Held());
    });
    other.join();
}

} // namespace
