#pragma once
// The request kinds whose system process is on for a tenant:
//
//   GET "/setup_processes/enabled_kinds?locale=&client_system_id=&filter_kind=x"
//       (several kinds: "&filter_kinds%5b%5d=x&filter_kinds%5b%5d=y")
//
// "data" is an array of kind codes; they arrive trimmed, without empty ones,
// sorted ascending. A reply without an array leaves the list empty.
#include "controllers/Controller.Broker.Task.Generic.h"
#include "filters/Filter.SystemProcess.Enableds.h"
#include "models/systemprocess/Model.SystemProcess.Enabled.h"

#include <cstdint>
#include <memory>

class TBroker;

using TSystemProcessEnabledsStatusPtr = std::shared_ptr<TBrokerTaskStatus<TSystemProcessEnableds>>;

class TBrokerTaskSystemProcessEnabledsRetrieve : public TBrokerHttpTaskOf<TSystemProcessEnableds>
{
    CORVANTA_BROKER_TASK(TBrokerTaskSystemProcessEnabledsRetrieve)

public:
    TBrokerTaskSystemProcessEnabledsRetrieve(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                                             TStatusPtr AStatus, const TFilterSystemProcessEnableds *AFilter);
    TBrokerTaskSystemProcessEnabledsRetrieve(const TBrokerTaskSystemProcessEnabledsRetrieve &ASource);

protected:
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Retrieve the list failed."); }
    TBrokerSuccessTest SuccessTest() const override { return TBrokerSuccessTest::Boolean; }
    void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply) override;

private:
    TFilterSystemProcessEnableds FFilter;
};

// The kind list of AFilter ("Empty filter" without one).
void StartSystemProcessEnabledsRetrieve(TBroker *ABroker, const TSystemProcessEnabledsStatusPtr &AStatus,
                                        const TFilterSystemProcessEnableds *AFilter);
// Every enabled kind of the tenant (below 0: the user's own): what the cards ask.
void StartSystemProcessEnabledsRetrieve(TBroker *ABroker, const TSystemProcessEnabledsStatusPtr &AStatus,
                                        std::int64_t AClientSystemId);
