// The task model: queue order and its edge cases, the clone of the head, the
// state helper and the generic status object.
#include "controllers/Controller.Broker.Task.h"
#include "core/Core.Item.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

std::atomic<int> GLiveTasks{0};

// A named task; the first letter of the name picks the class in the tables below.
class TTaskY : public TBrokerLocalTask
{
    CORVANTA_BROKER_TASK(TTaskY)

public:
    TTaskY(const QString &AName, const QString &ALocale = QStringLiteral("en"))
        : TBrokerLocalTask(nullptr, ALocale), Name(AName)
    {
        ++GLiveTasks;
    }
    TTaskY(const TTaskY &ASource) : TBrokerLocalTask(ASource), Name(ASource.Name) { ++GLiveTasks; }
    ~TTaskY() override { --GLiveTasks; }

    void TaskExecute() override {}

    QString Name;
};

class TTaskX : public TTaskY
{
    CORVANTA_BROKER_TASK(TTaskX)

public:
    using TTaskY::TTaskY;
};

class TTaskXSub : public TTaskX
{
    CORVANTA_BROKER_TASK(TTaskXSub)

public:
    using TTaskX::TTaskX;
};

class TTaskCloneFails : public TTaskY
{
public:
    using TTaskY::TTaskY;
    std::unique_ptr<TBrokerTask> TaskClone() const override { throw EInvalidOpException(QStringLiteral("no clone")); }
};

std::unique_ptr<TBrokerTask> MakeTask(const QString &AName)
{
    switch (AName.at(0).toLatin1()) {
    case 'X': return std::make_unique<TTaskX>(AName);
    case 'S': return std::make_unique<TTaskXSub>(AName);
    default: return std::make_unique<TTaskY>(AName);
    }
}

QString Name(const TBrokerTask &ATask)
{
    return static_cast<const TTaskY &>(ATask).Name;
}

// "A* B C": the names head first, '*' marking the out-of-turn tasks.
QString Describe(const TBrokerTasks &AQueue)
{
    QStringList parts;
    for (int i = 0; i < AQueue.Count(); ++i)
        parts << Name(AQueue.GetItem(i)) + (AQueue.GetItem(i).IsOutOfTurn() ? QStringLiteral("*") : QString());
    return parts.join(u' ');
}

// Builds the queue as written ("C A*": C, then A marked out of turn).
void Preset(TBrokerTasks &AQueue, const QString &ATasks)
{
    for (QString token : ATasks.split(u' ', Qt::SkipEmptyParts)) {
        const bool outOfTurn = token.endsWith(u'*');
        token.remove(u'*');
        auto task = MakeTask(token);
        ASSERT_EQ(AQueue.Insert(task, false, false), 0);
        AQueue.LastTask().SetIsOutOfTurn(outOfTurn);
    }
}

TEST(BrokerTasks, InsertPlacesOutOfTurnAndUniqueTasks)
{
    struct TCase
    {
        const char *Queue;
        const char *Inserted; // '*' out of turn, '!' unique
        const char *Expected;
    };
    const TCase cases[] = {
        {"", "E*", "E*"},
        {"", "E", "E"},
        {"A* B* C D", "E*", "A* B* E* C D"},
        {"A* B* E* C D", "F", "A* B* E* C D F"},
        {"C A*", "E*", "E* C A*"},
        {"A* B*", "E*", "A* B* E*"},
        {"A B", "C*", "C* A B"},
        // Unique: every queued task of exactly the class goes, a subclass stays.
        {"X1 Y X2", "X3!", "Y X3"},
        {"X1 S1 Y X2", "X3!", "S1 Y X3"},
        {"S1 X1", "S2!", "X1 S2"},
        {"Y1 Y2", "X1!", "Y1 Y2 X1"},
        // A sign-in replaces the one still waiting and runs before the others.
        {"X1* A B", "X2*!", "X2* A B"},
        {"A* X1 B", "X2*!", "A* X2* B"},
    };
    for (const TCase &c : cases) {
        TBrokerTasks queue;
        Preset(queue, QString::fromLatin1(c.Queue));
        QString inserted = QString::fromLatin1(c.Inserted);
        const bool unique = inserted.contains(u'!');
        const bool outOfTurn = inserted.contains(u'*');
        inserted.remove(u'!').remove(u'*');
        auto task = MakeTask(inserted);
        EXPECT_EQ(queue.Insert(task, unique, outOfTurn), 0) << c.Queue << " + " << c.Inserted;
        EXPECT_FALSE(task) << "the queue owns the task";
        EXPECT_EQ(Describe(queue), QString::fromLatin1(c.Expected)) << c.Queue << " + " << c.Inserted;
    }
}

TEST(BrokerTasks, FreesWhatItDropsAndWhatItHolds)
{
    const int before = GLiveTasks.load();
    {
        TBrokerTasks queue;
        Preset(queue, QStringLiteral("X1 Y X2 X3"));
        auto task = MakeTask(QStringLiteral("X4"));
        ASSERT_EQ(queue.Insert(task, true, false), 0);
        EXPECT_EQ(GLiveTasks.load(), before + 2) << "the three X freed at once";
        ASSERT_EQ(queue.Delete(0), 0);
        EXPECT_EQ(GLiveTasks.load(), before + 1);
    }
    EXPECT_EQ(GLiveTasks.load(), before) << "the queue frees what is still queued";
}

TEST(BrokerTasks, BoundsAndPositions)
{
    TBrokerTasks empty;
    EXPECT_EQ(empty.First(), -1);
    EXPECT_EQ(empty.Last(), -1);
    EXPECT_EQ(empty.Delete(0), -4);
    EXPECT_EQ(empty.Exchange(0, 0), -4);
    EXPECT_EQ(empty.IndexOf<TTaskY>(), -5);
    try {
        empty.FirstTask();
        ADD_FAILURE() << "no error";
    } catch (const EBrokerTasksError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Out of bounds."));
    }

    struct TCase
    {
        const char *Operation;
        int Index1;
        int Index2;
        int Result;
        const char *Expected;
    };
    const TCase cases[] = {
        {"Delete", -1, 0, -4, "A B X1 S1"},    {"Delete", 4, 0, -4, "A B X1 S1"},
        {"Delete", 1, 0, 0, "A X1 S1"},        {"Exchange", 1, 1, 0, "A B X1 S1"},
        {"Exchange", 0, 3, 0, "S1 B X1 A"},    {"Exchange", 0, 4, -4, "A B X1 S1"},
        {"Move", 0, 2, 0, "B X1 A S1"},        {"Move", 3, 0, 0, "S1 A B X1"},
        {"Move", -1, 2, -4, "A B X1 S1"},      {"Move", 2, 4, -4, "A B X1 S1"},
    };
    for (const TCase &c : cases) {
        TBrokerTasks queue;
        Preset(queue, QStringLiteral("A B X1 S1"));
        const QString operation = QString::fromLatin1(c.Operation);
        const int result = operation == u"Delete"     ? queue.Delete(c.Index1)
                           : operation == u"Exchange" ? queue.Exchange(c.Index1, c.Index2)
                                                      : queue.Move(c.Index1, c.Index2);
        EXPECT_EQ(result, c.Result) << c.Operation << ' ' << c.Index1 << ' ' << c.Index2;
        EXPECT_EQ(Describe(queue), QString::fromLatin1(c.Expected)) << c.Operation << ' ' << c.Index1;
    }

    TBrokerTasks queue;
    Preset(queue, QStringLiteral("A S1 X1 X2"));
    EXPECT_EQ(queue.IndexOf<TTaskX>(), 2) << "exactly the class: the subclass at 1 does not count";
    EXPECT_EQ(queue.IndexOf<TTaskXSub>(), 1);
    EXPECT_EQ(queue.IndexOf<TBrokerLocalTask>(), -5);
    EXPECT_EQ(Name(queue.LastTask()), QStringLiteral("X2"));
}

TEST(BrokerTasks, TakesTheHeadAsAFreshCloneAndDropsItEvenWhenCloningFails)
{
    const TLogCapture log;
    TBrokerTasks queue;
    std::unique_ptr<TBrokerTask> failing = std::make_unique<TTaskCloneFails>(QStringLiteral("F"));
    ASSERT_EQ(queue.Insert(failing, false, false), 0);
    Preset(queue, QStringLiteral("A"));
    queue.FirstTask().SetIsOutOfTurn(true);

    const int before = GLiveTasks.load();
    EXPECT_THROW(queue.TakeFirstClone(), EInvalidOpException);
    EXPECT_EQ(Describe(queue), QStringLiteral("A"));
    EXPECT_EQ(GLiveTasks.load(), before - 1);

    queue.FirstTask().SetIsOutOfTurn(true);
    const auto clone = queue.TakeFirstClone();
    ASSERT_TRUE(clone);
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(Name(*clone), QStringLiteral("A"));
    EXPECT_EQ(clone->Locale(), QStringLiteral("en"));
    EXPECT_FALSE(clone->IsOutOfTurn()) << "a clone is a fresh task";
    EXPECT_EQ(clone->TaskState(), TBrokerTaskState::Waiting);
    EXPECT_FALSE(queue.TakeFirstClone());
}

TEST(BrokerTask, StateHelperAndDefaultLocale)
{
    EXPECT_EQ(TTaskY(QStringLiteral("A"), QString()).Locale(), QStringLiteral("ru"));
    EXPECT_EQ(TBrokerTaskStateHelper::ToString(TBrokerTaskState::Executing), QStringLiteral("Executing"));
    const std::pair<const char *, TBrokerTaskState> parsed[] = {
        {"success", TBrokerTaskState::Success}, {"FAILED", TBrokerTaskState::Failed},
        {"Executing", TBrokerTaskState::Executing}, {"done", TBrokerTaskState::Waiting},
        {"", TBrokerTaskState::Waiting},
    };
    for (const auto &[text, state] : parsed)
        EXPECT_EQ(TBrokerTaskStateHelper::Parse(QString::fromLatin1(text)), state) << text;
    EXPECT_EQ(TBrokerTaskStateHelper::ToInteger(TBrokerTaskState::Failed), 3);
}

// A payload whose copy can be made to fail.
class TProbePayload : public TRemoteData
{
    CORVANTA_DATA_CLASS(TProbePayload)

public:
    QString Text() const { return LockedRead(FText); }
    void SetText(const QString &AValue) { LockedWrite(FText, AValue); }
    bool FailCopy = false;

protected:
    int AssignFields(const TData &ASource) override
    {
        const int result = TRemoteData::AssignFields(ASource);
        const auto source = dynamic_cast<const TProbePayload *>(&ASource);
        if (result != 0 || !source)
            return result;
        if (source->FailCopy)
            throw EInvalidOpException(QStringLiteral("copy refused"));
        FText = source->FText;
        return 0;
    }
    void ClearFields() override
    {
        TRemoteData::ClearFields();
        FText.clear();
    }

private:
    QString FText;
};

void SetOutcome(TRemoteData &AData)
{
    AData.SetState(TDataState::Failed);
    AData.SetRemoteState(TRemoteDataState::Success);
    AData.SetRemoteError(QStringLiteral("422"));
}

TEST(BrokerTaskStatus, CopiesOutcomeAndPayloadOfItsOwnKindOnly)
{
    TBrokerTaskStatus<TProbePayload> source;
    SetOutcome(source);
    source.Entity().SetText(QStringLiteral("payload"));

    TBrokerTaskStatus<TProbePayload> same;
    EXPECT_EQ(same.Assign(&source), 0);
    EXPECT_EQ(same.RemoteError(), QStringLiteral("422"));
    EXPECT_EQ(same.Entity().Text(), QStringLiteral("payload"));

    TBrokerTaskStatus<TSimpleItems> other;
    ASSERT_EQ(other.Entity().Add(7, QStringLiteral("old")), 0);
    EXPECT_EQ(other.Assign(&source), 0);
    EXPECT_EQ(other.State(), TDataState::Failed);
    EXPECT_EQ(other.RemoteState(), TRemoteDataState::Success);
    EXPECT_EQ(other.RemoteError(), QStringLiteral("422"));
    EXPECT_EQ(other.Entity().Count(), 0) << "the payload is cleared";

    const TLogCapture log;
    source.Entity().FailCopy = true;
    EXPECT_EQ(same.Assign(&source), -1);
    EXPECT_EQ(same.State(), TDataState::Idle) << "a failed copy leaves the status object cleared";
    EXPECT_EQ(same.Entity().Text(), QString());
    EXPECT_EQ(TBrokerTaskStatus<TProbePayload>::StaticClassName(), QStringLiteral("TBrokerTaskStatus<TProbePayload>"));
}

TEST(BrokerTaskStatus, EntityIsWrittenByCopyAndClearedByNull)
{
    TBrokerTaskStatus<TProbePayload> status;
    TProbePayload *const payload = &status.Entity();
    {
        TProbePayload value;
        value.SetText(QStringLiteral("first"));
        status.SetEntity(&value);
        value.SetText(QStringLiteral("changed"));
    }
    EXPECT_EQ(status.Entity().Text(), QStringLiteral("first"));
    SetOutcome(status);
    status.SetEntity(nullptr);
    EXPECT_EQ(status.Entity().Text(), QString());
    EXPECT_EQ(status.State(), TDataState::Failed) << "only the payload is cleared";
    status.Clear();
    EXPECT_EQ(status.State(), TDataState::Idle);
    EXPECT_EQ(&status.Entity(), payload) << "the payload is never replaced";
}

} // namespace
