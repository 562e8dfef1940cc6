#include "Controller.Updater.h"
#include "Controller.Broker.h"
#include "Core.Exceptions.h"
#include "Model.UpdaterFile.h"

void StartUpdater(TBroker *ABroker, std::shared_ptr<TUpdaterFiles> AUpdaterFiles)
{
    if (!ABroker)
        throw EAssertionFailed(QStringLiteral("Empty broker"));
    if (!AUpdaterFiles)
        throw EAssertionFailed(QStringLiteral("Empty updater"));
    AUpdaterFiles->SetState(TDataState::Failed);
}


void TBroker::StartUpdaterVerify() {}
void TBroker::CheckUpdaterFiles() {}
