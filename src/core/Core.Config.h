#pragma once
// The settings store: each window or view keeps its own settings text (JSON
// as a rule) under its class name. The main window loads it at start-up and
// saves it on closing. It never holds a password or a session token.
#include <QMap>
#include <QString>

class TApplicationConfig
{
public:
    TApplicationConfig() = default;

    void Clear();
    // Clear, then every entry of ASource (may be null). 0, or -1/-2 (logged) with the store cleared.
    int Assign(const TApplicationConfig *ASource);

    // Replaces the content with the file's entries. 0; -5 no such file; -2 out
    // of memory; -8 any other failure. On failure the store is left empty.
    int LoadFromFile(const QString &AFileName);
    // Writes every entry, one Base64 line each. 0; -2 out of memory; -8 any
    // other failure (a missing folder included). A failed save leaves the old file as it was.
    int SaveToFile(const QString &AFileName) const;

    // The text under the key; a key never set is added with an empty text.
    // An empty key gives an empty text and changes nothing.
    QString GetViewConfig(const QString &AClassName);
    // Adds or replaces; an empty key is ignored.
    void SetViewConfig(const QString &AClassName, const QString &AValue);

    int Count() const { return static_cast<int>(FViewConfigs.size()); }

private:
    QByteArray ViewEncrypt(const QString &AKey) const;
    void ViewDecrypt(const QString &ALine);

    // Keys compare exactly.
    QMap<QString, QString> FViewConfigs;
};
