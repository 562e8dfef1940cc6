#include "core/Core.Config.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

QByteArray Line(const QString &AText)
{
    return AText.toUtf8().toBase64() + '\n';
}

QByteArray ReadAll(const QString &AFileName)
{
    QFile file(AFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString &AFileName, const QByteArray &ABytes)
{
    QFile file(AFileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(ABytes);
}

} // namespace

class ApplicationConfig : public ::testing::Test
{
protected:
    QString FileName() const { return FDir.filePath(QStringLiteral("corvanta.cfg")); }
    QTemporaryDir FDir;
    TLogCapture FLog;
};

TEST_F(ApplicationConfig, SavesOneBase64LinePerEntryAndReadsItBack)
{
    TApplicationConfig config;
    config.SetViewConfig(QStringLiteral("TFormMain"), QStringLiteral("{\"a\":1}"));
    ASSERT_EQ(config.SaveToFile(FileName()), 0);
    EXPECT_EQ(ReadAll(FileName()),
              QByteArray("TFormMain\x01{\"a\":1}\x02").toBase64() + '\n');

    TApplicationConfig loaded;
    loaded.SetViewConfig(QStringLiteral("Stale"), QStringLiteral("x")); // loading replaces the content
    ASSERT_EQ(loaded.LoadFromFile(FileName()), 0);
    EXPECT_EQ(loaded.Count(), 1);
    EXPECT_EQ(loaded.GetViewConfig(QStringLiteral("TFormMain")), QStringLiteral("{\"a\":1}"));

    // Non-ASCII text survives as UTF-8; a key asked for but never set is saved empty.
    config.SetViewConfig(QStringLiteral("TViewЖ"), QStringLiteral("ёлка"));
    EXPECT_TRUE(config.GetViewConfig(QStringLiteral("TViewNew")).isEmpty());
    ASSERT_EQ(config.SaveToFile(FileName()), 0);
    ASSERT_EQ(loaded.LoadFromFile(FileName()), 0);
    EXPECT_EQ(loaded.Count(), 3);
    EXPECT_EQ(loaded.GetViewConfig(QStringLiteral("TViewЖ")), QStringLiteral("ёлка"));
    EXPECT_EQ(loaded.Count(), 3); // TViewNew came from the file
    EXPECT_TRUE(FLog.Lines().isEmpty());
}

TEST_F(ApplicationConfig, EmptyKeysChangeNothing)
{
    TApplicationConfig config;
    config.SetViewConfig(QString(), QStringLiteral("x"));
    EXPECT_TRUE(config.GetViewConfig(QString()).isEmpty());
    EXPECT_EQ(config.Count(), 0);
}

TEST_F(ApplicationConfig, ReadsWhatItCanOfADamagedFile)
{
    struct Case
    {
        const char *name;
        QByteArray content;
        QMap<QString, QString> expected;
        int logLines;
    };
    const QByteArray valid = Line(QStringLiteral("TFormMain\x01{}\x02"));
    const Case cases[] = {
        {"not Base64, no markers, blank and one valid line",
         "%%% not base64 %%%\n" + Line(QStringLiteral("no markers at all")) + "  \t \n" + valid,
         {{QStringLiteral("TFormMain"), QStringLiteral("{}")}}, 1},
        {"value end before key end", Line(QStringLiteral("K\x02V\x01")) + valid,
         {{QStringLiteral("TFormMain"), QStringLiteral("{}")}}, 0},
        {"no value end", Line(QStringLiteral("K\x01V")), {}, 0},
        {"value cut at its own U+0002", Line(QStringLiteral("K\x01V1\x02V2\x02tail")), {{QStringLiteral("K"), QStringLiteral("V1")}}, 0},
        {"key cut at its own U+0001", Line(QStringLiteral("K1\x01K2\x01V\x02")), {{QStringLiteral("K1"), QStringLiteral("K2\x01V")}}, 0},
        {"empty key dropped", Line(QStringLiteral("\x01V\x02")), {}, 0},
        {"later line wins", Line(QStringLiteral("K\x01old\x02")) + Line(QStringLiteral("K\x01new\x02")),
         {{QStringLiteral("K"), QStringLiteral("new")}}, 0},
        {"byte-order mark and CRLF", "\xEF\xBB\xBF" + Line(QStringLiteral("A\x01" "1\x02")).chopped(1) + "\r\n"
                                         + Line(QStringLiteral("B\x01" "2\x02")).chopped(1) + "\r\n",
         {{QStringLiteral("A"), QStringLiteral("1")}, {QStringLiteral("B"), QStringLiteral("2")}}, 0},
        {"empty file", QByteArray(), {}, 0},
        {"a line that is not UTF-8", valid + QByteArray("ab\xC3(\xFF" "cd\n"),
         {{QStringLiteral("TFormMain"), QStringLiteral("{}")}}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TLogCapture log;
        WriteAll(FileName(), c.content);
        TApplicationConfig config;
        ASSERT_EQ(config.LoadFromFile(FileName()), 0);
        EXPECT_EQ(config.Count(), c.expected.size());
        for (auto it = c.expected.cbegin(); it != c.expected.cend(); ++it)
            EXPECT_EQ(config.GetViewConfig(it.key()), it.value());
        EXPECT_EQ(log.Lines().size(), c.logLines);
    }
}

TEST_F(ApplicationConfig, MissingFileAndMissingFolder)
{
    TApplicationConfig config;
    config.SetViewConfig(QStringLiteral("K"), QStringLiteral("V"));
    const QString inMissingFolder = FDir.filePath(QStringLiteral("absent/corvanta.cfg"));

    TApplicationConfig loaded;
    loaded.SetViewConfig(QStringLiteral("Stale"), QStringLiteral("x"));
    EXPECT_EQ(loaded.LoadFromFile(FileName()), -5);
    EXPECT_EQ(loaded.Count(), 0);
    EXPECT_EQ(loaded.LoadFromFile(inMissingFolder), -5);
    EXPECT_TRUE(FLog.Lines().isEmpty());

    EXPECT_EQ(config.SaveToFile(inMissingFolder), -8);
    EXPECT_FALSE(QDir(FDir.filePath(QStringLiteral("absent"))).exists()); // the folder is not created
    ASSERT_EQ(FLog.Lines().size(), 1);
    EXPECT_TRUE(FLog.Lines().first().startsWith(
        QStringLiteral("[TApplicationConfig.SaveToFile] file: ") + inMissingFolder + QStringLiteral(", exception: ")));
}

TEST_F(ApplicationConfig, SavingReplacesTheWholeOldFile)
{
    WriteAll(FileName(), QByteArray(4096, 'x'));
    TApplicationConfig config;
    config.SetViewConfig(QStringLiteral("K"), QStringLiteral("V"));
    ASSERT_EQ(config.SaveToFile(FileName()), 0);
    EXPECT_EQ(ReadAll(FileName()), Line(QStringLiteral("K\x01V\x02")));
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList{QStringLiteral("corvanta.cfg")});
}

TEST_F(ApplicationConfig, AFailedSaveKeepsTheOldFile)
{
    const QByteArray old = Line(QStringLiteral("K\x01old\x02"));
    WriteAll(FileName(), old);
    TApplicationConfig config;
    config.SetViewConfig(QStringLiteral("K"), QString(64 * 1024, u'v'));

    // A file size limit makes the write fail part way, whoever runs the test.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = config.SaveToFile(FileName());
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);

    EXPECT_EQ(result, -8);
    EXPECT_EQ(ReadAll(FileName()), old);
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList{QStringLiteral("corvanta.cfg")});
    EXPECT_EQ(FLog.Lines().size(), 1);
}

TEST_F(ApplicationConfig, AssignCopiesEveryEntry)
{
    TApplicationConfig source, target;
    source.SetViewConfig(QStringLiteral("A"), QStringLiteral("1"));
    target.SetViewConfig(QStringLiteral("B"), QStringLiteral("2"));
    EXPECT_EQ(target.Assign(&source), 0);
    EXPECT_EQ(target.Count(), 1);
    EXPECT_EQ(target.GetViewConfig(QStringLiteral("A")), QStringLiteral("1"));
    EXPECT_EQ(target.Assign(nullptr), 0);
    EXPECT_EQ(target.Count(), 0);
}
