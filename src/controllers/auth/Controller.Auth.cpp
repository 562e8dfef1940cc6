#include "Controller.Auth.h"

#include "Controller.Broker.Thread.h"
#include "Controller.Broker.h"
#include "Core.Json.h"
#include "Model.Auth.h"

namespace {

TBrokerThread *RequireHttpOwner(TBrokerThread *AOwner)
{
    if (!dynamic_cast<TBrokerHttpThread *>(AOwner))
        throw EInvalidCast(QStringLiteral("TBrokerHttpThread for owner is required."));
    return AOwner;
}

} // namespace

TBrokerTaskAuth::TBrokerTaskAuth(TBrokerThread *AOwner, const QString &ALocale, const QString &ALogin,
                                 const QString &APassword)
    : TBrokerHttpRunTask(RequireHttpOwner(AOwner), ALocale, QString()), FLogin(ALogin), FPassword(APassword)
{
}

bool TBrokerTaskAuth::IsEmailLogin() const
{
    return FLogin.contains(u'@');
}

TRemoteData *TBrokerTaskAuth::StatusObject() const
{
    TBrokerHttpThread *worker = FindOwner();
    TBroker *broker = worker ? worker->Owner() : nullptr;
    return broker ? &broker->Auth() : nullptr;
}

// Read when the task runs, on the worker's thread, holding no lock.
QString TBrokerTaskAuth::BaseUrl() const
{
    TBrokerHttpThread *worker = FindOwner();
    TBroker *broker = worker ? worker->Owner() : nullptr;
    return broker ? broker->BaseUrl() : QString();
}

TBrokerHttpRequest TBrokerTaskAuth::Request() const
{
    TBrokerHttpRequest request;
    request.Verb = TBrokerHttpVerb::Post;
    request.Url = BaseUrl() + (IsEmailLogin() ? QStringLiteral("/login/sign_in") : QStringLiteral("/auth/sign_in"));
    request.IsForm = true;
    request.Form = {(IsEmailLogin() ? QStringLiteral("email=") : QStringLiteral("phone=")) + FLogin,
                    QStringLiteral("password=") + FPassword};
    return request;
}

void TBrokerTaskAuth::Attempt(TBrokerHttpThread &AWorker)
{
    TJsonValue envelope;
    if (!Accept(Send(AWorker, Request()), envelope))
        return;
    TBrokerHttpRequest currentUser;
    currentUser.Url = BaseUrl() + QStringLiteral("/current_user");
    if (!Accept(Send(AWorker, currentUser), envelope))
        return;
    if (!envelope[u"data"].IsObject())
        FailTakeOver(QStringLiteral("Parse answer failed."));
    if (TRemoteData *status = StatusObject()) {
        auto &auth = static_cast<TAuth &>(*status);
        TObjectLock lock(auth);
        if (!lock)
            FailTakeOver(QStringLiteral("Parse answer failed."));
        auth.SetLogin(FLogin);
        auth.SetPassword(FPassword);
    }
    SetTaskState(TBrokerTaskState::Success);
}

void TBrokerTaskAuth::AfterFailure()
{
    TBrokerHttpThread *worker = FindOwner();
    if (TBroker *broker = worker ? worker->Owner() : nullptr)
        broker->ChangeSessionAuth(QString(), QString(), QString());
}

void RegisterControllerAuth()
{
    TBrokerHttpThread::RegisterAuthTask([](TBrokerHttpThread &AOwner, const QString &ALocale, const QString &ALogin,
                                           const QString &APassword) -> std::unique_ptr<TBrokerHttpTask> {
        return std::make_unique<TBrokerTaskAuth>(&AOwner, ALocale, ALogin, APassword);
    });
}
