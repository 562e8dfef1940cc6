#include "controllers/clientsystem/operation/Controller.ClientSystem.Payment.AlfaBank.h"

#include "core/Core.Common.h"
#include "core/Core.Exceptions.h"

bool TClientSystemPaymentAlfaBankEntity::Read(TClientSystemPaymentAlfaBank &AEntity, const TJsonValue &AData)
{
    AEntity.Clear();
    if (AData.IsObject())
        TClientSystemPaymentAlfaBank::Fields().Read(AEntity, AData);
    return true;
}

QByteArray TClientSystemPaymentAlfaBankEntity::Body(const TClientSystemPaymentAlfaBank &AEntity, const QString &)
{
    return TBrokerTaskClientSystemPaymentAlfaBankAdd::MakeBody(AEntity.Amount());
}

TBrokerTaskClientSystemPaymentAlfaBankAdd::TBrokerTaskClientSystemPaymentAlfaBankAdd(
    TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
    TEntityStatusPtr<TClientSystemPaymentAlfaBankEntity> AStatus, const TClientSystemPaymentAlfaBank *APayment)
    : TBrokerTaskEntityAdd(AOwner, ALocale, AUrlBase, std::move(AStatus), APayment, QString())
{
}

QByteArray TBrokerTaskClientSystemPaymentAlfaBankAdd::MakeBody(double AAmount)
{
    TJsonValue payment = TJsonValue::Object();
    // As typed: 1500 goes out as 1500, 1500.5 as 1500.5.
    payment.Add(QStringLiteral("amount"), TJsonValue::Number(FloatToText(AAmount, 0)));
    TJsonValue body = TJsonValue::Object();
    body.Add(QStringLiteral("payment"), std::move(payment));
    return body.ToJson();
}

TBrokerHttpRequest TBrokerTaskClientSystemPaymentAlfaBankAdd::Request() const
{
    TBrokerUrl url(UrlBase(), QStringLiteral("/client_systems/#id#/alfabank_payment?#locale#"));
    url.SetId(QStringLiteral("id"), Entity().ClientSystemId()).SetLocale(Locale());
    return TBrokerHttpRequest::Json(TBrokerHttpVerb::Post, url.Text(), MakeBody(Entity().Amount()));
}

void StartClientSystemPaymentAlfaBankAdd(TBroker *ABroker,
                                         const std::shared_ptr<TBrokerTaskStatus<TClientSystemPaymentAlfaBank>> &AStatus,
                                         const TClientSystemPaymentAlfaBank *APayment)
{
    AssertBrokerStart(ABroker, AStatus.get());
    if (!APayment)
        throw EAssertionFailed(QStringLiteral("Empty data"));
    StartHttpTaskOf<TBrokerTaskClientSystemPaymentAlfaBankAdd>(ABroker, AStatus, APayment);
}
