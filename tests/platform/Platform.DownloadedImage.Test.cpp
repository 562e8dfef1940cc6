// Pictures read back from the broker's download cache.
#include "platform/Platform.DownloadedImage.h"
#include "controllers/Controller.Broker.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray PngBytes(const QSize &ASize)
{
    QImage image(ASize, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST(DownloadedImage, CachedPicturesLoadAndEverythingElseGivesAnEmptyImage)
{
    QTemporaryDir folder;
    TBroker broker;
    broker.SetDownloadedPath(folder.path());
    const QString photo = QStringLiteral("http://h.test/photo.png");
    const QString gone = QStringLiteral("http://h.test/gone.png");
    const QString text = QStringLiteral("http://h.test/notes.png");
    ASSERT_TRUE(broker.ApplyDownloadedFile(photo, PngBytes(QSize(6, 4))));
    ASSERT_TRUE(broker.ApplyDownloadedFile(gone, PngBytes(QSize(3, 3))));
    ASSERT_TRUE(broker.ApplyDownloadedFile(text, QByteArray("not a picture")));
    ASSERT_TRUE(QFile::remove(broker.AccessDownloadedFile(gone)));

    const struct
    {
        const char *Name;
        TBroker *Broker;
        QString Url;
        QSize Expected;
    } cases[] = {
        {"cached picture", &broker, photo, QSize(6, 4)},
        {"address not cached", &broker, QStringLiteral("http://h.test/other.png"), QSize(0, 0)},
        {"file gone from the folder", &broker, gone, QSize(0, 0)},
        {"file is no picture", &broker, text, QSize(0, 0)},
        {"empty address", &broker, QString(), QSize(0, 0)},
        {"no broker", nullptr, photo, QSize(0, 0)},
    };
    for (const auto &c : cases) {
        QImage image(2, 2, QImage::Format_ARGB32); // whatever was there goes
        RetrieveDownloadedImage(c.Broker, c.Url, image);
        EXPECT_EQ(image.size(), c.Expected) << c.Name;
        EXPECT_EQ(image.isNull(), c.Expected.isEmpty()) << c.Name;
    }
}
