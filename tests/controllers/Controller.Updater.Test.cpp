// The self-update against the service stand-in: the manifest check, the
// broker-loop step, the downloads through the cache and the installer. Tasks
// are taken from their workers' queues and run on the test thread; the update
// files are signed in the test with a key made here.
#include "controllers/Controller.Broker.h"
#include "controllers/download/Controller.Download.h"
#include "controllers/updater/Controller.Updater.h"
#include "fake_service/FakeService.h"
#include "core/Model.UpdaterFile.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <zlib.h>

namespace {

// An Ed25519 key pair made for the test.
class TTestSigner
{
public:
    TTestSigner() : FKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free) {}

    QString PublicKey() const
    {
        unsigned char raw[32];
        size_t size = sizeof(raw);
        EVP_PKEY_get_raw_public_key(FKey.get(), raw, &size);
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(raw), int(size)).toBase64());
    }
    QByteArray Sign(const QByteArray &AContent) const
    {
        const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        unsigned char signature[64];
        size_t size = sizeof(signature);
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, FKey.get());
        EVP_DigestSign(context.get(), signature, &size, reinterpret_cast<const unsigned char *>(AContent.constData()),
                       static_cast<size_t>(AContent.size()));
        return QByteArray(reinterpret_cast<const char *>(signature), int(size));
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> FKey;
};

QByteArray Compress(const QByteArray &AContent)
{
    uLongf size = compressBound(static_cast<uLong>(AContent.size()));
    QByteArray result(static_cast<qsizetype>(size), '\0');
    compress2(reinterpret_cast<Bytef *>(result.data()), &size, reinterpret_cast<const Bytef *>(AContent.constData()),
              static_cast<uLong>(AContent.size()), 9);
    result.resize(static_cast<qsizetype>(size));
    return result;
}

QByteArray Bytes(int ASize, char ASeed)
{
    QByteArray result(ASize, '\0');
    for (int i = 0; i < ASize; ++i)
        result[i] = static_cast<char>(ASeed + (i * 7) % 26);
    return result;
}

class Updater : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("2.5.10"));
        ASSERT_TRUE(QDir().mkpath(ProgramFolder()));
        TBrokerTaskDownloadFile::SetChunkPause(std::chrono::milliseconds(0));
        TBrokerTaskUpdater::SetProgramFolder(ProgramFolder());
        Broker.SetDownloadedPath(Cache.path());
        Broker.SetUpdaterUrl(UpdateUrl());
        Broker.SetUpdaterPublicKey(Signer.PublicKey());
    }
    void TearDown() override
    {
        QCoreApplication::setApplicationVersion(QString());
        TBrokerTaskDownloadFile::SetChunkPause(TBrokerTaskDownloadFile::DefaultChunkPause);
        TBrokerTaskUpdater::SetProgramFolder(QString());
    }

    QString UpdateUrl() const { return QString::fromStdString(Service.BaseUrl()) + QStringLiteral("/update"); }
    QString Url(const QString &APath) const { return UpdateUrl() + u'/' + APath; }

    // A file and its signature on the update server.
    void Publish(const std::string &APath, const QByteArray &AContent)
    {
        Service.AddFile("/update/" + APath, AContent.toStdString());
        Service.AddFile("/update/" + APath + ".sig", Signer.Sign(AContent).toStdString());
    }
    void Manifest(const std::string &AJson) { Service.AddFile("/update/ver.json", AJson); }

    // One pass of the broker's loop, each a second after the one before.
    void Pass()
    {
        Clock += std::chrono::seconds(1);
        Broker.ExecutePass(Clock);
    }
    // Runs the head of a worker's queue on this thread; false for an empty queue.
    template <class TWorker>
    static bool RunHead(TWorker &AWorker)
    {
        std::unique_ptr<TBrokerTask> task;
        {
            TLockScope lock(AWorker);
            task = AWorker.Tasks().TakeFirstClone();
        }
        if (!task)
            return false;
        task->TaskExecute();
        return true;
    }
    bool RunDownload() { return RunHead(*Broker.SlowHttpThread()); }
    void RunDownloads()
    {
        while (RunDownload()) {
        }
    }
    // The manifest check as the loop starts it, run at once.
    void CheckManifest()
    {
        Pass();
        ASSERT_TRUE(RunHead(*Broker.HttpThread()));
    }

    // The installer as the update button starts it, on a copy of the broker's object.
    TDataState Install(const TUpdaterFiles &AFiles)
    {
        auto copy = std::make_shared<TUpdaterFiles>();
        copy->Assign(&AFiles);
        StartUpdater(&Broker, copy);
        EXPECT_EQ(copy->State(), TDataState::Waiting);
        EXPECT_TRUE(RunHead(*Broker.LocalThreads(0)) || RunHead(*Broker.LocalThreads(1)));
        return copy->State();
    }
    // A signed file put into the cache as if it had been downloaded.
    void Cached(const QString &AUrl, const QByteArray &AContent, const QByteArray &ASignature)
    {
        ASSERT_TRUE(Broker.ApplyDownloadedFile(AUrl, AContent));
        ASSERT_TRUE(Broker.ApplyDownloadedFile(UpdaterSignatureUrl(AUrl), ASignature));
    }
    void Cached(const QString &AUrl, const QByteArray &AContent) { Cached(AUrl, AContent, Signer.Sign(AContent)); }

    QString ProgramFolder() const { return QDir(Root.path()).filePath(QStringLiteral("program")); }
    QString ProgramFile(const QString &AName) const { return QDir(ProgramFolder()).filePath(AName); }
    void WriteProgramFile(const QString &AName, const QByteArray &AContent) const
    {
        const QString name = ProgramFile(AName);
        QDir().mkpath(QFileInfo(name).absolutePath());
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(AContent);
    }
    QByteArray ReadProgramFile(const QString &AName) const
    {
        QFile file(ProgramFile(AName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Every file below the program folder, relative names.
    QStringList ProgramFiles() const
    {
        QStringList result;
        const QDir root(ProgramFolder());
        std::function<void(const QDir &)> walk = [&](const QDir &ADir) {
            for (const QFileInfo &info : ADir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
                if (info.isDir())
                    walk(QDir(info.filePath()));
                else
                    result << root.relativeFilePath(info.filePath());
            }
        };
        walk(root);
        result.sort();
        return result;
    }

    TTestSigner Signer;
    QTemporaryDir Cache;
    // The program folder lies inside the test's own folder, so that "../x" would land there too.
    QTemporaryDir Root;
    FakeService Service;
    TBroker Broker;
    TBrokerSchedule::TTime Clock = TBrokerSchedule::TClock::now();
};

TEST_F(Updater, NewerManifestDownloadsThisPlatformsFileWithProgressThenOffersTheUpdate)
{
    const QByteArray content = Bytes(5000, 'a');
    Publish("bin/core.so.z", Compress(content));
    Manifest(R"({"version":"2.6.0","min_version":"2.0","update_mac":"files","files":[
        {"platform":"all","source":"bin/core.so.z","compressed":"TRUE","destination":" lib\\core.so "},
        {"platform":"win","source":"bin/core.dll","destination":"core.dll"}]})");

    CheckManifest();
    TUpdaterFiles &files = Broker.UpdaterFiles();
    EXPECT_EQ(files.State(), TDataState::Success);
    EXPECT_EQ(files.RemoteState(), TRemoteDataState::Success);
    EXPECT_EQ(files.Version(), QStringLiteral("2.6.0"));
    EXPECT_EQ(files.MacOSUpdaterMode(), TUpdaterMode::Files);
    EXPECT_FALSE(Broker.IsAppExpired());
    ASSERT_EQ(files.Count(), 1);
    const TUpdaterFile file = files.GetItem(0);
    EXPECT_EQ(file.RemoteUrl(), Url(QStringLiteral("bin/core.so.z")));
    EXPECT_TRUE(file.IsCompressed());
    EXPECT_EQ(file.LocalName(), QStringLiteral("lib/core.so"));
    EXPECT_EQ(Service.Requests("GET", "/update/ver.json").size(), 1u);

    // Manifest read: 10 %; the file's bytes in: 100 % while its signature is on its way.
    Pass();
    EXPECT_TRUE(Broker.IsUpdateDownloading());
    EXPECT_FALSE(Broker.IsUpdateAvailable());
    EXPECT_EQ(Broker.UpdateDownloaded(), 10);
    ASSERT_TRUE(RunDownload());
    Pass();
    EXPECT_TRUE(Broker.IsUpdateDownloading());
    EXPECT_EQ(Broker.UpdateDownloaded(), 100);
    ASSERT_TRUE(RunDownload());
    EXPECT_FALSE(RunDownload());
    Pass();
    EXPECT_TRUE(Broker.IsUpdateAvailable());
    EXPECT_FALSE(Broker.IsUpdateDownloading());
    EXPECT_EQ(Broker.UpdateDownloaded(), 0);
    EXPECT_EQ(files.State(), TDataState::Idle);
    for (const FakeJournalEntry &entry : Service.Journal())
        EXPECT_EQ(entry.Path.find("core.dll"), std::string::npos) << entry.Path;

    // Installed: inflated, under "/" separators, its folder made.
    EXPECT_EQ(Install(files), TDataState::Success);
    EXPECT_EQ(ReadProgramFile(QStringLiteral("lib/core.so")), content);
    EXPECT_EQ(ProgramFiles(), QStringList{QStringLiteral("lib/core.so")});
    EXPECT_TRUE(Broker.RetrieveDownloadedFileName(file.RemoteUrl()).isEmpty());
    EXPECT_TRUE(Broker.RetrieveDownloadedFileName(UpdaterSignatureUrl(file.RemoteUrl())).isEmpty());
}

TEST_F(Updater, OnlyANewerVersionIsOfferedAndTheMinimumVersionExpires)
{
    Publish("mac/Corvanta.pkg", Bytes(300, 'p'));
    Publish("bin/a.bin", Bytes(30, 'a'));
    const struct
    {
        const char *Name;
        std::string Manifest;
        bool Expired;
        bool Offered;
    } cases[] = {
        {"same version, setup", R"({"version":"2.5.10","update_mac":"setup","setup_mac":"mac/Corvanta.pkg"})", false,
         false},
        {"same version, files",
         R"({"version":"2.5.10","update_mac":"files","files":[{"platform":"all","source":"bin/a.bin","destination":"a"}]})",
         false, false},
        {"older version, store", R"({"version":"2.4.99","update_mac":"store","store_mac":"https://store.test/x"})", false,
         false},
        {"minimum above ours", R"({"version":"3.0","min_version":"2.5.11","update_mac":"store"})", true, true},
        {"empty minimum", R"({"version":"2.5.10","min_version":""})", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        Broker.Clear();
        Broker.SetDownloadedPath(Cache.path());
        Broker.SetUpdaterUrl(UpdateUrl());
        Clock += std::chrono::hours(13);
        Manifest(c.Manifest);
        CheckManifest();
        EXPECT_EQ(Broker.UpdaterFiles().State(), TDataState::Success);
        EXPECT_EQ(Broker.IsAppExpired(), c.Expired);
        // Nothing is fetched for a version that is not newer.
        EXPECT_EQ(Broker.SlowTaskCount(), 0);
        Pass();
        EXPECT_EQ(Broker.IsUpdateAvailable(), c.Offered);
        EXPECT_FALSE(Broker.IsUpdateDownloading());
        EXPECT_EQ(Broker.UpdaterFiles().State(), TDataState::Idle);
    }
    EXPECT_TRUE(Service.Requests("GET", "/update/mac/**").empty());
    EXPECT_TRUE(Service.Requests("GET", "/update/bin/**").empty());
}

TEST_F(Updater, ManifestEntriesAreReadByTheirTexts)
{
    Manifest(R"({"version":"9.0.0","update_mac":"whatever","setup_mac":"",
        "files":[null,
        {"platform":"MACOS64","source":"f/1","compressed":"on"},
        {"platform":"all","source":"f/2","compressed":true},
        {"platform":"all","source":"f/3","compressed":"1"},
        {"platform":"all","source":"f/4","compressed":"yes"},
        {"platform":"all","source":"f/5"},
        {"platform":"all","source":"","destination":"skipped"},
        {"platform":"linux","source":"f/6"}]})");
    CheckManifest();
    const TUpdaterFiles &files = Broker.UpdaterFiles();
    EXPECT_EQ(files.MacOSUpdaterMode(), TUpdaterMode::Setup);
    ASSERT_EQ(files.Count(), 5);
    const bool compressed[] = {true, true, true, false, false};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(files.GetItem(i).RemoteUrl(), Url(QStringLiteral("f/%1").arg(i + 1)));
        EXPECT_EQ(files.GetItem(i).IsCompressed(), compressed[i]) << i;
    }

    // A later manifest replaces the list: a file it no longer names would hold the update back.
    Manifest(R"({"version":"9.0.0","update_mac":"files","files":[{"platform":"all","source":"f/5"}]})");
    Clock += std::chrono::hours(13);
    CheckManifest();
    ASSERT_EQ(files.Count(), 1);
    EXPECT_EQ(files.GetItem(0).RemoteUrl(), Url(QStringLiteral("f/5")));
}

TEST_F(Updater, AFailedManifestCheckClearsTheFlags)
{
    const struct
    {
        const char *Name;
        std::function<void()> Arrange;
        TRemoteDataState RemoteState;
    } cases[] = {
        {"no answer", [&] { Service.AddFault("GET", "/update/ver.json", FakeFault::Drop()); },
         TRemoteDataState::ConnectFailed},
        {"not found", [&] { Service.AddFault("GET", "/update/ver.json", FakeFault::Refuse(404, R"({"error":1})")); },
         TRemoteDataState::ParseFailed},
        {"not an object", [&] { Manifest("[1,2]"); }, TRemoteDataState::ParseFailed},
        {"empty object", [&] { Manifest(" {} "); }, TRemoteDataState::ParseFailed},
        {"not JSON", [&] { Manifest("<html>"); }, TRemoteDataState::ParseFailed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        Service.ClearFaults();
        c.Arrange();
        Clock += std::chrono::hours(13);
        CheckManifest();
        EXPECT_EQ(Broker.UpdaterFiles().State(), TDataState::Failed);
        EXPECT_EQ(Broker.UpdaterFiles().RemoteState(), c.RemoteState);
        EXPECT_TRUE(Broker.UpdaterFiles().RemoteError().isEmpty());
        Pass();
        EXPECT_EQ(Broker.UpdaterFiles().State(), TDataState::Idle);
        EXPECT_FALSE(Broker.IsUpdateAvailable());
        EXPECT_FALSE(Broker.IsUpdateDownloading());
        EXPECT_EQ(Broker.UpdateDownloaded(), 0);
    }
}

TEST_F(Updater, ProgressFollowsTheDownloads)
{
    EXPECT_EQ(UpdaterProgress(1, 2), 55);
    EXPECT_EQ(UpdaterProgress(250000, 1000000), 32); // 22.5 rounds to 22
    EXPECT_EQ(UpdaterProgress(350000, 1000000), 42); // 31.5 rounds to 32
    EXPECT_EQ(UpdaterProgress(0, 7), 10);
    EXPECT_EQ(UpdaterProgress(7, 7), 100);

    // An installer package on its way: its bytes count.
    Publish("mac/Corvanta.pkg", Bytes(700000, 'p'));
    Manifest(R"({"version":"2.6","update_mac":"setup","setup_mac":"mac/Corvanta.pkg"})");
    CheckManifest();
    const QString package = Url(QStringLiteral("mac/Corvanta.pkg"));
    EXPECT_EQ(Broker.UpdaterFiles().MacOSSetup(), package);
    Broker.ApplyDownloadingFile(package, 1000000, 250000);
    Pass();
    EXPECT_TRUE(Broker.IsUpdateDownloading());
    EXPECT_EQ(Broker.UpdateDownloaded(), 32);

    // The package and its signature land side by side and verify.
    RunDownloads();
    Pass();
    EXPECT_TRUE(Broker.IsUpdateAvailable());
    const QString local = Broker.RetrieveDownloadedFileName(package);
    EXPECT_EQ(QFileInfo(local).fileName(), QStringLiteral("Corvanta.pkg"));
    EXPECT_EQ(Broker.RetrieveDownloadedFileName(UpdaterSignatureUrl(package)), QString(local + QStringLiteral(".sig")))
        << Broker.RetrieveDownloadedFileName(UpdaterSignatureUrl(package)).toStdString() << " " << local.toStdString();
    EXPECT_TRUE(VerifyUpdaterPackage(local, Broker.UpdaterPublicKey()));
    EXPECT_FALSE(VerifyUpdaterPackage(local, TTestSigner().PublicKey()));
    EXPECT_FALSE(VerifyUpdaterPackage(local, QString()));
}

TEST_F(Updater, TwoFilesCountByFile)
{
    Publish("a.bin", Bytes(10, 'a'));
    Publish("b.bin", Bytes(10, 'b'));
    Manifest(R"({"version":"2.6","update_mac":"files","files":[
        {"platform":"all","source":"a.bin","destination":"a.bin"},{"platform":"all","source":"b.bin","destination":"b.bin"}]})");
    CheckManifest();
    ASSERT_TRUE(RunDownload()); // a.bin
    ASSERT_TRUE(RunDownload()); // its signature
    Pass();
    EXPECT_TRUE(Broker.IsUpdateDownloading());
    EXPECT_EQ(Broker.UpdateDownloaded(), 55);
    RunDownloads();
    Pass();
    EXPECT_TRUE(Broker.IsUpdateAvailable());
}

TEST_F(Updater, AFileThatCannotBeWrittenRestoresTheOthers)
{
    WriteProgramFile(QStringLiteral("a.bin"), "old a");
    WriteProgramFile(QStringLiteral("c.bin"), "old c");
    // "blocker" is a file, so nothing can be written below it.
    WriteProgramFile(QStringLiteral("blocker"), "x");
    QFile::setPermissions(ProgramFile(QStringLiteral("a.bin")),
                          QFile::permissions(ProgramFile(QStringLiteral("a.bin"))) | QFileDevice::ExeOwner);
    TUpdaterFiles files;
    const QString names[] = {QStringLiteral("a.bin"), QStringLiteral("blocker/b.bin"), QStringLiteral("c.bin")};
    for (const QString &name : names) {
        const QString url = Url(QStringLiteral("files/") + QFileInfo(name).fileName());
        Cached(url, "new " + name.toUtf8());
        files.Add(url, false, name, false);
    }
    EXPECT_EQ(Install(files), TDataState::Failed);
    EXPECT_EQ(ReadProgramFile(QStringLiteral("a.bin")), "old a");
    EXPECT_EQ(ReadProgramFile(QStringLiteral("c.bin")), "old c");
    EXPECT_EQ(ProgramFiles(), (QStringList{QStringLiteral("a.bin"), QStringLiteral("blocker"), QStringLiteral("c.bin")}));
    // The downloads stay for a later attempt.
    EXPECT_FALSE(Broker.RetrieveDownloadedFileName(files.GetItem(0).RemoteUrl()).isEmpty());

    // Once it can be written, all three are replaced, the replaced one stays executable, no backup is left.
    QFile::remove(ProgramFile(QStringLiteral("blocker")));
    EXPECT_EQ(Install(files), TDataState::Success);
    EXPECT_EQ(ReadProgramFile(QStringLiteral("a.bin")), "new a.bin");
    EXPECT_EQ(ReadProgramFile(QStringLiteral("blocker/b.bin")), "new blocker/b.bin");
    EXPECT_EQ(ReadProgramFile(QStringLiteral("c.bin")), "new c.bin");
    EXPECT_TRUE(QFile::permissions(ProgramFile(QStringLiteral("a.bin"))) & QFileDevice::ExeOwner);
    EXPECT_EQ(ProgramFiles(),
              (QStringList{QStringLiteral("a.bin"), QStringLiteral("blocker/b.bin"), QStringLiteral("c.bin")}));
}

TEST_F(Updater, AnUnverifiedOrMisplacedFileChangesNothing)
{
    const QByteArray good = "new good";
    const QByteArray content = "new bad";
    QByteArray tampered = Signer.Sign(content);
    tampered[5] = static_cast<char>(tampered[5] ^ 1);
    QByteArray truncated = Compress(Bytes(20000, 'z'));
    truncated.chop(10);
    const struct
    {
        const char *Name;
        QString Destination;
        QByteArray Content;
        QByteArray Signature;
        bool IsCompressed;
        QString PublicKey;
    } cases[] = {
        {"tampered file", "bad.bin", content + "!", Signer.Sign(content), false, Signer.PublicKey()},
        {"tampered signature", "bad.bin", content, tampered, false, Signer.PublicKey()},
        {"Base64 signature of another file", "bad.bin", content, Signer.Sign(good).toBase64(), false,
         Signer.PublicKey()},
        {"no key", "bad.bin", content, Signer.Sign(content), false, QString()},
        {"another key", "bad.bin", content, Signer.Sign(content), false, TTestSigner().PublicKey()},
        {"parent folder", "../x", content, Signer.Sign(content), false, Signer.PublicKey()},
        {"inner parent folder", "lib/../../x", content, Signer.Sign(content), false, Signer.PublicKey()},
        {"absolute", ProgramFile(QStringLiteral("abs.bin")), content, Signer.Sign(content), false,
         Signer.PublicKey()},
        {"dot segment", "./bad.bin", content, Signer.Sign(content), false, Signer.PublicKey()},
        {"truncated stream", "bad.bin", truncated, Signer.Sign(truncated), true, Signer.PublicKey()},
    };
    WriteProgramFile(QStringLiteral("good.bin"), "old good");
    WriteProgramFile(QStringLiteral("bad.bin"), "old bad");
    const QStringList before = ProgramFiles();
    const QString goodUrl = Url(QStringLiteral("files/good.bin"));
    Cached(goodUrl, good);
    // A file that would be new: checked before it is written, so it never appears.
    const QString freshUrl = Url(QStringLiteral("files/fresh.bin"));
    Cached(freshUrl, good);
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TLogCapture log;
        Broker.SetUpdaterPublicKey(c.PublicKey);
        const QString badUrl = Url(QStringLiteral("files/bad%1.bin").arg(++n));
        Cached(badUrl, c.Content, c.Signature);
        TUpdaterFiles files;
        files.Add(freshUrl, false, QStringLiteral("new/fresh.bin"), false);
        files.Add(goodUrl, false, QStringLiteral("good.bin"), false);
        files.Add(badUrl, c.IsCompressed, c.Destination, false);
        EXPECT_EQ(Install(files), TDataState::Failed);
        EXPECT_EQ(ProgramFiles(), before);
        EXPECT_EQ(ReadProgramFile(QStringLiteral("good.bin")), "old good");
        EXPECT_EQ(ReadProgramFile(QStringLiteral("bad.bin")), "old bad");
        EXPECT_EQ(QDir(Root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("program")});
        EXPECT_EQ(log.Lines().filter(QStringLiteral("[TBrokerTaskUpdater.UpdateFile] file: ")).size(), 1)
            << log.Lines().join(u'\n').toStdString();
    }
    // The same file installs once it passes (its signature as Base64 text this time).
    Broker.SetUpdaterPublicKey(Signer.PublicKey());
    Cached(goodUrl, good, Signer.Sign(good).toBase64() + "\n");
    TUpdaterFiles files;
    files.Add(goodUrl, false, QStringLiteral("good.bin"), false);
    EXPECT_EQ(Install(files), TDataState::Success);
    EXPECT_EQ(ReadProgramFile(QStringLiteral("good.bin")), good);
}

TEST(UpdaterChecks, InflationNeedsAProperlyEndedStream)
{
    const QByteArray content = Bytes(200000, 'k');
    const QByteArray packed = Compress(content);
    QByteArray out;
    EXPECT_TRUE(InflateUpdaterFile(packed, out));
    EXPECT_EQ(out, content);
    const struct
    {
        const char *Name;
        QByteArray Source;
    } cases[] = {
        {"empty", QByteArray()},
        {"cut in the data", packed.left(packed.size() / 2)},
        {"checksum missing", packed.chopped(4)},
        {"trailing bytes", packed + "xx"},
        {"not zlib", QByteArray("plain text, not compressed")},
    };
    for (const auto &c : cases) {
        EXPECT_FALSE(InflateUpdaterFile(c.Source, out)) << c.Name;
        EXPECT_TRUE(out.isEmpty()) << c.Name;
    }
}

TEST(UpdaterChecks, DestinationsStayInsideTheProgramFolder)
{
    for (const char *name : {"a", "lib/a.so", "Contents/Frameworks/x..y", ".hidden/a"})
        EXPECT_TRUE(IsSafeUpdaterDestination(QString::fromLatin1(name))) << name;
    for (const char *name : {"", "/etc/x", "..", "../x", "a/../../x", "a/./b", "a//b", "a/", "./a"})
        EXPECT_FALSE(IsSafeUpdaterDestination(QString::fromLatin1(name))) << name;
}

} // namespace
