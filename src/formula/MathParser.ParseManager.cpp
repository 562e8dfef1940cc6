#include "MathParser.ParseManager.h"
#include "MathParser.Parser.h"
#include "MathParser.ParseUtils.h"
#include "MathParser.TextUtils.h"
#include "MathParser.ValueUtils.h"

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

TParser *TParseManager::LiveParser() { return Prepared() ? dynamic_cast<TParser *>(FParser.Get()) : nullptr; }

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

TValue TParseManager::Run(TItem &Item)
{
    const std::shared_ptr<TScript> script = Item.Item.Script; // alive for the run
    TParser *parser = LiveParser();
    if (!parser || !script)
        return DefaultValue;
    return parser->Execute(*script, Item.Fast);
}

TValue TParseManager::AsValue(const QString &Text)
{
    TParser *parser = LiveParser();
    if (!parser)
        return DefaultValue;
    if (FEnabled && FMaxCount > 0) {
        std::lock_guard<std::recursive_mutex> lock(FCritical);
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
        return AsValue(index);
    }
    TScript script;
    parser->StringToScript(Text, script);
    return parser->Execute(script);
}

TValue TParseManager::AsValue(std::int64_t Index)
{
    if (!FEnabled || !LiveParser())
        return FList.CheckIndex(Index) ? AsValue(FList.Get(Index)) : DefaultValue;
    TItem *item = Item(Index);
    if (!item)
        item = Compile(Index);
    if (!item)
        return DefaultValue;
    switch (item->Item.ItemType) {
    case itNumber:
        return item->Item.Value;
    case itScript: {
        if (CheckState(*item, stPermanentExecute))
            item->Set(ifPermanentExecute);
        TValue result;
        if (CheckState(*item, stNecessaryExecute))
            result = Run(*item);
        else
            result = item->Item.Script ? ReadScriptHeader(item->Item.Script->data()).Value : DefaultValue;
        // The run may have freed the entry (a formula that deletes a function).
        if (Item(Index) == item)
            item->Set(ifExecuteOK);
        return result;
    }
    case itUnknown:
        if (item->Item.Script) {
            item->Item.ItemType = itScript;
            return Run(*item);
        }
        item->Item.ItemType = itNumber;
        return item->Item.Value;
    }
    return DefaultValue;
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
        TParser *parser = LiveParser();
        return parser && !Item.Has(ifExecuteOK) && !Item.Has(ifLock) && Item.Item.Script &&
               !ParseHelper().Optimizable(*Item.Item.Script, parser->FunctionData().FArray);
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

double TParseManager::AsDouble(const QString &Text) { return ValueToDouble(AsValue(Text)); }
std::int64_t TParseManager::AsInt64(const QString &Text) { return ValueToInt64(AsValue(Text)); }

} // namespace MathParser
