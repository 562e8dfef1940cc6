#pragma once
// Pictures of the broker's download cache (photos, logos) for the screens.
#include <QString>

class QImage;
class TBroker;

// Loads the cached picture of AUrl into ADestination. The entry must be
// completely downloaded and not empty; it is marked as used now. An address
// that is not cached, a file that has gone or cannot be read as a picture,
// and a picture without width or height all give an empty (0 x 0) image;
// that is not an error. Never raises (failures are logged).
void RetrieveDownloadedImage(TBroker *ABroker, const QString &AUrl, QImage &ADestination);
