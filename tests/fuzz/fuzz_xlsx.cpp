// ".xlsx" reader: the zip directory, inflating, and the XML parts. Any input
// either reads or raises ESpreadsheetError.
#include "platform/Platform.Spreadsheet.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *AData, size_t ASize)
{
    static const QString path = QDir::temp().filePath(QStringLiteral("fuzz_xlsx.%1.xlsx").arg(::getpid()));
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
