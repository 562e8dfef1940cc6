// The executor: walks a script's items, computes each item's entries from left
// to right and adds or subtracts the item's value. Results are left in the
// script's own header (and in the headers of the sub-scripts it ran).
//
// This is the hot path of every evaluation: the walk is a plain loop over the
// bytes (no callback per entry), parameter lists reuse one array per nesting
// level, and texts are only built when an error is raised.
#include "formula/MathParser.Parser.h"
#include "formula/MathParser.ParseUtils.h"
#include "formula/MathParser.TextUtils.h"
#include "formula/MathParser.ValueUtils.h"

#include <limits>

namespace MathParser {

namespace {

bool HasOption(TExecuteOptions Options, TExecuteOption Option) { return (Options & (1U << Option)) != 0; }

// A parameter that a method evaluates itself: the address of its entry and
// of its item header in the 16-byte payload.
TValue MakeReference(const std::uint8_t *Entry, const std::uint8_t *ItemHeader)
{
    TValue value;
    value.ValueType = vtInt64;
    const auto entry = reinterpret_cast<std::uintptr_t>(Entry), header = reinterpret_cast<std::uintptr_t>(ItemHeader);
    std::memcpy(value.ByteArray, &entry, 8);
    std::memcpy(value.ByteArray + 8, &header, 8);
    return value;
}

void AppendParameter(TParameterArray &PA, std::int64_t TypeHandle, const TValue &Value)
{
    TParameter &p = PA.emplace_back();
    p.THandle = TypeHandle;
    p.Value = Value;
}

// The header of a script about to be walked, checked against the room it has.
TScriptHeader CheckedScriptHeader(const std::uint8_t *Script, std::int64_t Room)
{
    if (Room < ScriptHeaderSize)
        RaiseScriptError();
    const TScriptHeader header = ReadScriptHeader(Script);
    if (header.HeaderSize < ScriptHeaderSize || header.ScriptSize < header.HeaderSize || header.ScriptSize > Room)
        RaiseScriptError();
    return header;
}

// The header of the item at Item, checked to lie before End.
TItemHeader CheckedItemHeader(const std::uint8_t *Item, const std::uint8_t *End)
{
    if (End - Item < ItemHeaderSize)
        RaiseScriptError();
    const TItemHeader header = ReadItemHeader(Item);
    if (header.Size < ItemHeaderSize || header.Size > End - Item)
        RaiseScriptError();
    return header;
}

} // namespace

TValue TParser::Execute(TScript &Script)
{
    if (std::int64_t(Script.size()) < ScriptHeaderSize || ReadScriptHeader(Script.data()).ScriptSize > std::int64_t(Script.size()))
        RaiseScriptError();
    return Execute(Script.data());
}

TValue TParser::Execute() { return Execute(FScript); }

void TParser::RaiseBudgetError(bool Depth) const
{
    if (Depth)
        throw EBudgetError(FormatText(QStringLiteral("Expression exceeds the nesting limit of %d"), {QString::number(FDepthLimit)}));
    throw EBudgetError(FormatText(QStringLiteral("Evaluation exceeds the limit of %d steps"), {QString::number(FStepLimit)}));
}

void TParser::RaiseTextLimitError() const
{
    throw EBudgetError(
        FormatText(QStringLiteral("Expression exceeds the limit of %d characters"), {QString::number(FTextLimit)}));
}

void TParser::RaiseCompileBudgetError() const
{
    throw EBudgetError(QStringLiteral("Expression is too complex to compile"));
}

void TParser::CountStep()
{
    if (++FSteps > FStepLimit)
        RaiseBudgetError(false);
}

TParameterArray &TParser::NewParameterArray(std::int64_t Depth)
{
    if (Depth >= std::int64_t(FParameterPool.size()))
        FParameterPool.resize(size_t(Depth) + 1);
    FParameterPool[size_t(Depth)] = std::make_unique<TParameterArray>();
    return *FParameterPool[size_t(Depth)];
}

TValue TParser::Execute(std::uint8_t *Script)
{
    const TDepthGuard guard(*this, true);
    FlushNotifications();
    const TScriptHeader header = CheckedScriptHeader(Script, std::numeric_limits<std::int64_t>::max());
    const bool subsequent = HasOption(FExecuteOptions, eoSubsequent);
    if (!subsequent && header.ScriptCount > 0)
        ExecuteSubscripts(Script);
    WriteAt(Script, DefaultValue);
    TValue total = DefaultValue;
    TValue v = DefaultValue; // carried into the next item, as its left operand
    std::uint8_t *const end = Script + header.ScriptSize;
    std::uint8_t *position = Script + header.HeaderSize;
    while (position < end) {
        std::uint8_t *const item = position;
        const TItemHeader itemHeader = CheckedItemHeader(item, end);
        std::uint8_t *const itemEnd = item + itemHeader.Size;
        position = item + ItemHeaderSize;
        if (position == itemEnd)
            continue;
        while (position < itemEnd) {
            if (itemEnd - position < CodeSize)
                RaiseScriptError();
            switch (EntryCode(position)) {
            case icNumber:
                if (itemEnd - position < NumberEntrySize)
                    RaiseScriptError();
                v = EntryValue(position);
                position += NumberEntrySize;
                break;
            case icFunction: {
                std::uint8_t *const entry = position;
                v = ExecuteFunction(position, item, v, false);
                if (position <= entry || position > itemEnd)
                    RaiseScriptError();
                break;
            }
            case icScript: {
                const std::int64_t size = CheckedEntrySize(position, item);
                v = subsequent ? Execute(position + CodeSize) : ReadAt<TValue>(position + CodeSize);
                position += size;
                break;
            }
            case icParameter:
                position += CheckedEntrySize(position, item);
                break;
            default:
                RaiseScriptError();
            }
        }
        if (!FIgnoreType[icScript] && itemHeader.UserType.Active)
            if (const PType type = TypeAt(itemHeader.UserType.Handle))
                v = ConvertValue(v, type->ValueType);
        total = CalculateValue(total, v, itemHeader.Sign == 1 ? otSubtract : otAdd);
    }
    WriteAt(Script, total);
    return total;
}

void TParser::ExecuteSubscripts(std::uint8_t *Script)
{
    const TScriptHeader header = ReadScriptHeader(Script);
    for (std::int64_t i = 0; i < header.ScriptCount; ++i) {
        const std::int64_t offset = ReadAt<std::int64_t>(Script + ScriptHeaderSize + 8 * i);
        if (offset < header.HeaderSize || offset + ScriptHeaderSize > header.ScriptSize)
            RaiseScriptError();
        Execute(Script + offset);
    }
}

TValue TParser::ExecuteFunction(std::uint8_t *&Position, const std::uint8_t *ItemHeader, const TValue &LValue, bool Idle)
{
    const std::uint8_t *itemEnd = ItemEndOf(ItemHeader);
    if (itemEnd - Position < FunctionEntrySize || EntryCode(Position) != icFunction)
        RaiseScriptError();
    const std::int64_t handle = EntryHandle(Position);
    PFunction f = FunctionAt(handle);
    if (!f)
        RaiseScriptError();
    const TDepthGuard guard(*this, !Idle);
    Position += FunctionEntrySize;
    const TFunctionParameter &parameter = f->Method.Parameter;

    // A variable (the commonest entry) reads its value and nothing else.
    if (f->Kind == fkMethod && f->Method.MethodType == mtVariable && parameter.Count == 0 && !parameter.RParameter) {
        if (Idle)
            return DefaultValue;
        const TFunctionVariable &variable = f->Method.Variable;
        TValue result = variable.VariableType == vtValue ? (variable.Variable ? *variable.Variable : DefaultValue)
                                                         : ReadLiveValue(variable.LiveVariable);
        if (result.ValueType != vtUnknown && f->ReturnType != vtUnknown)
            if (const TValueType target = ResultType(*f, ItemHeader); target != vtUnknown)
                result = ConvertValue(result, target);
        return result;
    }

    static const TParameterArray NoParameters;
    const bool takesArray = parameter.Count > 0 || f->Kind == fkHandle || f->Method.MethodType == mtParameterArray;
    TParameterArray *const arguments = takesArray ? &ParameterArrayAt(FDepth) : nullptr;
    const TParameterArray &pa = arguments ? *arguments : NoParameters;
    TValue rValue = DefaultValue;
    if (parameter.Count > 0) {
        if (itemEnd - Position < CodeSize + ScriptHeaderSize || EntryCode(Position) != icParameter)
            RaiseScriptError();
        Position += CodeSize;
        // A skipped call does not compute its arguments either.
        ExecuteParameters(Position, *arguments, parameter.Kind == pkReference, Idle);
    } else if (parameter.RParameter) {
        bool skip = false;
        if (FBooleanMode == bmShortCircuit) {
            if (handle == FAndHandle[0] && !ValueToBoolean(LValue))
                skip = true;
            else if (handle == FOrHandle[0] && ValueToBoolean(LValue))
                skip = true;
        }
        if (itemEnd - Position < CodeSize)
            RaiseScriptError();
        switch (EntryCode(Position)) {
        case icNumber:
            if (itemEnd - Position < NumberEntrySize)
                RaiseScriptError();
            if (!(Idle || skip))
                rValue = EntryValue(Position);
            Position += NumberEntrySize;
            break;
        case icFunction:
            rValue = ExecuteFunction(Position, ItemHeader, DefaultValue, Idle || skip);
            break;
        case icScript: {
            const std::int64_t size = CheckedEntrySize(Position, ItemHeader);
            // A skipped operand counts as no value, whatever kind of entry it is.
            if (!(Idle || skip))
                rValue = HasOption(FExecuteOptions, eoSubsequent) ? Execute(Position + CodeSize)
                                                                   : ReadAt<TValue>(Position + CodeSize);
            Position += size;
            break;
        }
        default:
            RaiseScriptError();
        }
    }
    if (Idle)
        return DefaultValue;

    const TItemHeader item = ReadItemHeader(ItemHeader);
    PType aType = TypeAt(item.UserType.Handle);
    if (!aType)
        aType = TypeAt(FDefaultTypeHandle);

    TValue result = DefaultValue;
    if (f->Kind == fkHandle) {
        if (!CallFunctionEvent(FBeforeFunction, f, aType, result, LValue, rValue, pa) &&
            !DefaultFunction(f, aType, result, LValue, rValue, pa) &&
            !CallFunctionEvent(FOnFunction, f, aType, result, LValue, rValue, pa))
            throw ParserError(SFunctionHandleError, {f->Name});
    } else {
        const TFunctionMethod &method = f->Method;
        switch (method.MethodType) {
        case mtParameterless:
            result = method.AMethod ? method.AMethod(f, aType) : DefaultValue;
            break;
        case mtSingleParameter:
            result = method.BMethod ? method.BMethod(f, aType, parameter.LParameter ? LValue : rValue) : DefaultValue;
            break;
        case mtDoubleParameter:
            result = method.CMethod ? method.CMethod(f, aType, LValue, rValue) : DefaultValue;
            break;
        case mtParameterArray:
            result = method.DMethod ? method.DMethod(f, aType, pa) : DefaultValue;
            break;
        case mtVariable:
            if (method.Variable.VariableType == vtValue)
                result = method.Variable.Variable ? *method.Variable.Variable : DefaultValue;
            else
                result = ReadLiveValue(method.Variable.LiveVariable);
            break;
        case mtEmpty:
            result = DefaultValue;
            break;
        }
    }

    // A method may have changed the registry (New, For): the record may have moved.
    f = FunctionAt(handle);
    if (f && result.ValueType != vtUnknown && f->ReturnType != vtUnknown) {
        const TValueType target = ResultType(*f, ItemHeader);
        if (target != vtUnknown)
            result = ConvertValue(result, target);
    }
    return result;
}

TValueType TParser::ResultType(const TFunction &Function, const std::uint8_t *ItemHeader) const
{
    const TItemHeader item = ReadItemHeader(ItemHeader);
    if (const PType userType = item.UserType.Active ? TypeAt(item.UserType.Handle) : nullptr)
        return userType->ValueType;
    return FIgnoreType[icFunction] ? vtUnknown : Function.ReturnType;
}

void TParser::ExecuteParameters(std::uint8_t *&Position, TParameterArray &PA, bool IsReference, bool Idle)
{
    PA.clear();
    std::uint8_t *const nested = Position;
    const TScriptHeader header = CheckedScriptHeader(nested, std::numeric_limits<std::int64_t>::max());
    std::uint8_t *const end = nested + header.ScriptSize;
    std::uint8_t *position = nested + header.HeaderSize;
    while (position < end) {
        std::uint8_t *const item = position;
        const TItemHeader itemHeader = CheckedItemHeader(item, end);
        std::uint8_t *const itemEnd = item + itemHeader.Size;
        const std::int64_t typeHandle = itemHeader.UserType.Handle;
        position = item + ItemHeaderSize;
        while (position < itemEnd) {
            if (itemEnd - position < CodeSize)
                RaiseScriptError();
            std::uint8_t *const entry = position;
            const std::int64_t code = EntryCode(position);
            const std::size_t before = PA.size();
            if (IsReference && !Idle)
                AppendParameter(PA, typeHandle, MakeReference(position, item));
            switch (code) {
            case icNumber:
                if (itemEnd - position < NumberEntrySize)
                    RaiseScriptError();
                if (!IsReference && !Idle)
                    AppendParameter(PA, typeHandle, EntryValue(position));
                position += NumberEntrySize;
                break;
            case icFunction:
                if (IsReference) {
                    ExecuteFunction(position, item, DefaultValue, true);
                } else {
                    const TValue value = ExecuteFunction(position, item, DefaultValue, Idle);
                    if (!Idle)
                        AppendParameter(PA, typeHandle, value);
                }
                break;
            case icString: {
                const std::int64_t size = CheckedEntrySize(position, item);
                if (!IsReference && !Idle)
                    AppendParameterText(PA, typeHandle, EntryString(position).left(2048));
                position += size;
                break;
            }
            case icScript: {
                const std::int64_t size = CheckedEntrySize(position, item);
                if (!IsReference && !Idle)
                    AppendParameter(PA, typeHandle, Execute(position + CodeSize));
                position += size;
                break;
            }
            default:
                RaiseScriptError();
            }
            if (position <= entry || position > itemEnd)
                RaiseScriptError();
            if (!IsReference && position == itemEnd && PA.size() > before && itemHeader.Sign == 1)
                PA.back().Value = NegateValue(PA.back().Value);
        }
        position = itemEnd;
    }
    Position = end;
}

} // namespace MathParser
