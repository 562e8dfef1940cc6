#pragma once
// The hidden instance of a process-wide singleton whose state lives at class
// level: made on first use, freed at program end (or by Free). A failure to
// make it is logged and tried again on the next use. Declare the holder
// constinit so no static initialiser runs for it.
#include "core/Core.Common.Release.h"

#include <memory>

// What a singleton's public constructor does: raises EInvalidOpException
// "Invalid singleton constructor call".
[[noreturn]] void RaiseInvalidSingletonConstructorCall();

template <class T>
class TSingletonInstance
{
public:
    constexpr TSingletonInstance() noexcept = default;
    TSingletonInstance(const TSingletonInstance &) = delete;
    TSingletonInstance &operator=(const TSingletonInstance &) = delete;

    // The instance, made by AMake() (a std::unique_ptr<T>) when there is
    // none; null when making it failed (logged as ACheckTag + the detail).
    template <class TMake>
    T *Check(const char *ACheckTag, TMake &&AMake) noexcept
    {
        if (!FInstance) {
            try {
                FInstance = AMake();
            } catch (const std::exception &e) {
                CoreRelease::LogFailure(ACheckTag, &e);
            }
        }
        return FInstance.get();
    }
    T *Get() const noexcept { return FInstance.get(); }
    void Free() noexcept { SafeFree(std::move(FInstance)); }

private:
    std::unique_ptr<T> FInstance;
};
