#pragma once
// Evaluates expression texts and keeps a bounded set of them compiled, with
// their last result: a text whose script calls only optimisable functions is
// run once and then answered from the stored result.
#include "formula/MathParser.Notifier.h"
#include "formula/MathParser.ParseCommon.h"
#include "formula/MathParser.FastList.h"
#include "formula/MathParser.FastScript.h"

#include <mutex>
#include <typeinfo>

namespace MathParser {

class TParser;

MATHPARSER_DECLARE_EXCEPTION(EParseManagerError, Exception)

enum TItemFlag : std::uint8_t { ifExecuteOK, ifOptimizeOK, ifPermanentExecute, ifLock };
using TItemFlags = std::uint8_t; // bit per TItemFlag
enum TStateType : std::uint8_t { stNecessaryExecute, stPermanentExecute, stPossibleSimplify };

class TParseManager : public TPlugin
{
public:
    struct TItem : public TObject
    {
        TCommonItem Item;
        TItemFlags Flags = 0;
        TFastScript Fast; // the flattened form of Item.Script
        bool Has(TItemFlag Flag) const { return (Flags & (1U << Flag)) != 0; }
        void Set(TItemFlag Flag) { Flags = TItemFlags(Flags | (1U << Flag)); }
        void Reset(TItemFlag Flag) { Flags = TItemFlags(Flags & ~(1U << Flag)); }
    };

    explicit TParseManager(TComponent *AOwner = nullptr);
    ~TParseManager() override;

    void Notify(TNotifyType NotifyType, TComponent *Sender) override;
    EParseManagerError CreateError(const QString &Msg) const;
    EParseManagerError CreateError(const QString &Msg, const QStringList &Args) const;
    virtual void FreeItems(std::int64_t Count);
    virtual std::int64_t NextIndex();
    virtual void AppendTo(TParseManager &Target);
    void AssignTo(TParseManager &Target);
    // The entry of Text gets the formula Source, compiled at once.
    virtual std::int64_t AssignValue(const QString &Text, const QString &Source);
    // The entry of Text answers Value without compiling.
    virtual std::int64_t AssignValue(const QString &Text, const TValue &Value);
    virtual TItem *FindItem(const QString &Text, QString *ItemName = nullptr);
    virtual TItem *Compile(std::int64_t Index);
    virtual TValue AsValue(const QString &Text);
    virtual TValue AsValue(std::int64_t Index);
    virtual TItem *Optimize(std::int64_t Index);
    virtual void Optimize();
    virtual void Clear();
    virtual void Delete(std::int64_t Count);
    bool CheckState(const TItem &Item, TStateType State);

    QString AsString(const QString &Text);
    // ValueToDouble(AsValue(Text)), without making the value record where the
    // text's script runs flattened. NonFinite, when given, gets
    // IsNonFiniteFloat of the value.
    double AsDouble(const QString &Text, bool *NonFinite = nullptr);
    std::int64_t AsInt64(const QString &Text);

    void Lock() { FCritical.lock(); }
    void UnLock() { FCritical.unlock(); }

    bool RaiseError() const { return FRaiseError; }
    void SetRaiseError(bool Value) { FRaiseError = Value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    bool Optimization() const { return FOptimization; }
    void SetOptimization(bool Value) { FOptimization = Value; }
    std::int64_t MaxCount() const { return FMaxCount; }
    void SetMaxCount(std::int64_t Value) { FMaxCount = Value; }
    const TValue *ErrorValue() const { return FErrorValue.get(); }
    void SetErrorValue(const TValue *Value) { FErrorValue = Value ? std::make_unique<TValue>(*Value) : nullptr; }
    std::int64_t Count() { return FList.Count(); }
    TItem *Item(std::int64_t Index);
    TFastList &List() { return FList; }

private:
    // A text's line found before, by the address of its characters (a caller
    // evaluating the same text object again skips hashing it), while the
    // list stays as it was then.
    struct TTextHit
    {
        const QChar *Data = nullptr;
        qsizetype Size = -1;
        std::int64_t Index = -1;
        std::uint64_t Version = 0;
    };

    TParser *LiveParser();
    void FreeItem(std::int64_t Index);
    // The line of Text, added and compiled when missing (the cache on).
    std::int64_t CachedIndex(const QString &Text);
    // AsValue(Index) (TResult TValue) or its number (double) on a live parser.
    template <class TResult>
    TResult Evaluate(TParser &Parser, std::int64_t Index, bool *NonFinite);
    template <class TResult>
    TResult Run(TParser &Parser, TItem &Item, bool *NonFinite);
    template <class TResult>
    TResult AsResult(const QString &Text, bool *NonFinite);

    std::recursive_mutex FCritical;
    bool FRaiseError = true;
    bool FEnabled = true;
    bool FOptimization = true;
    std::int64_t FMaxCount = 0;
    std::unique_ptr<TValue> FErrorValue;
    std::int64_t FIndex = 0;
    TFastList FList;
    std::vector<TTextHit> FHits; // direct-mapped, sized to MaxCount
    // The parser LiveParser last cast, by its address and dynamic type.
    TComponent *FCastFrom = nullptr;
    const std::type_info *FCastType = nullptr;
    TParser *FCastTo = nullptr;
};

} // namespace MathParser
