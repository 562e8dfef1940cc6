#pragma once
// The index of the download cache: entries keyed by URL (ASCII case folded),
// with a blocking re-entrant lock of its own, a change flag, the quick find on
// a sorted index, persistence in "files.dir" and eviction of the least
// recently accessed entries. The broker keeps two: the downloaded files
// (sorted by URL, persisted) and the downloads in progress (unordered, in
// memory only).
//
// Result codes: 0 done, -1 a copy failed, -2 out of memory or an entry could
// not be made, -4 a position out of range, -5 not found, -8 loading or saving
// failed.
#include "core/Core.DateTime.h"
#include "core/Core.Exceptions.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

CORVANTA_DECLARE_EXCEPTION(EDownloadFilesError, Exception)

// The name of the index file inside the cache folder.
inline constexpr QStringView DownloadFilesIndexName = u"files.dir";

// True for a plain file name that stays inside the folder it is joined to:
// not empty, not "." or "..", without "/", "\" or NUL, not beginning with
// ":" (a Qt resource path).
bool IsBareFileName(const QString &AName);

// One entry; a plain record guarded by the index that owns it.
class TDownloadFile
{
public:
    TDownloadFile() = default;

    const QString &RemoteUrl() const { return FRemoteUrl; }
    void SetRemoteUrl(const QString &AValue) { FRemoteUrl = AValue; }
    // A bare name inside the cache folder.
    const QString &LocalName() const { return FLocalName; }
    void SetLocalName(const QString &AValue) { FLocalName = AValue; }
    bool IsDownloaded() const { return FIsDownloaded; }
    void SetIsDownloaded(bool AValue) { FIsDownloaded = AValue; }
    // Local date-time serials.
    TDateTime LastDownloaded() const { return FLastDownloaded; }
    void SetLastDownloaded(TDateTime AValue) { FLastDownloaded = AValue; }
    TDateTime LastAccessed() const { return FLastAccessed; }
    void SetLastAccessed(TDateTime AValue) { FLastAccessed = AValue; }
    // In the downloading index: the expected size.
    std::int64_t Size() const { return FSize; }
    void SetSize(std::int64_t AValue) { FSize = AValue; }
    std::int64_t DownloadedSize() const { return FDownloadedSize; }
    void SetDownloadedSize(std::int64_t AValue) { FDownloadedSize = AValue; }

    // Clears, then copies ASource when given. 0, or -1/-2 (logged) with the entry cleared.
    int Assign(const TDownloadFile *ASource);
    void Clear();

private:
    QString FRemoteUrl;
    QString FLocalName;
    bool FIsDownloaded = false;
    TDateTime FLastDownloaded = 0;
    TDateTime FLastAccessed = 0;
    std::int64_t FSize = 0;
    std::int64_t FDownloadedSize = 0;
};

class TDownloadFiles
{
public:
    // The time the cache stamps its entries with; tests inject their own.
    using TClock = std::function<TDateTime()>;

    TDownloadFiles();
    ~TDownloadFiles();
    TDownloadFiles(const TDownloadFiles &) = delete;
    TDownloadFiles &operator=(const TDownloadFiles &) = delete;

    // Blocking and re-entrant, no time limit. Every operation takes it for its
    // whole duration; callers that combine operations hold it around them.
    void Lock() const;
    void UnLock() const;

    bool IsChanged() const;
    void SetIsChanged(bool AValue);
    int Count() const;
    // The sum of Size over all entries.
    std::int64_t TotalSize() const;
    int Capacity() const;
    // Reserves room; never drops entries.
    void SetCapacity(int AValue);

    // Now by the cache's clock (the local time unless one was set).
    TDateTime Now() const;
    void SetClock(TClock AClock);

    // Appends an entry and sets IsChanged. 0 or -2.
    int Add(const QString &ARemoteUrl, const QString &ALocalName, bool AIsDownloaded, TDateTime ALastDownloaded,
            TDateTime ALastAccessed, std::int64_t ASize, std::int64_t ADownloadedSize);
    // Appends a copy (a cleared entry for null) and sets IsChanged; the copy's code on failure.
    int Add(const TDownloadFile *ASource);
    // Inserts at the entry's place in ascending URL order, in front of an equal
    // key. Leaves IsChanged to the caller. 0 or -2.
    int AddWithSortedByRemoteUrl(const QString &ARemoteUrl, const QString &ALocalName, bool AIsDownloaded,
                                 TDateTime ALastDownloaded, TDateTime ALastAccessed, std::int64_t ASize,
                                 std::int64_t ADownloadedSize);
    // Copies ASource's entries and its IsChanged (destination locked first).
    // 0, or -2 / the entry's code with this index left empty.
    int Assign(const TDownloadFiles *ASource);
    // Deletes every entry and clears IsChanged.
    void Clear();
    int Delete(int AIndex);
    int Exchange(int AIndex1, int AIndex2);
    int Move(int ACurrIndex, int ANewIndex);

    // With AIsQuickFind the index must be sorted ascending by that key. Position or -5.
    int IndexOfByRemoteUrl(const QString &ARemoteUrl, bool AIsQuickFind) const;
    int IndexOfByLocalName(const QString &ALocalName, bool AIsQuickFind) const;
    void SortByRemoteUrl(bool AIsByAsc);
    void SortByLocalName(bool AIsByAsc);

    // The entry itself; touch it only while holding the lock. Raises
    // EDownloadFilesError "Out of bounds." for a bad position.
    TDownloadFile &GetItem(int AIndex);
    const TDownloadFile &GetItem(int AIndex) const;
    void SetItem(int AIndex, const TDownloadFile &AValue);

    // Replaces the entries with those of an index file (a missing file gives
    // none), first of duplicate URLs kept, sorted by URL; sets IsChanged. 0, or
    // -2/-8 with the index empty. Damaged lines, and lines whose local name is
    // not a bare file name, are skipped.
    int LoadFromFile(const QString &AFileName);
    // Writes the index file (UTF-8 with byte-order mark). 0, -2 or -8.
    int SaveToFile(const QString &AFileName) const;
    // Evicts the least recently accessed entries until TotalSize is at most
    // AMaxSize, then deletes their files in AFolder. True when it evicted any.
    bool RemoveOutdated(std::int64_t AMaxSize, const QString &AFolder);
    // The index's part of the periodic trim: only a changed index is trimmed,
    // and only for a limit above 0; IsChanged is cleared afterwards whenever
    // the trim ran. RemoveOutdated's result (false when it did not run).
    bool TrimIfChanged(std::int64_t AMaxSize, const QString &AFolder);

private:
    bool IsValid(int AIndex) const { return AIndex >= 0 && AIndex < static_cast<int>(FItems.size()); }
    void RequireItem(int AIndex) const;
    std::unique_ptr<TDownloadFile> MakeItem(const QString &ARemoteUrl, const QString &ALocalName, bool AIsDownloaded,
                                            TDateTime ALastDownloaded, TDateTime ALastAccessed, std::int64_t ASize,
                                            std::int64_t ADownloadedSize, const char *ATag);
    // Puts AItem at APlace (Count appends). 0, or -2 logged with ATag.
    int InsertItem(std::unique_ptr<TDownloadFile> &&AItem, int APlace, const char *ATag);
    template <class TKeyOf>
    int IndexOfByKey(const QString &AKey, bool AIsQuickFind, TKeyOf AKeyOf) const;
    template <class TKeyOf>
    void SortByKey(bool AIsByAsc, TKeyOf AKeyOf);
    void ReadLines(const QStringList &ALines);
    // Removes the least recently accessed entries while the total is above
    // AMaxSize and notes their local names in AEvicted.
    bool EvictOutdated(std::int64_t AMaxSize, QStringList &AEvicted);

    mutable std::recursive_mutex FCritical;
    bool FIsChanged = false;
    std::vector<std::unique_ptr<TDownloadFile>> FItems;
    TClock FClock;
};

// Holds an index's lock for a scope.
class TDownloadFilesLocker
{
public:
    explicit TDownloadFilesLocker(const TDownloadFiles &AFiles) : FFiles(AFiles) { FFiles.Lock(); }
    ~TDownloadFilesLocker() { FFiles.UnLock(); }
    TDownloadFilesLocker(const TDownloadFilesLocker &) = delete;
    TDownloadFilesLocker &operator=(const TDownloadFilesLocker &) = delete;

private:
    const TDownloadFiles &FFiles;
};
