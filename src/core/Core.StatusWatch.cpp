#include "core/Core.StatusWatch.h"

#include "core/Model.RemoteData.h"

TStatusOutcome WatchStatus(TData *AStatus, const QString &AErrorKey, const std::function<void()> &ATakeOver)
{
    TStatusOutcome outcome;
    if (!AStatus)
        return outcome;
    const TDataState seen = AStatus->State();
    if (seen != TDataState::Success && seen != TDataState::Failed)
        return outcome;
    TObjectLock lock(*AStatus);
    const TDataState state = lock ? AStatus->State() : TDataState::Idle;
    if (state != TDataState::Success && state != TDataState::Failed)
        return outcome;
    // Idle comes back even when the take-over raises: the screen must not
    // take the same result twice.
    struct TBackToIdle
    {
        TData &Status;
        ~TBackToIdle() { Status.SetState(TDataState::Idle); }
    } backToIdle{*AStatus};
    if (state == TDataState::Success) {
        outcome.Step = TStatusStep::Success;
        if (ATakeOver)
            ATakeOver();
        return outcome;
    }
    outcome.Step = TStatusStep::Failed;
    const auto *remote = dynamic_cast<const TRemoteData *>(AStatus);
    outcome.IsAnswered = remote && remote->RemoteState() == TRemoteDataState::Success;
    if (!outcome.IsAnswered)
        outcome.Errors = QStringLiteral("#connection");
    else if (outcome.RemoteError = remote->RemoteError(); outcome.RemoteError.isEmpty())
        outcome.Errors = AErrorKey;
    else
        outcome.Errors = AErrorKey + u'[' + outcome.RemoteError + u']';
    return outcome;
}

bool TStatusOutcome::IsRefusal() const
{
    if (!IsFailed() || !IsAnswered)
        return false;
    bool isCode = false;
    const int code = RemoteError.toInt(&isCode);
    return !isCode || code < 500;
}
