#pragma once
// The adaptive base of the parser's caches: a bounded set of text-keyed
// entries whose capacity follows the observed hit ratio. The ratio is
// computed by the parser itself from statistics variables the cache
// publishes under "<owner>.<cache>.MatchCount" and the like.
#include "formula/MathParser.Notifier.h"
#include "formula/MathParser.ParseTypes.h"

#include <QHash>
#include <vector>

namespace MathParser {

class TParser;

// Own namespace: the parser's cache set is also called TCache.
namespace Cache {

class TCache : public TPlugin
{
public:
    explicit TCache(TComponent *AOwner = nullptr);
    ~TCache() override;

    void SetName(const QString &AName) override;
    // Empties the cache when disconnected and before a function or type is
    // deleted: what it holds names them by handle.
    void Notify(TNotifyType NotifyType, TComponent *Sender) override;

    virtual std::int64_t NextIndex();
    virtual bool Restricted();
    // Installs the statistics variables and compiles the two formulas.
    virtual bool Compile();
    bool Install();
    // The counters, the entries and the overwrite position.
    virtual void Clear();
    // Counts one use and resizes when due.
    virtual void Setup();

    bool SmartCache() const { return FSmartCache; }
    void SetSmartCache(bool Value) { FSmartCache = Value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    std::int64_t CountToCache() const { return FCountToCache; }
    void SetCountToCache(std::int64_t Value);
    std::int64_t MinCountToCache() const;
    void SetMinCountToCache(std::int32_t Value);
    std::int64_t MaxCountToCache() const;
    void SetMaxCountToCache(std::int32_t Value);
    const QString &MatchCountVariableName() const { return FMatchCountVariableName; }
    const QString &UsageCountVariableName() const { return FUsageCountVariableName; }
    const QString &MinCountToCacheVariableName() const { return FMinCountToCacheVariableName; }
    const QString &MaxCountToCacheVariableName() const { return FMaxCountToCacheVariableName; }
    const QString &CountToCacheVariableName() const { return FCountToCacheVariableName; }
    const QString &CapacityFormula() const { return FCapacityFormula; }
    void SetCapacityFormula(const QString &Value);
    const QString &RestrictFormula() const { return FRestrictFormula; }
    void SetRestrictFormula(const QString &Value);
    TScriptType ScriptType() const { return FScriptType; }
    void SetScriptType(TScriptType Value) { FScriptType = Value; }
    virtual std::int64_t Count() const = 0;
    std::int64_t UsageCount() const;
    std::int64_t MatchCount() const;

protected:
    // A live, reachable parser that is not inside an update bracket.
    TParser *LiveParser();
    void DropScripts();
    // The entries of the concrete cache.
    virtual void ClearEntries() = 0;
    // After the registry was prepared: the formulas compile again when next needed.
    bool Recompile();
    void CountMatch();
    // Where the next text goes: an index to overwrite, or the count to append.
    std::int64_t SlotForNewText();

    bool FSmartCache = true;
    bool FEnabled = true;
    bool FBusy = false; // evaluating its own formulas: counts nothing
    std::int64_t FCountToCache = 1000;
    std::int64_t FIndex = 0;
    QString FMatchCountVariableName, FUsageCountVariableName, FMinCountToCacheVariableName,
        FMaxCountToCacheVariableName, FCountToCacheVariableName;
    QString FCapacityFormula, FRestrictFormula;
    TScript FCapacityScript, FRestrictScript;
    TScriptType FScriptType = stScript;
    TValue FUsageCount, FMatchCount, FMinCount, FMaxCount, FCountValue;
    bool FVariablesInstalled = false;
};

// The entries of a concrete cache: text keys with a data record each.
template <class TData>
class TCacheStore
{
public:
    const TData *Find(const QString &Key) const
    {
        const auto it = FIndex.constFind(Key);
        return it == FIndex.constEnd() ? nullptr : &FEntries[size_t(*it)].second;
    }
    bool Contains(const QString &Key) const { return FIndex.contains(Key); }
    std::int64_t Count() const { return std::int64_t(FEntries.size()); }
    // Appends when Slot equals the count, else overwrites that entry.
    void Store(std::int64_t Slot, const QString &Key, const TData &Data)
    {
        if (Slot >= Count()) {
            FIndex.insert(Key, Count());
            FEntries.emplace_back(Key, Data);
            return;
        }
        auto &entry = FEntries[size_t(Slot)];
        FIndex.remove(entry.first);
        entry = {Key, Data};
        FIndex.insert(Key, Slot);
    }
    const TData &Data(std::int64_t Index) const { return FEntries[size_t(Index)].second; }
    const QString &Key(std::int64_t Index) const { return FEntries[size_t(Index)].first; }
    void Clear()
    {
        FEntries.clear();
        FIndex.clear();
    }

private:
    std::vector<std::pair<QString, TData>> FEntries;
    QHash<QString, std::int64_t> FIndex;
};

} // namespace Cache
} // namespace MathParser
