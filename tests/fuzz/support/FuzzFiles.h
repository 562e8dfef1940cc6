#pragma once
// Fuzz drivers of file readers: the input written to a file in a folder of
// the process's own, removed at exit.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "fuzz/support/FuzzCheck.h"

#include <cstdint>

inline QString FuzzFilePath(const QString &AName)
{
    static QTemporaryDir folder;
    return QDir(folder.path()).filePath(AName);
}

inline QByteArray FuzzReadFile(const QString &APath)
{
    QFile file(APath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the input to the file AName and returns its path.
inline QString FuzzWriteFile(const QString &AName, const std::uint8_t *AData, std::size_t ASize)
{
    const QString path = FuzzFilePath(AName);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char *>(AData), static_cast<qint64>(ASize));
    return path;
}

// Loads the input, written to the file AName, into AStore (LoadFromFile and
// Count, as the program's file-backed stores have). True when it loaded; a
// store that refused the file must be left empty.
template <class TStore>
bool FuzzLoad(TStore &AStore, const QString &AName, const std::uint8_t *AData, std::size_t ASize)
{
    if (AStore.LoadFromFile(FuzzWriteFile(AName, AData, ASize)) == 0)
        return true;
    FUZZ_CHECK(AStore.Count() == 0);
    return false;
}
