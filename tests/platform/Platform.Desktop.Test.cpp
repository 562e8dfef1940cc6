#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"
#include "platform/Platform.Desktop.h"
#include "platform/Platform.TextMeasure.h"
#include "support/LogCapture.h"

#include <QFile>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Records what would have been opened instead of opening it.
class DesktopTest : public ::testing::Test
{
protected:
    DesktopTest()
    {
        FPrevious = SetDocumentOpener([this](const QUrl &AUrl) {
            FOpened.append(AUrl);
            return FAnswer;
        });
    }
    ~DesktopTest() override { SetDocumentOpener(std::move(FPrevious)); }

    TLogCapture FLog;
    QList<QUrl> FOpened;
    bool FAnswer = true;
    TDocumentOpener FPrevious;
};

} // namespace

TEST_F(DesktopTest, OpensOnlyWebLinksAndExistingLocalFiles)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a b.pdf"));
    QFile(file).open(QIODevice::WriteOnly);

    struct Case
    {
        QString text;
        QUrl opened; // empty: refused
    };
    const QList<Case> cases = {
        {QStringLiteral("https://pay.example/invoice?id=1&t=2"), QUrl(QStringLiteral("https://pay.example/invoice?id=1&t=2"))},
        {QStringLiteral("http://h/help.html"), QUrl(QStringLiteral("http://h/help.html"))},
        {file, QUrl::fromLocalFile(file)},
        // "HTTP" in capitals is a path, and there is no such file
        {QStringLiteral("HTTP://h/x"), {}},
        {QStringLiteral("httpx://h/x"), {}},
        {QStringLiteral("http:/no-host"), {}},
        {QStringLiteral("https://"), {}},
        {QStringLiteral("javascript:alert(1)"), {}},
        {QStringLiteral("file:///etc/passwd"), {}},
        {dir.path(), {}},
        {QString(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        FOpened.clear();
        EXPECT_EQ(OpenDocument(c.text), !c.opened.isEmpty());
        EXPECT_EQ(FOpened, c.opened.isEmpty() ? QList<QUrl>() : QList<QUrl>({c.opened}));
    }
    EXPECT_TRUE(FLog.Lines().isEmpty());
}

TEST_F(DesktopTest, ResultIsTheDesktopsAnswerAndFailuresAreLogged)
{
    FAnswer = false;
    EXPECT_FALSE(OpenDocument(QStringLiteral("https://h/")));
    EXPECT_EQ(FOpened.size(), 1);

    SetDocumentOpener([](const QUrl &) -> bool { throw EConvertError(QStringLiteral("no handler")); });
    EXPECT_FALSE(OpenDocument(QStringLiteral("https://h/")));
    EXPECT_EQ(FLog.Lines(), QStringList({"[OpenDocument] file: https://h/, exception: EConvertError, message: no handler"}));
}

TEST(TextMeasureTest, EmptyTextMeasuresOneDotAndWidthZeroMeansNoLimit)
{
    TTextSettings wrapped;
    wrapped.Font = QFont(QStringLiteral("Sans"), 10);
    wrapped.WordWrap = true;

    const TTextSize empty = MeasureText(QString(), &wrapped, 0);
    const TTextSize oneLine = MeasureText(QStringLiteral("x"), &wrapped, 0);
    EXPECT_GT(empty.Width, 0);
    EXPECT_GT(empty.Height, 0);
    EXPECT_DOUBLE_EQ(empty.Height, oneLine.Height);

    const QString text = QStringLiteral("many words ").repeated(60);
    EXPECT_DOUBLE_EQ(MeasureTextHeight(text, &wrapped, 0), oneLine.Height);
    EXPECT_GT(MeasureTextWidth(text, &wrapped, 0), 1000);
    EXPECT_GT(MeasureTextHeight(text, &wrapped, 200), 3 * oneLine.Height);
    EXPECT_LE(MeasureTextWidth(text, &wrapped, 200), 200);

    // Without settings nothing wraps; trimming cuts the width to the room.
    EXPECT_DOUBLE_EQ(MeasureTextHeight(text, nullptr, 200), MeasureTextHeight(QStringLiteral("x"), nullptr, 200));
    TTextSettings trimmed;
    trimmed.Font = wrapped.Font;
    trimmed.Trimming = TTextTrimming::Character;
    EXPECT_DOUBLE_EQ(MeasureTextWidth(text, &trimmed, 200), 200);
    EXPECT_DOUBLE_EQ(MeasureTextHeight(text, &trimmed, 200), oneLine.Height);
}

TEST_F(DesktopTest, WebLinksOpenOnlyAsHttpPagesAndLogOnlyTheirHost)
{
    TLogger::SetLevel(TLogLevel::Info);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.html"));
    QFile(file).open(QIODevice::WriteOnly);
    for (const QString &refused : {QString(), QStringLiteral("file:///etc/passwd"), QStringLiteral("httpx://a"),
                                   QStringLiteral("https://"), QStringLiteral("javascript:alert(1)"), file,
                                   QStringLiteral("ftp://pay.bank.test/form?token=s3cr3t")}) {
        SCOPED_TRACE(refused.toStdString());
        EXPECT_FALSE(OpenWebLink(refused));
    }
    EXPECT_TRUE(FOpened.isEmpty());

    const QString secret = QStringLiteral("https://pay.bank.test/form?orderId=42&token=s3cr3t");
    EXPECT_TRUE(OpenWebLink(secret));
    EXPECT_EQ(FOpened, QList<QUrl>({QUrl(secret)}));
    const QString log = FLog.Lines().join(u'\n');
    EXPECT_TRUE(log.contains(u"host: pay.bank.test")) << log.toStdString();
    EXPECT_FALSE(log.contains(u"s3cr3t"));
    EXPECT_FALSE(log.contains(u"/etc/passwd"));
}
