#pragma once
// How a status object ended, as one comparable value, and waiting for a
// status object that a running broker fills.
#include "core/Model.RemoteData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <thread>

struct TOutcome
{
    TDataState State;
    TRemoteDataState RemoteState;
    QString RemoteError;

    friend bool operator==(const TOutcome &, const TOutcome &) = default;
    friend void PrintTo(const TOutcome &AValue, std::ostream *AOut)
    {
        *AOut << TDataStateHelper::ToString(AValue.State).toStdString() << '/'
              << TRemoteDataStateHelper::ToString(AValue.RemoteState).toStdString() << "/\""
              << AValue.RemoteError.toStdString() << '"';
    }
};

inline TOutcome OutcomeOf(const TRemoteData &AStatus)
{
    return {AStatus.State(), AStatus.RemoteState(), AStatus.RemoteError()};
}

inline const TOutcome Succeeded{TDataState::Success, TRemoteDataState::Success, ""};

// True once AData has ended (Success or Failed); false after a generous
// limit, only reached when something hangs.
inline bool WaitStatusDone(const TData &AData)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < limit) {
        const TDataState state = AData.State();
        if (state == TDataState::Success || state == TDataState::Failed)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}
