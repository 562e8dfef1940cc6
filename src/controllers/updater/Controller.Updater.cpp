#include "Controller.Broker.h"

void TBroker::StartUpdaterVerify() {}
void TBroker::CheckUpdaterFiles() {}
