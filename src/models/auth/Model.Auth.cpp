#include "Model.Auth.h"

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
    return 0;
}

void TAuth::ClearFields()
{
    TRemoteData::ClearFields();
    FLogin.clear();
    FPassword.clear();
}
