#pragma once
// TUpdaterFiles: the update manifest as far as the main window reads it (the
// newest version and how this client installs it). The file list and the
// download progress join here with the updater.
#include "Model.RemoteData.h"

enum class TUpdaterMode : std::uint8_t { Setup = 0, Store = 1, Files = 2 };

class TUpdaterFiles : public TRemoteData
{
    CORVANTA_DATA_CLASS(TUpdaterFiles)

public:
    QString Version() const;
    void SetVersion(const QString &AValue);
    TUpdaterMode MacOSUpdaterMode() const;
    void SetMacOSUpdaterMode(TUpdaterMode AValue);
    // The store page of the update.
    QString MacOSStoreUrl() const;
    void SetMacOSStoreUrl(const QString &AValue);
    // The address of the installer package in the download cache.
    QString MacOSSetup() const;
    void SetMacOSSetup(const QString &AValue);

protected:
    int AssignFields(const TData &ASource) override;
    void ClearFields() override;

private:
    QString FVersion;
    TUpdaterMode FMacOSUpdaterMode = TUpdaterMode::Setup;
    QString FMacOSStoreUrl;
    QString FMacOSSetup;
};
