#include "Model.Auth.h"
#include "Model.User.h"

TAuth::TAuth() : FUser(std::make_unique<TUser>()) {}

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

int TAuth::AssignFields(const TData &ASource)
{
    const int result = TRemoteData::AssignFields(ASource);
    const auto source = dynamic_cast<const TAuth *>(&ASource);
    if (result != 0 || !source)
        return result;
    FLogin = source->FLogin;
    FPassword = source->FPassword;
    return FUser->Assign(source->FUser.get());
}

void TAuth::ClearFields()
{
    TRemoteData::ClearFields();
    FLogin.clear();
    FPassword.clear();
    FUser->Clear();
}
