#pragma once
// The update manifest as the client keeps it: the versions, how this client
// updates, and the files of a "files" update. Its State and RemoteState
// report the manifest check (broker's copy) or the installer (the main
// window's copy); every accessor takes the object's lock.
//
// Result codes: 0 done, -1 a copy failed, -2 out of memory, -4 a position out
// of range, -5 not found.
#include "core/Model.RemoteData.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

CORVANTA_DECLARE_EXCEPTION(EUpdaterFilesError, Exception)

enum class TUpdaterMode : std::uint8_t { Setup = 0, Store = 1, Files = 2 };

struct TUpdaterModeHelper
{
    static int ToInteger(TUpdaterMode AValue) { return static_cast<int>(AValue); }
    static QString ToString(TUpdaterMode AValue);
    // ASCII case ignored; Setup for any other text.
    static TUpdaterMode Parse(const QString &ASource);
};

// One file of an update.
class TUpdaterFile
{
public:
    const QString &RemoteUrl() const { return FRemoteUrl; }
    void SetRemoteUrl(const QString &AValue) { FRemoteUrl = AValue; }
    bool IsCompressed() const { return FIsCompressed; }
    void SetIsCompressed(bool AValue) { FIsCompressed = AValue; }
    // Relative to the program folder, "/" separators.
    const QString &LocalName() const { return FLocalName; }
    void SetLocalName(const QString &AValue) { FLocalName = AValue; }
    bool IsDownloaded() const { return FIsDownloaded; }
    void SetIsDownloaded(bool AValue) { FIsDownloaded = AValue; }

    // 0, or -1/-2 (logged) with the entry cleared.
    int Assign(const TUpdaterFile *ASource);
    void Clear();

private:
    QString FRemoteUrl;
    bool FIsCompressed = false;
    QString FLocalName;
    bool FIsDownloaded = false;
};

class TUpdaterFiles : public TRemoteData
{
    CORVANTA_DATA_CLASS(TUpdaterFiles)

public:
    TUpdaterFiles() = default;

    QString Version() const { return LockedRead(FVersion); }
    void SetVersion(const QString &AValue) { LockedWrite(FVersion, AValue); }
    QString MinVersion() const { return LockedRead(FMinVersion); }
    void SetMinVersion(const QString &AValue) { LockedWrite(FMinVersion, AValue); }
    TUpdaterMode WindowsUpdaterMode() const { return LockedRead(FWindowsUpdaterMode); }
    void SetWindowsUpdaterMode(TUpdaterMode AValue) { LockedWrite(FWindowsUpdaterMode, AValue); }
    QString WindowsStoreUrl() const { return LockedRead(FWindowsStoreUrl); }
    void SetWindowsStoreUrl(const QString &AValue) { LockedWrite(FWindowsStoreUrl, AValue); }
    QString WindowsSetup() const { return LockedRead(FWindowsSetup); }
    void SetWindowsSetup(const QString &AValue) { LockedWrite(FWindowsSetup, AValue); }
    TUpdaterMode MacOSUpdaterMode() const { return LockedRead(FMacOSUpdaterMode); }
    void SetMacOSUpdaterMode(TUpdaterMode AValue) { LockedWrite(FMacOSUpdaterMode, AValue); }
    QString MacOSStoreUrl() const { return LockedRead(FMacOSStoreUrl); }
    void SetMacOSStoreUrl(const QString &AValue) { LockedWrite(FMacOSStoreUrl, AValue); }
    QString MacOSSetup() const { return LockedRead(FMacOSSetup); }
    void SetMacOSSetup(const QString &AValue) { LockedWrite(FMacOSSetup, AValue); }
    // Percent, 0 .. 100.
    int UpdateDownloaded() const { return LockedRead(FUpdateDownloaded); }
    void SetUpdateDownloaded(int AValue) { LockedWrite(FUpdateDownloaded, AValue); }

    int Count() const;
    // Appends an entry / a copy. 0 or a negative code (logged).
    int Add(const QString &ARemoteUrl, bool AIsCompressed, const QString &ALocalName, bool AIsDownloaded);
    int Add(const TUpdaterFile &ASource);
    int Delete(int AIndex);
    int Exchange(int AIndex1, int AIndex2);
    int Move(int ACurrIndex, int ANewIndex);
    // Front to back, ASCII case ignored. Position or -5.
    int IndexOfByRemoteUrl(const QString &ARemoteUrl) const;
    int IndexOfByLocalName(const QString &ALocalName) const;
    // A copy of the entry; EUpdaterFilesError "Out of bounds." for a bad position.
    TUpdaterFile GetItem(int AIndex) const;
    void SetItem(int AIndex, const TUpdaterFile &AValue);

protected:
    int AssignFields(const TData &ASource) override;
    void ClearFields() override;

private:
    bool IsValid(int AIndex) const { return AIndex >= 0 && AIndex < static_cast<int>(FItems.size()); }

    QString FVersion;
    QString FMinVersion;
    TUpdaterMode FWindowsUpdaterMode = TUpdaterMode::Setup;
    QString FWindowsStoreUrl;
    QString FWindowsSetup;
    TUpdaterMode FMacOSUpdaterMode = TUpdaterMode::Setup;
    QString FMacOSStoreUrl;
    QString FMacOSSetup;
    int FUpdateDownloaded = 0;
    std::vector<TUpdaterFile> FItems;
};
