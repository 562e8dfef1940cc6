#pragma once
// What the spreadsheet drivers share: the readers take a path, so each input
// goes to a file of this process first. Any input either reads or raises
// ESpreadsheetError.
#include "platform/Platform.Spreadsheet.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

inline void FuzzReadSpreadsheet(const uint8_t *AData, size_t ASize, const QString &ASuffix)
{
    const QString path = QDir::temp().filePath(QStringLiteral("fuzz.%1.%2").arg(::getpid()).arg(ASuffix));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(reinterpret_cast<const char *>(AData), qint64(ASize));
    file.close();
    try {
        ReadSpreadsheet(path);
    } catch (const ESpreadsheetError &) {
    }
}
