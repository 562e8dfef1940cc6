#pragma once
// Opening documents and links in the user's default application.
#include <QString>
#include <functional>

class QUrl;

// Hands a URL to the desktop; true when it was opened. The program uses
// QDesktopServices; tests put a recorder in its place.
using TDocumentOpener = std::function<bool(const QUrl &AUrl)>;

// Sets the opener (an empty one restores the desktop's) and returns the previous one.
TDocumentOpener SetDocumentOpener(TDocumentOpener AOpener);

// A text starting with "http" (case as written) is a link, anything else a
// local path. Only http and https links with a host and existing local files
// are handed on, never to a shell; the rest gives false. Failures are logged.
bool OpenDocument(const QString &AFileName);

// A page of the web only: true when ALink parses as an http or https URL with
// a host and the desktop opened it. Nothing else is handed on (no local
// files, no other schemes); the log names only the host, since such links
// may carry a payment's or a session's data in their path and query.
bool OpenWebLink(const QString &ALink);
