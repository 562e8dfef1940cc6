// The download cache index "files.dir" on any bytes: loading never raises,
// every name it keeps is a bare file name inside the cache folder, no URL
// appears twice, and what it saves loads back to the same entries.
#include "core/Core.Strings.h"
#include "core/Model.DownloadFile.h"
#include "fuzz/support/FuzzFiles.h"

#include <QFileInfo>
#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *AData, std::size_t ASize)
{
    TDownloadFiles files;
    if (!FuzzLoad(files, QStringLiteral("files.dir"), AData, ASize))
        return 0;
    const QDir cache(FuzzFilePath(QStringLiteral("cached")));
    QSet<QString> urls;
    for (int i = 0; i < files.Count(); ++i) {
        const TDownloadFile &item = files.GetItem(i);
        FUZZ_CHECK(!item.RemoteUrl().isEmpty());
        FUZZ_CHECK(!urls.contains(UpperCaseAscii(item.RemoteUrl())));
        urls.insert(UpperCaseAscii(item.RemoteUrl()));
        const QString path = QDir::cleanPath(cache.filePath(item.LocalName()));
        FUZZ_CHECK(QFileInfo(path).dir() == cache);
    }
    const QString saved = FuzzFilePath(QStringLiteral("saved.dir"));
    FUZZ_CHECK(files.SaveToFile(saved) == 0);
    TDownloadFiles again;
    FUZZ_CHECK(again.LoadFromFile(saved) == 0);
    FUZZ_CHECK(again.Count() == files.Count());
    for (int i = 0; i < files.Count(); ++i) {
        const TDownloadFile &a = files.GetItem(i);
        const TDownloadFile &b = again.GetItem(i);
        FUZZ_CHECK(a.RemoteUrl() == b.RemoteUrl());
        FUZZ_CHECK(a.LocalName() == b.LocalName());
        FUZZ_CHECK(a.Size() == b.Size());
    }
    return 0;
}
