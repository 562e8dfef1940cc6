#pragma once
// The file update of the application.
#include <memory>

class TBroker;
class TUpdaterFiles;

// Starts the file update described by AUpdaterFiles, which the update task
// shares so that it never writes into a freed object: its State goes to
// Waiting and later to Success or Failed. Until the signed file update is
// here, nothing is installed and the update ends Failed at once.
void StartUpdater(TBroker *ABroker, std::shared_ptr<TUpdaterFiles> AUpdaterFiles);
