#include "core/Model.Data.h"

#include "core/Core.Common.Release.h"
#include "core/Core.Logging.h"

#include <atomic>
#include <new>
#include <thread>

namespace {
std::atomic<std::chrono::milliseconds::rep> GLockTimeLimitMs{7000};
} // namespace

QString TDataStateHelper::ToString(TDataState AValue)
{
    static const char *const texts[] = {"Idle", "Waiting", "Success", "Failed"};
    return QString::fromLatin1(texts[static_cast<int>(AValue)]);
}

bool IsOutOfMemory(const std::exception &AError)
{
    return dynamic_cast<const std::bad_alloc *>(&AError) || dynamic_cast<const EOutOfMemory *>(&AError);
}

std::chrono::milliseconds TData::LockTimeLimit()
{
    return std::chrono::milliseconds(GLockTimeLimitMs.load());
}

void TData::SetLockTimeLimit(std::chrono::milliseconds AValue)
{
    GLockTimeLimitMs.store(AValue.count());
}

bool TCriticalSection::EnterPolling(const std::function<QString()> &AClassName) const
{
    const auto start = std::chrono::steady_clock::now();
    const auto limit = TData::LockTimeLimit();
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (FMutex.try_lock())
            return true;
        if (std::chrono::steady_clock::now() - start > limit)
            break;
    }
    TLogger::Send(QStringLiteral("[") + AClassName() + QStringLiteral(".Lock] exception: ")
                      + ExceptionDetail(ELockError(QStringLiteral("Lock not entered within %1 ms.").arg(limit.count()))),
                  TLogLevel::Error);
    return false;
}

bool TData::Lock() const
{
    return FCritical.Enter([this] { return RetrieveClassName<TData>(*this); });
}

void TData::UnLock() const
{
    FCritical.Leave();
}

int TData::Assign(const TData *ASource)
{
    TObjectLock self(*this);
    if (!self)
        return -1;
    int result = 0;
    try {
        ClearFields();
        if (ASource) {
            TObjectLock source(*ASource);
            if (!source)
                throw ELockError(QStringLiteral("Source lock not entered."));
            result = AssignFields(*ASource);
        }
    } catch (const std::exception &e) {
        result = IsOutOfMemory(e) ? -2 : -1;
        TLogger::Send(QStringLiteral("[") + RetrieveClassName<TData>(*this) + QStringLiteral(".Assign] exception: ")
                          + ExceptionDetail(e),
                      TLogLevel::Error);
    }
    if (result != 0) {
        try {
            ClearFields();
        } catch (const std::exception &e) {
            TLogger::Send(QStringLiteral("[") + RetrieveClassName<TData>(*this) + QStringLiteral(".Assign.2] exception: ")
                              + ExceptionDetail(e),
                          TLogLevel::Error);
        }
    }
    return result;
}

void TData::Clear()
{
    TObjectLock self(*this);
    if (self)
        ClearFields();
}

int TData::AssignFields(const TData &ASource)
{
    FState = ASource.FState;
    return 0;
}

void TData::ClearFields()
{
    FState = TDataState::Idle;
}

TDataState TData::State() const
{
    return LockedRead(FState, TDataState::Idle);
}

void TData::SetState(TDataState AValue)
{
    LockedWrite(FState, AValue);
}

namespace DataDetail {

void WaitWhileWaiting(const TData &AData, std::chrono::milliseconds ATimeout) noexcept
{
    const auto start = std::chrono::steady_clock::now();
    while (AData.State() == TDataState::Waiting && std::chrono::steady_clock::now() - start < ATimeout)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace DataDetail
