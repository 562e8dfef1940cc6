#include "models/auth/Model.Auth.h"

#include "models/geography/Model.Country.h"
#include "models/users/Model.User.h"

TAuth::TAuth()
    : FCountry(std::make_unique<TCountry>()), FUser(std::make_unique<TUser>()),
      FRegistrations(std::make_unique<TUsers>())
{
}

TAuth::~TAuth() = default;

QString TAuth::Login() const
{
    return LockedRead(FLogin);
}

void TAuth::SetLogin(const QString &AValue)
{
    LockedWrite(FLogin, AValue);
}

QString TAuth::Password() const
{
    return LockedRead(FPassword);
}

void TAuth::SetPassword(const QString &AValue)
{
    LockedWrite(FPassword, AValue);
}

TCountry &TAuth::Country() const
{
    return *FCountry;
}

TUser &TAuth::User() const
{
    return *FUser;
}

TUsers &TAuth::Registrations() const
{
    return *FRegistrations;
}

void TAuth::SetCountry(const TCountry *AValue)
{
    TObjectLock lock(*this);
    if (lock)
        FCountry->Assign(AValue);
}

void TAuth::SetUser(const TUser *AValue)
{
    TObjectLock lock(*this);
    if (lock)
        FUser->Assign(AValue);
}

void TAuth::SetRegistrations(const TUsers *AValue)
{
    TObjectLock lock(*this);
    if (lock)
        FRegistrations->Assign(AValue);
}

void TAuth::SignOut()
{
    TObjectLock lock(*this);
    if (!lock)
        return;
    FUser->SetId(-1);
    FPassword.clear();
}

int TAuth::AssignFields(const TData &ASource)
{
    int result = TRemoteData::AssignFields(ASource);
    const auto source = dynamic_cast<const TAuth *>(&ASource);
    if (result != 0 || !source)
        return result;
    FLogin = source->FLogin;
    FPassword = source->FPassword;
    result = FCountry->Assign(source->FCountry.get());
    if (result == 0)
        result = FUser->Assign(source->FUser.get());
    if (result == 0)
        result = FRegistrations->Assign(source->FRegistrations.get());
    return result;
}

void TAuth::ClearFields()
{
    TRemoteData::ClearFields();
    FLogin.clear();
    FPassword.clear();
    FCountry->Clear();
    FUser->Clear();
    FRegistrations->Clear();
}
