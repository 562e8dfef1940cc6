#pragma once
// Setting a password with a code sent by e-mail, before anyone signed in:
//
//   code request   POST "/passwords/forgot?locale=..&email=.."
//   code check     POST "/passwords/check?locale=..&email=..&token=.."
//   new password   POST "/passwords/reset?locale=..&email=..&token=..&password=.."
//
// Each value is percent-encoded on its own, so an address, a code or a
// password holding "&", "#" or "=" reaches the service exactly as typed. The
// service takes the new password in the query; the URL is therefore never
// logged (nor is anything else of the request). The body is empty and only
// the reply's "success" is read ("true" in any case, or the JSON literal).
//
// Outcome: Success; Failed with remote state Success and the HTTP status
// code when the service refused; Failed with ConnectFailed when no reply or
// an unreadable one came (these tasks never report ParseFailed). A failure
// never asks for a new sign-in: nobody is signed in on this road.
#include "controllers/Controller.Broker.Task.Generic.h"

#include <memory>

using TStatusPasswordRestoreCodeRetrieve = TBrokerTaskStatus<TRemoteData>;
using TStatusPasswordRestoreCodeVerify = TBrokerTaskStatus<TRemoteData>;
using TStatusPasswordChange = TBrokerTaskStatus<TRemoteData>;
using TStatusPasswordPtr = std::shared_ptr<TBrokerTaskStatus<TRemoteData>>;

// The three requests differ only in their URL and failure message.
class TBrokerTaskPasswordBase : public TBrokerHttpTaskOf<TRemoteData>
{
public:
    TBrokerTaskPasswordBase(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                            TStatusPtr AStatus, QString AEmail, QString ACode = {}, QString APassword = {});

protected:
    TBrokerTaskPasswordBase(const TBrokerTaskPasswordBase &ASource) = default;

    // The path after the URL base with "#locale#", "#email#", "#code#" and
    // "#password#" placeholders.
    virtual QString Template() const = 0;
    TBrokerHttpRequest Request() const override;
    // The POST without marking the reply answered before it was read: only
    // a definite answer is one, so an unreadable reply ends ConnectFailed.
    void Attempt(TBrokerHttpThread &AWorker) override;
    // Nobody is signed in on this road.
    void AfterFailure() override {}

private:
    QString FEmail;
    QString FCode;
    QString FPassword;
};

// Asks the service to mail a code to the address.
class TBrokerTaskPasswordRestoreCodeRetrieve : public TBrokerTaskPasswordBase
{
    CORVANTA_BROKER_TASK(TBrokerTaskPasswordRestoreCodeRetrieve)
public:
    using TBrokerTaskPasswordBase::TBrokerTaskPasswordBase;
    TBrokerTaskPasswordRestoreCodeRetrieve(const TBrokerTaskPasswordRestoreCodeRetrieve &ASource) = default;

protected:
    QString Template() const override { return QStringLiteral("/passwords/forgot?#locale#&#email#"); }
    QString FailureMessage() const override { return QStringLiteral("Retrieve a code restore failed."); }
};

// Checks an address and its code.
class TBrokerTaskPasswordRestoreCodeVerify : public TBrokerTaskPasswordBase
{
    CORVANTA_BROKER_TASK(TBrokerTaskPasswordRestoreCodeVerify)
public:
    using TBrokerTaskPasswordBase::TBrokerTaskPasswordBase;
    TBrokerTaskPasswordRestoreCodeVerify(const TBrokerTaskPasswordRestoreCodeVerify &ASource) = default;

protected:
    QString Template() const override { return QStringLiteral("/passwords/check?#locale#&#email#&#code#"); }
    QString FailureMessage() const override { return QStringLiteral("Verify a restore code failed."); }
};

// Sets the new password of an address with its code.
class TBrokerTaskPasswordChange : public TBrokerTaskPasswordBase
{
    CORVANTA_BROKER_TASK(TBrokerTaskPasswordChange)
public:
    using TBrokerTaskPasswordBase::TBrokerTaskPasswordBase;
    TBrokerTaskPasswordChange(const TBrokerTaskPasswordChange &ASource) = default;

protected:
    QString Template() const override
    {
        return QStringLiteral("/passwords/reset?#locale#&#email#&#code#&#password#");
    }
    QString FailureMessage() const override { return QStringLiteral("Reset a password failed."); }
};

// Start routines (UI thread): EAssertionFailed "Empty broker", "Empty
// status"; the status is cleared and Waiting; the task is queued neither
// unique nor out of turn. The values go as given (the screens trim the
// address and the code, never the password).
void StartPasswordRestoreCodeRetrieve(TBroker *ABroker, const TStatusPasswordPtr &AStatus, const QString &AEmail);
void StartPasswordRestoreCodeVerify(TBroker *ABroker, const TStatusPasswordPtr &AStatus, const QString &AEmail,
                                    const QString &ACode);
void StartPasswordChange(TBroker *ABroker, const TStatusPasswordPtr &AStatus, const QString &AEmail,
                         const QString &ACode, const QString &APassword);
