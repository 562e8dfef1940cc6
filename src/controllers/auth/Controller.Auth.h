#pragma once
// The sign-in: posts the login and the password, then reads the current user.
// The answers' headers bring the new session, which the worker hands to the
// broker like every token rotation. On success the credentials go into the
// broker's Auth, kept in memory only, so that a failed task can sign in again
// (StartReAuth); on failure the session is emptied in the broker and every
// worker, so that nothing keeps sending the tokens of a lost session. The
// sign-in itself never asks for a new sign-in.
#include "Controller.Broker.Task.Generic.h"

class TBrokerTaskAuth : public TBrokerHttpRunTask
{
    CORVANTA_BROKER_TASK(TBrokerTaskAuth)

public:
    // AOwner must be the HTTP worker: EInvalidCast "TBrokerHttpThread for
    // owner is required." otherwise. The base URL is the broker's when it runs.
    TBrokerTaskAuth(TBrokerThread *AOwner, const QString &ALocale, const QString &ALogin, const QString &APassword);
    TBrokerTaskAuth(const TBrokerTaskAuth &ASource) = default;

    QString Login() const { return FLogin; }
    // A login holding "@" signs in by e-mail ("/login/sign_in"), any other by phone ("/auth/sign_in").
    bool IsEmailLogin() const;

protected:
    // The broker's Auth.
    TRemoteData *StatusObject() const override;
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Authorization failed."); }
    void Attempt(TBrokerHttpThread &AWorker) override;
    void AfterFailure() override;

private:
    QString BaseUrl() const;

    QString FLogin;
    QString FPassword;
};

// Lets the HTTP worker's StartAuth queue this task; called once at start-up.
void RegisterControllerAuth();
