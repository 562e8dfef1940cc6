#pragma once
// Runs, on the test's thread, the tasks a start routine queued on a broker's
// HTTP worker, in queue order. Sign-ins asked for after a failure are
// counted and dropped: the tests see whether one was asked, not its result.
#include "controllers/Controller.Broker.Thread.h"
#include "controllers/Controller.Broker.h"
#include "controllers/auth/Controller.Auth.h"

inline int RunBrokerQueue(TBroker &ABroker)
{
    int signIns = 0;
    while (true) {
        std::unique_ptr<TBrokerTask> task;
        {
            TLockScope lock(*ABroker.HttpThread());
            task = ABroker.HttpThread()->Tasks().TakeFirstClone();
        }
        if (!task)
            return signIns;
        if (dynamic_cast<TBrokerTaskAuth *>(task.get()))
            ++signIns;
        else
            task->TaskExecute();
    }
}
