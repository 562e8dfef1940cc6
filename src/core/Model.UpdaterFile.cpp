#include "core/Model.UpdaterFile.h"

#include "core/Core.Common.Release.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"
#include "core/Model.ListOf.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<QStringView, 3> UpdaterModeTexts{u"setup", u"store", u"files"};

int FailureCode(const char *ATag)
{
    try {
        throw;
    } catch (const std::exception &e) {
        TLogger::Send(QLatin1StringView(ATag) + QStringLiteral("exception: ") + ExceptionDetail(e), TLogLevel::Error);
        return IsOutOfMemory(e) ? -2 : -1;
    } catch (...) {
        LogCurrentException(QLatin1StringView(ATag) + QStringLiteral("exception: "));
        return -1;
    }
}

} // namespace

QString TUpdaterModeHelper::ToString(TUpdaterMode AValue)
{
    const auto index = static_cast<std::size_t>(AValue);
    return index < UpdaterModeTexts.size() ? UpdaterModeTexts[index].toString() : QString();
}

TUpdaterMode TUpdaterModeHelper::Parse(const QString &ASource)
{
    for (std::size_t i = 0; i < UpdaterModeTexts.size(); ++i)
        if (SameText(ASource, UpdaterModeTexts[i].toString()))
            return static_cast<TUpdaterMode>(i);
    return TUpdaterMode::Setup;
}

// TUpdaterFile

int TUpdaterFile::Assign(const TUpdaterFile *ASource)
{
    Clear();
    if (!ASource)
        return 0;
    try {
        FRemoteUrl = ASource->FRemoteUrl;
        FIsCompressed = ASource->FIsCompressed;
        FLocalName = ASource->FLocalName;
        FIsDownloaded = ASource->FIsDownloaded;
        return 0;
    } catch (...) {
        Clear();
        return FailureCode("[TUpdaterFile.Assign] ");
    }
}

void TUpdaterFile::Clear()
{
    FRemoteUrl.clear();
    FIsCompressed = false;
    FLocalName.clear();
    FIsDownloaded = false;
}

// TUpdaterFiles

int TUpdaterFiles::Count() const
{
    TObjectLock lock(*this);
    return lock ? static_cast<int>(FItems.size()) : 0;
}

int TUpdaterFiles::Add(const QString &ARemoteUrl, bool AIsCompressed, const QString &ALocalName, bool AIsDownloaded)
{
    TUpdaterFile item;
    item.SetRemoteUrl(ARemoteUrl);
    item.SetIsCompressed(AIsCompressed);
    item.SetLocalName(ALocalName);
    item.SetIsDownloaded(AIsDownloaded);
    return Add(item);
}

int TUpdaterFiles::Add(const TUpdaterFile &ASource)
{
    TObjectLock lock(*this);
    if (!lock)
        return -1;
    try {
        FItems.push_back(ASource);
        return 0;
    } catch (...) {
        return FailureCode("[TUpdaterFiles.Add.3] ");
    }
}

int TUpdaterFiles::Delete(int AIndex)
{
    TObjectLock lock(*this);
    if (!lock)
        return -1;
    if (!IsValid(AIndex)) {
        TLogger::Send(QStringLiteral("[TUpdaterFiles.Delete] index: %1").arg(AIndex), TLogLevel::Error);
        return -4;
    }
    FItems.erase(FItems.begin() + AIndex);
    return 0;
}

int TUpdaterFiles::Exchange(int AIndex1, int AIndex2)
{
    return ListDetail::LockedExchange(*this, FItems, AIndex1, AIndex2);
}

int TUpdaterFiles::Move(int ACurrIndex, int ANewIndex)
{
    return ListDetail::LockedMove(*this, FItems, ACurrIndex, ANewIndex);
}

int TUpdaterFiles::IndexOfByRemoteUrl(const QString &ARemoteUrl) const
{
    TObjectLock lock(*this);
    if (!lock)
        return -5;
    const auto it = std::find_if(FItems.begin(), FItems.end(),
                                 [&](const TUpdaterFile &AItem) { return SameText(AItem.RemoteUrl(), ARemoteUrl); });
    return it == FItems.end() ? -5 : static_cast<int>(it - FItems.begin());
}

int TUpdaterFiles::IndexOfByLocalName(const QString &ALocalName) const
{
    TObjectLock lock(*this);
    if (!lock)
        return -5;
    const auto it = std::find_if(FItems.begin(), FItems.end(),
                                 [&](const TUpdaterFile &AItem) { return SameText(AItem.LocalName(), ALocalName); });
    return it == FItems.end() ? -5 : static_cast<int>(it - FItems.begin());
}

TUpdaterFile TUpdaterFiles::GetItem(int AIndex) const
{
    TObjectLock lock(*this);
    if (!lock)
        throw ELockError(QStringLiteral("Lock failed."));
    if (!IsValid(AIndex))
        throw EUpdaterFilesError(QStringLiteral("Out of bounds."));
    return FItems[AIndex];
}

void TUpdaterFiles::SetItem(int AIndex, const TUpdaterFile &AValue)
{
    TObjectLock lock(*this);
    if (!lock)
        throw ELockError(QStringLiteral("Lock failed."));
    if (!IsValid(AIndex))
        throw EUpdaterFilesError(QStringLiteral("Out of bounds."));
    FItems[AIndex] = AValue;
}

int TUpdaterFiles::AssignFields(const TData &ASource)
{
    const int result = TRemoteData::AssignFields(ASource);
    if (result != 0)
        return result;
    const auto source = dynamic_cast<const TUpdaterFiles *>(&ASource);
    if (!source)
        return 0;
    FItems = source->FItems;
    FVersion = source->FVersion;
    FMinVersion = source->FMinVersion;
    FWindowsUpdaterMode = source->FWindowsUpdaterMode;
    FWindowsStoreUrl = source->FWindowsStoreUrl;
    FWindowsSetup = source->FWindowsSetup;
    FMacOSUpdaterMode = source->FMacOSUpdaterMode;
    FMacOSStoreUrl = source->FMacOSStoreUrl;
    FMacOSSetup = source->FMacOSSetup;
    FUpdateDownloaded = source->FUpdateDownloaded;
    return 0;
}

void TUpdaterFiles::ClearFields()
{
    TRemoteData::ClearFields();
    FItems.clear();
    FVersion.clear();
    FMinVersion.clear();
    FWindowsUpdaterMode = TUpdaterMode::Setup;
    FWindowsStoreUrl.clear();
    FWindowsSetup.clear();
    FMacOSUpdaterMode = TUpdaterMode::Setup;
    FMacOSStoreUrl.clear();
    FMacOSSetup.clear();
    FUpdateDownloaded = 0;
}
