#pragma once
// The splitter's results by text: a text cut into its elements.
#include "formula/MathParser.Cache.h"
#include "formula/MathParser.ParseUtils.Scan.h"

namespace MathParser {

class TItemCache : public Cache::TCache, public TFunctionItemCache
{
public:
    using Cache::TCache::TCache;

    void Clear() override { Cache::TCache::Clear(); }
    bool Compile() override { return Recompile(); }
    virtual void AssignData(std::int64_t Index, const TTextItemArray1 &Value);
    void Add(const QString &Text, std::int64_t Handle, TLockType LockType, const TTextItemArray1 &Items) override;
    bool Find(const QString &Text, std::int64_t Handle, TLockType LockType, TTextItemArray1 &Items) override;
    std::int64_t Count() const override { return FStore.Count(); }
    const TTextItemArray1 &Data(std::int64_t Index) const { return FStore.Data(Index); }

private:
    void ClearEntries() override { FStore.Clear(); }
    Cache::TCacheStore<TTextItemArray1> FStore;
};

} // namespace MathParser
