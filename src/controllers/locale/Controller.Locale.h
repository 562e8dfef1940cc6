#pragma once
// The locale list task: reads the built-in language list on a local worker,
// so start-up never waits on it, and hands it to the main window, whose timer
// puts it into the locale registry (ApplyFindLocales).
#include "controllers/Controller.Broker.Task.h"
#include "core/Core.LocaleManager.h"
#include "core/Model.RemoteData.h"

#include <memory>

class TBroker;

// The outcome of one run: the language list found, locale code (exact) to record.
class TStatusFindLocales : public TRemoteData
{
    CORVANTA_DATA_CLASS(TStatusFindLocales)

public:
    // A copy of the list, taken under the lock.
    TLocales Locales() const;
    // Empties the list, then takes every pair of ALocales (null: stays empty).
    void SetLocales(const TLocales *ALocales);

protected:
    // The list only from another TStatusFindLocales.
    int AssignFields(const TData &ASource) override;
    void ClearFields() override;

private:
    TLocales FLocales;
};

CORVANTA_DECLARE_EXCEPTION(ETaskFindLocalesError, Exception)

class TBrokerTaskFindLocales : public TBrokerLocalTask
{
    CORVANTA_BROKER_TASK(TBrokerTaskFindLocales)

public:
    // AOwner must be a local worker (EInvalidCast otherwise). The status stays
    // the caller's; sharing it keeps it alive while the task may still write.
    TBrokerTaskFindLocales(TBrokerThread *AOwner, std::shared_ptr<TStatusFindLocales> AStatus);
    TBrokerTaskFindLocales(const TBrokerTaskFindLocales &ASource) = default;

    void TaskExecute() override;

private:
    void UpdateStates(TDataState AState, TRemoteDataState ARemoteState, const QString &ARemoteError);

    std::shared_ptr<TStatusFindLocales> FStatus;
};

// Clears AStatus, sets it Waiting and queues the task on the broker's less
// loaded local worker, unique and out of turn (a run still queued there is
// dropped). EAssertionFailed for a null broker or status.
void StartFindLocales(TBroker *ABroker, const std::shared_ptr<TStatusFindLocales> &AStatus);

// The main window's timer step: once the run has ended, a successful list
// replaces the locale registry (a failed run leaves it as it was) and the
// status goes back to Idle. Nothing happens while it is Idle or Waiting.
void ApplyFindLocales(TStatusFindLocales &AStatus);
