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
    const TBracketMethod callback = [this](QString &T, std::int64_t From, std::int64_t Till, void *D) {
        return CompileBracket(T, From, Till, D);
    };
    Error = ScanBrackets(Text, FBracket, callback, &data);
    if (Failed(Error))
        return;
    data.Parameter = true;
    Error = ScanBrackets(Text, FParameterBracket, callback, &data);
}

TError TParser::CompileBracket(QString &Text, std::int64_t FromIndex, std::int64_t TillIndex, void *Data)
{
    auto &data = *static_cast<TBracketData *>(Data);
    const QString inner = TrimControl(Text.mid(qsizetype(FromIndex), qsizetype(TillIndex - FromIndex - 1)));
    if (inner.isEmpty())
        return BuildError(etTextError, FormatText(STextError, {Text}));
    TError error;
    TScript sub = Compile(inner, *data.SA, data.Parameter, &data.Idle, error);
    if (Failed(error))
        return error;
    const std::int64_t n = AppendScript(*data.SA, sub);
    TTextBuilder builder(Text.left(qsizetype(FromIndex - 1)));
    builder.Append(ReferenceText(n, data.Parameter));
    builder.Append(Text.mid(qsizetype(TillIndex)));
    Text = builder.Text();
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

    for (std::int64_t i = 0; i < std::int64_t(Items.size()); ++i) {
        if (!isSpecial(Items[size_t(i)]))
            continue;
        PFunction f = functionOf(Items[size_t(i)]);
        const std::int64_t fHandle = Items[size_t(i)].FHandle;
        const bool left = f->Method.Parameter.LParameter, right = f->Method.Parameter.RParameter;
        if (f->Priority.Priority == fpHigher) {
            std::int64_t from = i, till = i;
            if (left)
                while (from > 0) {
                    --from;
                    const PFunction taken = functionOf(Items[size_t(from)]);
                    if (!(taken && taken->Method.Parameter.LParameter))
                        break;
                }
            if (right)
                while (till + 1 < std::int64_t(Items.size())) {
                    ++till;
                    const PFunction taken = functionOf(Items[size_t(till)]);
                    if (!(taken && taken->Method.Parameter.RParameter))
                        break;
                }
            if (from == 0 && till == std::int64_t(Items.size()) - 1)
                break;
            PFunction groupIdle = f;
            const TTextItem ref = reference(joined(from, till), &groupIdle);
            Items.erase(Items.begin() + from, Items.begin() + till + 1);
            Items.insert(Items.begin() + from, ref);
            i = from - 1; // the scan goes on at the group's place
            continue;
        }
        // fpLower: the operands on both sides are compiled on their own.
        TTextItemArray1 result;
        if (left && compound(0, i - 1)) {
            result.push_back(reference(joined(0, i - 1), Idle));
            if (!ValidFunctionHandle(fHandle))
                throw ParserError(SScriptError);
        } else
            result.insert(result.end(), Items.begin(), Items.begin() + i);
        result.push_back(Items[size_t(i)]);
        const std::int64_t last = std::int64_t(Items.size()) - 1;
        if (right && compound(i + 1, last))
            result.push_back(reference(joined(i + 1, last), Idle));
        else
            result.insert(result.end(), Items.begin() + i + 1, Items.end());
        const std::int64_t next = std::int64_t(result.size()) - (std::int64_t(Items.size()) - i);
        Items = std::move(result);
        if (right)
            break;
        i = next;
    }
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
    const TDepthGuard guard(*this, false);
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
            term.Merged.Text = term.Merged.Text.isEmpty() ? item.Text : term.Merged.Text + QLatin1Char(' ') + item.Text;
        }
        if (sign >= 0) // a trailing sign: an empty term
            terms.push_back(TTerm{{}, MakeTextItem(QString(), sign, signType)});
    }

    const TParseCacheKind itemCache = Parameter ? ckSubparameter : ckSubscript;
    BeginScript(result);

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
                    const bool subPlain = !element.Text.contains(QLatin1Char('{'));
                    TScript sub;
                    if (!(subPlain && CacheFind(ckParameter, element.Text, sub))) {
                        sub = Compile(element.Text, SA, false, Idle, Error);
                        if (Failed(Error))
                            return TScript();
                        if (subPlain)
                            CacheAdd(ckParameter, element.Text, sub);
                    }
                    element.Text = ReferenceText(AppendScript(SA, sub), false);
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
                    WriteScript(result, sub, isParameter, &state.ItemStart);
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
        if (termPlain)
            CacheAdd(itemCache, itemKey,
                     TScript(result.begin() + state.ItemStart, result.end()));
    }
    EndScript(result);
    if (plain)
        CacheAdd(wholeCache, Text, result);
    return result;
}

} // namespace MathParser
