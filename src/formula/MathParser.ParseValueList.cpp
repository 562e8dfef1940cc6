#include "formula/MathParser.ParseValueList.h"
#include "formula/MathParser.Connector.h"
#include "formula/MathParser.Parser.h"
#include "formula/MathParser.ParseUtils.h"
#include "formula/MathParser.TextUtils.h"
#include "formula/MathParser.ValueErrors.h"
#include "formula/MathParser.ValueUtils.h"

#include <cmath>

namespace MathParser {

namespace {

bool Finite(const TValue &V) { return !IsFloatValueType(V.ValueType) || std::isfinite(ValueToExtended(V)); }

// A state for the lifetime of a scope, reset also when an exception passes.
struct TRunning
{
    explicit TRunning(bool &Flag) : FFlag(Flag) { FFlag = true; }
    ~TRunning() { FFlag = false; }
    bool &FFlag;
};

} // namespace

TParseValueList::TParseValueList(TComponent *AOwner)
    : TPlugin(AOwner), FFunctionName(GUIDText()), FFlexibleList(std::make_unique<TFlexibleList>(this))
{
    FFlexibleList->SetName(QStringLiteral("FlexibleList"));
    if (TFastList *fast = FFlexibleList->FastList())
        fast->SetIndexTypes(FastList::TextTypeSet(FastList::ttNameValue) | FastList::TextTypeSet(FastList::ttName));
    FErrorValue = DoubleToValue(0);
}

TParseValueList::TParseValueList(TComponent *AOwner, TListType ListType) : TParseValueList(AOwner)
{
    FFlexibleList->SetListType(ListType);
}

TParseValueList::~TParseValueList()
{
    BeginDestroy();
    Disconnect();
    TStrings &list = List();
    for (std::int64_t i = 0; i < list.Count(); ++i)
        delete static_cast<TItem *>(list.GetObject(i));
}

TParser *TParseValueList::LiveParser() { return Prepared() ? dynamic_cast<TParser *>(FParser.Get()) : nullptr; }

QString TParseValueList::CleanName(const QString &Name, bool *Optimizable)
{
    QString name = TrimControl(Name);
    const bool locked = name.startsWith(QLatin1Char('!'));
    if (locked)
        name = TrimControl(name.mid(1));
    if (Optimizable)
        *Optimizable = !locked;
    return name;
}

void TParseValueList::SetName(const QString &AName)
{
    if (FFunctionName == Name() || FFunctionName.isEmpty())
        FFunctionName = AName;
    TPlugin::SetName(AName);
}

void TParseValueList::Connect()
{
    TPlugin::Connect();
    if (auto *connector = dynamic_cast<TConnector *>(FConnector.Get()); connector && IsAlive(connector)) {
        if (FFunctionHandle >= 0)
            connector->Delete(FFunctionHandle);
        connector->Add(FFunctionHandle, FFunctionName, FPriority,
                       [this](PFunction F, PType T, TValue &Result, const TValue &L, const TValue &R,
                              const TParameterArray &PA) { return OnFunction(F, T, Result, L, R, PA); });
    }
    Attach();
}

void TParseValueList::Suspend()
{
    Detach();
    if (auto *connector = dynamic_cast<TConnector *>(FConnector.Get()); connector && FConnector.Alive() &&
                                                                         FFunctionHandle >= 0)
        connector->Delete(FFunctionHandle);
    FParser = nullptr;
}

void TParseValueList::Disconnect()
{
    try {
        Suspend();
    } catch (...) {
    }
    TPlugin::Disconnect();
}

void TParseValueList::Notify(TNotifyType NotifyType, TComponent *Sender)
{
    switch (NotifyType) {
    case ntConnect: Connect(); break;
    case ntSuspend: Suspend(); break;
    case ntDisconnect: Disconnect(); break;
    case ntCompile:
        if (Sender != this)
            PrepareAll();
        break;
    default: break;
    }
}

EParseValueListError TParseValueList::CreateError(const QString &Msg) const { return CreateError(Msg, {}); }

EParseValueListError TParseValueList::CreateError(const QString &Msg, const QStringList &Args) const
{
    return EParseValueListError(FormatText(Msg, Args));
}

TParseValueList::TItem *TParseValueList::Item(std::int64_t Index) const
{
    TStrings &list = List();
    return Index >= 0 && Index < list.Count() ? static_cast<TItem *>(list.GetObject(Index)) : nullptr;
}

PFunction TParseValueList::OwnFunction(TItem &Item)
{
    TParser *parser = LiveParser();
    if (!parser)
        return nullptr;
    const PFunction f = parser->FindFunction(Item.Name);
    if (!f)
        return nullptr;
    const bool asHandle = f->Kind == fkHandle && f->Handle == &Item.FHandle;
    const bool asVariable = f->Method.MethodType == mtVariable && f->Method.Variable.Variable == &Item.Item.Value;
    return asHandle || asVariable ? f : nullptr;
}

PFunction TParseValueList::GetFunction(const TItem *Item) { return Item ? OwnFunction(*const_cast<TItem *>(Item)) : nullptr; }

bool TParseValueList::GetFunction(const TItem *Item, PFunction &Function)
{
    Function = GetFunction(Item);
    return Function != nullptr;
}

bool TParseValueList::UsesFunction(std::int64_t Handle, const TScript &Script) const
{
    for (std::int64_t h : ParseHelper().GetFunctionArray(Script))
        if (h == Handle)
            return true;
    return false;
}

bool TParseValueList::Prepare(std::int64_t Index)
{
    TParser *parser = LiveParser();
    TItem *item = Item(Index);
    if (!parser || !item)
        return false;
    PFunction f = OwnFunction(*item);
    if (!f)
        return false;
    item->State = 1;
    item->Literal = false;
    item->Item.Script.reset();
    const QString text = TrimControl(List().ValueFromIndex(Index));
    try {
        TValue number;
        if (TryTextToValue(text, number, parser->NumberSettings().DecimalSeparator)) {
            item->Item.ItemType = itNumber;
            item->Item.Value = number;
            if (f->Kind == fkHandle)
                AttachVariable(*f, &item->Item.Value);
            item->FHandle = -1;
            item->Literal = true;
            item->State = 2;
            return true;
        }
        if (f->Kind == fkMethod)
            DetachVariable(*f, &item->FHandle);
        auto script = std::make_shared<TScript>();
        parser->StringToScript(text, *script);
        f = OwnFunction(*item);
        if (!f)
            return false;
        if (!ParseHelper().Optimizable(*script, parser->FunctionData().FArray))
            f->Optimizable = false;
        if ((!f->Optimizable || !FOptimization) && UsesFunction(item->FHandle, *script))
            throw CreateError(SRecursionError, {item->Name});
        if (FOptimization) {
            parser->Optimize(*script);
            f = OwnFunction(*item);
            if (!f)
                return false;
        }
        if (FOptimization && IsNumberScript(script.get(), stScript)) {
            const TValue value = parser->Execute(*script);
            if (!Finite(value))
                throw EValueError(FormatText(QStringLiteral("Value \"%s\" is not a finite number"), {item->Name}));
            item->Item.ItemType = itNumber;
            item->Item.Value = value;
            AttachVariable(*f, &item->Item.Value);
            item->FHandle = -1;
        } else {
            item->Item.ItemType = itScript;
            item->Item.Script = std::move(script);
        }
        item->State = 2;
        return true;
    } catch (...) {
        item->Item.ItemType = itNumber;
        item->Item.Value = FErrorValue;
        item->Item.Script.reset();
        item->State = 2;
        if (PFunction own = OwnFunction(*item); own && own->Kind == fkHandle)
            AttachVariable(*own, &item->Item.Value);
        item->FHandle = -1;
        TStrings &list = List();
        list.Put(Index, item->Name + list.NameValueSeparator() + ValueToText(FErrorValue));
        if (FRaiseError)
            throw;
        return false;
    }
}

void TParseValueList::PrepareAll()
{
    if (!LiveParser())
        return;
    TStrings &list = List();
    // Numbers stay as they were read; formulas are prepared again, since the
    // values they fold may have changed.
    for (std::int64_t i = 0; i < list.Count(); ++i)
        if (TItem *item = Item(i); item && !(item->Literal && item->State == 2))
            item->State = 0;
    for (std::int64_t i = 0; i < list.Count(); ++i)
        if (TItem *item = Item(i); item && item->State == 0)
            Prepare(i);
}

void TParseValueList::DeleteItem(std::int64_t Index)
{
    TItem *item = Item(Index);
    if (!item)
        return;
    if (TParser *parser = LiveParser()) {
        const PFunction f = OwnFunction(*item);
        if (f)
            parser->DeleteFunction(std::int64_t(f - parser->FunctionData().FArray.data()));
    }
    List().PutObject(Index, nullptr);
    delete item;
    FLineIndexValid = false;
}

bool TParseValueList::DeleteLine(std::int64_t Index)
{
    TStrings &list = List();
    if (Index < 0 || Index >= list.Count())
        return false;
    list.BeginUpdate();
    DeleteItem(Index);
    list.Delete(Index);
    list.EndUpdate();
    FLineIndexValid = false;
    Changed();
    return true;
}

std::int64_t TParseValueList::IndexOf(const QString &AName, QString *ItemName)
{
    const QString name = CleanName(AName);
    if (ItemName)
        *ItemName = name;
    TStrings &list = List();
    if (!FLineIndexValid) {
        FLineIndex.clear();
        for (std::int64_t i = list.Count() - 1; i >= 0; --i)
            FLineIndex.insert(UpperCaseAscii(CleanName(list.Names(i))), i);
        FLineIndexValid = true;
    }
    const auto it = FLineIndex.constFind(UpperCaseAscii(name));
    return it == FLineIndex.constEnd() ? -1 : *it;
}

TParseValueList::TItem *TParseValueList::Find(const QString &AName, QString *AItemName)
{
    return Item(IndexOf(AName, AItemName));
}

bool TParseValueList::OnFunction(PFunction AFunction, PType, TValue &Result, const TValue &, const TValue &,
                                 const TParameterArray &)
{
    if (!AFunction || !LiveParser())
        return false;
    const std::int64_t index = IndexOf(AFunction->Name);
    TItem *item = Item(index);
    if (!item || OwnFunction(*item) != AFunction)
        return false;
    // A value used before its turn is prepared now; met again while it is
    // being prepared or run, it depends on itself.
    if (item->State == 1 || item->Running)
        throw CreateError(SRecursionError, {item->Name});
    if (item->State == 0) {
        Prepare(index);
        item = Item(index);
        if (!item)
            return false;
    }
    switch (item->Item.ItemType) {
    case itNumber:
        Result = item->Item.Value;
        break;
    case itScript: {
        const std::shared_ptr<TScript> script = item->Item.Script;
        TRunning running(item->Running);
        Result = script ? LiveParser()->Execute(*script) : DefaultValue;
        if (!Finite(Result))
            throw EValueError(FormatText(QStringLiteral("Value \"%s\" is not a finite number"), {item->Name}));
        break;
    }
    default:
        Result = DefaultValue;
        break;
    }
    return true;
}

bool TParseValueList::AssignValue(const QString &AName, const QString &AValue, std::int64_t &AIndex)
{
    AIndex = -1;
    TParser *parser = LiveParser();
    if (!parser)
        return false;
    QString value = AValue;
    if (TrimControl(value).isEmpty())
        value = ValueToText(DefaultValue);
    bool optimizable = true;
    const QString name = CleanName(AName, &optimizable);
    TStrings &list = List();
    const std::int64_t existing = IndexOf(name);
    if (existing >= 0) {
        list.Put(existing, name + list.NameValueSeparator() + value);
        AIndex = existing;
        const bool result = Prepare(existing);
        Changed();
        return result;
    }
    if (parser->FindFunction(name))
        return false;
    auto item = std::make_unique<TItem>();
    item->Name = name;
    {
        TUpdateScope update(*parser);
        if (!parser->AddFunction(name, &item->FHandle, fkHandle, TFunctionMethod(), optimizable, vtUnknown, fpNormal, pcLocal))
            return false;
    }
    AIndex = list.AddObject(name + list.NameValueSeparator() + value, item.release());
    FLineIndexValid = false;
    const bool result = Prepare(AIndex);
    Changed();
    return result;
}

std::int64_t TParseValueList::AssignValue(const QString &AName, const QString &Value)
{
    std::int64_t index = -1;
    return AssignValue(AName, Value, index) ? index : -1;
}

void TParseValueList::Clear()
{
    Detach();
    TStrings &list = List();
    for (std::int64_t i = 0; i < list.Count(); ++i)
        delete static_cast<TItem *>(list.GetObject(i));
    list.Clear();
    FLineIndexValid = false;
    Changed();
}

bool TParseValueList::Attach()
{
    TParser *parser = LiveParser();
    if (!parser)
        return false;
    TStrings &list = List();
    std::int64_t pending = 0;
    for (std::int64_t i = 0; i < list.Count(); ++i)
        pending += Item(i) ? 0 : 1;
    {
        TUpdateScope update(*parser);
        // A batch rebuilds the line index once; a line or two are indexed one by one.
        const bool batch = pending > 16;
        if (batch)
            list.BeginUpdate();
        std::unique_ptr<TItem> spare;
        for (std::int64_t i = 0; i < list.Count() && pending > 0; ++i) {
            if (Item(i))
                continue;
            --pending;
            bool optimizable = true;
            const QString name = CleanName(list.Names(i), &optimizable);
            const QString value = TrimControl(list.ValueFromIndex(i));
            if (!spare)
                spare = std::make_unique<TItem>();
            spare->Name = name;
            spare->FHandle = 0; // a zero cell: the name is taken as it is (cell names may hold any character)
            if (parser->AddFunction(name, &spare->FHandle, fkHandle, TFunctionMethod(), optimizable, vtDouble, fpNormal,
                                    pcLocal)) {
                list.PutObject(i, spare.release());
                if (FLineIndexValid && !FLineIndex.contains(UpperCaseAscii(name)))
                    FLineIndex.insert(UpperCaseAscii(name), i);
            }
            const QString line = name + list.NameValueSeparator() + value;
            if (list.Get(i) != line)
                list.Put(i, line);
        }
        if (batch)
            list.EndUpdate();
    }
    PrepareAll();
    Changed();
    return true;
}

void TParseValueList::Detach()
{
    TParser *parser = LiveParser();
    if (!parser)
        return;
    {
        TUpdateScope update(*parser);
        for (std::int64_t i = List().Count() - 1; i >= 0; --i)
            DeleteItem(i);
    }
    Changed();
}

void TParseValueList::Changed()
{
    if (TParser *parser = LiveParser())
        parser->Notify(ntCompile, this);
}

} // namespace MathParser
