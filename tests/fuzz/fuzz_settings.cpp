// The settings file on any bytes (it lives in the user's folder where anything
// can change it): loading never raises and keeps what it reads, so the file it
// saves loads and saves again to the same bytes.
#include "core/Core.Config.h"
#include "fuzz/support/FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *AData, std::size_t ASize)
{
    TApplicationConfig config;
    if (!FuzzLoad(config, QStringLiteral("corvanta.cfg"), AData, ASize))
        return 0;
    const QString saved = FuzzFilePath(QStringLiteral("saved.cfg"));
    FUZZ_CHECK(config.SaveToFile(saved) == 0);
    TApplicationConfig again;
    FUZZ_CHECK(again.LoadFromFile(saved) == 0);
    FUZZ_CHECK(again.Count() == config.Count());
    const QString resaved = FuzzFilePath(QStringLiteral("resaved.cfg"));
    FUZZ_CHECK(again.SaveToFile(resaved) == 0);
    FUZZ_CHECK(FuzzReadFile(resaved) == FuzzReadFile(saved));
    return 0;
}
