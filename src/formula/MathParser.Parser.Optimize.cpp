// The optimiser: computes ahead of time whatever cannot change between runs
// (numbers combined by optimisable functions, constant sub-scripts and
// parameter lists) and folds the constant items into one item at the end.
// It works on a private copy of the script, because computing a part with the
// executor writes results into the script's bytes.
#include "formula/MathParser.Parser.h"
#include "formula/MathParser.ParseUtils.h"
#include "formula/MathParser.ValueUtils.h"

namespace MathParser {

namespace {

bool AtItemStart(const std::uint8_t *Position, const std::uint8_t *ItemHeader) { return Position == ItemHeader + ItemHeaderSize; }
bool AtItemEnd(const std::uint8_t *Position, const std::uint8_t *ItemHeader)
{
    return Position == ItemHeader + ReadItemHeader(ItemHeader).Size;
}

void CopyEntryBytes(TScript &Out, const std::uint8_t *From, const std::uint8_t *Till) { AppendBytes(Out, From, Till - From); }

// The source item header with the rewritten item's size.
void FinishItem(TScript &Out, const std::uint8_t *ItemHeader)
{
    TItemHeader header = ReadItemHeader(ItemHeader);
    header.Size = std::int64_t(Out.size());
    WriteAt(Out.data(), header);
}

TScript JoinItems(const TScriptArray &Items)
{
    TScript bytes;
    for (const TScript &item : Items)
        AppendByteArray(bytes, item);
    return AssembleScript(bytes.data(), std::int64_t(bytes.size()));
}

struct TOptimizationData
{
    TScriptArray ItemArray;
    TNumber Number;
};

struct TParameterOptimizationData
{
    TScriptArray ItemArray;
    bool Optimal = true;
};

} // namespace

void TParser::Optimize(const TScript &Source, TScript &Target)
{
    Target.clear();
    DoOptimize(Source, Target);
}

void TParser::Optimize(TScript &Script)
{
    TScript target;
    Optimize(Script, target);
    Script = std::move(target);
}

void TParser::Optimize() { Optimize(FScript); }

void TParser::DoOptimize(const TScript &Source, TScript &Target)
{
    if (std::int64_t(Source.size()) < ScriptHeaderSize || ReadScriptHeader(Source.data()).ScriptSize > std::int64_t(Source.size()))
        RaiseScriptError();
    TScript work = Source;
    Target = OptimizeScript(work.data());
}

TScript TParser::OptimizeScript(std::uint8_t *Script)
{
    const TDepthGuard guard(*this, false);
    TOptimizationData data;
    WalkScript(
        Script, ReadScriptHeader(Script).ScriptSize,
        [this](const std::uint8_t *&Position, const std::uint8_t *, const std::uint8_t *ItemHeader, const std::uint8_t *,
               void *Data) { return OptimizeItem(Position, ItemHeader, Data); },
        &data);

    TScriptArray kept;
    TNumber sum;
    for (const TScript &item : data.ItemArray) {
        if (IsNumberScript(&item, stScriptItem))
            AddNumber(sum, item.data(), stScriptItem);
        else
            kept.push_back(item);
    }
    if (sum.Alive)
        kept.push_back(NumberToScript(*FTData, FDefaultTypeHandle, sum.Value, false, stScriptItem));
    return JoinItems(kept);
}

bool TParser::OptimizeItem(const std::uint8_t *&Position, const std::uint8_t *ItemHeader, void *Data)
{
    auto &data = *static_cast<TOptimizationData *>(Data);
    if (AtItemStart(Position, ItemHeader)) {
        data.ItemArray.emplace_back(size_t(ItemHeaderSize), std::uint8_t(0));
        data.Number = TNumber();
    }
    TScript &out = data.ItemArray.back();
    std::uint8_t *position = MutableBytes(Position);
    switch (EntryCode(position)) {
    case icNumber:
        data.Number = MakeNumber(EntryValue(position), true); // a held number is overwritten, as in a run
        position += NumberEntrySize;
        break;
    case icFunction:
        OptimizeCall(position, ItemHeader, data.Number, out);
        break;
    case icScript: {
        const TScript sub = OptimizeScript(position + CodeSize);
        if (IsNumberScript(&sub, stScript)) {
            TScript constant = sub;
            data.Number = MakeNumber(Execute(constant), true);
        } else
            WriteScript(out, sub, false, nullptr);
        position += EntrySize(position);
        break;
    }
    default:
        RaiseScriptError();
    }
    Position = position;
    if (AtItemEnd(Position, ItemHeader)) {
        if (data.Number.Alive) {
            TValue value = data.Number.Value;
            // A typed item converts its value in a run; a constant item must
            // carry the converted value, since folding drops the item's type.
            const TItemHeader header = ReadItemHeader(ItemHeader);
            if (out.size() == size_t(ItemHeaderSize) && !FIgnoreType[icScript] && header.UserType.Active)
                if (PType type = GetType(header.UserType.Handle))
                    value = ConvertValue(value, type->ValueType);
            WriteNumber(out, value);
            data.Number.Alive = false;
        }
        FinishItem(out, ItemHeader);
    }
    return true;
}

void TParser::OptimizeCall(std::uint8_t *&Position, const std::uint8_t *ItemHeader, TNumber &Held, TScript &Out)
{
    std::uint8_t *start = Position;
    std::int64_t skip = 0;
    bool isParameter = false;
    TScript script;
    bool verbatim = false;
    if (OptimizeFunction(Position, Held.Alive, skip, isParameter, script)) {
        std::uint8_t *run = start;
        try {
            const TValue value = ExecuteFunction(run, ItemHeader, Held.Alive ? Held.Value : DefaultValue, false);
            Position = run;
            Held = MakeNumber(value, true);
            return;
        } catch (const EBudgetError &) {
            throw;
        } catch (const EParserError &) {
            verbatim = true;
        } catch (const EConvertError &) {
            verbatim = true;
        } catch (const ERangeError &) {
            verbatim = true;
        } catch (const EDivByZero &) {
            verbatim = true;
        }
        if (verbatim) {
            // A built-in that fails now (StrToInt("x") inside TryExcept, say)
            // is left for the run, which meets it only if it gets there. Errors
            // of the host's functions (a cycle between values) pass on.
            Position = start + FunctionEntrySize;
        }
    }
    if (Held.Alive) {
        WriteNumber(Out, Held.Value);
        Held.Alive = false;
    }
    CopyEntryBytes(Out, start, start + FunctionEntrySize);
    const PFunction f = GetFunction(EntryHandle(start));
    if (verbatim) {
        if (f->Method.Parameter.Count > 0) {
            const std::int64_t size = EntrySize(Position);
            CopyEntryBytes(Out, Position, Position + size);
            Position += size;
        } else if (f->Method.Parameter.RParameter)
            OptimizeOperand(Position, ItemHeader, Out);
        return;
    }
    if (isParameter) {
        WriteScript(Out, script, true, nullptr);
        Position += skip;
    } else if (f->Method.Parameter.RParameter)
        OptimizeOperand(Position, ItemHeader, Out);
}

// The operand of a function that was kept is written at once and never held,
// so that it cannot become the left value of a later operator.
void TParser::OptimizeOperand(std::uint8_t *&Position, const std::uint8_t *ItemHeader, TScript &Out)
{
    if (ItemHeader + ReadItemHeader(ItemHeader).Size - Position < CodeSize)
        RaiseScriptError();
    switch (EntryCode(Position)) {
    case icNumber:
        WriteNumber(Out, EntryValue(Position));
        Position += NumberEntrySize;
        break;
    case icFunction: {
        TNumber computed;
        OptimizeCall(Position, ItemHeader, computed, Out);
        if (computed.Alive)
            WriteNumber(Out, computed.Value);
        break;
    }
    case icScript: {
        TScript sub = OptimizeScript(Position + CodeSize);
        if (IsNumberScript(&sub, stScript))
            WriteNumber(Out, Execute(sub));
        else
            WriteScript(Out, sub, false, nullptr);
        Position += EntrySize(Position);
        break;
    }
    default:
        RaiseScriptError();
    }
}

bool TParser::OptimizeFunction(std::uint8_t *&Position, bool Held, std::int64_t &Skip, bool &IsParameter, TScript &Script)
{
    const TDepthGuard guard(*this, false);
    Script.clear();
    Skip = 0;
    if (EntryCode(Position) != icFunction)
        RaiseScriptError();
    const PFunction f = GetFunction(EntryHandle(Position));
    if (!f)
        RaiseScriptError();
    Position += FunctionEntrySize;
    std::uint8_t *afterEntry = Position;
    const TFunctionParameter &parameter = f->Method.Parameter;
    IsParameter = parameter.Count > 0;
    if (IsParameter) {
        if (EntryCode(Position) != icParameter)
            RaiseScriptError();
        const bool optimal = Simplify(Position + CodeSize, Script);
        Skip = EntrySize(Position);
        const bool result = optimal && f->Optimizable;
        if (result) {
            Script.clear();
            Position += Skip;
        }
        return result;
    }
    bool result = f->Optimizable && parameter.LParameter == Held;
    if (result && parameter.RParameter) {
        switch (EntryCode(Position)) {
        case icNumber:
            Position += NumberEntrySize;
            break;
        case icFunction: {
            bool nestedParameter = false;
            TScript nestedScript;
            std::int64_t nestedSkip = 0;
            result = OptimizeFunction(Position, false, nestedSkip, nestedParameter, nestedScript);
            break;
        }
        case icScript: {
            TScript sub = OptimizeScript(Position + CodeSize);
            result = IsNumberScript(&sub, stScript);
            if (result) {
                WriteAt(Position + CodeSize, Execute(sub)); // where a run reads a skipped sub-script's value
                Position += EntrySize(Position);
            }
            break;
        }
        default:
            RaiseScriptError();
        }
    }
    if (!result)
        Position = afterEntry; // the caller writes the operand itself
    return result;
}

bool TParser::Simplify(std::uint8_t *Source, TScript &Target)
{
    TParameterOptimizationData data;
    WalkScript(
        Source, ReadScriptHeader(Source).ScriptSize,
        [this](const std::uint8_t *&Position, const std::uint8_t *, const std::uint8_t *ItemHeader, const std::uint8_t *,
               void *Data) { return SimplifyItem(Position, ItemHeader, Data); },
        &data);
    Target = JoinItems(data.ItemArray);
    return data.Optimal;
}

bool TParser::SimplifyItem(const std::uint8_t *&Position, const std::uint8_t *ItemHeader, void *Data)
{
    auto &data = *static_cast<TParameterOptimizationData *>(Data);
    if (AtItemStart(Position, ItemHeader))
        data.ItemArray.emplace_back(size_t(ItemHeaderSize), std::uint8_t(0));
    TScript &out = data.ItemArray.back();
    std::uint8_t *position = MutableBytes(Position);
    switch (EntryCode(position)) {
    case icNumber:
    case icString:
        CopyEntryBytes(out, position, position + EntrySize(position));
        position += EntrySize(position);
        break;
    case icFunction: {
        TNumber computed;
        OptimizeCall(position, ItemHeader, computed, out);
        if (computed.Alive)
            WriteNumber(out, computed.Value);
        else
            data.Optimal = false;
        break;
    }
    case icScript: {
        TScript sub = OptimizeScript(position + CodeSize);
        if (IsNumberScript(&sub, stScript))
            WriteNumber(out, Execute(sub));
        else {
            WriteScript(out, sub, false, nullptr);
            data.Optimal = false;
        }
        position += EntrySize(position);
        break;
    }
    default:
        RaiseScriptError();
    }
    Position = position;
    if (AtItemEnd(Position, ItemHeader))
        FinishItem(out, ItemHeader);
    return true;
}

} // namespace MathParser
