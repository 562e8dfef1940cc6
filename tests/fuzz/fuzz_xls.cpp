// ".xls" reader: the compound-file check, the serial reader and FreeXL behind
// them. Any input either reads or raises ESpreadsheetError.
#include "platform/Platform.Spreadsheet.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *AData, size_t ASize)
{
    // The xls library reads only from a path.
    static const QString path = QDir::temp().filePath(QStringLiteral("fuzz_xls.%1.xls").arg(::getpid()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(AData), qint64(ASize));
    file.close();
    try {
        ReadSpreadsheet(path);
    } catch (const ESpreadsheetError &) {
    }
    return 0;
}
