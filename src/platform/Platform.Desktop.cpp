#include "platform/Platform.Desktop.h"

#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

TDocumentOpener &CurrentOpener()
{
    static TDocumentOpener opener;
    return opener;
}

bool Open(const QUrl &AUrl)
{
    const TDocumentOpener &opener = CurrentOpener();
    return opener ? opener(AUrl) : QDesktopServices::openUrl(AUrl);
}

} // namespace

TDocumentOpener SetDocumentOpener(TDocumentOpener AOpener)
{
    TDocumentOpener previous = std::move(CurrentOpener());
    CurrentOpener() = std::move(AOpener);
    return previous;
}

bool OpenDocument(const QString &AFileName)
{
    try {
        if (AFileName.startsWith(u"http")) {
            // Any other scheme behind "http..." could start an arbitrary handler.
            const QUrl url(AFileName, QUrl::StrictMode);
            const QString scheme = url.scheme();
            if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
                return false;
            return Open(url);
        }
        const QFileInfo info(AFileName);
        if (AFileName.isEmpty() || !info.exists() || !info.isFile())
            return false;
        return Open(QUrl::fromLocalFile(info.absoluteFilePath()));
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[OpenDocument] file: ") + AFileName + QStringLiteral(", exception: ")
                          + ExceptionClassName(e) + QStringLiteral(", message: ") + ExceptionMessage(e),
                      TLogLevel::Error);
        return false;
    }
}

bool OpenWebLink(const QString &ALink)
{
    try {
        const QUrl url(ALink, QUrl::StrictMode);
        const QString scheme = url.scheme();
        if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty()) {
            TLogger::Send(QStringLiteral("[OpenWebLink] not a web link, host: ") + url.host(), TLogLevel::Warning);
            return false;
        }
        const bool isOpened = Open(url);
        TLogger::Send(QStringLiteral("[OpenWebLink] host: ") + url.host()
                          + (isOpened ? QString() : QStringLiteral(", not opened")),
                      isOpened ? TLogLevel::Info : TLogLevel::Warning);
        return isOpened;
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[OpenWebLink] exception: ") + ExceptionClassName(e), TLogLevel::Error);
        return false;
    }
}
