#include "models/common/Model.Url.h"

QString TUrl::RemoteUrl() const
{
    return LockedRead(FRemoteUrl);
}

void TUrl::SetRemoteUrl(const QString &AValue)
{
    LockedWrite(FRemoteUrl, AValue);
}

QString TUrl::LocalName() const
{
    return LockedRead(FLocalName);
}

void TUrl::SetLocalName(const QString &AValue)
{
    LockedWrite(FLocalName, AValue);
}

int TUrl::AssignFields(const TData &ASource)
{
    const int result = TRemoteData::AssignFields(ASource);
    if (result != 0)
        return result;
    if (auto source = dynamic_cast<const TUrl *>(&ASource)) {
        FRemoteUrl = source->FRemoteUrl;
        FLocalName = source->FLocalName;
    }
    return 0;
}

void TUrl::ClearFields()
{
    TRemoteData::ClearFields();
    FRemoteUrl.clear();
    FLocalName.clear();
}

int TUrls::Add(const QString &ARemoteUrl)
{
    return AddNew([&](TUrl &AItem) { AItem.SetRemoteUrl(ARemoteUrl); });
}
