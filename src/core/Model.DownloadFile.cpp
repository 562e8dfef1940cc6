#include "core/Model.DownloadFile.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"
#include "core/Model.Data.h"
#include "core/Model.ListOf.Search.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <algorithm>

namespace {

constexpr QChar UrlEnd(0x0001);
constexpr QChar NameEnd(0x0002);
constexpr QChar DownloadedEnd(0x0003);
constexpr QChar AccessedEnd(0x0004);
constexpr QChar SizeEnd(0x0005);
constexpr QChar LineEnd(0x0006);
const QString IndexDateTimeFormat = QStringLiteral("yyyy-mm-dd hh:nn:ss");
constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

// "<ATag>[index: N, ]exception: <class>, detail: <message>" at Error.
void LogIndexFailure(const char *ATag, const std::exception &AError, int AIndex = -1) noexcept
{
    try {
        QString line = QLatin1StringView(ATag);
        if (AIndex >= 0)
            line += QStringLiteral("index: %1, ").arg(AIndex);
        TLogger::Send(line + QStringLiteral("exception: ") + ExceptionDetail(AError), TLogLevel::Error);
    } catch (...) {
    }
}

QStringList ReadIndexLines(const QString &AFileName)
{
    if (!QFileInfo::exists(AFileName))
        return {};
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EDownloadFilesError(QStringLiteral("Cannot open file \"%1\". %2").arg(AFileName, file.errorString()));
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EDownloadFilesError(QStringLiteral("Cannot read file \"%1\". %2").arg(AFileName, file.errorString()));
    if (data.startsWith(ByteOrderMark))
        data.remove(0, 3);
    // Only the file's own mark goes: a second one begins the first URL (the
    // plain decoder would drop it too, and the URL would change on reload).
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder.decode(data);
    // A carriage return before the line feed goes with the trim of each line.
    return text.split(u'\n');
}

} // namespace

bool IsBareFileName(const QString &AName)
{
    // A leading ":" would make QDir::filePath give a path into Qt's resources.
    return !AName.isEmpty() && AName != u"." && AName != u".." && !AName.contains(u'/') && !AName.contains(u'\\')
        && !AName.contains(QChar(0)) && !AName.startsWith(u':');
}

// --- TDownloadFile -----------------------------------------------------------

int TDownloadFile::Assign(const TDownloadFile *ASource)
{
    return AssignRecord(*this, ASource, "[TDownloadFile.Assign] exception: ");
}

void TDownloadFile::Clear()
{
    *this = TDownloadFile();
}

// --- TDownloadFiles ----------------------------------------------------------

TDownloadFiles::TDownloadFiles()
{
    Clear();
}

TDownloadFiles::~TDownloadFiles()
{
    Clear();
}

void TDownloadFiles::Lock() const
{
    FCritical.lock();
}

void TDownloadFiles::UnLock() const
{
    FCritical.unlock();
}

bool TDownloadFiles::IsChanged() const
{
    TDownloadFilesLocker lock(*this);
    return FIsChanged;
}

void TDownloadFiles::SetIsChanged(bool AValue)
{
    TDownloadFilesLocker lock(*this);
    FIsChanged = AValue;
}

int TDownloadFiles::Count() const
{
    TDownloadFilesLocker lock(*this);
    return static_cast<int>(FItems.size());
}

std::int64_t TDownloadFiles::TotalSize() const
{
    TDownloadFilesLocker lock(*this);
    std::int64_t result = 0;
    for (const auto &item : FItems)
        result += item->Size();
    return result;
}

int TDownloadFiles::Capacity() const
{
    TDownloadFilesLocker lock(*this);
    return static_cast<int>(FItems.capacity());
}

void TDownloadFiles::SetCapacity(int AValue)
{
    TDownloadFilesLocker lock(*this);
    FItems.reserve(static_cast<std::size_t>(std::max(AValue, static_cast<int>(FItems.size()))));
}

TDateTime TDownloadFiles::Now() const
{
    TClock clock;
    {
        TDownloadFilesLocker lock(*this);
        clock = FClock;
    }
    return clock ? clock() : ::Now();
}

void TDownloadFiles::SetClock(TClock AClock)
{
    TDownloadFilesLocker lock(*this);
    FClock = std::move(AClock);
}

std::unique_ptr<TDownloadFile> TDownloadFiles::MakeItem(const QString &ARemoteUrl, const QString &ALocalName,
                                                        bool AIsDownloaded, TDateTime ALastDownloaded,
                                                        TDateTime ALastAccessed, std::int64_t ASize,
                                                        std::int64_t ADownloadedSize, const char *ATag)
{
    try {
        auto item = std::make_unique<TDownloadFile>();
        item->SetRemoteUrl(ARemoteUrl);
        item->SetLocalName(ALocalName);
        item->SetIsDownloaded(AIsDownloaded);
        item->SetLastDownloaded(ALastDownloaded);
        item->SetLastAccessed(ALastAccessed);
        item->SetSize(ASize);
        item->SetDownloadedSize(ADownloadedSize);
        return item;
    } catch (const std::exception &e) {
        LogIndexFailure(ATag, e);
        return nullptr;
    }
}

int TDownloadFiles::Add(const QString &ARemoteUrl, const QString &ALocalName, bool AIsDownloaded,
                        TDateTime ALastDownloaded, TDateTime ALastAccessed, std::int64_t ASize,
                        std::int64_t ADownloadedSize)
{
    TDownloadFilesLocker lock(*this);
    auto item = MakeItem(ARemoteUrl, ALocalName, AIsDownloaded, ALastDownloaded, ALastAccessed, ASize,
                         ADownloadedSize, "[TDownloadFiles.Add.2] ");
    if (!item || InsertItem(std::move(item), static_cast<int>(FItems.size()), "[TDownloadFiles.Add.1] ") != 0)
        return -2;
    FIsChanged = true;
    return 0;
}

int TDownloadFiles::Add(const TDownloadFile *ASource)
{
    TDownloadFilesLocker lock(*this);
    std::unique_ptr<TDownloadFile> item;
    int result = -2;
    try {
        item = std::make_unique<TDownloadFile>();
        result = item->Assign(ASource);
        if (result != 0)
            throw EDownloadFilesError(QStringLiteral("Assign failed with code: %1").arg(result));
    } catch (const std::exception &e) {
        LogIndexFailure("[TDownloadFiles.Add.2] ", e);
        return result != 0 ? result : -2;
    }
    if (InsertItem(std::move(item), static_cast<int>(FItems.size()), "[TDownloadFiles.Add.1] ") != 0)
        return -2;
    FIsChanged = true;
    return 0;
}

int TDownloadFiles::AddWithSortedByRemoteUrl(const QString &ARemoteUrl, const QString &ALocalName,
                                             bool AIsDownloaded, TDateTime ALastDownloaded,
                                             TDateTime ALastAccessed, std::int64_t ASize,
                                             std::int64_t ADownloadedSize)
{
    TDownloadFilesLocker lock(*this);
    auto item = MakeItem(ARemoteUrl, ALocalName, AIsDownloaded, ALastDownloaded, ALastAccessed, ASize,
                         ADownloadedSize, "[TDownloadFiles.AddWithSortedByRemoteUrl.2] ");
    if (!item)
        return -2;
    const int place = ListDetail::InsertPlaceSorted(static_cast<int>(FItems.size()), [&](int AIndex) {
        return ListDetail::CompareKey(FItems[AIndex]->RemoteUrl(), ARemoteUrl);
    });
    return InsertItem(std::move(item), place, "[TDownloadFiles.AddWithSortedByRemoteUrl.1] ");
}

int TDownloadFiles::InsertItem(std::unique_ptr<TDownloadFile> &&AItem, int APlace, const char *ATag)
{
    try {
        FItems.insert(FItems.begin() + APlace, std::move(AItem));
        return 0;
    } catch (const std::exception &e) {
        LogIndexFailure(ATag, e);
        return -2;
    }
}

int TDownloadFiles::Assign(const TDownloadFiles *ASource)
{
    // Copying an index onto itself would first empty it.
    if (ASource == this)
        return 0;
    TDownloadFilesLocker lock(*this);
    Clear();
    if (!ASource)
        return 0;
    TDownloadFilesLocker sourceLock(*ASource);
    int result = 0;
    int index = 0;
    try {
        FItems.reserve(ASource->FItems.size());
        for (; index < static_cast<int>(ASource->FItems.size()); ++index) {
            auto item = std::make_unique<TDownloadFile>();
            result = item->Assign(ASource->FItems[index].get());
            if (result != 0)
                throw EDownloadFilesError(QStringLiteral("Assign failed with code: %1").arg(result));
            FItems.push_back(std::move(item));
        }
    } catch (const std::exception &e) {
        FItems.clear();
        LogIndexFailure("[TDownloadFiles.Assign] ", e, index);
        if (result == 0)
            result = -2;
    }
    FIsChanged = ASource->FIsChanged;
    return result;
}

void TDownloadFiles::Clear()
{
    TDownloadFilesLocker lock(*this);
    while (!FItems.empty())
        FItems.pop_back();
    FIsChanged = false;
}

int TDownloadFiles::Delete(int AIndex)
{
    TDownloadFilesLocker lock(*this);
    if (!IsValid(AIndex))
        return -4;
    try {
        FItems.erase(FItems.begin() + AIndex);
        FIsChanged = true;
        return 0;
    } catch (const std::exception &e) {
        LogIndexFailure("[TDownloadFiles.Delete.2] ", e, AIndex);
        return IsOutOfMemory(e) ? -2 : -1;
    }
}

int TDownloadFiles::Exchange(int AIndex1, int AIndex2)
{
    TDownloadFilesLocker lock(*this);
    if (!IsValid(AIndex1) || !IsValid(AIndex2))
        return -4;
    if (AIndex1 != AIndex2) {
        std::swap(FItems[AIndex1], FItems[AIndex2]);
        FIsChanged = true;
    }
    return 0;
}

int TDownloadFiles::Move(int ACurrIndex, int ANewIndex)
{
    TDownloadFilesLocker lock(*this);
    if (!IsValid(ACurrIndex) || !IsValid(ANewIndex))
        return -4;
    ListDetail::MoveElement(FItems, ACurrIndex, ANewIndex);
    if (ACurrIndex != ANewIndex)
        FIsChanged = true;
    return 0;
}

template <class TKeyOf>
int TDownloadFiles::IndexOfByKey(const QString &AKey, bool AIsQuickFind, TKeyOf AKeyOf) const
{
    TDownloadFilesLocker lock(*this);
    return ListDetail::FindSorted(static_cast<int>(FItems.size()), AIsQuickFind, [&](int AIndex) {
        return ListDetail::CompareKey(std::invoke(AKeyOf, *FItems[AIndex]), AKey);
    });
}

int TDownloadFiles::IndexOfByRemoteUrl(const QString &ARemoteUrl, bool AIsQuickFind) const
{
    return IndexOfByKey(ARemoteUrl, AIsQuickFind, &TDownloadFile::RemoteUrl);
}

int TDownloadFiles::IndexOfByLocalName(const QString &ALocalName, bool AIsQuickFind) const
{
    return IndexOfByKey(ALocalName, AIsQuickFind, &TDownloadFile::LocalName);
}

template <class TKeyOf>
void TDownloadFiles::SortByKey(bool AIsByAsc, TKeyOf AKeyOf)
{
    TDownloadFilesLocker lock(*this);
    if (FItems.size() < 2)
        return;
    auto keyAt = [&](int AIndex) -> const QString & { return std::invoke(AKeyOf, *FItems[AIndex]); };
    auto swap = [&](int AIndex1, int AIndex2) { std::swap(FItems[AIndex1], FItems[AIndex2]); };
    ListDetail::QuickSortRange(0, static_cast<int>(FItems.size()) - 1, AIsByAsc ? 1 : -1, keyAt, swap);
    FIsChanged = true;
}

void TDownloadFiles::SortByRemoteUrl(bool AIsByAsc)
{
    SortByKey(AIsByAsc, &TDownloadFile::RemoteUrl);
}

void TDownloadFiles::SortByLocalName(bool AIsByAsc)
{
    SortByKey(AIsByAsc, &TDownloadFile::LocalName);
}

void TDownloadFiles::RequireItem(int AIndex) const
{
    if (!IsValid(AIndex))
        throw EDownloadFilesError(QStringLiteral("Out of bounds."));
}

TDownloadFile &TDownloadFiles::GetItem(int AIndex)
{
    TDownloadFilesLocker lock(*this);
    RequireItem(AIndex);
    return *FItems[AIndex];
}

const TDownloadFile &TDownloadFiles::GetItem(int AIndex) const
{
    TDownloadFilesLocker lock(*this);
    RequireItem(AIndex);
    return *FItems[AIndex];
}

void TDownloadFiles::SetItem(int AIndex, const TDownloadFile &AValue)
{
    TDownloadFilesLocker lock(*this);
    RequireItem(AIndex);
    FItems[AIndex]->Assign(&AValue);
}

void TDownloadFiles::ReadLines(const QStringList &ALines)
{
    // Keys already taken, folded as the index compares them: the first line of a URL wins.
    QSet<QString> taken;
    for (int n = 0; n < ALines.size(); ++n) {
        try {
            const QString line = Trim(ALines[n]);
            const qsizetype urlEnd = line.indexOf(UrlEnd);
            const qsizetype nameEnd = line.indexOf(NameEnd);
            const qsizetype downloadedEnd = line.indexOf(DownloadedEnd);
            const qsizetype accessedEnd = line.indexOf(AccessedEnd);
            const qsizetype sizeEnd = line.indexOf(SizeEnd);
            if (urlEnd <= 0 || nameEnd < urlEnd || downloadedEnd < nameEnd || accessedEnd < downloadedEnd
                || sizeEnd < accessedEnd)
                continue;
            const auto field = [&](qsizetype AFrom, qsizetype ATo) { return line.mid(AFrom + 1, ATo - AFrom - 1); };
            const QString remoteUrl = line.left(urlEnd);
            const QString localName = field(urlEnd, nameEnd);
            const TDateTime lastDownloaded = RetrieveDateTime(field(nameEnd, downloadedEnd));
            const TDateTime lastAccessed = RetrieveDateTime(field(downloadedEnd, accessedEnd));
            std::int64_t size = 0;
            try {
                const QString sizeText = field(accessedEnd, sizeEnd);
                if (!TryStrToInt64(sizeText, size))
                    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(sizeText));
            } catch (const std::exception &e) {
                TLogger::Send(QStringLiteral("[TDownloadFiles.LoadFromFile.Parse] value: ") + line
                                  + QStringLiteral(", exception: ") + ExceptionDetail(e),
                              TLogLevel::Error);
                continue;
            }
            // The name is joined to the cache folder: a path here could reach outside it.
            if (!IsBareFileName(localName))
                continue;
            if (taken.contains(UpperCaseAscii(remoteUrl)))
                continue;
            FItems.push_back(std::make_unique<TDownloadFile>());
            TDownloadFile &item = *FItems.back();
            item.SetRemoteUrl(remoteUrl);
            item.SetLocalName(localName);
            item.SetIsDownloaded(true);
            item.SetLastDownloaded(lastDownloaded);
            item.SetLastAccessed(lastAccessed);
            item.SetSize(size);
            taken.insert(UpperCaseAscii(remoteUrl));
        } catch (const std::exception &e) {
            LogIndexFailure("[TDownloadFiles.LoadFromFile.1] ", e, n);
        }
    }
}

int TDownloadFiles::LoadFromFile(const QString &AFileName)
{
    try {
        const QStringList lines = ReadIndexLines(AFileName);
        TDownloadFilesLocker lock(*this);
        Clear();
        ReadLines(lines);
        SortByRemoteUrl(true);
        // The loaded index is written back at the next save.
        FIsChanged = true;
        return 0;
    } catch (const std::exception &e) {
        LogIndexFailure("[TDownloadFiles.LoadFromFile.2] ", e);
        Clear();
        return IsOutOfMemory(e) ? -2 : -8;
    }
}

int TDownloadFiles::SaveToFile(const QString &AFileName) const
{
    try {
        QString text;
        {
            TDownloadFilesLocker lock(*this);
            for (const auto &item : FItems) {
                text += item->RemoteUrl() + UrlEnd + item->LocalName() + NameEnd
                    + FormatDateTime(IndexDateTimeFormat, item->LastDownloaded()) + DownloadedEnd
                    + FormatDateTime(IndexDateTimeFormat, item->LastAccessed()) + AccessedEnd
                    + QString::number(item->Size()) + SizeEnd + u';' + LineEnd + u'\n';
            }
        }
        // Written aside and renamed over the old file, so a failed write keeps the old index.
        QSaveFile file(AFileName);
        if (!file.open(QIODevice::WriteOnly))
            throw EDownloadFilesError(QStringLiteral("Cannot create file \"%1\". %2").arg(AFileName, file.errorString()));
        file.write(ByteOrderMark, 3);
        file.write(text.toUtf8());
        if (!file.commit())
            throw EDownloadFilesError(QStringLiteral("Cannot write file \"%1\". %2").arg(AFileName, file.errorString()));
        return 0;
    } catch (const std::exception &e) {
        LogIndexFailure("[TDownloadFiles.SaveToFile] ", e);
        return IsOutOfMemory(e) ? -2 : -8;
    }
}

bool TDownloadFiles::EvictOutdated(std::int64_t AMaxSize, QStringList &AEvicted)
{
    TDownloadFilesLocker lock(*this);
    bool result = false;
    std::int64_t total = TotalSize();
    while (total > 0 && total > AMaxSize && !FItems.empty()) {
        // The first of equally old entries goes first.
        const auto oldest = std::min_element(FItems.begin(), FItems.end(), [](const auto &A, const auto &B) {
            return A->LastAccessed() < B->LastAccessed();
        });
        AEvicted.append((*oldest)->LocalName());
        total -= (*oldest)->Size();
        Delete(static_cast<int>(oldest - FItems.begin()));
        result = true;
    }
    return result;
}

namespace {

void DeleteEvictedFiles(const QString &AFolder, const QStringList &ANames)
{
    if (AFolder.isEmpty())
        return;
    const QDir folder(AFolder);
    for (const QString &name : ANames)
        if (IsBareFileName(name))
            QFile::remove(folder.filePath(name)); // a file that stays is only unindexed
}

} // namespace

bool TDownloadFiles::RemoveOutdated(std::int64_t AMaxSize, const QString &AFolder)
{
    bool result = false;
    try {
        QStringList evicted;
        result = EvictOutdated(AMaxSize, evicted);
        DeleteEvictedFiles(AFolder, evicted);
    } catch (const std::exception &e) {
        LogIndexFailure("[TDownloadFiles.RemoveOutdated] ", e);
    }
    return result;
}

bool TDownloadFiles::TrimIfChanged(std::int64_t AMaxSize, const QString &AFolder)
{
    bool result = false;
    QStringList evicted;
    {
        TDownloadFilesLocker lock(*this);
        if (!FIsChanged || AMaxSize <= 0)
            return false;
        try {
            result = EvictOutdated(AMaxSize, evicted);
        } catch (const std::exception &e) {
            LogIndexFailure("[TDownloadFiles.RemoveOutdated] ", e);
        }
        FIsChanged = false;
    }
    try {
        DeleteEvictedFiles(AFolder, evicted);
    } catch (const std::exception &e) {
        LogIndexFailure("[TDownloadFiles.RemoveOutdated] ", e);
    }
    return result;
}
