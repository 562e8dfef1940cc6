#pragma once
// A top-up of a tenant's balance through the bank's payment page: the client
// asks the service to open a payment for an amount and receives the link of
// the page where the user pays. The client holds nothing of the bank's.
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(EClientSystemPaymentAlfaBankError, Exception)

class TClientSystemPaymentAlfaBank : public TRecordOf<TClientSystemPaymentAlfaBank>
{
    CORVANTA_DATA_CLASS(TClientSystemPaymentAlfaBank)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    // As the user typed it, not rounded.
    CORVANTA_FIELD(double, Amount, 0)
    // The bank's page from the reply's "link", unchanged: whoever opens it checks it.
    CORVANTA_FIELD(QString, PaymentUrl, QString())

public:
    // Reads the reply's "link"; the tenant and the amount only travel in the request.
    static const TJsonFields<TClientSystemPaymentAlfaBank> &Fields();
};
