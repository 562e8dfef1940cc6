#include "formula/MathParser.Parser.h"
#include "formula/MathParser.FlexibleList.h"
#include "formula/MathParser.ParseUtils.h"
#include "formula/MathParser.ParseValidator.h"
#include "formula/MathParser.TextBuilder.h"
#include "formula/MathParser.TextUtils.h"
#include "formula/MathParser.ValueUtils.h"

#include <algorithm>

namespace MathParser {

namespace {


QString ConstantKey(const QString &Name)
{
    QString key = TrimControl(Name);
    if (key.startsWith(QLatin1Char('!')))
        key.remove(0, 1);
    return key;
}

template <class TMethodPtr>
TFunctionMethod Keyword(TMethod *Method, TMethodPtr Ptr, std::int64_t Count)
{
    return MakeFunctionMethod(
        TParameterArrayMethod([Method, Ptr](PFunction F, PType T, const TParameterArray &PA) { return (Method->*Ptr)(F, T, PA); }),
        Count, pkReference);
}

} // namespace

TCustomParser::TCustomParser(TComponent *AOwner)
    : TComponent(AOwner), FFData(std::make_unique<TFunctionData>()), FTData(std::make_unique<TTypeData>()),
      FPData(std::make_unique<TFunctionData>())
{
    FMethod = std::make_unique<TMethod>(this);
    for (const char *separator : {",", ";"})
        AppendFunction(*FPData, MakeFunction(QString::fromLatin1(separator), nullptr, vtUnknown, fkHandle,
                                             TFunctionMethod(), false, MakePriority(fpNormal, pcLocal)));
    {
        TUpdateScope update(*this);
        RegisterKeywords();
    }
    FBracket = BracketOf(bkParenthesis);
    FParameterBracket = BracketOf(bkBracket);
    FPrioritize = true;
    FExecuteOptions = 1U << eoSubsequent;
    FBooleanMode = bmShortCircuit;
    FDefaultValueType = vtInteger;
    FNegativeValue = TValue();
    FNegativeValue.ValueType = vtInteger;
    FPositiveValue = TValue();
    FPositiveValue.ValueType = vtInteger;
    FPositiveValue.Signed64 = -1;
}

void TCustomParser::RegisterKeywords()
{
    const TPriority normal = MakePriority(fpNormal, pcLocal);
    const auto add = [&](const char *Name, PNativeInt Cell, TFunctionKind Kind, const TFunctionMethod &Method, bool Optimizable) {
        AddFunction(QString::fromLatin1(Name), Cell, Kind, Method, Optimizable, vtUnknown, normal.Priority, normal.Coverage);
    };
    TMethod *m = FMethod.get();
    add("{", &FInternalHandle, fkHandle, TFunctionMethod(), false);
    add("-", &FOArray[0], fkHandle, MakeFunctionMethod(true, true, 0, pkValue), false);
    add("+", &FOArray[1], fkHandle, MakeFunctionMethod(true, true, 0, pkValue), false);
    add("Void", &FVoidHandle, fkMethod,
        MakeFunctionMethod(TParameterlessMethod([m](PFunction F, PType T) { return m->VoidMethod(F, T); })), true);
    add("New", &FNewHandle, fkMethod, Keyword(m, &TMethod::NewMethod, 2), false);
    add("Delete", &FDeleteHandle, fkMethod, Keyword(m, &TMethod::DeleteMethod, 1), false);
    add("Find", &FFindHandle, fkMethod, Keyword(m, &TMethod::FindMethod, 1), false);
    add("Get", &FGetHandle, fkMethod, Keyword(m, &TMethod::GetMethod, 1), false);
    add("Set", &FSetHandle, fkMethod, Keyword(m, &TMethod::SetMethod, 2), false);
    add("Script", &FScriptHandle, fkMethod, Keyword(m, &TMethod::ScriptMethod, 1), false);
    add("Execute", &FExecuteHandle, fkMethod, Keyword(m, &TMethod::ExecuteMethod, 2), false);
    add("For", &FForHandle, fkMethod, Keyword(m, &TMethod::ForMethod, 4), false);
    add("Repeat", &FRepeatHandle, fkMethod, Keyword(m, &TMethod::RepeatMethod, 2), false);
    add("While", &FWhileHandle, fkMethod, Keyword(m, &TMethod::WhileMethod, 2), false);
    AddType(QStringLiteral("String"), &FStringHandle, vtUnknown);
}

TCustomParser::~TCustomParser()
{
    BeginDestroy();
    Notify(ntDisconnect, this);
    FConstantlist.clear();
}

bool TCustomParser::MayNotify(TNotifyType NotifyType)
{
    const TNotifyAttribute &attribute = NotifyAttributes[NotifyType];
    const bool deliverable = attribute.Reliable || Alive();
    return (attribute.Permanent && deliverable) || (FUpdateCount.load() == 0 && deliverable);
}

void TCustomParser::FlushNotifications() {}

bool TCustomParser::CallFunctionEvent(const TFunctionEvent &Event, PFunction AFunction, PType AType, TValue &Result,
                                      const TValue &LValue, const TValue &RValue, const TParameterArray &ParameterArray)
{
    return Event ? Event(AFunction, AType, Result, LValue, RValue, ParameterArray) : false;
}

TTextData TCustomParser::GetTextData(const QString &Text)
{
    TTextData result;
    if (IsBracketed(Text, FBracket)) {
        result.TextType = ttScript;
        return result;
    }
    if (IsQuoted(Text)) {
        result.TextType = ttString;
        result.Text = MakeTString(Unquote(Text));
        return result;
    }
    const TValue value = TextToValue(Text, FNumberSettings.DecimalSeparator);
    if (value.ValueType != vtUnknown) {
        result.TextType = ttNumber;
        result.Value = value;
        return result;
    }
    if (PFunction func = FindFunction(Text)) {
        result.TextType = ttFunction;
        result.Handle = func - FFData->FArray.data();
    }
    return result;
}

bool TCustomParser::ValidFunctionHandle(std::int64_t Handle) const
{
    return Handle >= 0 && Handle < std::int64_t(FFData->FArray.size());
}

bool TCustomParser::ValidTypeHandle(std::int64_t Handle) const
{
    return Handle >= 0 && Handle < std::int64_t(FTData->TArray.size());
}

TError TCustomParser::CheckFunctionBrackets(const QString &Text)
{
    TFoundArray found;
    QString newText;
    THandleArray typeMap;
    FindFunctions(Text, ltChar, *FFData, nullptr, found, newText, typeMap);
    for (const TDoubleHandle &f : found) {
        PFunction func = GetFunction(f[1]);
        if (!func)
            continue;
        qsizetype p = qsizetype(f[0] - 1 + func->Name.size());
        while (p < Text.size() && IsBlankChar(Text.at(p)))
            ++p;
        if (p >= Text.size())
            continue;
        const TFunctionParameter &parameter = func->Method.Parameter;
        if (Text.at(p) == FBracket[btLeft]) {
            if (!parameter.RParameter && parameter.Count == 0)
                return BuildError(etRTextExcessError, FormatText(SRTextExcessError, {func->Name}));
        } else if (parameter.Count > 0)
            return BuildError(etAParameterExpectError, FormatText(SAParameterExpectError, {func->Name}));
    }
    return TError();
}

QString TCustomParser::Excerpt(const QString &ItemText, const TScriptArray &SubScripts, bool TypedSubScripts)
{
    TTextBuilder builder;
    const QStringList pieces = ItemText.split(QLatin1Char('{'));
    std::int64_t references = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QString piece = pieces.at(i);
        if (i == 0 || !piece.contains(QLatin1Char('}'))) {
            builder.Append(piece);
            continue;
        }
        bool isParameter = false;
        const std::int64_t n = ReadReferenceIndex(piece, isParameter);
        QString text;
        if (n >= 0 && n < std::int64_t(SubScripts.size())) {
            const TScript &sub = SubScripts[size_t(n)];
            if (TypedSubScripts && references > 0) {
                TScript wrapper;
                BeginScript(wrapper);
                TUserType userType;
                userType.Handle = FDefaultTypeHandle;
                std::int64_t item = BeginItem(wrapper, false, userType);
                WriteScript(wrapper, sub, false, &item);
                EndItem(wrapper, item);
                EndScript(wrapper);
                text = ScriptToString(wrapper);
            } else
                text = ScriptToString(sub);
        }
        ++references;
        text += piece;
        if (TypedSubScripts || builder.Size() == 0)
            builder.Append(text);
        else
            builder.Append(EncloseInBracket(text, FBracket));
    }
    const QString result = builder.Text();
    return TypedSubScripts && references > 0 ? EncloseInBracket(result, FBracket) : result;
}

TError TCustomParser::CheckSyntax(TSyntax &Syntax, TOperatorKind Kind, const QString &ItemText,
                                  const TScriptArray &SubScripts, std::int64_t Handle)
{
    const PFunction f = Kind == okFunction ? GetFunction(Handle) : nullptr;
    const PFunction p = GetFunction(Syntax.PriorHandle);
    const TOperatorKind prior = Syntax.PriorKind;
    const bool priorOperand = prior == okNumber || prior == okScript || prior == okParameter;
    const auto excerpt = [&](TErrorType Type, const QString &Fmt, const QStringList &Args) {
        return BuildError(Type, ErrorWithExcerpt(Excerpt(ItemText, SubScripts, false), Fmt, Args));
    };
    TError result;
    switch (Kind) {
    case okLatest:
        if (prior == okFunction && p) {
            if (p->Method.Parameter.Count <= 0 && p->Method.Parameter.RParameter)
                result = excerpt(etRTextExpectError, SRTextExpectError, {p->Name});
            else if (p->Method.Parameter.Count >= 1)
                result = excerpt(etAParameterExpectError, SAParameterExpectError, {p->Name});
        }
        break;
    case okNumber:
    case okScript:
        if (priorOperand)
            result = BuildError(etFunctionExpectError, FormatText(SFunctionExpectError, {Excerpt(ItemText, SubScripts, false)}));
        else if (prior == okFunction && p && (p->Method.Parameter.Count > 0 || !p->Method.Parameter.RParameter))
            result = excerpt(etRTextExcessError, SRTextExcessError, {p->Name});
        break;
    case okFunction:
        if (!f)
            break;
        if (prior == okNewest) {
            if (f->Method.Parameter.LParameter)
                result = BuildError(etLTextExpectError, FormatText(SLTextExpectError, {f->Name}));
        } else if (priorOperand) {
            if (f->Method.Parameter.Count > 0 || !f->Method.Parameter.LParameter)
                result = excerpt(etLTextExcessError, SLTextExcessError, {f->Name});
        } else if (prior == okFunction && p) {
            const bool right = p->Method.Parameter.RParameter, left = f->Method.Parameter.LParameter;
            if (right && left)
                result = excerpt(etAMutualExcessError, SAMutualExcessError, {p->Name, f->Name});
            else if (!right && !left)
                result = excerpt(etBMutualExcessError, SBMutualExcessError, {p->Name, f->Name});
        }
        break;
    case okParameter:
        if (prior == okNewest || priorOperand)
            result = BuildError(etFunctionExpectError, FormatText(SFunctionExpectError, {Excerpt(ItemText, SubScripts, false)}));
        else if (prior == okFunction && p && p->Method.Parameter.Count == 0)
            result = excerpt(etAParameterExcessError, SAParameterExcessError, {p->Name});
        break;
    case okNewest:
        break;
    }
    Syntax.PriorKind = Kind;
    if (Kind == okFunction && result.ErrorType == etSuccess)
        Syntax.PriorHandle = Handle;
    return result;
}

TError TCustomParser::CheckElementType(const TTextItemArray1 &Items, std::int64_t Index, const TItemData &ItemData,
                                       const TScriptArray &SubScripts, bool TypedSubScripts)
{
    if (Index < 0 || Index >= std::int64_t(Items.size()))
        return TError();
    const PType type = GetType(Items[size_t(Index)].THandle);
    if (!type)
        return TError();
    const bool isString = Items[size_t(Index)].THandle == FStringHandle;
    const bool notFirst = Index > 0;
    const auto expression = [&]() {
        QStringList parts;
        for (const TTextItem &item : Items) {
            if (item.THandle >= 0)
                if (PType t = GetType(item.THandle))
                    parts << t->Name;
            parts << Excerpt(item.Text, SubScripts, TypedSubScripts);
        }
        return parts.join(QLatin1Char(' '));
    };
    switch (ItemData.Code) {
    case icNumber: {
        const QString number = ItemData.Number ? ValueToText(*ItemData.Number, FNumberSettings.DecimalSeparator) : QString();
        if (isString)
            return BuildError(etStringTypeError, FormatText(SStringTypeError, {number}));
        if (notFirst)
            return BuildError(etNumberTypeError, FormatText(SNumberTypeError, {type->Name, number, expression()}));
        break;
    }
    case icFunction: {
        const PFunction func = ItemData.Handle ? GetFunction(*ItemData.Handle) : nullptr;
        if (!func)
            break;
        if (isString)
            return BuildError(etStringTypeError, FormatText(SStringTypeError, {func->Name}));
        if (notFirst)
            return BuildError(etFunctionTypeError, FormatText(SFunctionTypeError, {type->Name, func->Name, expression()}));
        break;
    }
    case icScript:
        if (!ItemData.Script)
            break;
        if (isString)
            return BuildError(etStringTypeError, FormatText(SStringTypeError, {ScriptToString(*ItemData.Script)}));
        if (notFirst)
            return BuildError(etScriptTypeError,
                              FormatText(SScriptTypeError, {type->Name, EncloseInBracket(ScriptToString(*ItemData.Script), FBracket),
                                                            expression()}));
        break;
    case icParameter:
        if (isString && ItemData.Script) {
            TScript wrapper;
            BeginScript(wrapper);
            TUserType userType;
            userType.Handle = -1;
            std::int64_t item = BeginItem(wrapper, false, userType);
            WriteScript(wrapper, *ItemData.Script, true, &item);
            EndItem(wrapper, item);
            EndScript(wrapper);
            return BuildError(etStringTypeError, FormatText(SStringTypeError, {ScriptToString(wrapper)}));
        }
        break;
    case icString:
        break;
    }
    return TError();
}

TFunctionEvent TCustomParser::Connect(const TFunctionEvent &Event, TCustomAddressee *Addressee)
{
    TFunctionEvent previous = FBeforeFunction;
    RegistryChanged();
    FBeforeFunction = Event;
    FAddressee = Addressee;
    return previous;
}

void TCustomParser::Notify(TNotifyType NotifyType, TComponent *Component)
{
    if (MayNotify(NotifyType) && FAddressee.Alive())
        FAddressee->Notify(NotifyType, Component);
}

void TCustomParser::BeginUpdate() { ++FUpdateCount; }
void TCustomParser::EndUpdate() { --FUpdateCount; }

// --- registry -------------------------------------------------------------------

bool TCustomParser::AddConstant(const QString &Name, const TValue &Value)
{
    if (FindFunction(Name))
        return false;
    auto copy = std::make_unique<TValue>(Value);
    if (!AddVariable(Name, copy.get(), true, vtUnknown))
        return false;
    FConstantlist.push_back(TConstant{Name, std::move(copy)});
    return true;
}

bool TCustomParser::AddConstant(const QString &Name, std::uint8_t Value) { return AddConstant(Name, ByteToValue(Value)); }
bool TCustomParser::AddConstant(const QString &Name, std::int8_t Value) { return AddConstant(Name, ShortintToValue(Value)); }
bool TCustomParser::AddConstant(const QString &Name, std::uint16_t Value) { return AddConstant(Name, WordToValue(Value)); }
bool TCustomParser::AddConstant(const QString &Name, std::int16_t Value) { return AddConstant(Name, SmallintToValue(Value)); }
bool TCustomParser::AddConstant(const QString &Name, std::uint32_t Value) { return AddConstant(Name, CardinalToValue(Value)); }
bool TCustomParser::AddConstant(const QString &Name, std::int64_t Value) { return AddConstant(Name, Int64ToValue(Value)); }
bool TCustomParser::AddConstant(const QString &Name, float Value) { return AddConstant(Name, SingleToValue(Value)); }
bool TCustomParser::AddConstant(const QString &Name, double Value) { return AddConstant(Name, DoubleToValue(Value)); }
bool TCustomParser::AddConstant(const QString &Name, Extended Value) { return AddConstant(Name, ExtendedToValue(Value)); }
bool TCustomParser::AddConstant(const QString &Name, bool Value) { return AddConstant(Name, ByteToValue(Value ? 1 : 0)); }

bool TCustomParser::AddFunction(TFunction &Func)
{
    const QString name = Func.Name;
    if (name.isEmpty() || FindFunction(name)) {
        if (Func.Handle)
            *Func.Handle = -1;
        return false;
    }
    Notify(ntBFA, this);
    if (!Func.Handle || *Func.Handle != FInternalHandle) {
        const TError error = Validator().Check(name, rtName);
        if (error.ErrorType != etSuccess)
            throw ParserError(error.ErrorText);
    }
    RegistryChanged();
    const std::int64_t index = AppendFunction(*FFData, Func);
    if (Func.Handle)
        *Func.Handle = index;
    Notify(ntAFA, this);
    return true;
}

bool TCustomParser::AddFunction(const QString &Name, PNativeInt Handle, TFunctionKind Kind, const TFunctionMethod &Method,
                                bool Optimizable, TValueType ReturnType, TFunctionPriority Priority,
                                TPriorityCoverage Coverage)
{
    TFunction func = MakeFunction(Name, Handle, ReturnType, Kind, Method, Optimizable, MakePriority(Priority, Coverage));
    return AddFunction(func);
}

bool TCustomParser::AddVariable(const QString &Name, PValue Variable, bool Optimizable, TValueType ReturnType)
{
    std::int64_t cell = 0;
    TFunction func = MakeFunction(Name, &cell, ReturnType, fkMethod, MakeFunctionMethod(MakeFunctionVariable(Variable)),
                                  Optimizable, MakePriority(fpNormal, pcLocal));
    return AddFunction(func);
}

bool TCustomParser::AddVariable(const QString &Name, const TLiveValue &LiveVariable, bool Optimizable, TValueType ReturnType)
{
    std::int64_t cell = 0;
    TFunction func = MakeFunction(Name, &cell, ReturnType, fkMethod, MakeFunctionMethod(MakeFunctionVariable(LiveVariable)),
                                  Optimizable, MakePriority(fpNormal, pcLocal));
    return AddFunction(func);
}

bool TCustomParser::DeleteConstant(const QString &Name)
{
    const QString key = ConstantKey(Name);
    for (auto it = FConstantlist.begin(); it != FConstantlist.end(); ++it)
        if (SameTextAscii(it->Name, key)) {
            DeleteVariable(it->Value.get());
            FConstantlist.erase(it);
            return true;
        }
    return false;
}

bool TCustomParser::DeleteFunction(std::int64_t Handle)
{
    if (!ValidFunctionHandle(Handle))
        return false;
    Notify(ntBFD, this);
    RegistryChanged();
    FFData->FArray.erase(FFData->FArray.begin() + Handle);
    FFData->Prepared = false;
    Notify(ntAFD, this);
    Notify(ntCompile, this);
    return true;
}

std::int64_t TCustomParser::DeleteFunction(const THandleArray &Handles)
{
    THandleArray handles = Handles;
    SortHandlesDescending(handles);
    std::int64_t count = 0;
    for (std::int64_t handle : handles)
        count += DeleteFunction(handle) ? 1 : 0;
    return count;
}

bool TCustomParser::DeleteVariable(PValue Variable)
{
    const auto &functions = FFData->FArray;
    for (size_t i = 0; i < functions.size(); ++i) {
        const TFunctionMethod &method = functions[i].Method;
        if (method.MethodType == mtVariable && method.Variable.VariableType == vtValue && method.Variable.Variable == Variable)
            return DeleteFunction(std::int64_t(i));
    }
    return false;
}

PValue TCustomParser::FindConstant(const QString &Name) const
{
    const QString key = ConstantKey(Name);
    for (const TConstant &constant : FConstantlist)
        if (SameTextAscii(constant.Name, key))
            return constant.Value.get();
    return nullptr;
}

bool TCustomParser::FindConstant(const QString &Name, PValue &Value) const
{
    Value = FindConstant(Name);
    return Value != nullptr;
}

PFunction TCustomParser::FindFunction(const QString &Name)
{
    if (FFData->Prepared && FFData->NameList)
        return GetFunction(FFData->NameList->List().IndexOf(Name));
    for (TFunction &func : FFData->FArray)
        if (SameTextAscii(func.Name, Name)) {
            RegistryChanged();
            return &func;
        }
    return nullptr;
}

bool TCustomParser::GetFunction(std::int64_t Handle, PFunction &Func)
{
    Func = ValidFunctionHandle(Handle) ? &FFData->FArray[size_t(Handle)] : nullptr;
    if (Func)
        RegistryChanged();
    return Func != nullptr;
}

PFunction TCustomParser::GetFunction(std::int64_t Handle)
{
    PFunction func = nullptr;
    GetFunction(Handle, func);
    return func;
}

PFunction TCustomParser::GetFunction(PValue Variable)
{
    for (TFunction &func : FFData->FArray)
        if (func.Kind == fkMethod && func.Method.MethodType == mtVariable && func.Method.Variable.Variable == Variable) {
            RegistryChanged();
            return &func;
        }
    return nullptr;
}

bool TCustomParser::AddType(TType &AType)
{
    const QString name = AType.Name;
    if (name.isEmpty() || FindType(name)) {
        if (AType.Handle)
            *AType.Handle = -1;
        return false;
    }
    Notify(ntBTA, this);
    const TError error = Validator().Check(name, rtName);
    if (error.ErrorType != etSuccess)
        throw ParserError(error.ErrorText);
    RegistryChanged();
    const std::int64_t index = AppendType(*FTData, AType);
    if (AType.Handle)
        *AType.Handle = index;
    Notify(ntATA, this);
    return true;
}

bool TCustomParser::AddType(const QString &Name, PNativeInt Handle, TValueType ValueType)
{
    TType type = MakeType(Name, Handle, ValueType);
    return AddType(type);
}

bool TCustomParser::DeleteType(std::int64_t Handle)
{
    if (!ValidTypeHandle(Handle))
        return false;
    Notify(ntBTD, this);
    RegistryChanged();
    FTData->TArray.erase(FTData->TArray.begin() + Handle);
    FTData->Prepared = false;
    Notify(ntATD, this);
    Notify(ntCompile, this);
    return true;
}

std::int64_t TCustomParser::DeleteType(const THandleArray &Handles)
{
    THandleArray handles = Handles;
    SortHandlesDescending(handles);
    std::int64_t count = 0;
    for (std::int64_t handle : handles)
        count += DeleteType(handle) ? 1 : 0;
    return count;
}

PType TCustomParser::FindType(const QString &Name)
{
    if (FTData->Prepared && FTData->NameList)
        return GetType(FTData->NameList->List().IndexOf(Name));
    for (TType &type : FTData->TArray)
        if (SameTextAscii(type.Name, Name)) {
            RegistryChanged();
            return &type;
        }
    return nullptr;
}

bool TCustomParser::GetType(std::int64_t Handle, PType &AType)
{
    AType = ValidTypeHandle(Handle) ? &FTData->TArray[size_t(Handle)] : nullptr;
    if (AType)
        RegistryChanged();
    return AType != nullptr;
}

PType TCustomParser::GetType(std::int64_t Handle)
{
    PType type = nullptr;
    GetType(Handle, type);
    return type;
}

// --- evaluation -----------------------------------------------------------------

TValue TCustomParser::AsValue(const QString &Text)
{
    TScript script;
    StringToScript(Text, script);
    return Execute(script);
}

std::uint8_t TCustomParser::AsByte(const QString &Text) { return ValueToByte(AsValue(Text)); }
std::int8_t TCustomParser::AsShortint(const QString &Text) { return ValueToShortint(AsValue(Text)); }
std::uint16_t TCustomParser::AsWord(const QString &Text) { return ValueToWord(AsValue(Text)); }
std::int16_t TCustomParser::AsSmallint(const QString &Text) { return ValueToSmallint(AsValue(Text)); }
std::uint32_t TCustomParser::AsCardinal(const QString &Text) { return ValueToCardinal(AsValue(Text)); }
std::int64_t TCustomParser::AsNativeInt(const QString &Text) { return ValueToInt64(AsValue(Text)); }
std::int64_t TCustomParser::AsInt64(const QString &Text) { return ValueToInt64(AsValue(Text)); }
float TCustomParser::AsSingle(const QString &Text) { return ValueToSingle(AsValue(Text)); }
double TCustomParser::AsDouble(const QString &Text) { return ValueToDouble(AsValue(Text)); }
Extended TCustomParser::AsExtended(const QString &Text) { return ValueToExtended(AsValue(Text)); }
bool TCustomParser::AsBoolean(const QString &Text) { return AsByte(Text) != 0; }
QString TCustomParser::AsString(const QString &Text) { return ValueToText(AsValue(Text), FNumberSettings.DecimalSeparator); }

bool TCustomParser::DefaultFunction(PFunction, PType, TValue &, const TValue &, const TValue &, const TParameterArray &)
{
    return false;
}

void TCustomParser::PrepareData()
{
    PrepareFunctionData(*FFData);
    if (PrepareTypeData(*FTData))
        FDefaultTypeHandle = FindTypeByValueType(*FTData, FDefaultValueType, -1);
}

void TCustomParser::Prepare()
{
    PrepareData();
    FlushNotifications();
}

} // namespace MathParser
