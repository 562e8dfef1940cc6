// The compiler: a formula text becomes a script. Bracketed parts are compiled
// first and replaced by references "{N}" ("{#N}" for parameter lists) into a
// pool of sub-scripts; operators of other than normal priority are regrouped
// the same way; what is left is cut into additive terms whose elements are
// checked and written one by one.
#include "formula/MathParser.Parser.h"
#include "formula/MathParser.ParseUtils.h"
#include "formula/MathParser.ParseValidator.h"
#include "formula/MathParser.TextBuilder.h"
#include "formula/MathParser.TextUtils.h"
#include "formula/MathParser.ValueUtils.h"

#include <algorithm>
#include <optional>

namespace MathParser {

namespace {

constexpr std::int64_t MinimalScriptSize = ScriptHeaderSize + ItemHeaderSize + CodeSize; // 104

struct TBracketData
{
    TScriptArray *SA = nullptr;
    bool Parameter = false;
    PFunction Idle = nullptr;
};

struct TTerm
{
    TTextItemArray1 Items;
    TTextItem Merged;
};

QString ReferenceText(std::int64_t Index, bool IsParameter)
{
    return QStringLiteral("{") + (IsParameter ? QStringLiteral("#") : QString()) + QString::number(Index) + QStringLiteral("}");
}

bool Failed(const TError &Error) { return Error.ErrorType != etSuccess; }

// Every piece a compilation hands to Compile is a part of its text, so a
// formula nested k deep is handled about k times: the work allowed is a
// multiple of the text, at least enough for any ordinary formula.
constexpr std::int64_t CompileWorkFactor = 64;
constexpr std::int64_t CompileWorkFloor = 1 << 24;

// A compilation's work counter and budget for its lifetime, restored after
// (a formula's "Parse" compiles while another compilation's caller runs).
class TCompileBudget
{
public:
    TCompileBudget(std::int64_t &Work, std::int64_t &Budget, std::int64_t TextSize)
        : FWork(Work), FBudget(Budget), FOldWork(Work), FOldBudget(Budget)
    {
        FWork = 0;
        FBudget = std::max(CompileWorkFactor * TextSize, CompileWorkFloor);
    }
    ~TCompileBudget()
    {
        FWork = FOldWork;
        FBudget = FOldBudget;
    }
    TCompileBudget(const TCompileBudget &) = delete;
    TCompileBudget &operator=(const TCompileBudget &) = delete;

private:
    std::int64_t &FWork, &FBudget;
    const std::int64_t FOldWork, FOldBudget;
};

} // namespace

bool TParser::CacheFind(TParseCacheKind Kind, const QString &Key, TScript &Script)
{
    return FCached && FCache && FCache->Find(Kind, Key, Script) && !Script.empty();
}

void TParser::CacheAdd(TParseCacheKind Kind, const QString &Key, const TScript &Script)
{
    if (FCached && FCache)
        FCache->Add(Kind, Key, Script);
}

void TParser::StringToScript(const QString &Text, TScript &Script, TError &Error)
{
    Script.clear();
    Error = TError();
    if (Text.size() > FTextLimit)
        RaiseTextLimitError();
    const TCompileBudget budget(FCompileWork, FCompileBudget, Text.size());
    if (CacheFind(ckRawScript, Text, Script))
        return;
    QString text = TrimControl(Text);
    Error = Validator().Check(text, rtText);
    if (Failed(Error))
        return;
    if (const PFunction loop = FunctionAt(FForHandle), reader = FunctionAt(FGetHandle); loop && reader)
        text = BindLoopVariables(text, loop->Name, reader->Name, FBracket,
                                 [this](const QString &Name) { return FindFunction(Name) == nullptr; });
    PrepareData();
    Error = CheckFunctionBrackets(text);
    if (Failed(Error))
        return;
    ReplaceParameterBrackets(text, *FFData, FBracket, FParameterBracket);
    // Each level of brackets compiles one level deeper: a nesting beyond the
    // depth limit is refused before any of it is compiled.
    if (std::max(BracketDepth(text, FBracket), BracketDepth(text, FParameterBracket)) + FDepth + 1 > FDepthLimit)
        RaiseBudgetError(true);
    TScriptArray pool;
    PFunction idle = nullptr;
    Script = Compile(text, pool, false, &idle, Error);
    if (Failed(Error))
        return;
    if (std::int64_t(Script.size()) < MinimalScriptSize)
        Error = BuildError(etSizeError, SSizeError);
    else
        CacheAdd(ckRawScript, Text, Script);
}

void TParser::StringToScript(const QString &Text, TScript &Script)
{
    TError error;
    StringToScript(Text, Script, error);
    if (Failed(error))
        throw ParserError(error.ErrorText);
}

void TParser::StringToScript(const QString &AText) { StringToScript(AText, FScript); }
void TParser::StringToScript() { StringToScript(FText, FScript); }

TScript TParser::Compile(const QString &Text, TScriptArray &SA, bool Parameter, PFunction *Idle)
{
    TError error;
    TScript script = Compile(Text, SA, Parameter, Idle, error);
    if (Failed(error))
        throw ParserError(error.ErrorText);
    return script;
}

void TParser::CompileBrackets(QString &Text, TScriptArray &SA, PFunction *Idle, TError &Error)
{
    TBracketData data{&SA, false, Idle ? *Idle : nullptr};
    // The groups are replaced in one pass (a rescan after each would make
    // compiling quadratic in the number of groups).
    const TBracketReplacer replace = [this, &data](const QString &Inner, QString &Replacement,
                                                   const std::function<QString()> &Current) {
        return CompileBracket(Inner, Replacement, Current, &data);
    };
    Error = ReplaceBrackets(Text, FBracket, replace);
    if (Failed(Error))
        return;
    data.Parameter = true;
    Error = ReplaceBrackets(Text, FParameterBracket, replace);
}

TError TParser::CompileBracket(const QString &Inner, QString &Replacement, const std::function<QString()> &Current,
                               void *Data)
{
    auto &data = *static_cast<TBracketData *>(Data);
    const QString inner = TrimControl(Inner);
    if (inner.isEmpty())
        return BuildError(etTextError, FormatText(STextError, {Current()}));
    TError error;
    TScript sub = Compile(inner, *data.SA, data.Parameter, &data.Idle, error);
    if (Failed(error))
        return error;
    Replacement = ReferenceText(AppendScript(*data.SA, std::move(sub)), data.Parameter);
    return TError();
}

bool TParser::Prioritize(TPriorityCoverage Coverage, TTextItemArray1 &Items, TScriptArray &SA, PFunction *Idle)
{
    const auto functionOf = [this](const TTextItem &Item) -> PFunction {
        return Item.FHandle >= 0 && Item.FHandle != FInternalHandle ? GetFunction(Item.FHandle) : nullptr;
    };
    const auto isOperator = [](PFunction F) { return F && (F->Method.Parameter.LParameter || F->Method.Parameter.RParameter); };
    const auto isSpecial = [&](const TTextItem &Item) {
        const PFunction f = functionOf(Item);
        return isOperator(f) && f->Priority.Priority != fpNormal && f->Priority.Coverage == Coverage &&
               !(Idle && *Idle == f);
    };
    std::int64_t special = 0, ordinary = 0;
    for (const TTextItem &item : Items) {
        if (isSpecial(item))
            ++special;
        else if (isOperator(functionOf(item)))
            ++ordinary;
        if ((special >= 1 && ordinary >= 1) || special >= 2)
            break;
    }
    if (!((special >= 1 && ordinary >= 1) || special >= 2))
        return false;

    const auto itemText = [this](const TTextItem &Item) {
        const PType type = Item.THandle >= 0 ? GetType(Item.THandle) : nullptr;
        return type ? type->Name + QLatin1Char(' ') + Item.Text : Item.Text;
    };
    const auto joined = [&](std::int64_t From, std::int64_t Till) {
        QStringList parts;
        for (std::int64_t i = From; i <= Till; ++i)
            parts << itemText(Items[size_t(i)]);
        return TrimControl(parts.join(QLatin1Char(' ')));
    };
    const auto reference = [&](const QString &Text, PFunction *GroupIdle) {
        const std::int64_t n = AppendScript(SA, Compile(Text, SA, false, GroupIdle));
        return MakeTextItem(ReferenceText(n, false), FInternalHandle, -1);
    };
    // More than one element, or one function element other than a reference.
    const auto compound = [&](std::int64_t From, std::int64_t Till) {
        if (Till - From + 1 > 1)
            return true;
        return Till == From && Items[size_t(From)].FHandle >= 0 && Items[size_t(From)].FHandle != FInternalHandle;
    };

    // A chain of lower-priority operators compiles its right side one level
    // deeper per operator: a chain longer than the depth left is refused at
    // once instead of after a compilation of the rest at every level.
    std::int64_t lowerChain = 0;
    for (const TTextItem &item : Items)
        if (isSpecial(item) && functionOf(item)->Priority.Priority == fpLower &&
            functionOf(item)->Method.Parameter.RParameter)
            ++lowerChain;
    if (lowerChain > 1 && FDepth + lowerChain - 1 > FDepthLimit)
        RaiseBudgetError(true);

    // One pass: Out holds the items scanned so far (a group takes its left
    // operand back from there), Levels the nesting each of them carries.
    TTextItemArray1 out;
    out.reserve(Items.size());
    std::vector<std::int64_t> levels;
    levels.reserve(Items.size());
    const std::int64_t count = std::int64_t(Items.size());
    const auto joinedOut = [&](std::int64_t From, std::int64_t InputFrom, std::int64_t InputTill) {
        QString text;
        const auto add = [&](const TTextItem &Item) {
            if (!text.isEmpty())
                text += QLatin1Char(' ');
            text += itemText(Item);
        };
        for (std::int64_t k = From; k < std::int64_t(out.size()); ++k)
            add(out[size_t(k)]);
        for (std::int64_t k = InputFrom; k <= InputTill; ++k)
            add(Items[size_t(k)]);
        return TrimControl(text);
    };
    for (std::int64_t i = 0; i < count; ++i) {
        if (!isSpecial(Items[size_t(i)])) {
            out.push_back(Items[size_t(i)]);
            levels.push_back(0);
            continue;
        }
        PFunction f = functionOf(Items[size_t(i)]);
        const std::int64_t fHandle = Items[size_t(i)].FHandle;
        const bool left = f->Method.Parameter.LParameter, right = f->Method.Parameter.RParameter;
        if (f->Priority.Priority == fpHigher) {
            std::int64_t from = std::int64_t(out.size()), till = i;
            if (left)
                while (from > 0) {
                    --from;
                    const PFunction taken = functionOf(out[size_t(from)]);
                    if (!(taken && taken->Method.Parameter.LParameter))
                        break;
                }
            if (right)
                while (till + 1 < count) {
                    ++till;
                    const PFunction taken = functionOf(Items[size_t(till)]);
                    if (!(taken && taken->Method.Parameter.RParameter))
                        break;
                }
            if (from == 0 && till == count - 1) {
                // The whole rest is the group: it stays as it is.
                out.insert(out.end(), Items.begin() + i, Items.end());
                i = count;
                break;
            }
            // A group that takes an earlier group nests one level deeper; a
            // nesting beyond the depth limit could never run.
            std::int64_t level = 1;
            for (std::int64_t k = from; k < std::int64_t(levels.size()); ++k)
                level = std::max(level, levels[size_t(k)] + 1);
            if (FDepth + level > FDepthLimit)
                RaiseBudgetError(true);
            PFunction groupIdle = f;
            const TTextItem ref = reference(joinedOut(from, i, till), &groupIdle);
            out.resize(size_t(from));
            levels.resize(size_t(from));
            out.push_back(ref);
            levels.push_back(level);
            i = till; // the scan goes on after the group
            continue;
        }
        // fpLower: the operands on both sides are compiled on their own.
        TTextItemArray1 result;
        const std::int64_t before = std::int64_t(out.size());
        if (left && (before > 1 || (before == 1 && out[0].FHandle >= 0 && out[0].FHandle != FInternalHandle))) {
            result.push_back(reference(joinedOut(0, 0, -1), Idle));
            if (!ValidFunctionHandle(fHandle))
                throw ParserError(SScriptError);
        } else
            result = std::move(out);
        result.push_back(Items[size_t(i)]);
        if (right && compound(i + 1, count - 1))
            result.push_back(reference(joined(i + 1, count - 1), Idle));
        else if (right)
            result.insert(result.end(), Items.begin() + i + 1, Items.end());
        if (right) {
            out = std::move(result);
            i = count;
            break;
        }
        out = std::move(result);
        levels.assign(out.size(), 0);
    }
    Items = std::move(out);
    return true;
}

namespace {

// The element being written and the item it goes into.
struct TWriteState
{
    TScript *Result = nullptr;
    std::int64_t ItemStart = 0;
    TItemHeader Header;
};

} // namespace

TScript TParser::Compile(const QString &Text, TScriptArray &SA, bool Parameter, PFunction *Idle, TError &Error)
{
    std::optional<TCompileBudget> budget;
    if (FDepth == 0) // called on its own, not from StringToScript
        budget.emplace(FCompileWork, FCompileBudget, Text.size());
    const TDepthGuard guard(*this, false);
    FCompileWork += Text.size();
    if (FCompileWork > FCompileBudget)
        RaiseCompileBudgetError();
    Error = TError();
    TScript result;
    QString s = Text;
    if (s.isEmpty()) {
        Error = BuildError(etEmptyTextError, SEmptyTextError);
        return result;
    }
    const TParseCacheKind wholeCache = Parameter ? ckParameter : ckScript;
    const bool plain = !s.contains(QLatin1Char('{'));
    if (plain && CacheFind(wholeCache, s, result))
        return result;

    CompileBrackets(s, SA, Idle, Error);
    if (Failed(Error))
        return TScript();
    const bool regroup = FPrioritize && !Parameter;

    TTextItemArray1 items;
    if (Parameter)
        SplitAtFunctions(s, *FPData, FTData.get(), items, -1, ltChar); // "F(Double 1)" types its argument
    else
        SplitAtFunctions(s, *FFData, FTData.get(), items, FInternalHandle, ltChar);
    if (regroup)
        Prioritize(pcTotal, items, SA, Idle);

    // Additive terms.
    std::vector<TTerm> terms;
    if (Parameter) {
        for (const TTextItem &item : items)
            terms.push_back(TTerm{{item}, item});
    } else {
        std::int64_t sign = -1; // handle of the pending sign, -1 for none
        std::int64_t signType = -1;
        bool started = false;
        for (const TTextItem &item : items) {
            const bool isMinus = HasFunctionHandle(item, FNegativeHandle), isPlus = HasFunctionHandle(item, FPositiveHandle);
            if (isMinus || isPlus) {
                if (sign == *FNegativeHandle)
                    sign = isMinus ? *FPositiveHandle : *FNegativeHandle;
                else
                    sign = item.FHandle;
                signType = item.THandle;
                started = false;
                continue;
            }
            if (!started && (sign >= 0 || terms.empty())) {
                TTerm term;
                term.Merged.FHandle = sign >= 0 ? sign : item.FHandle;
                term.Merged.THandle = item.THandle != -1 ? item.THandle : signType;
                terms.push_back(term);
                sign = -1;
                signType = -1;
                started = true;
            }
            TTerm &term = terms.back();
            term.Items.push_back(item);
            if (!term.Merged.Text.isEmpty())
                term.Merged.Text += QLatin1Char(' ');
            term.Merged.Text += item.Text;
        }
        if (sign >= 0) // a trailing sign: an empty term
            terms.push_back(TTerm{{}, MakeTextItem(QString(), sign, signType)});
    }

    const TParseCacheKind itemCache = Parameter ? ckSubparameter : ckSubscript;
    BeginScript(result);
    std::vector<std::int64_t> written; // pool entries the current term wrote

    for (TTerm &term : terms) {
        QString termText = term.Merged.Text;
        bool negative = false;
        if (Parameter) {
            StripSeparators(termText);
            termText = TrimControl(termText);
        } else
            negative = term.Merged.FHandle == *FNegativeHandle;

        const bool termPlain = !termText.contains(QLatin1Char('{'));
        // A type written before the term changes its item: it is part of the key.
        QString itemKey = negative ? QStringLiteral("-") + termText : termText;
        if (term.Merged.THandle != -1)
            itemKey = QString::number(term.Merged.THandle) + QChar(0x1F) + itemKey;
        TScript cachedItem;
        if (termPlain && CacheFind(itemCache, itemKey, cachedItem)) {
            AppendByteArray(result, cachedItem);
            continue;
        }

        TWriteState state;
        state.Result = &result;
        state.Header.Sign = negative ? 1 : 0;
        state.Header.UserType.Handle = term.Merged.THandle != -1 ? term.Merged.THandle : FDefaultTypeHandle;
        state.ItemStart = BeginItem(result, negative, state.Header.UserType);
        TSyntax syntax;

        const auto adjustUserType = [&](PType ElementType, TValueType V) {
            if (V == vtUnknown)
                return;
            const TValueType chosen = ElementType && ValueTypeFits(ElementType->ValueType, V) ? ElementType->ValueType : V;
            SetUserType(*FTData, FDefaultTypeHandle, state.Header.UserType, ElementType != nullptr, chosen);
        };
        const auto writeNumber = [&](TValue Value, PType ElementType) {
            if (!FIgnoreType[icNumber] && ElementType)
                Value = ConvertValue(Value, ElementType->ValueType);
            adjustUserType(ElementType, Value.ValueType);
            WriteNumber(result, Value);
        };

        const TTextData whole = GetTextData(termText);
        if (whole.TextType == ttNumber) {
            TValue number = whole.Value;
            Error = CheckElementType({term.Merged}, 0, TItemData(&number), SA, false);
            if (Failed(Error))
                return TScript();
            writeNumber(number, GetType(term.Merged.THandle));
        } else {
            if (termText.isEmpty()) {
                Error = BuildError(etTextError, FormatText(STextError, {s}));
                return TScript();
            }
            TTextItemArray1 elements = term.Items;
            if (Parameter) {
                TTextItem element = MakeTextItem(NormalizeSign(termText), -1, term.Merged.THandle);
                if (whole.TextType == ttFunction)
                    element.FHandle = whole.Handle;
                else if (whole.TextType == ttUnknown) {
                    // Compiled as a script, so cached (by Compile) as one: under
                    // the parameter cache it would be taken for the parameter
                    // list of the same text ("Mean(2 + 1)" as "Mean(2, 1)").
                    TScript sub = Compile(element.Text, SA, false, Idle, Error);
                    if (Failed(Error))
                        return TScript();
                    element.Text = ReferenceText(AppendScript(SA, std::move(sub)), false);
                    element.FHandle = FInternalHandle;
                }
                elements = {element};
            }
            if (regroup)
                Prioritize(pcLocal, elements, SA, Idle);

            for (std::int64_t index = 0; index < std::int64_t(elements.size()); ++index) {
                TTextItem &element = elements[size_t(index)];
                const PType elementType = GetType(element.THandle);
                if (element.FHandle < 0) {
                    const TTextData data = GetTextData(element.Text);
                    if (data.TextType == ttNumber) {
                        Error = CheckSyntax(syntax, okNumber, termText, SA, -1);
                        if (Failed(Error))
                            return TScript();
                        TValue number = data.Value;
                        Error = CheckElementType(elements, index, TItemData(&number), SA, false);
                        if (Failed(Error))
                            return TScript();
                        writeNumber(number, elementType);
                    } else if (data.TextType == ttString) {
                        if (!Parameter) {
                            Error = BuildError(etStringError, FormatText(SStringError, {element.Text}));
                            return TScript();
                        }
                        state.Header.UserType.Active = elementType != nullptr;
                        state.Header.UserType.Handle = FStringHandle;
                        WriteString(result, data.Text.left(2048));
                    } else if (!element.Text.isEmpty()) {
                        Error = BuildError(etElementError, FormatText(SElementError, {element.Text}));
                        return TScript();
                    }
                } else if (element.FHandle == FInternalHandle) {
                    bool isParameter = false;
                    const std::int64_t n = ParseReference(element.Text, isParameter);
                    if (n < 0 || n >= std::int64_t(SA.size())) {
                        Error = BuildError(etScriptError, SScriptError);
                        return TScript();
                    }
                    Error = CheckSyntax(syntax, isParameter ? okParameter : okScript, termText, SA, -1);
                    if (Failed(Error))
                        return TScript();
                    TScript &sub = SA[size_t(n)];
                    Error = CheckElementType(elements, index, TItemData(&sub, isParameter), SA, false);
                    if (Failed(Error))
                        return TScript();
                    if (elementType)
                        adjustUserType(elementType, elementType->ValueType);
                    // The offset table is built once at the end: kept in
                    // step here, it would be moved for every nested script.
                    WriteScript(result, sub, isParameter, nullptr);
                    written.push_back(n);
                    const QString rest = TrimControl(element.Text.mid(element.Text.indexOf(QLatin1Char('}')) + 1));
                    if (!rest.isEmpty()) {
                        Error = BuildError(etElementError, FormatText(SElementError, {rest}));
                        return TScript();
                    }
                } else {
                    Error = CheckSyntax(syntax, okFunction, termText, SA, element.FHandle);
                    if (Failed(Error))
                        return TScript();
                    std::int64_t handle = element.FHandle;
                    Error = CheckElementType(elements, index, TItemData(&handle), SA, false);
                    if (Failed(Error))
                        return TScript();
                    if (elementType)
                        adjustUserType(elementType, elementType->ValueType);
                    WriteFunction(result, element.FHandle);
                }
            }
            Error = CheckSyntax(syntax, okLatest, termText, SA, -1);
            if (Failed(Error))
                return TScript();
        }
        WriteAt(result.data() + state.ItemStart, state.Header);
        EndItem(result, state.ItemStart);
        // Each reference is written once: its pool entry is no longer needed
        // (kept to the term's end for the messages that quote the term).
        for (const std::int64_t n : written)
            TScript().swap(SA[size_t(n)]);
        written.clear();
        if (termPlain)
            CacheAdd(itemCache, itemKey,
                     TScript(result.begin() + state.ItemStart, result.end()));
    }
    result = AssembleScript(result.data() + ScriptHeaderSize, std::int64_t(result.size()) - ScriptHeaderSize);
    if (plain)
        CacheAdd(wholeCache, Text, result);
    return result;
}

} // namespace MathParser
