#pragma once
// TData: the base of every model, list and status object. Each object has its
// own re-entrant lock; results cross threads only by Assign, which copies under
// the locks of both objects (destination first, then source).
#include "core/Core.Common.Release.h"
#include "core/Core.Exceptions.h"

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

enum class TDataState : std::uint8_t { Idle = 0, Waiting = 1, Success = 2, Failed = 3 };

struct TDataStateHelper
{
    static int ToInteger(TDataState AValue) { return static_cast<int>(AValue); }
    static QString ToString(TDataState AValue);
};

// Raised inside an operation whose object lock could not be entered in time.
CORVANTA_DECLARE_EXCEPTION(ELockError, Exception)

// True for std::bad_alloc and EOutOfMemory: the failures that give the code -2.
bool IsOutOfMemory(const std::exception &AError);

// Assign of a plain copyable record: clears, then copies ASource (null only
// clears). A failure is logged under ATag ("[TClass.Assign] exception: ") and
// leaves the record cleared. 0, or -1 / -2 (out of memory).
template <class T>
int AssignRecord(T &ATarget, const T *ASource, const char *ATag)
{
    if (ASource == &ATarget)
        return 0;
    try {
        ATarget.Clear();
        if (ASource)
            ATarget = *ASource;
        return 0;
    } catch (const std::exception &e) {
        ATarget.Clear();
        CoreRelease::LogFailure(ATag, &e);
        return IsOutOfMemory(e) ? -2 : -1;
    }
}

// Gives a TData descendant its run-time class name, used in log tags.
#define CORVANTA_DATA_CLASS(Name)                                                \
public:                                                                          \
    static QString StaticClassName() { return QStringLiteral(#Name); }           \
    QString ClassName() const override { return StaticClassName(); }             \
                                                                                 \
private:

// The object lock on its own, for objects that are not models (the broker and
// its worker threads): re-entrant, polled every millisecond for at most
// TData::LockTimeLimit(), and logged as "[<class>.Lock] exception: ..." when
// it gives up.
class TCriticalSection
{
public:
    // AClassName() names the owner in the failure line; it is called only then.
    template <class TClassName>
    [[nodiscard]] bool Enter(TClassName &&AClassName) const
    {
        return FMutex.try_lock() || EnterPolling([&] { return QString(AClassName()); });
    }
    // Undoes exactly one successful Enter.
    void Leave() const { FMutex.unlock(); }

private:
    bool EnterPolling(const std::function<QString()> &AClassName) const;

    mutable std::recursive_mutex FMutex;
};

class TData
{
public:
    TData() = default;
    virtual ~TData() = default;
    TData(const TData &) = delete;
    TData &operator=(const TData &) = delete;

    static QString StaticClassName() { return QStringLiteral("TData"); }
    virtual QString ClassName() const { return StaticClassName(); }

    // Copies ASource (may be null) into this object. 0 done (also for a null
    // source, this object then cleared); -1 failed, -2 out of memory: this
    // object is then cleared and the failure logged. -1 also when a lock could
    // not be entered; when it was this object's, nothing was touched.
    int Assign(const TData *ASource);
    // Resets the whole object, descendant parts included.
    void Clear();

    // Enters the lock, polling every millisecond for at most LockTimeLimit().
    // False (logged) when it was not entered: the caller then touches nothing
    // and must not call UnLock. Calls of one thread nest.
    [[nodiscard]] bool Lock() const;
    // Undoes exactly one successful Lock.
    void UnLock() const;

    TDataState State() const;
    void SetState(TDataState AValue);

    // 7 s in the program; tests shorten it.
    static std::chrono::milliseconds LockTimeLimit();
    static void SetLockTimeLimit(std::chrono::milliseconds AValue);

protected:
    // Both run with this object locked (and, for AssignFields, ASource too).
    // An override calls its base first and copies/resets only its own fields.
    // AssignFields runs on a cleared object and returns 0 or a failure code;
    // it may throw (Assign turns that into -1/-2). ASource may be of any
    // TData class: copy own fields only when dynamic_cast finds them.
    virtual int AssignFields(const TData &ASource);
    virtual void ClearFields();

    // One field read or written under the lock; a read that cannot lock gives ADefault.
    template <class T>
    T LockedRead(const T &AField, T ADefault = T{}) const;
    template <class T>
    void LockedWrite(T &AField, const T &AValue);

private:
    TCriticalSection FCritical;
    TDataState FState = TDataState::Idle;
};

// Holds a lock for a scope: a model's (TObjectLock) or that of anything else
// with bool Lock() / UnLock() (the broker, a worker thread). Test it before
// touching the object.
template <class TLockable>
class TLockScope
{
public:
    explicit TLockScope(const TLockable &AObject) : FObject(AObject), FHeld(AObject.Lock()) {}
    ~TLockScope()
    {
        if (FHeld)
            FObject.UnLock();
    }
    TLockScope(const TLockScope &) = delete;
    TLockScope &operator=(const TLockScope &) = delete;

    bool Held() const { return FHeld; }
    explicit operator bool() const { return FHeld; }

private:
    const TLockable &FObject;
    bool FHeld;
};

using TObjectLock = TLockScope<TData>;

// One field of AObject read or written under its lock; a read that cannot
// lock gives ADefault, a write that cannot lock changes nothing.
template <class TLockable, class T>
T LockedValue(const TLockable &AObject, const T &AField, T ADefault = T{})
{
    TLockScope lock(AObject);
    return lock ? AField : ADefault;
}

template <class TLockable, class T>
void SetLockedValue(const TLockable &AObject, T &AField, const T &AValue)
{
    TLockScope lock(AObject);
    if (lock)
        AField = AValue;
}

template <class T>
T TData::LockedRead(const T &AField, T ADefault) const
{
    return LockedValue(*this, AField, std::move(ADefault));
}

template <class T>
void TData::LockedWrite(T &AField, const T &AValue)
{
    SetLockedValue(*this, AField, AValue);
}

namespace DataDetail {
// Returns when AData is no longer Waiting or ATimeout has passed.
void WaitWhileWaiting(const TData &AData, std::chrono::milliseconds ATimeout) noexcept;
} // namespace DataDetail

// Waits while the object is Waiting (at most ATimeout), then drops the
// caller's reference (AData is empty afterwards). A task that still holds the
// object after the timeout keeps it alive until it lets go, so nothing ever
// writes into a freed status object.
template <class T>
void WaitAndSafeFree(std::shared_ptr<T> &&AData, std::chrono::milliseconds ATimeout = std::chrono::seconds(10)) noexcept
{
    if (!AData)
        return;
    DataDetail::WaitWhileWaiting(*AData, ATimeout);
    AData.reset();
}
