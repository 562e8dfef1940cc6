#include "formula/MathParser.ParseManager.h"
#include "formula/MathParser.Parser.h"
#include "formula/MathParser.ParseUtils.h"
#include "formula/MathParser.TextUtils.h"
#include "formula/MathParser.ValueUtils.h"

#include <algorithm>
#include <bit>
#include <type_traits>

namespace MathParser {

TParseManager::TParseManager(TComponent *AOwner) : TPlugin(AOwner), FList(true)
{
    // Texts are kept exactly: string literals in them may differ in case only.
    FList.SetCaseSensitive(true);
    FList.SetIndexTypes(FastList::TextTypeSet(FastList::ttNameValue) | FastList::TextTypeSet(FastList::ttName));
}

TParseManager::~TParseManager()
{
    BeginDestroy();
    Disconnect();
    Clear();
}

TParser *TParseManager::LiveParser()
{
    if (!Prepared())
        return nullptr;
    // Asked on every evaluation: the cast is redone only for another object.
    TComponent *const parser = FParser.Get();
    const std::type_info *const type = &typeid(*parser);
    if (parser != FCastFrom || type != FCastType) {
        FCastFrom = parser;
        FCastType = type;
        FCastTo = dynamic_cast<TParser *>(parser);
    }
    return FCastTo;
}

void TParseManager::Notify(TNotifyType NotifyType, TComponent *)
{
    if (NotifyType == ntDisconnect)
        Disconnect();
    else if (NotifyType == ntCompile)
        FreeItems(Count());
}

EParseManagerError TParseManager::CreateError(const QString &Msg) const { return CreateError(Msg, {}); }

EParseManagerError TParseManager::CreateError(const QString &Msg, const QStringList &Args) const
{
    return EParseManagerError(FormatText(Msg, Args));
}

TParseManager::TItem *TParseManager::Item(std::int64_t Index)
{
    return FList.CheckIndex(Index) ? static_cast<TItem *>(FList.GetObject(Index)) : nullptr;
}

void TParseManager::FreeItem(std::int64_t Index)
{
    if (TItem *item = Item(Index)) {
        FList.PutObject(Index, nullptr);
        delete item;
    }
}

void TParseManager::FreeItems(std::int64_t Count)
{
    const std::int64_t n = std::min(Count, this->Count());
    for (std::int64_t i = 0; i < n; ++i)
        FreeItem(i);
}

std::int64_t TParseManager::NextIndex()
{
    if (FIndex >= Count())
        FIndex = 0;
    return FIndex++;
}

void TParseManager::AppendTo(TParseManager &Target)
{
    for (std::int64_t i = 0; i < Count(); ++i) {
        const QString text = FList.Get(i);
        if (Target.FList.IndexOf(text) >= 0)
            continue;
        const TItem *item = Item(i);
        Target.FList.AddObject(text, item ? new TItem(*item) : nullptr);
    }
}

void TParseManager::AssignTo(TParseManager &Target)
{
    Target.Clear();
    AppendTo(Target);
}

std::int64_t TParseManager::AssignValue(const QString &Text, const QString &Source)
{
    std::int64_t index = FList.IndexOf(Text);
    if (index < 0)
        index = FList.Add(Source);
    else {
        FreeItem(index);
        FList.Put(index, Source);
    }
    if (TItem *item = Compile(index))
        item->Reset(ifExecuteOK);
    return index;
}

std::int64_t TParseManager::AssignValue(const QString &Text, const TValue &Value)
{
    std::int64_t index = FList.IndexOf(Text);
    if (index < 0)
        index = FList.Add(Text);
    else
        FreeItem(index);
    auto *item = new TItem;
    item->Item.ItemType = itNumber;
    item->Item.Value = Value;
    FList.PutObject(index, item);
    return index;
}

TParseManager::TItem *TParseManager::FindItem(const QString &Text, QString *ItemName)
{
    if (ItemName)
        *ItemName = Text;
    return Item(FList.IndexOf(Text));
}

TParseManager::TItem *TParseManager::Compile(std::int64_t Index)
{
    TParser *parser = LiveParser();
    if (!parser || !FList.CheckIndex(Index))
        return nullptr;
    FreeItem(Index);
    auto *item = new TItem;
    FList.PutObject(Index, item);
    // The text is compiled as written: a leading "!" is the operator "not"
    // there, and only marks the entry to be run every time.
    const QString text = TrimControl(FList.Get(Index));
    if (text.startsWith(QLatin1Char('!')))
        item->Set(ifLock);
    try {
        item->Item.Script = std::make_shared<TScript>();
        parser->StringToScript(text, *item->Item.Script);
        if (FOptimization)
            Optimize(Index);
    } catch (...) {
        if (FErrorValue) {
            item->Item.ItemType = itNumber;
            item->Item.Value = *FErrorValue;
            item->Item.Script.reset();
        } else {
            FreeItem(Index);
            item = nullptr;
        }
        if (FRaiseError)
            throw;
    }
    return item;
}

namespace {

// A value record as the result the caller asked for.
template <class TResult>
TResult RecordResult(const TValue &Value, bool *NonFinite)
{
    if (NonFinite)
        *NonFinite = IsNonFiniteFloat(Value);
    if constexpr (std::is_same_v<TResult, double>)
        return ValueToDouble(Value);
    else
        return Value;
}

} // namespace

template <class TResult>
TResult TParseManager::Run(TParser &Parser, TItem &Item, bool *NonFinite)
{
    // The script is kept alive for a run that may call a formula freeing the
    // entry; a ready flattened form calls no such thing (and the general run
    // it may fall back to calls only the same built-ins).
    std::shared_ptr<TScript> keep;
    TScript *script = Item.Item.Script.get();
    if (!script)
        return RecordResult<TResult>(DefaultValue, NonFinite);
    if (!Parser.FastReady(*script, Item.Fast))
        keep = Item.Item.Script;
    if constexpr (std::is_same_v<TResult, double>)
        return Parser.ExecuteAsDouble(*script, Item.Fast, NonFinite);
    else
        return RecordResult<TResult>(Parser.Execute(*script, Item.Fast), NonFinite);
}

std::int64_t TParseManager::CachedIndex(const QString &Text)
{
    TTextHit *hit = nullptr;
    if (FList.CaseSensitive()) {
        // Four places per text, in a table with room for every text kept.
        const std::size_t size = std::bit_ceil(std::size_t(std::clamp<std::int64_t>(FMaxCount, 4, 1 << 14)));
        if (FHits.size() != size)
            FHits.assign(size, TTextHit());
        const auto address = reinterpret_cast<std::uintptr_t>(Text.constData());
        const std::size_t first = std::size_t((address >> 4) * 0x9E3779B97F4A7C15ULL >> 32);
        const std::uint64_t version = FList.Version();
        for (std::size_t way = 0; way < 4; ++way) {
            TTextHit &place = FHits[(first + way) & (size - 1)];
            if (place.Data == Text.constData() && place.Size == Text.size() && place.Version == version &&
                FList.CheckIndex(place.Index)) {
                // The characters' address may have been reused: the line must still read so.
                const QString &line = FList.Line(place.Index);
                if (line.constData() == Text.constData() || line == Text)
                    return place.Index;
            }
            if (!hit || (hit->Version == version && place.Version != version))
                hit = &place; // a place of an older list, else the first
        }
    }
    std::int64_t index = FList.IndexOf(Text);
    if (index < 0) {
        if (Count() < FMaxCount)
            index = FList.Add(Text);
        else {
            index = NextIndex();
            FreeItem(index);
            FList.Put(index, Text);
        }
        Compile(index);
    }
    if (hit)
        *hit = TTextHit{Text.constData(), Text.size(), index, FList.Version()};
    return index;
}

template <class TResult>
TResult TParseManager::AsResult(const QString &Text, bool *NonFinite)
{
    TParser *parser = LiveParser();
    if (!parser)
        return RecordResult<TResult>(DefaultValue, NonFinite);
    if (FEnabled && FMaxCount > 0) {
        std::lock_guard<std::recursive_mutex> lock(FCritical);
        return Evaluate<TResult>(*parser, CachedIndex(Text), NonFinite);
    }
    TScript script;
    parser->StringToScript(Text, script);
    return RecordResult<TResult>(parser->Execute(script), NonFinite);
}

TValue TParseManager::AsValue(const QString &Text) { return AsResult<TValue>(Text, nullptr); }

TValue TParseManager::AsValue(std::int64_t Index)
{
    TParser *parser = FEnabled ? LiveParser() : nullptr;
    if (!parser)
        return FList.CheckIndex(Index) ? AsValue(FList.Get(Index)) : DefaultValue;
    return Evaluate<TValue>(*parser, Index, nullptr);
}

template <class TResult>
TResult TParseManager::Evaluate(TParser &Parser, std::int64_t Index, bool *NonFinite)
{
    TItem *item = Item(Index);
    if (!item)
        item = Compile(Index);
    if (!item)
        return RecordResult<TResult>(DefaultValue, NonFinite);
    switch (item->Item.ItemType) {
    case itNumber:
        return RecordResult<TResult>(item->Item.Value, NonFinite);
    case itScript: {
        if (CheckState(*item, stPermanentExecute))
            item->Set(ifPermanentExecute);
        TResult result;
        if (CheckState(*item, stNecessaryExecute))
            result = Run<TResult>(Parser, *item, NonFinite);
        else
            result = RecordResult<TResult>(
                item->Item.Script ? ReadScriptHeader(item->Item.Script->data()).Value : DefaultValue, NonFinite);
        // The run may have freed the entry (a formula that deletes a function).
        if (Item(Index) == item)
            item->Set(ifExecuteOK);
        return result;
    }
    case itUnknown:
        if (item->Item.Script) {
            item->Item.ItemType = itScript;
            return Run<TResult>(Parser, *item, NonFinite);
        }
        item->Item.ItemType = itNumber;
        return RecordResult<TResult>(item->Item.Value, NonFinite);
    }
    return RecordResult<TResult>(DefaultValue, NonFinite);
}

TParseManager::TItem *TParseManager::Optimize(std::int64_t Index)
{
    TParser *parser = LiveParser();
    if (!parser)
        return nullptr;
    TItem *item = Item(Index);
    if (!item)
        return Compile(Index);
    if (item->Has(ifOptimizeOK) || !item->Item.Script)
        return item;
    parser->Optimize(*item->Item.Script);
    item->Fast.Reset();
    if (CheckState(*item, stPossibleSimplify)) {
        item->Item.Value = parser->Execute(*item->Item.Script);
        item->Item.ItemType = itNumber;
        item->Item.Script.reset();
    } else
        item->Item.ItemType = itScript;
    item->Set(ifOptimizeOK);
    return item;
}

void TParseManager::Optimize()
{
    for (std::int64_t i = 0; i < Count(); ++i)
        Optimize(i);
}

void TParseManager::Clear()
{
    FreeItems(Count());
    FList.Clear();
    FIndex = 0;
}

void TParseManager::Delete(std::int64_t Count)
{
    const std::int64_t n = std::min(Count, this->Count());
    for (std::int64_t i = 0; i < n; ++i) {
        FreeItem(0);
        FList.Delete(0);
    }
}

bool TParseManager::CheckState(const TItem &Item, TStateType State)
{
    switch (State) {
    case stNecessaryExecute:
        return !Item.Has(ifExecuteOK) || Item.Has(ifPermanentExecute) || Item.Has(ifLock);
    case stPermanentExecute: {
        if (Item.Has(ifExecuteOK) || Item.Has(ifLock) || !Item.Item.Script)
            return false;
        TParser *parser = LiveParser();
        return parser && !ParseHelper().Optimizable(*Item.Item.Script, parser->FunctionData().FArray);
    }
    case stPossibleSimplify:
        return !Item.Has(ifLock) && Item.Item.Script && IsNumberScript(Item.Item.Script.get(), stScript);
    }
    return false;
}

QString TParseManager::AsString(const QString &Text)
{
    TParser *parser = LiveParser();
    return ValueToText(AsValue(Text), parser ? parser->NumberSettings().DecimalSeparator : DefaultDecimalSeparator);
}

double TParseManager::AsDouble(const QString &Text, bool *NonFinite) { return AsResult<double>(Text, NonFinite); }
std::int64_t TParseManager::AsInt64(const QString &Text) { return ValueToInt64(AsValue(Text)); }

} // namespace MathParser
