#pragma once
// The one step every screen (and the main window's tick) runs while it waits
// for a task: it looks at the task's status object and, once the task has
// ended, takes the status lock, hands the result over (success) or reads
// why it failed, and returns the status to Idle. Nothing happens while the status is Idle or
// Waiting, nor when its lock cannot be had: the next tick tries again.
//
//   const TStatusOutcome outcome = WatchStatus(FStatus.get(), QStringLiteral("#list"),
//                                              [this] { FList.Assign(&FStatus->Entity()); });
//   if (outcome.IsFailed())
//       MakeError(outcome.Errors);
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TData;

enum class TStatusStep : std::uint8_t { Pending, Success, Failed };

struct TStatusOutcome
{
    TStatusStep Step = TStatusStep::Pending;
    // A failure the service answered (a refusal, or data that could not be
    // taken over); false when no answer came.
    bool IsAnswered = false;
    // A failure's error codes: "<key>[<code>]" when the service answered (the
    // key alone without a code), "#connection" when it did not.
    QString Errors;
    // The service's error code of an answered failure ("422"), as it came.
    QString RemoteError;

    bool IsDone() const { return Step != TStatusStep::Pending; }
    bool IsSuccess() const { return Step == TStatusStep::Success; }
    bool IsFailed() const { return Step == TStatusStep::Failed; }
    // An answered failure short of a failure of the service itself (no code,
    // or a code below 500): the service refused the request.
    bool IsRefusal() const;
};

// One look at AStatus (null: Pending). ATakeOver runs under the status lock,
// on success only; the status is Idle again whatever it does. AErrorKey is
// the operation's error tag ("#list").
TStatusOutcome WatchStatus(TData *AStatus, const QString &AErrorKey, const std::function<void()> &ATakeOver = {});

// One look at each of AStatuses, the independent operations of one kind a
// screen keeps running (every edit of a row, say); each that has ended
// leaves the list and hands its outcome to AOnDone, so no failure is hidden
// behind another operation's success.
template <class TStatus>
void WatchEach(std::vector<std::shared_ptr<TStatus>> &AStatuses, const QString &AErrorKey,
               const std::function<void(const TStatusOutcome &)> &AOnDone)
{
    for (auto it = AStatuses.begin(); it != AStatuses.end();) {
        const TStatusOutcome outcome = WatchStatus(it->get(), AErrorKey);
        if (!outcome.IsDone()) {
            ++it;
            continue;
        }
        it = AStatuses.erase(it);
        if (AOnDone)
            AOnDone(outcome);
    }
}
