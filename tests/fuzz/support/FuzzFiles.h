#pragma once
// Fuzz drivers of file readers: the input written to a file in a folder of
// the process's own, removed at exit.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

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
