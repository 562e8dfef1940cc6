// The download cache and the file download task against the service stand-in.
// Tasks are taken from the download worker's queue and run on the test thread,
// so every step is deterministic; the cache's clock is injected.
#include "controllers/Controller.Broker.h"
#include "controllers/download/Controller.Download.h"
#include "core/Core.DateTime.h"
#include "fake_service/FakeService.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>
#include <mutex>

namespace {

class DownloadCache : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TBrokerTaskDownloadFile::SetChunkPause(std::chrono::milliseconds(0));
        Broker.SetDownloadedPath(Folder.path());
        Broker.DownloadedFiles().SetClock([this] { return Clock; });
        Service.On("GET", "/files/**", [this](const FakeRequest &ARequest) {
            std::lock_guard lock(FilesMutex);
            FakeReply reply;
            const auto it = Files.find(ARequest.Path);
            if (it == Files.end())
                return FakeReply::Failure(404);
            reply.Body = it->second;
            reply.ContentType = "application/octet-stream";
            return reply;
        });
    }
    void TearDown() override { TBrokerTaskDownloadFile::SetChunkPause(TBrokerTaskDownloadFile::DefaultChunkPause); }

    void Serve(const std::string &APath, std::string AContent)
    {
        std::lock_guard lock(FilesMutex);
        Files[APath] = std::move(AContent);
    }
    QString Url(const QString &APath) const { return QString::fromStdString(Service.BaseUrl()) + APath; }

    // Runs the queued downloads one after the other; how many ran.
    int RunQueued()
    {
        int count = 0;
        TBrokerSlowHttpThread &worker = *Broker.SlowHttpThread();
        for (;;) {
            std::unique_ptr<TBrokerTask> task;
            {
                TLockScope lock(worker);
                task = worker.Tasks().TakeFirstClone();
            }
            if (!task)
                return count;
            task->TaskExecute();
            LastState = task->TaskState();
            ++count;
        }
    }
    QStringList CacheFiles() const
    {
        return QDir(Folder.path()).entryList(QDir::Files).filter(QRegularExpression(QStringLiteral("^(?!files\\.dir$)")));
    }

    static std::string Bytes(std::size_t ASize)
    {
        std::string result(ASize, '\0');
        for (std::size_t i = 0; i < ASize; ++i)
            result[i] = static_cast<char>('a' + (i * 7) % 26);
        return result;
    }

    QTemporaryDir Folder;
    FakeService Service;
    TBroker Broker;
    TDateTime Clock = 46000.5;
    std::mutex FilesMutex;
    std::map<std::string, std::string> Files;
    TBrokerTaskState LastState = TBrokerTaskState::Waiting;
};

TEST_F(DownloadCache, FetchesInRangesStoresUnderGeneratedNameAndServesFreshCopies)
{
    const std::string content = Bytes(1048576);
    Serve("/files/report.PDF", content);
    const QString url = Url(QStringLiteral("/files/report.PDF"));

    EXPECT_FALSE(Broker.StartDownloadFile(url));
    EXPECT_TRUE(Broker.IsDownloadingFile(url));
    // A second look-up while it waits starts nothing more.
    EXPECT_FALSE(Broker.StartDownloadFile(url.toUpper().replace(QStringLiteral("HTTP://"), QStringLiteral("http://"))));
    EXPECT_EQ(RunQueued(), 1);
    EXPECT_EQ(LastState, TBrokerTaskState::Success);

    const auto gets = Service.Requests("GET", "/files/report.PDF");
    ASSERT_EQ(gets.size(), 3u); // HEAD (matched as GET) and two ranges
    EXPECT_EQ(gets[0].Method, "HEAD");
    EXPECT_EQ(gets[1].Header("Range"), "bytes=0-524287");
    EXPECT_EQ(gets[2].Header("Range"), "bytes=524288-1048575");

    const QString fileName = Broker.RetrieveDownloadedFileName(url);
    ASSERT_FALSE(fileName.isEmpty());
    EXPECT_TRUE(QFileInfo(fileName).fileName().contains(
        QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}\\.pdf$"))))
        << fileName.toStdString();
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), content);
    EXPECT_FALSE(Broker.IsDownloadingFile(url));

    // Within 3 days (exactly 3 included): served from the cache, no request.
    Service.ClearJournal();
    Clock += 3.0;
    EXPECT_TRUE(Broker.StartDownloadFile(url));
    EXPECT_EQ(RunQueued(), 0);
    EXPECT_TRUE(Service.Journal().empty());

    // After 3 days: one HEAD confirms the unchanged copy, which is fresh again.
    Clock += 1.0 / 86400;
    EXPECT_FALSE(Broker.StartDownloadFile(url));
    EXPECT_EQ(RunQueued(), 1);
    ASSERT_EQ(Service.Journal().size(), 1u);
    EXPECT_EQ(Service.Journal()[0].Method, "HEAD");
    EXPECT_TRUE(Broker.StartDownloadFile(url));
    EXPECT_FALSE(Broker.IsDownloadingFile(url));
    EXPECT_EQ(CacheFiles().size(), 1);
}

TEST_F(DownloadCache, ChunkingFollowsTheSize)
{
    struct TCase
    {
        std::size_t Size;
        std::vector<std::string> Ranges; // "" for a plain GET
    };
    const std::vector<TCase> cases{
        {524288, {""}},
        {524289, {"bytes=0-524287", "bytes=524288-524288"}},
        {0, {}},
    };
    int n = 0;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Size);
        const std::string path = "/files/f" + std::to_string(++n) + ".bin";
        Serve(path, Bytes(c.Size));
        Service.ClearJournal();
        const QString url = Url(QString::fromStdString(path));
        Broker.StartDownloadFile(url);
        RunQueued();
        EXPECT_EQ(LastState, TBrokerTaskState::Success);
        const auto gets = Service.Requests("GET", path);
        ASSERT_EQ(gets.size(), c.Ranges.size() + 1);
        for (std::size_t i = 0; i < c.Ranges.size(); ++i)
            EXPECT_EQ(gets[i + 1].Header("Range"), c.Ranges[i]);
        EXPECT_FALSE(Broker.IsDownloadingFile(url));
        // An empty file is stored, but never handed out.
        EXPECT_EQ(Broker.RetrieveDownloadedFileName(url).isEmpty(), c.Size == 0);
    }
}

TEST_F(DownloadCache, ErrorPageInTheFirstChunkStoresNothing)
{
    const std::vector<std::string> pages{
        "<!DOCTYPE html><html><body>Not found</body></html>" + std::string(600000, ' '),
        R"({"status":404,"error":"Not Found"})",
    };
    int n = 0;
    for (const std::string &page : pages) {
        const std::string path = "/files/page" + std::to_string(++n) + ".jpg";
        Serve(path, page);
        const QString url = Url(QString::fromStdString(path));
        Service.ClearJournal();
        Broker.StartDownloadFile(url);
        RunQueued();
        EXPECT_EQ(LastState, TBrokerTaskState::Failed);
        // HEAD and one chunk: no further attempt.
        EXPECT_EQ(Service.Requests("GET", path).size(), 2u);
        EXPECT_TRUE(Broker.RetrieveDownloadedFileName(url).isEmpty());
        EXPECT_FALSE(Broker.IsDownloadingFile(url));
    }
    EXPECT_TRUE(CacheFiles().isEmpty());
    EXPECT_FALSE(TBrokerTaskDownloadFile::IsErrorPage(R"({"status" :1,"error":2})"));
    EXPECT_FALSE(TBrokerTaskDownloadFile::IsErrorPage("<HTML>"));
}

TEST_F(DownloadCache, FailedDownloadsLeaveNoProgressEntry)
{
    // Unknown size, a chunk that never arrives, and a cache that cannot write.
    const QString missing = Url(QStringLiteral("/files/missing.png"));
    Service.AddFault("GET", "/files/missing.png", FakeFault::Drop());
    Broker.StartDownloadFile(missing);
    RunQueued();
    EXPECT_EQ(LastState, TBrokerTaskState::Failed);
    EXPECT_FALSE(Broker.IsDownloadingFile(missing));

    Serve("/files/flaky.bin", Bytes(600000));
    const QString flaky = Url(QStringLiteral("/files/flaky.bin"));
    // The size is answered; every chunk request is then dropped.
    FakeFault sized;
    sized.Reply.Body = Bytes(600000);
    Service.AddFault("GET", "/files/flaky.bin", sized, 1);
    Service.AddFault("GET", "/files/flaky.bin", FakeFault::Drop());
    Broker.StartDownloadFile(flaky);
    RunQueued();
    EXPECT_EQ(LastState, TBrokerTaskState::Failed);
    EXPECT_GE(Service.Requests("GET", "/files/flaky.bin").size(), 1u + 4u * 3u);
    EXPECT_FALSE(Broker.IsDownloadingFile(flaky));
    Service.ClearFaults();

    Serve("/files/unwritable.bin", Bytes(100));
    const QString unwritable = Url(QStringLiteral("/files/unwritable.bin"));
    Broker.StartDownloadFile(unwritable);
    // A cache folder below a plain file cannot be written (whoever runs the test).
    QFile blocker(QDir(Folder.path()).filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Broker.SetDownloadedPath(QDir(blocker.fileName()).filePath(QStringLiteral("cache")));
    RunQueued();
    EXPECT_EQ(LastState, TBrokerTaskState::Failed);
    EXPECT_FALSE(Broker.IsDownloadingFile(unwritable));
    EXPECT_EQ(Broker.DownloadedFiles().Count(), 0);
}

TEST_F(DownloadCache, UrlsAreNormalisedAtEveryEntryAndNamesFollowTheExtension)
{
    Serve("/files/setup.pkg", Bytes(10));
    Serve("/files/noext", Bytes(10));
    Serve("/files/photo.JPG", Bytes(10));
    const QString withBlanks = QStringLiteral("  ") + Url(QStringLiteral("/files/setup.pkg")) + QStringLiteral(" ");
    Broker.StartDownloadFile(withBlanks);
    RunQueued();
    EXPECT_EQ(QFileInfo(Broker.RetrieveDownloadedFileName(withBlanks)).fileName(), QStringLiteral("setup.pkg"));
    EXPECT_TRUE(Broker.StartDownloadFile(Url(QStringLiteral("/files/setup.pkg"))));
    EXPECT_TRUE(Broker.StartDownloadFile(Url(QStringLiteral("/FILES/SETUP.PKG"))));

    // No "." anywhere after the host is still a URL with a "." (the host), and gets a bare GUID.
    Broker.StartDownloadFile(Url(QStringLiteral("/files/noext")));
    Broker.StartDownloadFile(Url(QStringLiteral("/files/photo.JPG")));
    RunQueued();
    EXPECT_TRUE(QFileInfo(Broker.RetrieveDownloadedFileName(Url(QStringLiteral("/files/noext")))).suffix().isEmpty());
    EXPECT_TRUE(Broker.RetrieveDownloadedFileName(Url(QStringLiteral("/files/photo.JPG"))).endsWith(QStringLiteral(".jpg")));

    // A file deleted behind the cache's back is dropped from the index.
    const QString photo = Broker.RetrieveDownloadedFileName(Url(QStringLiteral("/files/photo.JPG")));
    QFile::remove(photo);
    EXPECT_TRUE(Broker.RetrieveDownloadedFileName(Url(QStringLiteral("/files/photo.JPG"))).isEmpty());
    EXPECT_FALSE(Broker.StartDownloadFile(Url(QStringLiteral("/files/photo.JPG"))));

    Broker.DeleteDownloadedFile(withBlanks);
    EXPECT_FALSE(QFileInfo::exists(QDir(Folder.path()).filePath(QStringLiteral("setup.pkg"))));
}

// The service's name of a file never becomes a path: the copy gets a name of
// the cache's own, keeping only a plain extension, inside the cache folder.
TEST_F(DownloadCache, NamesTheServiceGivesStayOutOfTheCachePath)
{
    const struct
    {
        const char *Url;
        const char *Suffix;
    } cases[] = {
        {"http://h.test/files/report.PDF", "pdf"},
        {"http://h.test/files/a.p%2F..%2F..%2Fevil", ""},
        {"http://h.test/files/a.pdf\\..\\..\\evil", ""},
        {"http://h.test/files/..", ""},
        {"http://h.test/files/a.verylongextension", ""},
    };
    for (const auto &c : cases) {
        const QString url = QString::fromUtf8(c.Url);
        ASSERT_TRUE(Broker.ApplyDownloadedFile(url, QByteArray("x"))) << c.Url;
        const QFileInfo cached(Broker.RetrieveDownloadedFileName(url));
        EXPECT_EQ(cached.dir().canonicalPath(), QDir(Folder.path()).canonicalPath()) << c.Url;
        EXPECT_EQ(cached.suffix(), QString::fromUtf8(c.Suffix)) << c.Url;
        EXPECT_TRUE(cached.fileName().startsWith(u'{')) << c.Url;
    }
}

TEST_F(DownloadCache, TrimEvictsAtTheNextCheckAndTheIndexIsSavedAtMostEvery120s)
{
    const QString index = QDir(Folder.path()).filePath(QStringLiteral("files.dir"));
    Broker.SetMaxDownloadedSize(25);
    for (int i = 0; i < 3; ++i) {
        Clock += 0.01;
        ASSERT_TRUE(Broker.ApplyDownloadedFile(QStringLiteral("http://h.test/f%1.bin").arg(i), QByteArray(10, 'x')));
    }
    // The first file was accessed last: the second goes.
    Clock += 0.01;
    EXPECT_FALSE(Broker.AccessDownloadedFile(QStringLiteral("http://h.test/f0.bin")).isEmpty());

    using namespace std::chrono;
    const TBrokerSchedule::TTime start{};
    Broker.ExecutePass(start);
    EXPECT_EQ(Broker.DownloadedFiles().Count(), 2);
    EXPECT_TRUE(Broker.RetrieveDownloadedFileName(QStringLiteral("http://h.test/f1.bin")).isEmpty());
    EXPECT_FALSE(Broker.RetrieveDownloadedFileName(QStringLiteral("http://h.test/f0.bin")).isEmpty());
    EXPECT_EQ(CacheFiles().size(), 2);
    ASSERT_TRUE(QFileInfo::exists(index)); // the first pending save is written at once
    const QDateTime firstSave = QFileInfo(index).lastModified();
    QFile::remove(index);

    // A change 61 s later is not saved before 120 s have passed since the last save.
    Broker.ApplyDownloadedFile(QStringLiteral("http://h.test/g.bin"), QByteArray(1, 'y'));
    Broker.ExecutePass(start + seconds(61));
    EXPECT_FALSE(QFileInfo::exists(index));
    Broker.ExecutePass(start + seconds(122));
    EXPECT_TRUE(QFileInfo::exists(index));
    QFile::remove(index);
    Broker.ExecutePass(start + seconds(183));
    EXPECT_FALSE(QFileInfo::exists(index));

    // Shutdown writes it once more.
    Broker.Terminate();
    EXPECT_TRUE(QFileInfo::exists(index));
    (void)firstSave;
}

} // namespace
