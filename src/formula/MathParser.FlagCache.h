#pragma once
// The name finder's results by text: where registered names were found, the
// text without its type names and the types written before each element.
#include "formula/MathParser.Cache.h"
#include "formula/MathParser.ParseUtils.Scan.h"

namespace MathParser {

struct TFlagCacheData
{
    TFoundArray FlagArray;
    QString CleanText;
    THandleArray TypeArray;
};

class TFlagCache : public Cache::TCache, public TFunctionFlagCache
{
public:
    using Cache::TCache::TCache;

    void Clear() override { Cache::TCache::Clear(); }
    bool Compile() override { return Recompile(); }
    virtual void AssignData(std::int64_t Index, const TFlagCacheData &Value);
    void Add(const QString &Key, const TFoundArray &Found, const QString &NewText, const THandleArray &TypeMap) override;
    bool Find(const QString &Key, TFoundArray &Found, QString &NewText, THandleArray &TypeMap) override;
    std::int64_t Count() const override { return FStore.Count(); }
    const TFlagCacheData &Data(std::int64_t Index) const { return FStore.Data(Index); }

private:
    void ClearEntries() override { FStore.Clear(); }
    Cache::TCacheStore<TFlagCacheData> FStore;
};

} // namespace MathParser
