#pragma once
// Helpers for tests of the object lock: a short time limit and a thread that
// holds an object's lock until it is released.
#include "core/Model.Data.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

// Shortens the lock's time limit for one test.
class TShortLockLimit
{
public:
    explicit TShortLockLimit(std::chrono::milliseconds ALimit) : FSaved(TData::LockTimeLimit())
    {
        TData::SetLockTimeLimit(ALimit);
    }
    ~TShortLockLimit() { TData::SetLockTimeLimit(FSaved); }
    TShortLockLimit(const TShortLockLimit &) = delete;
    TShortLockLimit &operator=(const TShortLockLimit &) = delete;

private:
    std::chrono::milliseconds FSaved;
};

// Holds AData's lock on its own thread from construction until Release (or destruction).
class TLockHolder
{
public:
    explicit TLockHolder(const TData &AData)
        : FThread([this, &AData] {
              const bool locked = AData.Lock();
              FLocked.set_value(locked);
              FRelease.get_future().wait();
              if (locked)
                  AData.UnLock();
          })
    {
        EXPECT_TRUE(FLocked.get_future().get());
    }
    ~TLockHolder()
    {
        Release();
        FThread.join();
    }
    TLockHolder(const TLockHolder &) = delete;
    TLockHolder &operator=(const TLockHolder &) = delete;

    void Release()
    {
        if (!FReleased.exchange(true))
            FRelease.set_value();
    }

private:
    std::promise<bool> FLocked;
    std::promise<void> FRelease;
    std::atomic<bool> FReleased{false};
    std::thread FThread;
};
