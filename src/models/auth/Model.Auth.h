#pragma once
// The sign-in state the broker holds: the credentials of the last sign-in,
// kept in memory only so that the broker can sign in again when a session
// expires, and the signed-in user's country, user and registrations.
#include "Model.RemoteData.h"

#include <memory>

class TUser;

class TAuth : public TRemoteData
{
    CORVANTA_DATA_CLASS(TAuth)

public:
    QString Login() const;
    void SetLogin(const QString &AValue);
    QString Password() const;
    void SetPassword(const QString &AValue);

    // The signed-in user: owned, created with the object and never
    // replaced; use it under its own lock.
    TUser &User() const { return *FUser; }

    // Country (TCountry) and Registrations (TUsers) join here with their
    // models: owned, created with the object, cleared by ClearFields and
    // copied by AssignFields.

    TAuth();
    ~TAuth() override;

protected:
    // The whole sign-in state from another TAuth; the outcome from any TRemoteData.
    int AssignFields(const TData &ASource) override;
    void ClearFields() override;

private:
    QString FLogin;
    QString FPassword;
    const std::unique_ptr<TUser> FUser;
};
