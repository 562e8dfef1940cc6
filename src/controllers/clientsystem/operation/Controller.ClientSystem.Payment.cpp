#include "controllers/clientsystem/operation/Controller.ClientSystem.Payment.h"

void StartClientSystemPaymentsRetrieve(TBroker *ABroker,
                                       const std::shared_ptr<TBrokerTaskStatus<TClientSystemPayments>> &AStatus,
                                       const TFilterClientSystemPayments *AFilter)
{
    StartEntitiesRetrieve<TClientSystemPaymentEntity>(ABroker, AStatus, AFilter);
}

void StartClientSystemWriteOffsRetrieve(TBroker *ABroker,
                                        const std::shared_ptr<TBrokerTaskStatus<TClientSystemWriteOffs>> &AStatus,
                                        const TFilterClientSystemWriteOffs *AFilter)
{
    StartEntitiesRetrieve<TClientSystemWriteOffEntity>(ABroker, AStatus, AFilter);
}
