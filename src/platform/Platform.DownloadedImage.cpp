#include "platform/Platform.DownloadedImage.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"

#include <QFileInfo>
#include <QImage>

void RetrieveDownloadedImage(TBroker *ABroker, const QString &AUrl, QImage &ADestination)
{
    try {
        QImage image;
        // The index lock is held only to find the file; the picture is read after it.
        const QString fileName = ABroker ? ABroker->AccessDownloadedFile(AUrl) : QString();
        if (!fileName.isEmpty() && QFileInfo(fileName).isFile())
            image.load(fileName);
        if (image.width() <= 0 || image.height() <= 0)
            image = QImage();
        ADestination = std::move(image);
    } catch (const std::exception &e) {
        ADestination = QImage();
        TLogger::Send(QStringLiteral("[TBroker.RetrieveDownloadedImage.2] exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
    }
}
