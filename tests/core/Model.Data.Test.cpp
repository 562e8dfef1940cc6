#include "core/Model.RemoteData.h"
#include "support/LockHelpers.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <new>
#include <thread>

using namespace std::chrono_literals;

namespace {

enum class TFault { None, Throw, OutOfMemory, Code };

// A model with one field of its own whose copy can be made to fail.
class TProbeData : public TRemoteData
{
    CORVANTA_DATA_CLASS(TProbeData)

public:
    QString Payload() const { return LockedRead(FPayload); }
    void SetPayload(const QString &AValue) { LockedWrite(FPayload, AValue); }
    TFault Fault = TFault::None;

protected:
    int AssignFields(const TData &ASource) override
    {
        const int result = TRemoteData::AssignFields(ASource);
        if (result != 0)
            return result;
        const auto source = dynamic_cast<const TProbeData *>(&ASource);
        if (!source)
            return 0;
        switch (source->Fault) {
        case TFault::Throw: throw EInvalidOpException(QStringLiteral("copy refused"));
        case TFault::OutOfMemory: throw std::bad_alloc();
        case TFault::Code: return -7;
        case TFault::None: break;
        }
        FPayload = source->FPayload;
        return 0;
    }
    void ClearFields() override
    {
        TRemoteData::ClearFields();
        FPayload.clear();
    }

private:
    QString FPayload;
};

void Fill(TProbeData &AData, const QString &APayload)
{
    AData.SetState(TDataState::Failed);
    AData.SetRemoteState(TRemoteDataState::ConnectFailed);
    AData.SetRemoteError(QStringLiteral("refused"));
    AData.SetPayload(APayload);
}

void ExpectCleared(const TProbeData &AData)
{
    EXPECT_EQ(AData.State(), TDataState::Idle);
    EXPECT_EQ(AData.RemoteState(), TRemoteDataState::Idle);
    EXPECT_TRUE(AData.RemoteError().isEmpty());
    EXPECT_TRUE(AData.Payload().isEmpty());
}

} // namespace

TEST(DataStateHelpers, TextsAndOrdinals)
{
    EXPECT_EQ(TDataStateHelper::ToString(TDataState::Idle), QStringLiteral("Idle"));
    EXPECT_EQ(TDataStateHelper::ToString(TDataState::Failed), QStringLiteral("Failed"));
    EXPECT_EQ(TDataStateHelper::ToInteger(TDataState::Success), 2);
    EXPECT_EQ(TRemoteDataStateHelper::ToString(TRemoteDataState::Answered), QStringLiteral("Answered"));
    EXPECT_EQ(TRemoteDataStateHelper::ToString(TRemoteDataState::ConnectFailed), QStringLiteral("Connect failed"));
    EXPECT_EQ(TRemoteDataStateHelper::ToString(TRemoteDataState::ParseFailed), QStringLiteral("Parse failed"));
    EXPECT_EQ(TRemoteDataStateHelper::ToInteger(TRemoteDataState::ParseFailed), 5);
}

TEST(DataAssign, CopiesEveryLevelAndClearsForANullSource)
{
    TProbeData fresh;
    ExpectCleared(fresh);

    TProbeData source, target;
    Fill(source, QStringLiteral("payload"));
    EXPECT_EQ(target.Assign(&source), 0);
    EXPECT_EQ(target.State(), TDataState::Failed);
    EXPECT_EQ(target.RemoteState(), TRemoteDataState::ConnectFailed);
    EXPECT_EQ(target.RemoteError(), QStringLiteral("refused"));
    EXPECT_EQ(target.Payload(), QStringLiteral("payload"));

    EXPECT_EQ(target.Assign(nullptr), 0);
    ExpectCleared(target);

    // Only the TData part of a plain TData source exists to be copied.
    TData plain;
    plain.SetState(TDataState::Success);
    Fill(target, QStringLiteral("old"));
    EXPECT_EQ(target.Assign(&plain), 0);
    EXPECT_EQ(target.State(), TDataState::Success);
    EXPECT_EQ(target.RemoteState(), TRemoteDataState::Idle);
}

TEST(DataAssign, AFailedCopyLeavesTheTargetClearedAndIsLogged)
{
    struct Case
    {
        TFault fault;
        int code;
        QString line;
    };
    const Case cases[] = {
        {TFault::Throw, -1,
         QStringLiteral("[TProbeData(TData).Assign] exception: EInvalidOpException, detail: copy refused")},
        {TFault::OutOfMemory, -2, QStringLiteral("[TProbeData(TData).Assign] exception: EOutOfMemory, detail: std::bad_alloc")},
        {TFault::Code, -7, QString()},
    };
    for (const auto &c : cases) {
        TLogCapture log;
        TProbeData source, target;
        Fill(source, QStringLiteral("new"));
        source.Fault = c.fault;
        Fill(target, QStringLiteral("old"));
        EXPECT_EQ(target.Assign(&source), c.code);
        ExpectCleared(target);
        EXPECT_EQ(log.Lines(), c.line.isEmpty() ? QStringList() : QStringList{c.line});
    }
}

TEST(ObjectLock, ReentersOnOneThreadAndWaitsForTheLastUnlock)
{
    TRemoteData data;
    ASSERT_TRUE(data.Lock());
    ASSERT_TRUE(data.Lock());
    data.SetState(TDataState::Waiting); // the accessors re-enter as well

    std::atomic<bool> entered{false};
    std::thread other([&] {
        if (data.Lock()) {
            entered = true;
            data.UnLock();
        }
    });
    data.UnLock();
    std::this_thread::sleep_for(30ms);
    EXPECT_FALSE(entered.load());
    data.UnLock();
    other.join();
    EXPECT_TRUE(entered.load());
}

TEST(ObjectLock, GivesUpAfterTheLimitAndTouchesNothing)
{
    const TShortLockLimit limit(40ms);
    TLogCapture log;
    TProbeData data, source;
    Fill(data, QStringLiteral("kept"));
    Fill(source, QStringLiteral("new"));
    source.SetState(TDataState::Success);
    {
        TLockHolder holder(data);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(data.Lock());
        EXPECT_GE(std::chrono::steady_clock::now() - start, 40ms);

        data.SetState(TDataState::Success);
        data.SetRemoteError(QStringLiteral("changed"));
        data.Clear();
        EXPECT_EQ(data.Assign(&source), -1);
        EXPECT_EQ(data.State(), TDataState::Idle); // a read that cannot lock gives the default
        EXPECT_FALSE(data.Lock()); // the holder still holds it: no stray unlock happened
    }
    EXPECT_EQ(data.State(), TDataState::Failed);
    EXPECT_EQ(data.RemoteError(), QStringLiteral("refused"));
    EXPECT_EQ(data.Payload(), QStringLiteral("kept"));
    ASSERT_FALSE(log.Lines().isEmpty());
    EXPECT_TRUE(log.Lines().first().startsWith(
        QStringLiteral("[TProbeData(TData).Lock] exception: ELockError, detail: Lock not entered within 40 ms.")));

    // Afterwards the lock works normally for another thread.
    std::thread other([&] {
        ASSERT_TRUE(data.Lock());
        data.UnLock();
    });
    other.join();
}

TEST(ObjectLock, ASourceThatCannotBeLockedFailsTheCopy)
{
    const TShortLockLimit limit(20ms);
    TLogCapture log;
    TProbeData source, target;
    Fill(source, QStringLiteral("new"));
    Fill(target, QStringLiteral("old"));
    TLockHolder holder(source);
    EXPECT_EQ(target.Assign(&source), -1);
    ExpectCleared(target);
    EXPECT_TRUE(log.Lines().contains(QStringLiteral(
        "[TProbeData(TData).Assign] exception: ELockError, detail: Source lock not entered.")));
}

TEST(WaitAndSafeFree, WaitsWhileWaitingUpToTheTimeout)
{
    std::shared_ptr<TRemoteData> none;
    WaitAndSafeFree(std::move(none), 1s);

    auto idle = std::make_shared<TRemoteData>();
    std::weak_ptr<TRemoteData> idleWatch = idle;
    WaitAndSafeFree(std::move(idle), 10s); // would hang the test if it waited
    EXPECT_EQ(idle, nullptr);
    EXPECT_TRUE(idleWatch.expired());

    // A task finishes after a while: the object is dropped once it has.
    auto finishing = std::make_shared<TRemoteData>();
    finishing->SetState(TDataState::Waiting);
    std::thread task([status = finishing] {
        std::this_thread::sleep_for(30ms);
        status->SetState(TDataState::Success);
    });
    std::weak_ptr<TRemoteData> finishingWatch = finishing;
    WaitAndSafeFree(std::move(finishing), 10s);
    task.join();
    EXPECT_TRUE(finishingWatch.expired());

    // A task that outlives the timeout keeps the object alive until it lets go.
    auto stuck = std::make_shared<TRemoteData>();
    stuck->SetState(TDataState::Waiting);
    std::promise<void> finish;
    std::thread late([status = stuck, done = finish.get_future()]() mutable {
        done.wait();
        status->SetState(TDataState::Failed);
    });
    std::weak_ptr<TRemoteData> stuckWatch = stuck;
    const auto start = std::chrono::steady_clock::now();
    WaitAndSafeFree(std::move(stuck), 30ms);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 30ms);
    EXPECT_FALSE(stuckWatch.expired());
    finish.set_value();
    late.join();
    EXPECT_TRUE(stuckWatch.expired());
}
