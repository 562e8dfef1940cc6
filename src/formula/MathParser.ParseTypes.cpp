#include "formula/MathParser.ParseTypes.h"
#include "formula/MathParser.FlexibleList.h"

namespace MathParser {

namespace {

void AppendRaw(TScript &Script, const void *Data, std::int64_t Size)
{
    if (Size <= 0)
        return;
    const auto *p = static_cast<const std::uint8_t *>(Data);
    Script.insert(Script.end(), p, p + Size);
}

template <class T>
void AppendPlain(TScript &Script, const T &Value)
{
    AppendRaw(Script, &Value, sizeof(T));
}

} // namespace

// --- reading -------------------------------------------------------------------

QString EntryString(const std::uint8_t *Entry)
{
    const std::int64_t size = EntryStringSize(Entry);
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), Entry + StringEntryHeaderSize, size_t(size / 2) * 2);
    return text;
}

std::int64_t EntrySize(const std::uint8_t *Entry)
{
    switch (EntryCode(Entry)) {
    case icNumber: return NumberEntrySize;
    case icFunction: return FunctionEntrySize;
    case icString: return StringEntryHeaderSize + EntryStringSize(Entry);
    case icScript:
    case icParameter: return CodeSize + ReadScriptHeader(EntryScript(Entry)).ScriptSize;
    default: throw ParserError(SScriptError);
    }
}

// --- writing -------------------------------------------------------------------

void WriteNumber(TScript &Script, const TValue &Value)
{
    AppendPlain(Script, std::int64_t(icNumber));
    AppendPlain(Script, Value);
}

void WriteFunction(TScript &Script, std::int64_t Handle)
{
    AppendPlain(Script, std::int64_t(icFunction));
    AppendPlain(Script, Handle);
}

void WriteString(TScript &Script, const QString &Text)
{
    WriteStringData(Script, Text.constData(), std::int64_t(Text.size()) * 2);
}

void WriteStringData(TScript &Script, const void *Data, std::int64_t Size)
{
    AppendPlain(Script, std::int64_t(icString));
    AppendPlain(Script, Size);
    AppendRaw(Script, Data, Size);
}

void WriteScript(TScript &Script, const TScript &Nested, bool IsParameter, std::int64_t *ItemStart)
{
    if (!IsParameter && ItemStart) {
        TScriptHeader header = ReadScriptHeader(Script.data());
        const std::int64_t table = ScriptHeaderSize;
        for (std::int64_t i = 0; i < header.ScriptCount; ++i) {
            std::uint8_t *entry = Script.data() + table + 8 * i;
            WriteAt(entry, ReadAt<std::int64_t>(entry) + 8);
        }
        const std::int64_t nestedHeader = std::int64_t(Script.size()) + 16;
        std::uint8_t bytes[8];
        std::memcpy(bytes, &nestedHeader, 8);
        Script.insert(Script.begin() + table + 8 * header.ScriptCount, bytes, bytes + 8);
        ++header.ScriptCount;
        WriteAt(Script.data() + offsetof(TScriptHeader, ScriptCount), header.ScriptCount);
        *ItemStart += 8;
    }
    AppendPlain(Script, std::int64_t(IsParameter ? icParameter : icScript));
    AppendRaw(Script, Nested.data(), std::int64_t(Nested.size()));
}

void BeginScript(TScript &Script)
{
    Script.clear();
    AppendPlain(Script, TScriptHeader());
}

void EndScript(TScript &Script)
{
    TScriptHeader header = ReadScriptHeader(Script.data());
    header.HeaderSize = ScriptHeaderSize + 8 * header.ScriptCount;
    header.ScriptSize = std::int64_t(Script.size());
    WriteAt(Script.data(), header);
}

std::int64_t BeginItem(TScript &Script, bool Sign, const TUserType &UserType)
{
    const std::int64_t start = std::int64_t(Script.size());
    TItemHeader header;
    header.Sign = Sign ? 1 : 0;
    header.UserType = UserType;
    AppendPlain(Script, header);
    return start;
}

void EndItem(TScript &Script, std::int64_t ItemStart)
{
    WriteAt(Script.data() + ItemStart, std::int64_t(Script.size()) - ItemStart);
}

TScript AssembleScript(const std::uint8_t *Items, std::int64_t Size)
{
    std::vector<std::int64_t> offsets;
    std::int64_t item = 0;
    while (item < Size) {
        const std::int64_t itemSize = ReadItemHeader(Items + item).Size;
        if (itemSize < ItemHeaderSize)
            throw ParserError(SScriptError);
        for (std::int64_t entry = item + ItemHeaderSize; entry < item + itemSize;) {
            if (EntryCode(Items + entry) == icScript)
                offsets.push_back(entry + CodeSize);
            entry += EntrySize(Items + entry);
        }
        item += itemSize;
    }
    TScript script;
    BeginScript(script);
    TScriptHeader header;
    header.ScriptCount = std::int64_t(offsets.size());
    header.HeaderSize = ScriptHeaderSize + 8 * header.ScriptCount;
    for (std::int64_t offset : offsets)
        AppendPlain(script, header.HeaderSize + offset);
    AppendRaw(script, Items, Size);
    header.ScriptSize = std::int64_t(script.size());
    WriteAt(script.data(), header);
    return script;
}

// --- records -------------------------------------------------------------------

TString MakeTString(const QString &Text) { return Text.size() > MaxNameLength ? Text.left(MaxNameLength) : Text; }

TFunctionData::TFunctionData() = default;
TFunctionData::~TFunctionData() = default;
TFunctionData::TFunctionData(TFunctionData &&) noexcept = default;
TFunctionData &TFunctionData::operator=(TFunctionData &&) noexcept = default;
TTypeData::TTypeData() = default;
TTypeData::~TTypeData() = default;
TTypeData::TTypeData(TTypeData &&) noexcept = default;
TTypeData &TTypeData::operator=(TTypeData &&) noexcept = default;

TType MakeType(const QString &Name, PNativeInt Handle, TValueType ValueType)
{
    TType t;
    t.Name = MakeTString(Name);
    t.Handle = Handle;
    t.ValueType = ValueType;
    return t;
}

TFunction MakeFunction(const QString &Name, PNativeInt Handle, TValueType ReturnType, TFunctionKind Kind,
                       const TFunctionMethod &Method, bool Optimizable, const TPriority &Priority)
{
    TFunction f;
    f.Name = MakeTString(Name);
    f.Handle = Handle;
    f.ReturnType = ReturnType;
    f.Kind = Kind;
    f.Method = Method;
    f.Optimizable = Optimizable;
    f.Priority = Priority;
    return f;
}

TFunctionParameter MakeFunctionParameter(bool LParameter, bool RParameter, std::int64_t Count, TParameterKind Kind)
{
    TFunctionParameter p;
    p.LParameter = LParameter;
    p.RParameter = RParameter;
    p.Count = Count;
    p.Kind = Kind;
    return p;
}

TFunctionVariable MakeFunctionVariable(PValue Variable, const std::int64_t *Handle)
{
    TFunctionVariable v;
    v.VariableType = vtValue;
    v.Variable = Variable;
    if (Handle)
        v.Handle = *Handle;
    return v;
}

TFunctionVariable MakeFunctionVariable(const TLiveValue &LiveVariable, const std::int64_t *Handle)
{
    TFunctionVariable v;
    v.VariableType = vtLiveValue;
    v.LiveVariable = LiveVariable;
    if (Handle)
        v.Handle = *Handle;
    return v;
}

TFunctionMethod MakeFunctionMethod(const TFunctionParameter &Parameter)
{
    TFunctionMethod m;
    m.Parameter = Parameter;
    return m;
}

TFunctionMethod MakeFunctionMethod(bool LParameter, bool RParameter, std::int64_t Count, TParameterKind Kind)
{
    return MakeFunctionMethod(MakeFunctionParameter(LParameter, RParameter, Count, Kind));
}

TFunctionMethod MakeFunctionMethod(const TParameterlessMethod &AMethod)
{
    TFunctionMethod m;
    m.MethodType = mtParameterless;
    m.AMethod = AMethod;
    return m;
}

TFunctionMethod MakeFunctionMethod(const TSingleParameterMethod &BMethod, const TFunctionParameter &Parameter)
{
    TFunctionMethod m;
    m.MethodType = mtSingleParameter;
    m.Parameter = Parameter;
    m.Parameter.Count = 0;
    m.BMethod = BMethod;
    return m;
}

TFunctionMethod MakeFunctionMethod(const TSingleParameterMethod &BMethod, bool LParameter, bool RParameter, TParameterKind Kind)
{
    return MakeFunctionMethod(BMethod, MakeFunctionParameter(LParameter, RParameter, 0, Kind));
}

TFunctionMethod MakeFunctionMethod(const TDoubleParameterMethod &CMethod)
{
    TFunctionMethod m;
    m.MethodType = mtDoubleParameter;
    m.Parameter.LParameter = true;
    m.Parameter.RParameter = true;
    m.CMethod = CMethod;
    return m;
}

TFunctionMethod MakeFunctionMethod(const TParameterArrayMethod &DMethod, const TFunctionParameter &Parameter)
{
    TFunctionMethod m;
    m.MethodType = mtParameterArray;
    m.Parameter = Parameter;
    m.Parameter.LParameter = false;
    m.Parameter.RParameter = false;
    m.DMethod = DMethod;
    return m;
}

TFunctionMethod MakeFunctionMethod(const TParameterArrayMethod &DMethod, std::int64_t Count, TParameterKind Kind)
{
    return MakeFunctionMethod(DMethod, MakeFunctionParameter(false, false, Count, Kind));
}

TFunctionMethod MakeFunctionMethod(const TFunctionVariable &Variable)
{
    TFunctionMethod m;
    m.MethodType = mtVariable;
    m.Variable = Variable;
    return m;
}

TPriority MakePriority(TFunctionPriority Priority, TPriorityCoverage Coverage) { return TPriority{Priority, Coverage}; }

TNumber MakeNumber(const TValue &Value, bool Alive) { return TNumber{Value, Alive}; }

TFunctionFlag MakeFunctionFlag(std::int64_t Index, std::int64_t Handle) { return TFunctionFlag{Index, Handle}; }

TTextItem MakeTextItem(const QString &Text, std::int64_t FHandle, std::int64_t THandle) { return TTextItem{Text, FHandle, THandle}; }

bool DetachVariable(TFunction &Function, PNativeInt HandlePtr)
{
    if (Function.Kind != fkMethod || Function.Method.MethodType != mtVariable)
        return false;
    Function.Handle = HandlePtr;
    if (HandlePtr)
        *HandlePtr = Function.Method.Variable.Handle;
    Function.Kind = fkHandle;
    return true;
}

bool AttachVariable(TFunction &Function, PValue Variable)
{
    if (Function.Kind != fkHandle)
        return false;
    if (Function.Handle)
        Function.Method.Variable.Handle = *Function.Handle;
    Function.Handle = &Function.Method.Variable.Handle;
    Function.Method.MethodType = mtVariable;
    Function.Method.Variable.Variable = Variable;
    Function.Kind = fkMethod;
    return true;
}

bool ReanchorVariable(TFunction &Function)
{
    if (Function.Kind != fkMethod || Function.Method.MethodType != mtVariable)
        return false;
    Function.Handle = &Function.Method.Variable.Handle;
    return true;
}

} // namespace MathParser
