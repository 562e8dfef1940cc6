#pragma once
// The two tasks of signing in, both on the broker's HTTP worker.
//
// TBrokerTaskAuth empties the session first, so the sign-in carries no
// session headers, then posts the login and the password ("/login/sign_in" with
// "email" for an e-mail address, "/auth/sign_in" with "phone" otherwise),
// reads the signed-in user (and, for an e-mail login, every account
// registered under it), then "/current_user" for the tenant's country and
// time plan, and publishes the result into the broker's Auth, which is its
// status object. The answers' headers bring the new session, which the
// worker hands to the broker like every token rotation. Nothing is published
// but the outcome when the sign-in fails: the previous user stays, and the
// session is emptied in the broker and every worker first, so that nothing
// keeps sending the tokens of a lost session. The sign-in itself never asks
// for a new sign-in. TBroker::StartAuth queues it (unique, out of turn).
//
// TBrokerTaskAuthSelect tells the service which account of an e-mail login
// the user chose; the screen then signs in again to fetch it.
#include "controllers/Controller.Broker.Task.Generic.h"

#include <cstdint>
#include <memory>

class TAuth;

class TBrokerTaskAuth : public TBrokerHttpBrokerTask
{
    CORVANTA_BROKER_TASK(TBrokerTaskAuth)

public:
    // AOwner must be the HTTP worker: EInvalidCast "TBrokerHttpThread for
    // owner is required." otherwise. The base URL is the broker's when it runs.
    TBrokerTaskAuth(TBrokerThread *AOwner, const QString &ALocale, const QString &ALogin, const QString &APassword);
    TBrokerTaskAuth(const TBrokerTaskAuth &ASource) = default;

    QString Login() const { return FLogin; }
    // A valid e-mail address (IsValidEmail) signs in by e-mail, anything else by phone.
    bool IsEmailLogin() const;

protected:
    // The broker's Auth.
    TRemoteData *StatusObject() const override;
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Authorization failed."); }
    void Attempt(TBrokerHttpThread &AWorker) override;
    // Nothing: the session was emptied before the outcome was published.
    void AfterFailure() override {}

private:
    // Reads the sign-in answer's user (and accounts) into AAuth; false when
    // it holds no user with an id.
    bool ReadSignIn(const TJsonValue &AData, TAuth &AAuth) const;
    // The tenant's country and time plan from "/current_user"'s "data".
    static void ReadCurrentUser(const TJsonValue &AData, TAuth &AAuth);
    // Copies AAuth into the broker's Auth (keeping its states), takes the user's locale for the
    // broker and fetches the user's photos.
    void PublishAuth(const TAuth &AAuth) const;

    QString FLogin;
    QString FPassword;
};

class TBrokerTaskAuthSelect : public TBrokerHttpTaskId<TRemoteData>
{
    CORVANTA_BROKER_TASK(TBrokerTaskAuthSelect)

public:
    using TBrokerHttpTaskId<TRemoteData>::TBrokerHttpTaskId;
    TBrokerTaskAuthSelect(const TBrokerTaskAuthSelect &ASource) = default;

protected:
    // GET "/login/select_user_account?locale=..&selected_user_id=..".
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Select auth failed."); }
};

// Queues the choice of account AUserId: EAssertionFailed "Empty broker",
// "Empty status" and, for a negative id, "Empty user id". AStatus is cleared
// and Waiting until the task reports.
void StartAuthSelect(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> &AStatus,
                     std::int64_t AUserId);

// Lets the HTTP worker's StartAuth queue the sign-in; called once at start-up.
void RegisterControllerAuth();
