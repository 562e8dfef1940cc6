#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"
#include "support/Sandbox.h"
#include "support/Singleton.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <thread>

namespace {
const QString kLogLineStamp = QStringLiteral(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})");
} // namespace

class LoggerTest : public ::testing::Test
{
protected:
    TestLoggerSandbox FSandbox;
};

TEST(Logger, PublicConstructorIsRefusedAndClassLevelOperationsWork)
{
    ExpectSingletonConstructorRefused<TLogger>();
    EXPECT_NE(TLogger::Instance(), nullptr);
    EXPECT_EQ(TLogLevelHelper::ToString(TLogLevel::Warning), QStringLiteral("warning"));
    EXPECT_EQ(TLogLevelHelper::ToInteger(TLogLevel::Error), 2);
}

TEST_F(LoggerTest, StartsWithTheDocumentedDefaults)
{
    TLogger::ResetToDefaults();
    EXPECT_EQ(TLogger::Level(), TLogLevel::Error);
    EXPECT_FALSE(TLogger::IsLogToFile());
    EXPECT_FALSE(TLogger::IsLogToList());
    EXPECT_TRUE(TLogger::FileNamePrefix().isEmpty());
    EXPECT_TRUE(TLogger::Path().endsWith(QStringLiteral("/log")));
    EXPECT_EQ(TLogger::FileNameFormat(), QStringLiteral("%0:s-%1:s%2:s%3:s.log"));
    EXPECT_EQ(TLogger::LastMessageId(), 0);
}

TEST_F(LoggerTest, MessagesBelowTheLevelLeaveListCounterAndFileUntouched)
{
    TLogger::SetIsLogToList(true);
    TLogger::SetIsLogToFile(true);
    TLogger::Send(QStringLiteral("info"), TLogLevel::Info);
    TLogger::Send(QStringLiteral("warning"), QStringLiteral("detail"), TLogLevel::Warning);
    EXPECT_EQ(TLogger::LastMessageId(), 0);
    EXPECT_TRUE(TLogger::Messages().empty());
    EXPECT_TRUE(FSandbox.LogFiles().isEmpty());

    TLogger::Send(QStringLiteral("error"), TLogLevel::Error);
    ASSERT_EQ(TLogger::Messages().size(), 1u);
    EXPECT_EQ(TLogger::Messages().front().Id, 1);
    EXPECT_EQ(TLogger::Messages().front().Message, QStringLiteral("error"));
    EXPECT_EQ(TLogger::Messages().front().LogLevel, TLogLevel::Error);

    // A level equal to the minimum is kept.
    TLogger::SetLevel(TLogLevel::Warning);
    TLogger::Send(QStringLiteral("warning"), TLogLevel::Warning);
    EXPECT_EQ(TLogger::LastMessageId(), 2);
}

TEST_F(LoggerTest, FullListIsTrimmedFiveAtATimeFromTheFront)
{
    TLogger::SetIsLogToList(true);
    for (int i = 1; i <= 1000; ++i)
        TLogger::Send(QStringLiteral("m%1").arg(i), TLogLevel::Error);
    EXPECT_EQ(TLogger::Messages().size(), 1000u);

    TLogger::Send(QStringLiteral("m1001"), TLogLevel::Error);
    TLogger::Lock();
    const auto &messages = TLogger::Messages();
    ASSERT_EQ(messages.size(), 996u);
    for (size_t i = 0; i < messages.size(); ++i)
        ASSERT_EQ(messages[i].Id, static_cast<std::int64_t>(i + 6));
    EXPECT_EQ(messages.back().Message, QStringLiteral("m1001"));
    TLogger::UnLock();
    EXPECT_EQ(TLogger::LastMessageId(), 1001);
}

TEST_F(LoggerTest, EachOverloadEndsItsFileLineAsDocumented)
{
    TLogger::SetIsLogToFile(true);
    TLogger::SetLevel(TLogLevel::Info);
    TLogger::Send(QStringLiteral("no detail"), TLogLevel::Info);
    TLogger::Send(QStringLiteral("empty detail"), QString(), TLogLevel::Warning);
    TLogger::Send(QStringLiteral("int32"), std::int32_t(-42), TLogLevel::Error);
    TLogger::Send(QStringLiteral("int64"), std::int64_t(9000000000), TLogLevel::Error);
    TLogger::Send(QStringLiteral("qint64"), qint64(-7), TLogLevel::Error);
    TLogger::Send(QStringLiteral("double"), 1.5, TLogLevel::Error);
    TLogger::Send(QStringLiteral("multi"), QStringLiteral("a\nb"), TLogLevel::Error);

    QString text = FSandbox.LogText();
    text.replace(QRegularExpression(QStringLiteral("(^|\n)") + kLogLineStamp + QStringLiteral("\t")), QStringLiteral("\\1S\t"));
    EXPECT_EQ(text, QStringLiteral("S\t[info]\tno detail\n"
                                   "S\t[warning]\tempty detail\t\n"
                                   "S\t[error]\tint32\t-42\n"
                                   "S\t[error]\tint64\t9000000000\n"
                                   "S\t[error]\tqint64\t-7\n"
                                   "S\t[error]\tdouble\t1.500000000\n"
                                   "S\t[error]\tmulti\ta\nb\n"));
}

TEST_F(LoggerTest, DoubleDetailHasNineDecimals)
{
    TLogger::SetIsLogToList(true);
    const struct
    {
        double value;
        const char *text;
    } cases[] = {
        {1.5, "1.500000000"},
        {-2.25, "-2.250000000"},
        {0.0, "0.000000000"},
        {1e-12, "0.000000000"},
        {0.1234567894, "0.123456789"},
        {123456789012.123456789, "123456789012.123459000"},
        {1.5e20, "1.5E20"},
    };
    for (const auto &c : cases) {
        TLogger::Send(QStringLiteral("d"), c.value, TLogLevel::Error);
        EXPECT_EQ(TLogger::Messages().back().Value, QString::fromLatin1(c.text)) << c.value;
    }
}

TEST_F(LoggerTest, DayFileIsNamedFromPrefixAndDateInsidePath)
{
    EXPECT_EQ(QFileInfo(TLogger::FileNameFor(QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59)))).fileName(),
              QStringLiteral("-20240305.log"));
    TLogger::SetFileNamePrefix(QStringLiteral("corvanta"));
    EXPECT_EQ(TLogger::FileNameFor(QDateTime(QDate(2024, 3, 6), QTime(0, 0, 1))),
              QDir(FSandbox.LogFolder()).filePath(QStringLiteral("corvanta-20240306.log")));

    // The folder and its missing parents are made by the first line.
    ASSERT_FALSE(QDir(FSandbox.LogFolder()).exists());
    TLogger::SetIsLogToFile(true);
    const QString before = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    TLogger::Send(QStringLiteral("first"), TLogLevel::Error);
    const QString after = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QStringList files = FSandbox.LogFiles();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.front() == QStringLiteral("corvanta-") + before + QStringLiteral(".log")
                || files.front() == QStringLiteral("corvanta-") + after + QStringLiteral(".log"))
        << files.front().toStdString();
}

TEST_F(LoggerTest, TextIsWrittenAsUtf8WithoutByteOrderMarkAndAppended)
{
    TLogger::SetIsLogToFile(true);
    TLogger::Send(QStringLiteral("Привет"), TLogLevel::Error);
    TLogger::Send(QStringLiteral("второй"), TLogLevel::Error);
    QFile file(QDir(FSandbox.LogFolder()).filePath(FSandbox.LogFiles().value(0)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.at(0) >= '0' && bytes.at(0) <= '9');
    EXPECT_TRUE(bytes.contains(QStringLiteral("\tПривет\n").toUtf8()));
    EXPECT_TRUE(bytes.endsWith(QStringLiteral("\tвторой\n").toUtf8()));
}

TEST_F(LoggerTest, UnwritableFileOrFolderLosesTheLineSilently)
{
    TLogger::SetFileNamePrefix(QStringLiteral("p"));
    TLogger::SetIsLogToFile(true);
    TLogger::SetIsLogToList(true);
    // A folder where the day's file should be: it cannot be opened, even as root.
    const QDateTime now = QDateTime::currentDateTime();
    ASSERT_TRUE(QDir().mkpath(TLogger::FileNameFor(now)));
    EXPECT_NO_THROW(TLogger::Send(QStringLiteral("lost"), TLogLevel::Error));
    EXPECT_EQ(TLogger::Messages().back().Message, QStringLiteral("lost")); // the list is unaffected

    // A log folder below a plain file cannot be made.
    QFile blocker(QDir(FSandbox.Root()).filePath(QStringLiteral("plain")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TLogger::SetPath(QDir(blocker.fileName()).filePath(QStringLiteral("log")));
    EXPECT_NO_THROW(TLogger::Send(QStringLiteral("lost too"), TLogLevel::Error));
    EXPECT_EQ(TLogger::LastMessageId(), 2);

    // The next message tries again from the start.
    TLogger::SetPath(FSandbox.LogFolder() + QStringLiteral("2"));
    TLogger::Send(QStringLiteral("kept"), TLogLevel::Error);
    EXPECT_EQ(QDir(FSandbox.LogFolder() + QStringLiteral("2")).entryList(QDir::Files).size(), 1);
}

TEST_F(LoggerTest, LinesFromSeveralThreadsNeverInterleave)
{
    TLogger::SetIsLogToFile(true);
    TLogger::SetIsLogToList(true);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i)
                TLogger::Send(QStringLiteral("thread %1 line %2").arg(t).arg(i), QStringLiteral("detail"), TLogLevel::Error);
        });
    for (auto &thread : threads)
        thread.join();
    EXPECT_EQ(TLogger::LastMessageId(), 200);
    const QStringList lines = FSandbox.LogText().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 200);
    const QRegularExpression line(QStringLiteral("^") + kLogLineStamp + QStringLiteral(R"(\t\[error\]\tthread \d line \d+\tdetail$)"));
    for (const QString &l : lines)
        ASSERT_TRUE(line.match(l).hasMatch()) << l.toStdString();
}
