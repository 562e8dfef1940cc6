#include "core/Core.Common.Release.h"
#include "core/Core.Exceptions.h"
#include "core/Model.RemoteData.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

struct TThrowingDestructor
{
    ~TThrowingDestructor() noexcept(false) { throw EInvalidOpException(QStringLiteral("boom")); }
};

struct TFlagOnDestroy
{
    explicit TFlagOnDestroy(bool &AFlag) : FFlag(AFlag) {}
    ~TFlagOnDestroy() { FFlag = true; }
    bool &FFlag;
};

// A worker-like thread: its loop ends once asked to terminate and released.
class TProbeThread
{
public:
    TProbeThread()
        : FThread([this] {
              while (!FTerminated.load() || !FRelease.load())
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              FFinished = true;
          })
    {
    }
    ~TProbeThread()
    {
        FRelease = true;
        FTerminated = true;
        FThread.join();
    }
    void Terminate() { FTerminated = true; }
    void Release() { FRelease = true; }

    std::atomic<bool> FTerminated{false};
    std::atomic<bool> FRelease{false};
    std::atomic<bool> FFinished{false};

private:
    std::thread FThread;
};

struct TThrowingTerminate
{
    void Terminate() { throw EInvalidOpException(QStringLiteral("refused")); }
};

} // namespace

TEST(SafeFree, FreesAndSwallowsAFailingDestructor)
{
    TLogCapture log;
    SafeFree(std::unique_ptr<TFlagOnDestroy>());

    bool destroyed = false;
    auto owned = std::make_unique<TFlagOnDestroy>(destroyed);
    SafeFree(std::move(owned));
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(owned, nullptr);

    auto throwing = std::make_unique<TThrowingDestructor>();
    EXPECT_NO_THROW(SafeFree(std::move(throwing)));
    EXPECT_EQ(log.Lines(),
              QStringList{QStringLiteral("[InternalSafeFree(TObject)] exception: EInvalidOpException, detail: boom")});
}

TEST(SafeTerminate, AsksTheThreadToStopAndReturnsAtOnce)
{
    TLogCapture log;
    SafeTerminate(static_cast<TProbeThread *>(nullptr));

    TProbeThread thread;
    SafeTerminate(&thread);
    EXPECT_TRUE(thread.FTerminated);
    EXPECT_FALSE(thread.FFinished); // still running: nothing waited for it
    thread.Release();

    TThrowingTerminate refusing;
    EXPECT_NO_THROW(SafeTerminate(&refusing));
    EXPECT_EQ(log.Lines(),
              QStringList{QStringLiteral("[InternalSafeTerminate] exception: EInvalidOpException, detail: refused")});
}

TEST(RetrieveClassName, NamesTheObjectClassThenTheDeclaringOne)
{
    const TData data;
    const TRemoteData remote;
    EXPECT_EQ(RetrieveClassName<TData>(data), QStringLiteral("TData"));
    EXPECT_EQ(RetrieveClassName<TData>(remote), QStringLiteral("TRemoteData(TData)"));
    EXPECT_EQ(RetrieveClassName<TRemoteData>(remote), QStringLiteral("TRemoteData"));
}
