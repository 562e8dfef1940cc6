#include "core/Core.Common.Files.h"
#include "core/Core.Common.SelectItems.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(CommonFilesTest, SizeAndReadabilityOfLocalFiles)
{
    TLogCapture log;
    QTemporaryDir dir;
    const QDir root(dir.path());
    const auto write = [&](const char *AName, const QByteArray &AData) {
        QFile file(root.filePath(AName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(AData);
    };
    write("empty", {});
    write("small", "abc");
    write("large", QByteArray(300, 'x'));
    ASSERT_TRUE(root.mkdir("folder"));
    ASSERT_TRUE(QFile::link(root.filePath("small"), root.filePath("link")));
    ASSERT_TRUE(QFile::link(root.filePath("gone"), root.filePath("dangling")));
    // Opening a pipe for reading would wait for a writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(root.filePath("pipe")).constData(), 0600), 0);

    struct Case
    {
        const char *name;
        std::int64_t size;
        bool readable;
    };
    for (const Case &c : {Case{"missing", -1, false}, Case{"empty", 0, false}, Case{"small", 3, true},
                          Case{"large", 300, true}, Case{"folder", -1, false}, Case{"link", 3, true},
                          Case{"dangling", -1, false}, Case{"pipe", -1, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileSize(root.filePath(c.name)), c.size);
        EXPECT_EQ(IsFileReadable(root.filePath(c.name)), c.readable);
    }
    EXPECT_TRUE(log.Lines().isEmpty());
}

TEST(CommonFilesTest, SelectItemsKeepDuplicatesInCallOrder)
{
    TSelectItems items;
    items.Add(7, QStringLiteral("first"), true, false);
    items.Add(7, QStringLiteral("second"), false, true);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].Title, QStringLiteral("first"));
    EXPECT_TRUE(items[0].IsSelected);
    EXPECT_EQ(items[1].Id, 7);
    EXPECT_TRUE(items[1].IsPermanent);
}
