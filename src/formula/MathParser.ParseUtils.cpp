#include "formula/MathParser.ParseUtils.h"
#include "formula/MathParser.FlexibleList.h"
#include "formula/MathParser.MemoryUtils.h"
#include "formula/MathParser.TextUtils.h"
#include "formula/MathParser.ValueUtils.h"

#include <algorithm>

namespace MathParser {

namespace {

[[noreturn]] void ScriptError() { throw ParserError(SScriptError); }

const std::uint8_t *ItemEnd(const std::uint8_t *ItemHeader) { return ItemHeader + ReadItemHeader(ItemHeader).Size; }

} // namespace

std::int64_t CheckedEntrySize(const std::uint8_t *Entry, const std::uint8_t *ItemHeader)
{
    const std::int64_t room = ItemEnd(ItemHeader) - Entry;
    const std::int64_t code = EntryCode(Entry);
    if ((code == icString || code == icScript || code == icParameter) && room < CodeSize + 8)
        ScriptError();
    if (code == icString && EntryStringSize(Entry) < 0)
        ScriptError();
    if ((code == icScript || code == icParameter) && (room < CodeSize + ScriptHeaderSize ||
                                                      ReadScriptHeader(EntryScript(Entry)).ScriptSize < ScriptHeaderSize))
        ScriptError();
    const std::int64_t size = EntrySize(Entry);
    if (size > room)
        ScriptError();
    return size;
}

void RaiseScriptError() { ScriptError(); }

bool WalkScript(const std::uint8_t *Script, std::int64_t Length, const TScriptMethod &Callback, void *Data)
{
    if (!Callback)
        return true;
    if (!Script || Length < ScriptHeaderSize)
        ScriptError();
    const TScriptHeader header = ReadScriptHeader(Script);
    if (header.HeaderSize < ScriptHeaderSize || header.ScriptSize < header.HeaderSize || header.ScriptSize > Length)
        ScriptError();
    const std::uint8_t *end = Script + header.ScriptSize;
    const std::uint8_t *position = Script + header.HeaderSize;
    while (position < end) {
        const std::uint8_t *item = position;
        if (end - item < ItemHeaderSize)
            ScriptError();
        const std::int64_t size = ReadItemHeader(item).Size;
        if (size < ItemHeaderSize || size > end - item)
            ScriptError();
        const std::uint8_t *itemEnd = item + size;
        position = item + ItemHeaderSize;
        while (position < itemEnd) {
            if (itemEnd - position < CodeSize)
                ScriptError();
            const std::uint8_t *entry = position;
            if (!Callback(position, Script, item, entry, Data))
                return false;
            if (position <= entry || position > itemEnd)
                ScriptError();
        }
        position = itemEnd;
    }
    return true;
}

bool WalkScript(const TScript &Script, const TScriptMethod &Callback, void *Data)
{
    return WalkScript(Script.data(), std::int64_t(Script.size()), Callback, Data);
}

bool WalkNested(const std::uint8_t *Entry, const std::uint8_t *ItemHeader, const TScriptMethod &Callback, void *Data)
{
    const std::int64_t size = CheckedEntrySize(Entry, ItemHeader);
    return WalkScript(EntryScript(Entry), size - CodeSize, Callback, Data);
}

// --- TParseHelper ---------------------------------------------------------------

bool TParseHelper::FindItemStep(const std::uint8_t *&Position, const std::uint8_t *Script, const std::uint8_t *ItemHeader,
                                const std::uint8_t *Item, void *Data) const
{
    auto &data = *static_cast<TFindData *>(Data);
    const std::int64_t size = CheckedEntrySize(Item, ItemHeader);
    if (data.Index < data.FromIndex) {
        ++data.Index;
        Position += size;
        return true;
    }
    const std::int64_t code = EntryCode(Item);
    if (code == data.Code) {
        data.Item = Item;
        return false;
    }
    ++data.Index;
    if (code == icScript || code == icParameter)
        WalkNested(Item, ItemHeader, [this](auto &&...a) { return FindItemStep(a...); }, Data);
    Position += size;
    return true;
}

bool TParseHelper::CollectFunctionStep(const std::uint8_t *&Position, const std::uint8_t *Script,
                                       const std::uint8_t *ItemHeader, const std::uint8_t *Item, void *Data) const
{
    auto &handles = *static_cast<THandleArray *>(Data);
    const std::int64_t size = CheckedEntrySize(Item, ItemHeader);
    const std::int64_t code = EntryCode(Item);
    if (code == icFunction)
        handles.push_back(EntryHandle(Item));
    else if (code == icScript || code == icParameter)
        WalkNested(Item, ItemHeader, [this](auto &&...a) { return CollectFunctionStep(a...); }, Data);
    Position += size;
    return true;
}

const std::uint8_t *TParseHelper::FindItem(const TScript &Script, TItemCode Code, std::int64_t FromIndex) const
{
    TFindData data;
    data.Code = Code;
    data.FromIndex = FromIndex;
    WalkScript(Script, [this](auto &&...a) { return FindItemStep(a...); }, &data);
    return data.Item;
}

THandleArray TParseHelper::GetFunctionArray(const TScript &Script) const
{
    THandleArray handles;
    WalkScript(Script, [this](auto &&...a) { return CollectFunctionStep(a...); }, &handles);
    return handles;
}

bool TParseHelper::Optimizable(const TScript &Script, const std::vector<TFunction> &Functions) const
{
    for (std::int64_t handle : GetFunctionArray(Script))
        if (handle < 0 || handle >= std::int64_t(Functions.size()) || !Functions[size_t(handle)].Optimizable)
            return false;
    return true;
}

const TParseHelper &ParseHelper()
{
    static const TParseHelper helper;
    return helper;
}

// --- single-number scripts ------------------------------------------------------

bool IsNumberScript(const std::uint8_t *Script, TScriptType ScriptType)
{
    if (!Script)
        return false;
    if (ScriptType == stScriptItem)
        return ReadItemHeader(Script).Size == NumberItemSize && EntryCode(Script + ItemHeaderSize) == icNumber;
    return ReadScriptHeader(Script).ScriptSize == NumberScriptSize &&
           EntryCode(Script + ScriptHeaderSize + ItemHeaderSize) == icNumber;
}

bool IsNumberScript(const TScript *Script, TScriptType ScriptType)
{
    if (!Script)
        return false;
    const std::int64_t need = ScriptType == stScriptItem ? NumberItemSize : NumberScriptSize;
    return std::int64_t(Script->size()) >= need && IsNumberScript(Script->data(), ScriptType);
}

TScript NumberToScript(const TTypeData &TypeData, std::int64_t DefaultTypeHandle, const TValue &Value, bool Active,
                       TScriptType ScriptType)
{
    TScript script;
    if (ScriptType == stScript)
        BeginScript(script);
    TUserType userType;
    userType.Active = Active;
    userType.Handle = FindTypeByValueType(TypeData, Value.ValueType, DefaultTypeHandle);
    const bool negative = IsNegative(Value) && IsKnownValueType(Value.ValueType);
    const std::int64_t item = BeginItem(script, negative, userType);
    WriteNumber(script, negative ? AbsValue(Value) : Value);
    EndItem(script, item);
    if (ScriptType == stScript)
        EndScript(script);
    return script;
}

TValue ReadNumber(const std::uint8_t *Script, TScriptType ScriptType, TUserType &UserType)
{
    const std::uint8_t *item = ScriptType == stScript ? Script + ReadScriptHeader(Script).HeaderSize : Script;
    const TItemHeader header = ReadItemHeader(item);
    UserType = header.UserType;
    const TValue value = EntryValue(item + ItemHeaderSize);
    return header.Sign != 0 ? NegateValue(value) : value;
}

void AddNumber(TNumber &Number, const std::uint8_t *Script, TScriptType ScriptType)
{
    TUserType userType;
    const TValue value = ReadNumber(Script, ScriptType, userType);
    if (!Number.Alive) {
        Number.Value = value;
        Number.Alive = true;
    } else
        Number.Value = CalculateValue(Number.Value, value, otAdd);
}

void InitItemHeader(TItemHeader &Header, bool Sign, std::int64_t TypeHandle, std::int64_t DefaultTypeHandle)
{
    Header.Sign = Sign ? 1 : 0;
    Header.UserType.Handle = TypeHandle >= 0 ? TypeHandle : DefaultTypeHandle;
}

// --- appenders ------------------------------------------------------------------

std::int64_t AppendBytes(TScript &Script, const void *Data, std::int64_t Length)
{
    const std::int64_t offset = std::int64_t(Script.size());
    if (Length > 0) {
        const auto *p = static_cast<const std::uint8_t *>(Data);
        Script.insert(Script.end(), p, p + Length);
    }
    return offset;
}

std::int64_t AppendByteArray(TScript &Script, const TScript &Bytes) { return AppendBytes(Script, Bytes.data(), std::int64_t(Bytes.size())); }
std::int64_t AppendInt64(TScript &Script, std::int64_t Value) { return AppendBytes(Script, &Value, sizeof Value); }
std::int64_t AppendValue(TScript &Script, const TValue &Value) { return AppendBytes(Script, &Value, sizeof Value); }
std::int64_t AppendTextBytes(TScript &Script, const QString &Text)
{
    return AppendBytes(Script, Text.constData(), std::int64_t(Text.size()) * 2);
}

std::int64_t InsertInt64(TScript &Script, std::int64_t Offset, std::int64_t Value)
{
    std::uint8_t bytes[8];
    std::memcpy(bytes, &Value, 8);
    Script.insert(Script.begin() + Offset, bytes, bytes + 8);
    return Offset;
}

std::int64_t AppendScript(TScriptArray &Scripts, const TScript &Script)
{
    Scripts.push_back(Script);
    return std::int64_t(Scripts.size()) - 1;
}

std::int64_t AppendScript(TScriptArray &Scripts, TScript &&Script)
{
    Scripts.push_back(std::move(Script));
    return std::int64_t(Scripts.size()) - 1;
}

void ClearScripts(TScriptArray &Scripts) { TScriptArray().swap(Scripts); }

std::int64_t AppendParameterValue(TParameterArray &Parameters, std::int64_t Handle, const TValue &Value)
{
    TParameter p;
    p.THandle = Handle;
    p.Value = Value;
    Parameters.push_back(p);
    return std::int64_t(Parameters.size()) - 1;
}

std::int64_t AppendParameterText(TParameterArray &Parameters, std::int64_t Handle, const TString &Text)
{
    TParameter p;
    p.THandle = Handle;
    p.Text = MakeTString(Text);
    Parameters.push_back(p);
    return std::int64_t(Parameters.size()) - 1;
}

std::int64_t AppendFound(TFoundArray &Found, std::int64_t Position, std::int64_t Handle)
{
    Found.push_back({Position, Handle});
    return std::int64_t(Found.size()) - 1;
}

std::int64_t AppendTextItem(TTextItemArray1 &Items, const TTextItem &Item)
{
    Items.push_back(Item);
    return std::int64_t(Items.size()) - 1;
}

// --- registry helpers -----------------------------------------------------------

std::int64_t FindTypeByValueType(const TTypeData &TypeData, TValueType ValueType, std::int64_t Default)
{
    for (size_t i = 0; i < TypeData.TArray.size(); ++i)
        if (TypeData.TArray[i].ValueType == ValueType)
            return std::int64_t(i);
    return Default;
}

namespace {
template <class TRecord>
bool GetOrdered(std::vector<TRecord> &Array, const std::vector<std::int64_t> &Order, std::int64_t OrderIndex, TRecord *&Record)
{
    if (OrderIndex < 0 || OrderIndex >= std::int64_t(Order.size()))
        return false;
    const std::int64_t index = Order[size_t(OrderIndex)];
    if (index < 0 || index >= std::int64_t(Array.size()))
        return false;
    Record = &Array[size_t(index)];
    return true;
}
} // namespace

bool GetOrderedFunction(TFunctionData &FunctionData, std::int64_t OrderIndex, PFunction &Func)
{
    return GetOrdered(FunctionData.FArray, FunctionData.FOrder, OrderIndex, Func);
}

bool GetOrderedType(TTypeData &TypeData, std::int64_t OrderIndex, PType &AType)
{
    return GetOrdered(TypeData.TArray, TypeData.TOrder, OrderIndex, AType);
}

namespace {

template <class TRecord>
std::int64_t StoreRecord(std::vector<TRecord> &Array, const TRecord &Record, bool &Appended)
{
    for (size_t i = 0; i < Array.size(); ++i)
        if (Array[i].Name.isEmpty()) {
            Array[i] = Record;
            Appended = false;
            return std::int64_t(i);
        }
    Array.push_back(Record);
    Appended = true;
    return std::int64_t(Array.size()) - 1;
}

// Larger keys first: the opposite sign of the ordinary three-way comparison.
template <class TRecord>
void OrderByNameLength(std::vector<std::int64_t> &Order, const std::vector<TRecord> &Array)
{
    Order.clear();
    MakeSequence(Order, 0, std::int64_t(Array.size()));
    QuickSort(
        0, std::int64_t(Order.size()) - 1,
        [&](std::int64_t i, std::int64_t j) {
            const auto a = Array[size_t(Order[size_t(i)])].Name.size(), b = Array[size_t(Order[size_t(j)])].Name.size();
            return a > b ? -1 : (a < b ? 1 : 0);
        },
        [&](std::int64_t i, std::int64_t j) { std::swap(Order[size_t(i)], Order[size_t(j)]); });
}

template <class TRecord>
void FillNameList(std::unique_ptr<TFlexibleList> &NameList, const std::vector<TRecord> &Array)
{
    if (!NameList)
        NameList = std::make_unique<TFlexibleList>();
    TStrings &list = NameList->List();
    list.BeginUpdate();
    list.Clear();
    for (const TRecord &record : Array)
        list.Add(record.Name);
    list.EndUpdate();
}

} // namespace

std::int64_t AppendFunction(TFunctionData &FunctionData, const TFunction &Func)
{
    bool appended = false;
    const auto *storage = FunctionData.FArray.data();
    const std::int64_t index = StoreRecord(FunctionData.FArray, Func, appended);
    if (!appended)
        return index;
    if (FunctionData.ItemCache)
        FunctionData.ItemCache->Clear();
    if (FunctionData.FlagCache)
        FunctionData.FlagCache->Clear();
    if (!FunctionData.Prepared || !FunctionData.NameList) {
        FunctionData.Prepared = false;
        return index;
    }
    // A prepared registry stays prepared: the new entry joins the orders and
    // the name list (preparing everything again per added value made loading
    // a sheet quadratic). No handle moves on an append.
    auto &functions = FunctionData.FArray;
    if (functions.data() != storage)
        for (TFunction &f : functions)
            ReanchorVariable(f);
    else
        ReanchorVariable(functions.back());
    const QString &name = functions[size_t(index)].Name;
    const auto longer = [&](std::int64_t Other) { return functions[size_t(Other)].Name.size() >= name.size(); };
    auto &order = FunctionData.FOrder;
    order.insert(std::partition_point(order.begin(), order.end(), longer), index);
    if (!name.isEmpty()) {
        auto &bucket = FunctionData.FFirstChar[UpperCaseAscii(name.at(0)).unicode()];
        bucket.insert(std::partition_point(bucket.begin(), bucket.end(), longer), index);
    }
    FunctionData.NameList->List().Add(name);
    return index;
}

std::int64_t AppendType(TTypeData &TypeData, const TType &AType)
{
    bool appended = false;
    const std::int64_t index = StoreRecord(TypeData.TArray, AType, appended);
    if (appended)
        TypeData.Prepared = false;
    return index;
}

bool PrepareFunctionData(TFunctionData &FunctionData)
{
    if (FunctionData.Prepared)
        return false;
    auto &functions = FunctionData.FArray;
    OrderByNameLength(FunctionData.FOrder, functions);
    FunctionData.FFirstChar.clear();
    for (std::int64_t index : FunctionData.FOrder) {
        const QString &name = functions[size_t(index)].Name;
        if (!name.isEmpty())
            FunctionData.FFirstChar[UpperCaseAscii(name.at(0)).unicode()].push_back(index);
    }
    for (TFunction &f : functions)
        ReanchorVariable(f);
    for (size_t i = 0; i < functions.size(); ++i)
        if (functions[i].Handle)
            *functions[i].Handle = std::int64_t(i);
    FillNameList(FunctionData.NameList, functions);
    FunctionData.Prepared = true;
    if (FunctionData.FlagCache)
        FunctionData.FlagCache->Compile();
    if (FunctionData.ItemCache)
        FunctionData.ItemCache->Compile();
    return true;
}

bool PrepareTypeData(TTypeData &TypeData)
{
    if (TypeData.Prepared)
        return false;
    OrderByNameLength(TypeData.TOrder, TypeData.TArray);
    for (size_t i = 0; i < TypeData.TArray.size(); ++i)
        if (TypeData.TArray[i].Handle)
            *TypeData.TArray[i].Handle = std::int64_t(i);
    FillNameList(TypeData.NameList, TypeData.TArray);
    TypeData.Prepared = true;
    return true;
}

void SortHandlesDescending(THandleArray &Handles)
{
    QuickSort(
        0, std::int64_t(Handles.size()) - 1,
        [&](std::int64_t i, std::int64_t j) {
            const std::int64_t a = Handles[size_t(i)], b = Handles[size_t(j)];
            return a > b ? -1 : (a < b ? 1 : 0);
        },
        [&](std::int64_t i, std::int64_t j) { std::swap(Handles[size_t(i)], Handles[size_t(j)]); });
}

bool SetUserType(const TTypeData &TypeData, std::int64_t DefaultTypeHandle, TUserType &UserType, bool Active,
                 TValueType ValueType)
{
    if (UserType.Handle < 0 || UserType.Handle >= std::int64_t(TypeData.TArray.size()))
        return false;
    UserType.Active = Active;
    UserType.Handle = FindTypeByValueType(TypeData, ValueType, DefaultTypeHandle);
    return true;
}

PType GetUserType(TTypeData &TypeData, std::int64_t DefaultTypeHandle, const TUserType &UserType)
{
    const auto valid = [&](std::int64_t h) { return h >= 0 && h < std::int64_t(TypeData.TArray.size()); };
    if (valid(UserType.Handle))
        return &TypeData.TArray[size_t(UserType.Handle)];
    return valid(DefaultTypeHandle) ? &TypeData.TArray[size_t(DefaultTypeHandle)] : nullptr;
}

} // namespace MathParser
