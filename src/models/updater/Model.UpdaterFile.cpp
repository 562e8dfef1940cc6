#include "Model.UpdaterFile.h"

QString TUpdaterFiles::Version() const
{
    return LockedRead(FVersion);
}

void TUpdaterFiles::SetVersion(const QString &AValue)
{
    LockedWrite(FVersion, AValue);
}

TUpdaterMode TUpdaterFiles::MacOSUpdaterMode() const
{
    return LockedRead(FMacOSUpdaterMode, TUpdaterMode::Setup);
}

void TUpdaterFiles::SetMacOSUpdaterMode(TUpdaterMode AValue)
{
    LockedWrite(FMacOSUpdaterMode, AValue);
}

QString TUpdaterFiles::MacOSStoreUrl() const
{
    return LockedRead(FMacOSStoreUrl);
}

void TUpdaterFiles::SetMacOSStoreUrl(const QString &AValue)
{
    LockedWrite(FMacOSStoreUrl, AValue);
}

QString TUpdaterFiles::MacOSSetup() const
{
    return LockedRead(FMacOSSetup);
}

void TUpdaterFiles::SetMacOSSetup(const QString &AValue)
{
    LockedWrite(FMacOSSetup, AValue);
}

int TUpdaterFiles::AssignFields(const TData &ASource)
{
    const int result = TRemoteData::AssignFields(ASource);
    const auto source = dynamic_cast<const TUpdaterFiles *>(&ASource);
    if (result != 0 || !source)
        return result;
    FVersion = source->FVersion;
    FMacOSUpdaterMode = source->FMacOSUpdaterMode;
    FMacOSStoreUrl = source->FMacOSStoreUrl;
    FMacOSSetup = source->FMacOSSetup;
    return 0;
}

void TUpdaterFiles::ClearFields()
{
    TRemoteData::ClearFields();
    FVersion.clear();
    FMacOSUpdaterMode = TUpdaterMode::Setup;
    FMacOSStoreUrl.clear();
    FMacOSSetup.clear();
}
