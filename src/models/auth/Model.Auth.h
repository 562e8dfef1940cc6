#pragma once
// The one record of who is signed in, held by the broker: the login and the
// password of the last successful sign-in (in memory only, so that the broker
// can sign in again when a session is refused), the tenant's country, the
// signed-in user and every account registered under an e-mail login. It is
// also the outcome of the sign-in: its states and error text.
//
// The country, the user and the registrations are created with the record
// and never replaced, only refilled: a reference from a getter stays valid
// for the record's life. Read them under the record's lock (TObjectLock):
// the sign-in task refills them on the HTTP worker. A user Id of -1 means
// nobody is signed in.
#include "core/Model.RemoteData.h"

#include <memory>

class TCountry;
class TUser;
class TUsers;

class TAuth : public TRemoteData
{
    CORVANTA_DATA_CLASS(TAuth)

public:
    TAuth();
    ~TAuth() override;

    QString Login() const;
    void SetLogin(const QString &AValue);
    QString Password() const;
    void SetPassword(const QString &AValue);

    // The owned objects themselves.
    TCountry &Country() const;
    TUser &User() const;
    TUsers &Registrations() const;
    // Copy AValue into the owned object under the lock; null clears it.
    void SetCountry(const TCountry *AValue);
    void SetUser(const TUser *AValue);
    void SetRegistrations(const TUsers *AValue);

    // Forgets who signed in: the user's id becomes -1 and the password is
    // dropped (no sign-in may follow a sign-out); the rest stays.
    void SignOut();

protected:
    // The whole record from another TAuth; only the outcome from another TRemoteData.
    int AssignFields(const TData &ASource) override;
    // Outcome, login, password, country, user and registrations.
    void ClearFields() override;

private:
    QString FLogin;
    QString FPassword;
    // Created in this order, freed in the reverse.
    const std::unique_ptr<TCountry> FCountry;
    const std::unique_ptr<TUser> FUser;
    const std::unique_ptr<TUsers> FRegistrations;
};
