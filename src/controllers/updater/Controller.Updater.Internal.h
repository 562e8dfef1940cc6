#pragma once
// What the two tasks of the updater share: their reports into an updater
// object and the logging of unexpected failures.
#include "controllers/Controller.Broker.Task.h"
#include "core/Core.Common.Release.h"

class TUpdaterFiles;

// State, remote state and an empty error into AFiles under its lock; nothing
// for a null object or when the lock is not had.
void ReportUpdaterStates(TUpdaterFiles *AFiles, TDataState AState, TRemoteDataState ARemoteState);

// A task's closing report: State Success or Failed after ATaskState, only
// while the task still has its worker (AIsOwned). A failure is logged under ATag.
void ReportUpdaterEnd(bool AIsOwned, TBrokerTaskState ATaskState, TUpdaterFiles *AFiles,
                      TRemoteDataState ARemoteState, const QString &ATag) noexcept;

// Inside a catch block: logs the exception being handled under ATag unless it
// is one of the task's expected failures (TOwn), which are not logged.
template <class TOwn>
void LogUnlessOwn(const QString &ATag) noexcept
{
    try {
        throw;
    } catch (const TOwn &) {
    } catch (...) {
        LogCurrentException(ATag);
    }
}
