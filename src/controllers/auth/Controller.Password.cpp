#include "controllers/auth/Controller.Password.h"

#include "controllers/Controller.Broker.Task.Url.h"
#include "controllers/Controller.Broker.Thread.h"
#include "core/Core.Json.h"

TBrokerTaskPasswordBase::TBrokerTaskPasswordBase(TBrokerThread *AOwner, const QString &ALocale,
                                                 const QString &AUrlBase, TStatusPtr AStatus, QString AEmail,
                                                 QString ACode, QString APassword)
    : TBrokerHttpTaskOf(AOwner, ALocale, AUrlBase, std::move(AStatus)), FEmail(std::move(AEmail)),
      FCode(std::move(ACode)), FPassword(std::move(APassword))
{
}

TBrokerHttpRequest TBrokerTaskPasswordBase::Request() const
{
    TBrokerHttpRequest request;
    request.Verb = TBrokerHttpVerb::Post;
    request.Url = TBrokerUrl(UrlBase(), Template())
                      .SetLocale(Locale())
                      .SetText(QStringLiteral("email"), QStringLiteral("email="), FEmail)
                      .SetText(QStringLiteral("code"), QStringLiteral("token="), FCode)
                      .SetText(QStringLiteral("password"), QStringLiteral("password="), FPassword)
                      .Text();
    request.IsReAuth = false;
    return request;
}

void TBrokerTaskPasswordBase::Attempt(TBrokerHttpThread &AWorker)
{
    const TBrokerHttpRequest request = Request();
    TBrokerHttpReply reply;
    reply.Text = AWorker.Post(request.Url, request.IsWithAuth, true, reply.StatusCode);
    TJsonValue envelope;
    if (Accept(reply, envelope))
        SetTaskState(TBrokerTaskState::Success);
}

void StartPasswordRestoreCodeRetrieve(TBroker *ABroker, const TStatusPasswordPtr &AStatus, const QString &AEmail)
{
    StartHttpTaskWaiting<TBrokerTaskPasswordRestoreCodeRetrieve>(ABroker, AStatus, AEmail);
}

void StartPasswordRestoreCodeVerify(TBroker *ABroker, const TStatusPasswordPtr &AStatus, const QString &AEmail,
                                    const QString &ACode)
{
    StartHttpTaskWaiting<TBrokerTaskPasswordRestoreCodeVerify>(ABroker, AStatus, AEmail, ACode);
}

void StartPasswordChange(TBroker *ABroker, const TStatusPasswordPtr &AStatus, const QString &AEmail,
                         const QString &ACode, const QString &APassword)
{
    StartHttpTaskWaiting<TBrokerTaskPasswordChange>(ABroker, AStatus, AEmail, ACode, APassword);
}
