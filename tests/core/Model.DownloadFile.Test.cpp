#include "core/Core.Strings.h"
#include "core/Model.DownloadFile.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

const QString U1(QChar(0x0001)), U2(QChar(0x0002)), U3(QChar(0x0003)), U4(QChar(0x0004)), U5(QChar(0x0005)),
    U6(QChar(0x0006));

QString IndexLine(const QString &AUrl, const QString &AName, const QString &ADownloaded, const QString &AAccessed,
                  const QString &ASize)
{
    return AUrl + U1 + AName + U2 + ADownloaded + U3 + AAccessed + U4 + ASize + U5 + u';' + U6 + u'\n';
}

QByteArray ReadBytes(const QString &AFileName)
{
    QFile file(AFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteBytes(const QString &AFileName, const QByteArray &AData)
{
    QFile file(AFileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(AData);
}

QStringList Urls(const TDownloadFiles &AFiles)
{
    QStringList urls;
    for (int i = 0; i < AFiles.Count(); ++i)
        urls.append(AFiles.GetItem(i).RemoteUrl());
    return urls;
}

int AddUrl(TDownloadFiles &AFiles, const QString &AUrl, std::int64_t ASize = 1, TDateTime AAccessed = 0)
{
    return AFiles.Add(AUrl, AUrl.section(u'/', -1), true, 0, AAccessed, ASize, ASize);
}

class DownloadFilesTest : public ::testing::Test
{
protected:
    QString Path(const QString &AName) const { return QDir(FDir.path()).filePath(AName); }

    QTemporaryDir FDir;
    TLogCapture FLog;
    TDownloadFiles FFiles;
};

} // namespace

// --- The index file ----------------------------------------------------------

TEST_F(DownloadFilesTest, EmptyIndexSavesAsTheByteOrderMarkAlone)
{
    ASSERT_EQ(FFiles.SaveToFile(Path("files.dir")), 0);
    EXPECT_EQ(ReadBytes(Path("files.dir")), QByteArray("\xEF\xBB\xBF"));
}

TEST_F(DownloadFilesTest, EntrySavesInTheSeparatorFormat)
{
    ASSERT_EQ(FFiles.Add(QStringLiteral("https://h/ф/a.JPG"), QStringLiteral("{0A}.jpg"), false,
                         EncodeDateTime(2024, 3, 5, 14, 7, 9, 0), EncodeDateTime(2024, 12, 31, 23, 59, 58, 0),
                         3'000'000'000LL, 5),
              0);
    ASSERT_EQ(FFiles.Add(QStringLiteral("u2"), QStringLiteral("n2"), true, 0, 0, -7, 0), 0);
    ASSERT_EQ(FFiles.SaveToFile(Path("files.dir")), 0);
    const QString expected = IndexLine(QStringLiteral("https://h/ф/a.JPG"), QStringLiteral("{0A}.jpg"),
                                       QStringLiteral("2024-03-05 14:07:09"), QStringLiteral("2024-12-31 23:59:58"),
                                       QStringLiteral("3000000000"))
        + IndexLine(QStringLiteral("u2"), QStringLiteral("n2"), QStringLiteral("1899-12-30 00:00:00"),
                    QStringLiteral("1899-12-30 00:00:00"), QStringLiteral("-7"));
    EXPECT_EQ(ReadBytes(Path("files.dir")), QByteArray("\xEF\xBB\xBF") + expected.toUtf8());
}

TEST_F(DownloadFilesTest, SaveIntoAMissingFolderFailsAndKeepsNothing)
{
    EXPECT_EQ(FFiles.SaveToFile(Path("no/such/files.dir")), -8);
    ASSERT_EQ(FLog.Lines().size(), 1);
    EXPECT_TRUE(FLog.Lines()[0].startsWith(QStringLiteral("[TDownloadFiles.SaveToFile] exception: EDownloadFilesError, detail: ")));
}

TEST_F(DownloadFilesTest, LoadKeepsGoodLinesSkipsDamagedOnesAndSorts)
{
    const QString date = QStringLiteral("2024-03-05 14:07:09");
    const QByteArray text = QByteArray("\xEF\xBB\xBF")
        + (IndexLine(QStringLiteral("http://h/b"), QStringLiteral("b.png"), date, QStringLiteral("2024-03-06 01:02:03"),
                     QStringLiteral("3000000000"))
           // the same URL in other letter case: the first line wins
           + IndexLine(QStringLiteral("HTTP://H/B"), QStringLiteral("other.png"), date, date, QStringLiteral("1"))
           + IndexLine(QStringLiteral("http://h/a"), QStringLiteral("a.png"), date, date, QStringLiteral("-5"))
           // separators out of order, the URL empty, a size that does not convert
           + QStringLiteral("http://h/x") + U2 + QStringLiteral("x") + U1 + date + U3 + date + U4 + u'1' + U5 + u'\n'
           + U1 + QStringLiteral("x.png") + U2 + date + U3 + date + U4 + u'1' + U5 + u'\n'
           + IndexLine(QStringLiteral("http://h/size"), QStringLiteral("s.png"), date, date, QStringLiteral("12k"))
           // local names that are not bare file names
           + IndexLine(QStringLiteral("http://h/p1"), QStringLiteral("../evil"), date, date, QStringLiteral("1"))
           + IndexLine(QStringLiteral("http://h/p2"), QStringLiteral("/etc/passwd"), date, date, QStringLiteral("1"))
           + IndexLine(QStringLiteral("http://h/p3"), QStringLiteral(".."), date, date, QStringLiteral("1"))
           + IndexLine(QStringLiteral("http://h/p4"), QStringLiteral("a\\b"), date, date, QStringLiteral("1"))
           + IndexLine(QStringLiteral("http://h/p5"), QString(), date, date, QStringLiteral("1"))
           // Qt reads a path that begins with ":" from its resources, whatever folder it is joined to
           + IndexLine(QStringLiteral("http://h/p6"), QStringLiteral(":logo.png"), date, date, QStringLiteral("1"))
           + QStringLiteral("garbage\r\n")
           + IndexLine(QStringLiteral("http://h/c"), QStringLiteral("c"), date, date, QStringLiteral("7")).replace(
               u'\n', QStringLiteral("\r\n")))
              .toUtf8();
    WriteBytes(Path("files.dir"), text);

    EXPECT_EQ(FFiles.LoadFromFile(Path("files.dir")), 0);
    EXPECT_EQ(Urls(FFiles), QStringList({"http://h/a", "http://h/b", "http://h/c"}));
    const TDownloadFile &b = FFiles.GetItem(1);
    EXPECT_EQ(b.LocalName(), QStringLiteral("b.png"));
    EXPECT_EQ(b.Size(), 3'000'000'000LL);
    EXPECT_EQ(b.DownloadedSize(), 0);
    EXPECT_TRUE(b.IsDownloaded());
    EXPECT_EQ(b.LastDownloaded(), EncodeDateTime(2024, 3, 5, 14, 7, 9, 0));
    EXPECT_EQ(b.LastAccessed(), EncodeDateTime(2024, 3, 6, 1, 2, 3, 0));
    EXPECT_EQ(FFiles.GetItem(0).Size(), -5);
    EXPECT_TRUE(FFiles.IsChanged());
    ASSERT_EQ(FLog.Lines().size(), 1);
    EXPECT_TRUE(FLog.Lines()[0].startsWith(QStringLiteral("[TDownloadFiles.LoadFromFile.Parse] value: http://h/size")))
        << FLog.Lines()[0].toStdString();
    EXPECT_TRUE(FLog.Lines()[0].endsWith(QStringLiteral(", exception: EConvertError, detail: '12k' is not a valid integer value")));
}

TEST_F(DownloadFilesTest, SavedIndexLoadsBackUnchanged)
{
    TDownloadFiles source;
    ASSERT_EQ(source.Add(QStringLiteral("https://h/z"), QStringLiteral("z.bin"), true,
                         EncodeDateTime(2023, 1, 2, 3, 4, 5, 0), EncodeDateTime(2023, 6, 7, 8, 9, 10, 0), 42, 42),
              0);
    ASSERT_EQ(source.Add(QStringLiteral("https://h/y"), QStringLiteral("y.bin"), true, 0, 0, 0, 0), 0);
    ASSERT_EQ(source.SaveToFile(Path("files.dir")), 0);

    ASSERT_EQ(FFiles.LoadFromFile(Path("files.dir")), 0);
    ASSERT_EQ(Urls(FFiles), QStringList({"https://h/y", "https://h/z"}));
    const TDownloadFile &z = FFiles.GetItem(1);
    EXPECT_EQ(z.LocalName(), QStringLiteral("z.bin"));
    EXPECT_EQ(z.LastDownloaded(), EncodeDateTime(2023, 1, 2, 3, 4, 5, 0));
    EXPECT_EQ(z.LastAccessed(), EncodeDateTime(2023, 6, 7, 8, 9, 10, 0));
    EXPECT_EQ(z.Size(), 42);
    EXPECT_TRUE(FLog.Lines().isEmpty()) << FLog.Lines().join(u'\n').toStdString();
}

TEST_F(DownloadFilesTest, MissingFileLoadsAsAnEmptyChangedIndex)
{
    AddUrl(FFiles, QStringLiteral("http://h/old"));
    EXPECT_EQ(FFiles.LoadFromFile(Path("files.dir")), 0);
    EXPECT_EQ(FFiles.Count(), 0);
    EXPECT_TRUE(FFiles.IsChanged());
}

TEST_F(DownloadFilesTest, UnreadableFileEmptiesTheIndex)
{
    AddUrl(FFiles, QStringLiteral("http://h/old"));
    ASSERT_TRUE(QDir(FDir.path()).mkdir(QStringLiteral("files.dir")));
    EXPECT_EQ(FFiles.LoadFromFile(Path("files.dir")), -8);
    EXPECT_EQ(FFiles.Count(), 0);
    EXPECT_FALSE(FFiles.IsChanged());
    ASSERT_EQ(FLog.Lines().size(), 1);
    EXPECT_TRUE(FLog.Lines()[0].startsWith(QStringLiteral("[TDownloadFiles.LoadFromFile.2] exception: EDownloadFilesError, detail: ")));
}

// --- Keys, look-ups and order ------------------------------------------------

TEST_F(DownloadFilesTest, LookUpsIgnoreAsciiCaseWithBothSearches)
{
    for (const int count : {1, 5, 6, 23}) {
        SCOPED_TRACE(count);
        TDownloadFiles files;
        QStringList urls;
        for (int i = 0; i < count; ++i)
            urls.append(QStringLiteral("http://h/file-%1.png").arg(i, 3, 10, QChar(u'0')));
        for (const QString &url : urls)
            ASSERT_EQ(AddUrl(files, url), 0);
        files.SortByRemoteUrl(true);
        for (int i = 0; i < count; ++i) {
            const QString asked = urls[i].toUpper();
            const int expected = files.IndexOfByRemoteUrl(urls[i], false);
            EXPECT_EQ(files.IndexOfByRemoteUrl(asked, true), expected);
            EXPECT_EQ(files.IndexOfByRemoteUrl(asked, false), expected);
            EXPECT_EQ(files.GetItem(expected).RemoteUrl(), urls[i]);
            EXPECT_EQ(files.IndexOfByLocalName(urls[i].section(u'/', -1).toUpper(), false), expected);
        }
        EXPECT_EQ(files.IndexOfByRemoteUrl(QStringLiteral("http://h/file-999.png"), true), -5);
        EXPECT_EQ(files.IndexOfByRemoteUrl(QStringLiteral("http://h/"), false), -5);
    }
    EXPECT_EQ(FFiles.IndexOfByRemoteUrl(QStringLiteral("x"), true), -5);
    // Only ASCII letters fold.
    AddUrl(FFiles, QStringLiteral("http://h/ё"));
    EXPECT_EQ(FFiles.IndexOfByRemoteUrl(QStringLiteral("http://h/Ё"), false), -5);
}

TEST_F(DownloadFilesTest, SortedAddKeepsTheOrderAndGoesInFrontOfAnEqualKey)
{
    const QStringList keys = {"m", "c", "x", "a", "q", "b", "z", "k", "e", "d", "y", "f", "a", "M"};
    for (int i = 0; i < keys.size(); ++i)
        ASSERT_EQ(FFiles.AddWithSortedByRemoteUrl(keys[i], QStringLiteral("n%1").arg(i), true, 0, 0, 1, 1), 0);
    EXPECT_FALSE(FFiles.IsChanged());
    QStringList sorted = Urls(FFiles);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(),
                               [](const QString &A, const QString &B) { return CompareText(A, B) < 0; }));
    EXPECT_EQ(FFiles.Count(), keys.size());
    // The later "a" and "M" stand in front of the earlier ones.
    EXPECT_EQ(FFiles.GetItem(0).LocalName(), QStringLiteral("n12"));
    EXPECT_EQ(FFiles.GetItem(FFiles.IndexOfByRemoteUrl(QStringLiteral("m"), true)).LocalName(), QStringLiteral("n13"));
}

TEST_F(DownloadFilesTest, SortsInBothDirectionsAndMarksTheChange)
{
    for (const char *url : {"b", "D", "a", "c"})
        AddUrl(FFiles, QString::fromLatin1(url));
    FFiles.SetIsChanged(false);
    FFiles.SortByRemoteUrl(false);
    EXPECT_EQ(Urls(FFiles), QStringList({"D", "c", "b", "a"}));
    EXPECT_TRUE(FFiles.IsChanged());
    FFiles.SortByLocalName(true);
    EXPECT_EQ(Urls(FFiles), QStringList({"a", "b", "c", "D"}));

    TDownloadFiles single;
    AddUrl(single, QStringLiteral("a"));
    single.SetIsChanged(false);
    single.SortByRemoteUrl(true);
    EXPECT_FALSE(single.IsChanged());
}

TEST_F(DownloadFilesTest, PositionOperationsCheckTheirIndexes)
{
    EXPECT_EQ(FFiles.Exchange(0, 0), -4);
    EXPECT_EQ(FFiles.Move(0, 0), -4);
    EXPECT_EQ(FFiles.Delete(0), -4);
    for (const char *url : {"a", "b", "c"})
        AddUrl(FFiles, QString::fromLatin1(url));
    EXPECT_EQ(FFiles.Exchange(0, 3), -4);
    EXPECT_EQ(FFiles.Move(-1, 0), -4);
    EXPECT_EQ(FFiles.Delete(3), -4);
    EXPECT_THROW(FFiles.GetItem(3), EDownloadFilesError);
    EXPECT_THROW(FFiles.SetItem(-1, TDownloadFile()), EDownloadFilesError);
    try {
        FFiles.GetItem(-1);
    } catch (const EDownloadFilesError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Out of bounds."));
    }

    FFiles.SetIsChanged(false);
    EXPECT_EQ(FFiles.Exchange(1, 1), 0);
    EXPECT_EQ(FFiles.Move(2, 2), 0);
    EXPECT_FALSE(FFiles.IsChanged());
    EXPECT_EQ(FFiles.Move(0, 2), 0);
    EXPECT_EQ(Urls(FFiles), QStringList({"b", "c", "a"}));
    EXPECT_TRUE(FFiles.IsChanged());
    FFiles.SetIsChanged(false);
    EXPECT_EQ(FFiles.Exchange(0, 2), 0);
    EXPECT_EQ(Urls(FFiles), QStringList({"a", "c", "b"}));
    EXPECT_TRUE(FFiles.IsChanged());
    FFiles.SetIsChanged(false);
    EXPECT_EQ(FFiles.Delete(1), 0);
    EXPECT_EQ(Urls(FFiles), QStringList({"a", "b"}));
    EXPECT_TRUE(FFiles.IsChanged());
}

TEST_F(DownloadFilesTest, EntriesAndIndexesCopyCompletely)
{
    TDownloadFile entry;
    entry.SetRemoteUrl(QStringLiteral("u"));
    entry.SetLocalName(QStringLiteral("n"));
    entry.SetIsDownloaded(true);
    entry.SetLastDownloaded(2);
    entry.SetLastAccessed(3);
    entry.SetSize(4);
    entry.SetDownloadedSize(5);
    ASSERT_EQ(FFiles.Add(&entry), 0);
    ASSERT_EQ(FFiles.Add(nullptr), 0);
    FFiles.SetItem(1, entry);
    EXPECT_EQ(FFiles.GetItem(1).DownloadedSize(), 5);
    EXPECT_EQ(FFiles.GetItem(1).Assign(&FFiles.GetItem(1)), 0);
    EXPECT_EQ(FFiles.GetItem(1).RemoteUrl(), QStringLiteral("u"));

    TDownloadFiles copy;
    AddUrl(copy, QStringLiteral("stale"));
    ASSERT_EQ(copy.Assign(&FFiles), 0);
    ASSERT_EQ(copy.Count(), 2);
    const TDownloadFile &copied = copy.GetItem(0);
    EXPECT_NE(&copied, &FFiles.GetItem(0));
    EXPECT_EQ(copied.LocalName(), QStringLiteral("n"));
    EXPECT_TRUE(copied.IsDownloaded());
    EXPECT_EQ(copied.LastDownloaded(), 2);
    EXPECT_EQ(copied.LastAccessed(), 3);
    EXPECT_EQ(copied.Size(), 4);
    EXPECT_EQ(copied.DownloadedSize(), 5);
    EXPECT_TRUE(copy.IsChanged());

    FFiles.SetIsChanged(false);
    ASSERT_EQ(copy.Assign(&FFiles), 0);
    EXPECT_FALSE(copy.IsChanged());
    EXPECT_EQ(copy.Assign(&copy), 0);
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.Assign(nullptr), 0);
    EXPECT_EQ(copy.Count(), 0);
    EXPECT_EQ(copy.TotalSize(), 0);
}

// --- Eviction ---------------------------------------------------------------

namespace {

constexpr std::int64_t MiB = 1024 * 1024;
constexpr std::int64_t Limit = 512 * MiB;

// Entries of ASizes (MiB), accessed in the order of AAccessOrder (positions),
// each at the next tick of the index's clock; a file for each in AFolder.
void FillAccessed(TDownloadFiles &AFiles, const QString &AFolder, const std::vector<std::int64_t> &ASizes,
                  const std::vector<int> &AAccessOrder)
{
    auto tick = std::make_shared<TDateTime>(EncodeDate(2024, 1, 1));
    AFiles.SetClock([tick] { return *tick += 1.0 / 24; });
    for (std::size_t i = 0; i < ASizes.size(); ++i) {
        const QString name = QStringLiteral("f%1.bin").arg(i);
        ASSERT_EQ(AFiles.Add(QStringLiteral("http://h/") + name, name, true, 0, 0, ASizes[i] * MiB, 0), 0);
        WriteBytes(QDir(AFolder).filePath(name), "x");
    }
    for (const int position : AAccessOrder)
        AFiles.GetItem(position).SetLastAccessed(AFiles.Now());
}

QStringList Remaining(const TDownloadFiles &AFiles)
{
    QStringList names;
    for (int i = 0; i < AFiles.Count(); ++i)
        names.append(AFiles.GetItem(i).LocalName());
    return names;
}

} // namespace

TEST_F(DownloadFilesTest, EvictionRemovesTheLeastRecentlyAccessedFirst)
{
    struct Case
    {
        const char *name;
        std::vector<std::int64_t> sizes;
        std::vector<int> accessOrder;
        QStringList remaining;
        bool removed;
    };
    const std::vector<Case> cases = {
        {"total equal to the limit", {256, 256}, {0, 1}, {"f0.bin", "f1.bin"}, false},
        {"oldest first until it fits", {200, 200, 200, 100}, {2, 0, 3, 1}, {"f0.bin", "f1.bin", "f3.bin"}, true},
        {"two go", {300, 300, 300}, {1, 2, 0}, {"f0.bin"}, true},
        {"a large oldest file", {600, 10, 10}, {0, 1, 2}, {"f1.bin", "f2.bin"}, true},
        {"the only file is too large", {513}, {0}, {}, true},
        {"equally old: the first goes", {300, 300}, {}, {"f1.bin"}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        TDownloadFiles files;
        FillAccessed(files, folder.path(), c.sizes, c.accessOrder);
        files.SetIsChanged(false);
        EXPECT_EQ(files.RemoveOutdated(Limit, folder.path()), c.removed);
        EXPECT_EQ(Remaining(files), c.remaining);
        EXPECT_LE(files.TotalSize(), Limit);
        EXPECT_EQ(files.IsChanged(), c.removed);
        QStringList onDisk = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
        EXPECT_EQ(onDisk, c.remaining);
    }
}

TEST_F(DownloadFilesTest, EvictionDeletesOnlyFilesInsideTheFolder)
{
    QTemporaryDir outside;
    WriteBytes(QDir(outside.path()).filePath("keep.txt"), "x");
    const QString escaping = QStringLiteral("../") + QDir(outside.path()).dirName() + QStringLiteral("/keep.txt");
    ASSERT_EQ(FFiles.Add(QStringLiteral("u1"), escaping, true, 0, 1, 10, 10), 0);
    ASSERT_EQ(FFiles.Add(QStringLiteral("u2"), QString(), true, 0, 2, 10, 10), 0);
    EXPECT_TRUE(FFiles.RemoveOutdated(5, FDir.path()));
    EXPECT_EQ(FFiles.Count(), 0);
    EXPECT_TRUE(QFile::exists(QDir(outside.path()).filePath("keep.txt")));
}

TEST_F(DownloadFilesTest, TrimRunsOnlyOnAChangedIndexWithALimit)
{
    FillAccessed(FFiles, FDir.path(), {400, 400}, {1, 0});

    FFiles.SetIsChanged(false);
    EXPECT_FALSE(FFiles.TrimIfChanged(Limit, FDir.path()));
    EXPECT_EQ(FFiles.Count(), 2);

    FFiles.SetIsChanged(true);
    EXPECT_FALSE(FFiles.TrimIfChanged(0, FDir.path()));
    EXPECT_EQ(FFiles.Count(), 2);
    EXPECT_TRUE(FFiles.IsChanged());

    EXPECT_TRUE(FFiles.TrimIfChanged(Limit, FDir.path()));
    EXPECT_EQ(Remaining(FFiles), QStringList({"f0.bin"}));
    EXPECT_FALSE(FFiles.IsChanged());
    EXPECT_FALSE(QFile::exists(Path("f1.bin")));

    // Under the limit: nothing to evict, but the change has been seen.
    FFiles.SetIsChanged(true);
    EXPECT_FALSE(FFiles.TrimIfChanged(Limit, FDir.path()));
    EXPECT_FALSE(FFiles.IsChanged());
}

TEST_F(DownloadFilesTest, ClockDefaultsToTheLocalTime)
{
    const TDateTime before = Now();
    const TDateTime now = FFiles.Now();
    EXPECT_GE(now, before);
    EXPECT_LE(now, Now());
    FFiles.SetClock([] { return 100.5; });
    EXPECT_EQ(FFiles.Now(), 100.5);
}

TEST_F(DownloadFilesTest, OperationsWaitForAHolderOfTheLock)
{
    FFiles.Lock();
    FFiles.Lock(); // re-entrant
    std::atomic<bool> added = false;
    std::thread other([&] {
        AddUrl(FFiles, QStringLiteral("http://h/a"));
        added = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(added);
    EXPECT_EQ(FFiles.Count(), 0);
    FFiles.UnLock();
    FFiles.UnLock();
    other.join();
    EXPECT_TRUE(added);
    EXPECT_EQ(FFiles.Count(), 1);
}
