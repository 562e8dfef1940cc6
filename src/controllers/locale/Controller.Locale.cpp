#include "controllers/locale/Controller.Locale.h"

#include "controllers/Controller.Broker.h"
#include "core/Core.Logging.h"
#include "core/Core.StatusWatch.h"

namespace {

const QString LocaleUnitPath = QStringLiteral("controllers\\locale\\Controller.Locale");

void LogFindLocalesFailure(const char *ATag, const std::exception &AError)
{
    TLogger::Send(QStringLiteral("[TBrokerTaskFindLocales.%1] exception: ").arg(QLatin1StringView(ATag))
                      + ExceptionDetail(AError),
                  TLogLevel::Error);
}

} // namespace

// TStatusFindLocales

TLocales TStatusFindLocales::Locales() const
{
    return LockedRead(FLocales);
}

void TStatusFindLocales::SetLocales(const TLocales *ALocales)
{
    TObjectLock lock(*this);
    if (!lock)
        return;
    FLocales.clear();
    if (ALocales)
        for (auto it = ALocales->cbegin(); it != ALocales->cend(); ++it)
            FLocales.insert(it.key(), it.value());
    FLocales.squeeze();
}

int TStatusFindLocales::AssignFields(const TData &ASource)
{
    const int result = TRemoteData::AssignFields(ASource);
    if (result == 0)
        if (const auto source = dynamic_cast<const TStatusFindLocales *>(&ASource))
            FLocales = source->FLocales;
    return result;
}

void TStatusFindLocales::ClearFields()
{
    TRemoteData::ClearFields();
    FLocales.clear();
}

// TBrokerTaskFindLocales

TBrokerTaskFindLocales::TBrokerTaskFindLocales(TBrokerThread *AOwner, std::shared_ptr<TStatusFindLocales> AStatus)
    : TBrokerLocalTask(AOwner, QString()), FStatus(std::move(AStatus))
{
    if (!dynamic_cast<TBrokerLocalThread *>(AOwner))
        throw EInvalidCast(QStringLiteral("TBrokerLocalThread for owner is required."));
}

void TBrokerTaskFindLocales::UpdateStates(TDataState AState, TRemoteDataState ARemoteState,
                                          const QString &ARemoteError)
{
    if (!FStatus)
        return;
    try {
        TObjectLock lock(*FStatus);
        if (!lock)
            return;
        FStatus->SetState(AState);
        FStatus->SetRemoteState(ARemoteState);
        FStatus->SetRemoteError(ARemoteError);
    } catch (const std::exception &e) {
        LogFindLocalesFailure("TaskExecute.UpdateStates", e);
    }
}

void TBrokerTaskFindLocales::TaskExecute()
{
    TRemoteDataState remoteState = TRemoteDataState::Waiting;
    const QString remoteError;
    SetTaskState(TBrokerTaskState::Executing);
    UpdateStates(TDataState::Waiting, remoteState, remoteError);
    try {
        if (!FindOwner())
            throw ETaskFindLocalesError(QStringLiteral("Owner thread not exists."));
        bool found = false;
        try {
            const std::unique_ptr<TLocales> locales = TLocaleManager::FindLocales();
            found = locales != nullptr;
            if (found && FStatus)
                FStatus->SetLocales(locales.get());
        } catch (const std::exception &e) {
            LogFindLocalesFailure("TaskExecute.1", e);
        }
        SetTaskState(found ? TBrokerTaskState::Success : TBrokerTaskState::Failed);
    } catch (const std::exception &e) {
        SetTaskState(TBrokerTaskState::Failed);
        remoteState = TRemoteDataState::ConnectFailed;
        if (!dynamic_cast<const ETaskFindLocalesError *>(&e))
            LogFindLocalesFailure("TaskExecute.2", e);
    }
    try {
        if (!FindOwner())
            return;
        if (TaskState() == TBrokerTaskState::Success)
            UpdateStates(TDataState::Success, remoteState, QString());
        else
            UpdateStates(TDataState::Failed, remoteState, remoteError);
    } catch (const std::exception &e) {
        LogFindLocalesFailure("TaskExecute.3", e);
    }
}

void StartFindLocales(TBroker *ABroker, const std::shared_ptr<TStatusFindLocales> &AStatus)
{
    if (!ABroker)
        throw EAssertionFailed(QStringLiteral("Empty broker (%1)").arg(LocaleUnitPath));
    if (!AStatus)
        throw EAssertionFailed(QStringLiteral("Empty status (%1)").arg(LocaleUnitPath));
    AStatus->Clear();
    AStatus->SetState(TDataState::Waiting);
    TLockScope lock(*ABroker);
    if (!lock)
        return;
    ABroker->StartLocalTask(std::make_unique<TBrokerTaskFindLocales>(ABroker->LocalThread(), AStatus), true, true);
}

void ApplyFindLocales(TStatusFindLocales &AStatus)
{
    WatchStatus(&AStatus, QString(), [&AStatus] {
        const TLocales locales = AStatus.Locales();
        TLocaleManager::SetLocales(&locales);
    });
}
