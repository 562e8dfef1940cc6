#pragma once
// The top-up request: POST "/client_systems/<id>/alfabank_payment?locale=.."
// with {"payment":{"amount":<amount as typed>}}; the service answers with the
// bank's payment page in "data"."link", which lands in the status object's
// PaymentUrl. A "true" answer without "data", or without a "link", succeeds
// with an empty link: the screen says it cannot open the page. Sent once,
// never repeated.
#include "controllers/Controller.Broker.Entity.h"
#include "models/clientsystems/Model.ClientSystem.Payment.AlfaBank.h"

#include <memory>

class TClientSystemPaymentAlfaBanks;

struct TClientSystemPaymentAlfaBankEntity
    : TBrokerEntity<TClientSystemPaymentAlfaBank, TClientSystemPaymentAlfaBanks>
{
    static constexpr char Name[] = "ClientSystemPaymentAlfaBank";
    static constexpr char Names[] = "ClientSystemPaymentAlfaBanks";
    static constexpr char Path[] = "/client_systems";
    static constexpr char Wrapper[] = "payment";
    // A reply that is no object leaves the record cleared and still counts as read.
    static bool Read(TClientSystemPaymentAlfaBank &AEntity, const TJsonValue &AData);
    static QByteArray Body(const TClientSystemPaymentAlfaBank &AEntity, const QString &AMask);
};

class TBrokerTaskClientSystemPaymentAlfaBankAdd : public TBrokerTaskEntityAdd<TClientSystemPaymentAlfaBankEntity>
{
    CORVANTA_BROKER_TASK(TBrokerTaskClientSystemPaymentAlfaBankAdd)

public:
    TBrokerTaskClientSystemPaymentAlfaBankAdd(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                                              TEntityStatusPtr<TClientSystemPaymentAlfaBankEntity> AStatus,
                                              const TClientSystemPaymentAlfaBank *APayment);
    TBrokerTaskClientSystemPaymentAlfaBankAdd(const TBrokerTaskClientSystemPaymentAlfaBankAdd &ASource) = default;

    // {"payment":{"amount":A}}, A a JSON number.
    static QByteArray MakeBody(double AAmount);

protected:
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Start payment failed."); }
};

// "Empty broker", "Empty status", "Empty data"; the task works on a copy.
void StartClientSystemPaymentAlfaBankAdd(TBroker *ABroker,
                                         const std::shared_ptr<TBrokerTaskStatus<TClientSystemPaymentAlfaBank>> &AStatus,
                                         const TClientSystemPaymentAlfaBank *APayment);
