#pragma once
// Compiled scripts by text. The lite cache keys on the text as it is; the hard
// cache keys on the text with its number literals abstracted, so that texts
// differing only in their numbers share one compiled script. A parse cache
// pairs the two under one lock.
#include "formula/MathParser.Cache.h"

#include <memory>
#include <mutex>

namespace MathParser {

class TLiteCache : public Cache::TCache
{
public:
    using Cache::TCache::TCache;

    virtual void AssignData(std::int64_t Index, const TScript &Value);
    virtual void Add(const QString &Text, const TScript &Script);
    // A private copy of the cached script; empty when not found.
    virtual TScript Find(const QString &Text);
    std::int64_t Count() const override { return FStore.Count(); }
    const TScript &Data(std::int64_t Index) const { return FStore.Data(Index); }
    const QString &Key(std::int64_t Index) const { return FStore.Key(Index); }

protected:
    void ClearEntries() override { FStore.Clear(); }
    void Store(const QString &Key, const TScript &Script);
    const TScript *Lookup(const QString &Key);
    Cache::TCacheStore<TScript> FStore;
};

class THardCache : public TLiteCache
{
public:
    explicit THardCache(TComponent *AOwner = nullptr);

    // Stored only when the script's numbers are exactly the text's literals,
    // in order: then a copy with other literals is what compiling would give.
    void Add(const QString &Text, const TScript &Script) override;
    TScript Find(const QString &Text) override;

private:
    // The abstracted text, with the literals' value types, so that a script
    // is shared only among texts whose literals have the same types.
    QString Normalize(const QString &Text, std::vector<TValue> &Values);
};

class TParseCache : public TComponent
{
public:
    explicit TParseCache(TComponent *AOwner = nullptr);
    ~TParseCache() override;

    void SetName(const QString &AName) override;
    virtual void Add(const QString &Text, const TScript &Script);
    virtual void Clear();
    virtual void WriteScriptType();
    virtual TScript Find(const QString &Text);
    void Lock() { FCritical.lock(); }
    void UnLock() { FCritical.unlock(); }

    THardCache &HardCache() const { return *FHardCache; }
    TLiteCache &LiteCache() const { return *FLiteCache; }
    TScriptType ScriptType() const { return FScriptType; }
    void SetScriptType(TScriptType Value);

private:
    std::recursive_mutex FCritical;
    std::unique_ptr<THardCache> FHardCache;
    std::unique_ptr<TLiteCache> FLiteCache;
    TScriptType FScriptType = stScript;
};

} // namespace MathParser
