// The executor: walks a script's items, computes each item's entries from left
// to right and adds or subtracts the item's value. Results are left in the
// script's own header (and in the headers of the sub-scripts it ran).
#include "MathParser.Parser.h"
#include "MathParser.ParseUtils.h"
#include "MathParser.TextUtils.h"
#include "MathParser.ValueUtils.h"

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

struct TParameterWalk
{
    bool Idle = false;
    TParameterArray *PA = nullptr;
};

} // namespace

TValue TParser::Execute(TScript &Script)
{
    if (std::int64_t(Script.size()) < ScriptHeaderSize || ReadScriptHeader(Script.data()).ScriptSize > std::int64_t(Script.size()))
        RaiseScriptError();
    return Execute(Script.data());
}

TValue TParser::Execute() { return Execute(FScript); }

TParser::TDepthGuard::TDepthGuard(TParser &Parser, bool Step) : FParser(Parser)
{
    if (FParser.FDepth == 0)
        FParser.FSteps = 0; // an evaluation starts: a fresh budget
    if (++FParser.FDepth > FParser.FDepthLimit) {
        --FParser.FDepth;
        throw EBudgetError(FormatText(QStringLiteral("Expression exceeds the nesting limit of %d"),
                                      {QString::number(FParser.FDepthLimit)}));
    }
    if (Step && ++FParser.FSteps > FParser.FStepLimit) {
        --FParser.FDepth;
        throw EBudgetError(FormatText(QStringLiteral("Evaluation exceeds the limit of %d steps"),
                                      {QString::number(FParser.FStepLimit)}));
    }
}

void TParser::CountStep()
{
    if (++FSteps > FStepLimit)
        throw EBudgetError(FormatText(QStringLiteral("Evaluation exceeds the limit of %d steps"), {QString::number(FStepLimit)}));
}

TValue TParser::Execute(std::uint8_t *Script)
{
    const TDepthGuard guard(*this, true);
    FlushNotifications();
    const TScriptHeader header = ReadScriptHeader(Script);
    if (!HasOption(FExecuteOptions, eoSubsequent) && header.ScriptCount > 0)
        ExecuteSubscripts(Script);
    WriteAt(Script, DefaultValue);
    TValue v = DefaultValue;
    WalkScript(
        Script, header.ScriptSize,
        [this, Script](const std::uint8_t *&Position, const std::uint8_t *, const std::uint8_t *ItemHeader,
                       const std::uint8_t *, void *Data) {
            TValue &v = *static_cast<TValue *>(Data);
            std::uint8_t *position = MutableBytes(Position);
            switch (EntryCode(position)) {
            case icNumber:
                v = EntryValue(position);
                position += NumberEntrySize;
                break;
            case icFunction:
                v = ExecuteFunction(position, ItemHeader, v, false);
                break;
            case icScript:
                v = HasOption(FExecuteOptions, eoSubsequent) ? Execute(position + CodeSize)
                                                             : ReadAt<TValue>(position + CodeSize);
                position += EntrySize(position);
                break;
            case icParameter:
                position += EntrySize(position);
                break;
            default:
                RaiseScriptError();
            }
            Position = position;
            if (Position == ItemEndOf(ItemHeader)) {
                const TItemHeader item = ReadItemHeader(ItemHeader);
                if (!FIgnoreType[icScript] && item.UserType.Active)
                    if (PType type = GetType(item.UserType.Handle))
                        v = ConvertValue(v, type->ValueType);
                WriteAt(Script, CalculateValue(ReadAt<TValue>(Script), v, item.Sign == 1 ? otSubtract : otAdd));
            }
            return true;
        },
        &v);
    return ReadAt<TValue>(Script);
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
    PFunction f = GetFunction(EntryHandle(Position));
    if (!f)
        RaiseScriptError();
    const TDepthGuard guard(*this, !Idle);
    const std::int64_t handle = EntryHandle(Position);
    Position += FunctionEntrySize;
    const TFunctionParameter &parameter = f->Method.Parameter;

    TParameterArray pa;
    TValue rValue = DefaultValue;
    if (parameter.Count > 0) {
        if (itemEnd - Position < CodeSize + ScriptHeaderSize || EntryCode(Position) != icParameter)
            RaiseScriptError();
        Position += CodeSize;
        // A skipped call does not compute its arguments either.
        ExecuteParameters(Position, pa, parameter.Kind == pkReference, Idle);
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
            if (!(Idle || skip))
                rValue = EntryValue(Position);
            Position += NumberEntrySize;
            break;
        case icFunction:
            rValue = ExecuteFunction(Position, ItemHeader, DefaultValue, Idle || skip);
            break;
        case icScript:
            // A skipped operand counts as no value, whatever kind of entry it is.
            if (!(Idle || skip))
                rValue = HasOption(FExecuteOptions, eoSubsequent) ? Execute(Position + CodeSize)
                                                                   : ReadAt<TValue>(Position + CodeSize);
            Position += EntrySize(Position);
            break;
        default:
            RaiseScriptError();
        }
    }
    if (Idle)
        return DefaultValue;

    const TItemHeader item = ReadItemHeader(ItemHeader);
    PType aType = GetType(item.UserType.Handle);
    if (!aType)
        aType = GetType(FDefaultTypeHandle);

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
    f = GetFunction(handle);
    if (f && result.ValueType != vtUnknown && f->ReturnType != vtUnknown) {
        TValueType target = vtUnknown;
        const PType userType = item.UserType.Active ? GetType(item.UserType.Handle) : nullptr;
        if (userType)
            target = userType->ValueType;
        else if (!FIgnoreType[icFunction])
            target = f->ReturnType;
        if (target != vtUnknown)
            result = ConvertValue(result, target);
    }
    return result;
}

void TParser::ExecuteParameters(std::uint8_t *&Position, TParameterArray &PA, bool IsReference, bool Idle)
{
    PA.clear();
    TParameterWalk walk{Idle, &PA};
    std::uint8_t *nested = Position;
    const TScriptHeader header = ReadScriptHeader(nested);
    const auto readValue = [this](const std::uint8_t *&Pos, const std::uint8_t *, const std::uint8_t *ItemHeader,
                                  const std::uint8_t *, void *Data) {
        auto &w = *static_cast<TParameterWalk *>(Data);
        std::uint8_t *position = MutableBytes(Pos);
        const std::int64_t typeHandle = ReadItemHeader(ItemHeader).UserType.Handle;
        const std::size_t before = w.PA->size();
        switch (EntryCode(position)) {
        case icNumber:
            if (!w.Idle)
                AppendParameterValue(*w.PA, typeHandle, EntryValue(position));
            position += NumberEntrySize;
            break;
        case icFunction: {
            const TValue value = ExecuteFunction(position, ItemHeader, DefaultValue, w.Idle);
            if (!w.Idle)
                AppendParameterValue(*w.PA, typeHandle, value);
            break;
        }
        case icString:
            if (!w.Idle)
                AppendParameterText(*w.PA, typeHandle, EntryString(position).left(2048));
            position += EntrySize(position);
            break;
        case icScript:
            if (!w.Idle)
                AppendParameterValue(*w.PA, typeHandle, Execute(position + CodeSize));
            position += EntrySize(position);
            break;
        default:
            RaiseScriptError();
        }
        Pos = position;
        if (Pos == ItemEndOf(ItemHeader) && w.PA->size() > before && ReadItemHeader(ItemHeader).Sign == 1)
            w.PA->back().Value = NegateValue(w.PA->back().Value);
        return true;
    };
    const auto readReference = [this](const std::uint8_t *&Pos, const std::uint8_t *, const std::uint8_t *ItemHeader,
                                      const std::uint8_t *, void *Data) {
        auto &w = *static_cast<TParameterWalk *>(Data);
        std::uint8_t *position = MutableBytes(Pos);
        if (!w.Idle)
            AppendParameterValue(*w.PA, ReadItemHeader(ItemHeader).UserType.Handle, MakeReference(position, ItemHeader));
        switch (EntryCode(position)) {
        case icNumber:
            position += NumberEntrySize;
            break;
        case icFunction:
            ExecuteFunction(position, ItemHeader, DefaultValue, true);
            break;
        case icString:
        case icScript:
            position += EntrySize(position);
            break;
        default:
            RaiseScriptError();
        }
        Pos = position;
        return true;
    };
    if (IsReference)
        WalkScript(nested, header.ScriptSize, readReference, &walk);
    else
        WalkScript(nested, header.ScriptSize, readValue, &walk);
    Position = nested + header.ScriptSize;
}

} // namespace MathParser
