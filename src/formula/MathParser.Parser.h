#pragma once
// The formula parser.
//
// TCustomParser is the registry of everything a formula may name (functions,
// operators, keywords, variables, constants, types) with the handles through
// which compiled scripts refer to them, and the checks a text passes before it
// is compiled. TParser compiles texts into scripts, optimises and executes
// them and turns them back into text. TMathParser adds the mathematical
// functions.
//
// A parser is used by one thread at a time. The number settings (decimal
// separator, comparison tolerance) belong to the parser, never to the process.
#include "formula/MathParser.Classes.h"
#include "formula/MathParser.FastScript.h"
#include "formula/MathParser.Notifier.h"
#include "formula/MathParser.NumberUtils.h"
#include "formula/MathParser.ParseErrors.h"
#include "formula/MathParser.ParseMethod.h"
#include "formula/MathParser.ParseTypes.h"
#include "formula/MathParser.ParseUtils.Scan.h"
#include "formula/MathParser.ValueUtils.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace MathParser {

class TConnector;
class TParseManager;
class TFlagCache;
class TItemCache;
class TCache;

// An external handler of functions that have no bound method; True when it
// supplied Result.
using TFunctionEvent = std::function<bool(PFunction AFunction, PType AType, TValue &Result, const TValue &LValue,
                                          const TValue &RValue, const TParameterArray &ParameterArray)>;

enum TExceptionType : std::uint8_t { etZeroDivide };
using TExceptionTypes = std::uint8_t; // bit per TExceptionType
enum TRetrieveMode : std::uint8_t { rmNone, rmUser, rmFull };

enum TTextType : std::uint8_t { ttUnknown, ttNumber, ttFunction, ttString, ttScript };
struct TTextData
{
    TTextType TextType = ttUnknown;
    TValue Value;
    std::int64_t Handle = 0;
    TString Text;
};

enum TOperatorKind : std::uint8_t { okNewest, okLatest, okNumber, okFunction, okScript, okParameter };
struct TSyntax
{
    TOperatorKind PriorKind = okNewest;
    std::int64_t PriorHandle = -1;
};

constexpr int ItemCodeCount = icParameter + 1;

class TCustomParser : public TComponent
{
public:
    explicit TCustomParser(TComponent *AOwner = nullptr);
    ~TCustomParser() override;

    virtual bool MayNotify(TNotifyType NotifyType);
    virtual void FlushNotifications();
    virtual bool CallFunctionEvent(const TFunctionEvent &Event, PFunction AFunction, PType AType, TValue &Result,
                                   const TValue &LValue, const TValue &RValue, const TParameterArray &ParameterArray);
    virtual TTextData GetTextData(const QString &Text);
    virtual bool ValidFunctionHandle(std::int64_t Handle) const;
    virtual bool ValidTypeHandle(std::int64_t Handle) const;
    virtual TError CheckFunctionBrackets(const QString &Text);
    virtual TError CheckSyntax(TSyntax &Syntax, TOperatorKind Kind, const QString &ItemText,
                               const TScriptArray &SubScripts, std::int64_t Handle);
    virtual TError CheckElementType(const TTextItemArray1 &Items, std::int64_t Index, const TItemData &ItemData,
                                    const TScriptArray &SubScripts, bool TypedSubScripts);

    // Installs the event consulted first for handle functions and the one
    // receiver of notifications; returns the event installed before.
    virtual TFunctionEvent Connect(const TFunctionEvent &Event, TCustomAddressee *Addressee);
    virtual void Notify(TNotifyType NotifyType, TComponent *Component);
    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return FUpdateCount.load() > 0; }

    // --- registry -------------------------------------------------------------
    bool AddConstant(const QString &Name, const TValue &Value);
    bool AddConstant(const QString &Name, std::uint8_t Value);
    bool AddConstant(const QString &Name, std::int8_t Value);
    bool AddConstant(const QString &Name, std::uint16_t Value);
    bool AddConstant(const QString &Name, std::int16_t Value);
    bool AddConstant(const QString &Name, std::uint32_t Value);
    bool AddConstant(const QString &Name, std::int64_t Value);
    bool AddConstant(const QString &Name, float Value);
    bool AddConstant(const QString &Name, double Value);
    bool AddConstant(const QString &Name, Extended Value);
    bool AddConstant(const QString &Name, bool Value);

    // Empty or known names are refused (handle -1). A name is checked against
    // the reserved characters unless the handle cell holds 0 on entry.
    virtual bool AddFunction(TFunction &Func);
    bool AddFunction(const QString &Name, PNativeInt Handle, TFunctionKind Kind, const TFunctionMethod &Method,
                     bool Optimizable, TValueType ReturnType, TFunctionPriority Priority, TPriorityCoverage Coverage);

    bool AddVariable(const QString &Name, PValue Variable, bool Optimizable, TValueType ReturnType);
    bool AddVariable(const QString &Name, const TLiveValue &LiveVariable, bool Optimizable, TValueType ReturnType);
    bool AddVariable(const QString &Name, PValue Variable) { return AddVariable(Name, Variable, false, vtUnknown); }
    bool AddVariable(const QString &Name, const TLiveValue &LiveVariable)
    {
        return AddVariable(Name, LiveVariable, false, vtUnknown);
    }
    // A host variable read and written in place (Byte ... Extended, bool).
    template <class T>
    bool AddVariable(const QString &Name, T &Variable)
    {
        return AddVariable(Name, MakeLiveValue(&Variable));
    }
    bool AddNativeIntVariable(const QString &Name, std::int64_t &Variable)
    {
        return AddVariable(Name, MakeNativeIntLiveValue(&Variable));
    }

    bool DeleteConstant(const QString &Name);
    virtual bool DeleteFunction(std::int64_t Handle);
    std::int64_t DeleteFunction(const THandleArray &Handles);
    bool DeleteVariable(PValue Variable);

    PValue FindConstant(const QString &Name) const;
    bool FindConstant(const QString &Name, PValue &Value) const;
    PFunction FindFunction(const QString &Name);
    bool GetFunction(std::int64_t Handle, PFunction &Func);
    PFunction GetFunction(std::int64_t Handle);
    PFunction GetFunction(PValue Variable);

    virtual bool AddType(TType &AType);
    bool AddType(const QString &Name, PNativeInt Handle, TValueType ValueType);
    virtual bool DeleteType(std::int64_t Handle);
    std::int64_t DeleteType(const THandleArray &Handles);
    PType FindType(const QString &Name);
    bool GetType(std::int64_t Handle, PType &AType);
    PType GetType(std::int64_t Handle);

    // --- compiling and running (TParser) -------------------------------------
    virtual void StringToScript(const QString &Text, TScript &Script, TError &Error) = 0;
    virtual void StringToScript(const QString &Text, TScript &Script) = 0;
    virtual void Optimize(const TScript &Source, TScript &Target) = 0;
    virtual void Optimize(TScript &Script) = 0;
    virtual QString ScriptToString(const TScript &Script, TRetrieveMode TypeMode = rmNone) = 0;
    virtual QString ScriptToString(const TScript &Script, const QString &Delimiter, TRetrieveMode TypeMode) = 0;
    virtual QString ScriptToString(const TScript &Script, const QString &Delimiter, const TBracket &ABracket,
                                   TRetrieveMode TypeMode) = 0;
    // Runs the script that starts at Script (its bytes receive the results of
    // the run) and returns the value it left in its header.
    virtual TValue Execute(std::uint8_t *Script) = 0;
    virtual TValue Execute(TScript &Script) = 0;
    // Evaluates the function entry at Position with LValue as its left
    // operand; Position moves past everything the call consumed.
    virtual TValue ExecuteFunction(std::uint8_t *&Position, const std::uint8_t *ItemHeader, const TValue &LValue,
                                   bool Idle) = 0;

    TValue AsValue(const QString &Text);
    std::uint8_t AsByte(const QString &Text);
    std::int8_t AsShortint(const QString &Text);
    std::uint16_t AsWord(const QString &Text);
    std::int16_t AsSmallint(const QString &Text);
    std::uint32_t AsCardinal(const QString &Text);
    std::int64_t AsNativeInt(const QString &Text);
    std::int64_t AsInt64(const QString &Text);
    float AsSingle(const QString &Text);
    double AsDouble(const QString &Text);
    Extended AsExtended(const QString &Text);
    bool AsBoolean(const QString &Text);
    QString AsString(const QString &Text);

    virtual bool DefaultFunction(PFunction AFunction, PType AType, TValue &Result, const TValue &LValue,
                                 const TValue &RValue, const TParameterArray &ParameterArray);
    void Prepare();

    // --- settings --------------------------------------------------------------
    bool IgnoreType(TItemCode ItemCode) const { return FIgnoreType[ItemCode]; }
    void SetIgnoreType(TItemCode ItemCode, bool Value)
    {
        FIgnoreType[ItemCode] = Value;
        RegistryChanged();
    }
    std::int64_t Boolean32(bool Value) const { return (Value ? FPositiveValue : FNegativeValue).Signed64; }
    void SetBoolean32(bool Value, std::int64_t Data)
    {
        (Value ? FPositiveValue : FNegativeValue).Signed64 = Data;
        RegistryChanged();
    }
    const TValue &PositiveValue() const { return FPositiveValue; }
    const TValue &NegativeValue() const { return FNegativeValue; }
    TBooleanMode BooleanMode() const { return FBooleanMode; }
    void SetBooleanMode(TBooleanMode Value)
    {
        FBooleanMode = Value;
        RegistryChanged();
    }
    TExecuteOptions ExecuteOptions() const { return FExecuteOptions; }
    void SetExecuteOptions(TExecuteOptions Value)
    {
        FExecuteOptions = Value;
        RegistryChanged();
    }
    bool GetPrioritize() const { return FPrioritize; }
    void SetPrioritize(bool Value) { FPrioritize = Value; }
    const TBracket &Bracket() const { return FBracket; }
    const TBracket &ParameterBracket() const { return FParameterBracket; }
    TNumberSettings &NumberSettings() { return FNumberSettings; }
    const TNumberSettings &NumberSettings() const { return FNumberSettings; }
    TValueType DefaultValueType() const { return FDefaultValueType; }
    std::int64_t DefaultTypeHandle() const { return FDefaultTypeHandle; }
    std::int64_t StringHandle() const { return FStringHandle; }
    std::int64_t InternalHandle() const { return FInternalHandle; }
    std::int64_t NegativeHandle() const { return *FNegativeHandle; }
    std::int64_t PositiveHandle() const { return *FPositiveHandle; }
    std::int64_t FunctionCount() const { return std::int64_t(FFData->FArray.size()); }
    std::int64_t TypeCount() const { return std::int64_t(FTData->TArray.size()); }
    // Handing out a record that may be changed in place counts as a change.
    TFunctionData &FunctionData()
    {
        RegistryChanged();
        return *FFData;
    }
    TTypeData &TypeData()
    {
        RegistryChanged();
        return *FTData;
    }
    TMethod &Method() const { return *FMethod; }

    // Moves on whenever a record or setting an evaluation reads may have
    // changed (an entry added or deleted, a record handed out for writing, a
    // setting set): forms derived from the registry are checked against it.
    std::uint64_t Generation() const { return FGeneration; }
    void RegistryChanged() { ++FGeneration; }

    // A number setting changed (tolerance, decimal separator): everything
    // compiled or computed under the old one is dropped.
    virtual void SettingsChanged();
    // One step of an evaluation (a method computing an argument itself).
    virtual void CountStep() {}

protected:
    // The record of a handle, or nullptr (GetFunction / GetType without the
    // virtual handle check, for the executor).
    PFunction FunctionAt(std::int64_t Handle) const
    {
        return Handle >= 0 && Handle < std::int64_t(FFData->FArray.size()) ? &FFData->FArray[size_t(Handle)] : nullptr;
    }
    PType TypeAt(std::int64_t Handle) const
    {
        return Handle >= 0 && Handle < std::int64_t(FTData->TArray.size()) ? &FTData->TArray[size_t(Handle)] : nullptr;
    }
    // Function and type data prepared for a compilation; the default type
    // handle follows a type data that had to be prepared.
    void PrepareData();
    QString Excerpt(const QString &ItemText, const TScriptArray &SubScripts, bool TypedSubScripts);
    bool Alive() const { return !Destroying(); }

    std::unique_ptr<TFunctionData> FFData;
    std::unique_ptr<TTypeData> FTData;
    std::unique_ptr<TFunctionData> FPData; // the parameter separators "," and ";"

    struct TConstant
    {
        QString Name;
        std::unique_ptr<TValue> Value;
    };
    std::vector<TConstant> FConstantlist;
    std::unique_ptr<TMethod> FMethod;

    TComponentLink<TCustomAddressee> FAddressee;
    TFunctionEvent FBeforeFunction;
    TFunctionEvent FOnFunction;

    std::int64_t FInternalHandle = 0, FVoidHandle = 0, FNewHandle = 0, FDeleteHandle = 0, FFindHandle = 0,
                 FGetHandle = 0, FSetHandle = 0, FScriptHandle = 0, FExecuteHandle = 0, FForHandle = 0,
                 FRepeatHandle = 0, FWhileHandle = 0, FStringHandle = 0;
    TDoubleHandle FOArray = {0, 0}; // "-" and "+"
    PNativeInt FNegativeHandle = &FOArray[0];
    PNativeInt FPositiveHandle = &FOArray[1];

    TBracket FBracket;
    TBracket FParameterBracket;
    TValue FNegativeValue;
    TValue FPositiveValue;
    TValueType FDefaultValueType = vtInteger;
    std::int64_t FDefaultTypeHandle = -1;
    TBooleanMode FBooleanMode = bmShortCircuit;
    TExecuteOptions FExecuteOptions = 1U << eoSubsequent;
    bool FPrioritize = true;
    std::array<bool, ItemCodeCount> FIgnoreType = {};
    TNumberSettings FNumberSettings;
    std::atomic<std::int64_t> FUpdateCount{0};
    std::uint64_t FGeneration = 1;

private:
    void RegisterKeywords();
};

// An update bracket for the lifetime of the scope, closed also when a
// registration inside it raises.
class TUpdateScope
{
public:
    explicit TUpdateScope(TCustomParser &Parser) : FParser(Parser) { FParser.BeginUpdate(); }
    ~TUpdateScope() { FParser.EndUpdate(); }
    TUpdateScope(const TUpdateScope &) = delete;
    TUpdateScope &operator=(const TUpdateScope &) = delete;

private:
    TCustomParser &FParser;
};

// The parse caches the compiler consults: raw scripts by untrimmed input,
// scripts and parameter lists by (sub)text, items by term text.
enum TParseCacheKind : std::uint8_t { ckRawScript, ckScript, ckParameter, ckSubscript, ckSubparameter };
class TParseCacheSet
{
public:
    virtual ~TParseCacheSet() = default;
    virtual bool Find(TParseCacheKind Kind, const QString &Key, TScript &Script) = 0;
    virtual void Add(TParseCacheKind Kind, const QString &Key, const TScript &Script) = 0;
};

class TParser : public TCustomParser
{
public:
    explicit TParser(TComponent *AOwner = nullptr);
    ~TParser() override;

    using TCustomParser::Optimize;
    using TCustomParser::ScriptToString;
    using TCustomParser::StringToScript;
    void StringToScript(const QString &Text, TScript &Script, TError &Error) override;
    void StringToScript(const QString &Text, TScript &Script) override;
    void StringToScript(const QString &AText);
    void StringToScript();
    void Optimize(const TScript &Source, TScript &Target) override;
    void Optimize(TScript &Script) override;
    void Optimize();
    QString ScriptToString(const TScript &Script, TRetrieveMode TypeMode = rmNone) override;
    QString ScriptToString(const TScript &Script, const QString &Delimiter, TRetrieveMode TypeMode) override;
    QString ScriptToString(const TScript &Script, const QString &Delimiter, const TBracket &ABracket,
                           TRetrieveMode TypeMode) override;
    QString ScriptToString(TRetrieveMode TypeMode);
    TValue Execute(std::uint8_t *Script) override;
    TValue Execute(TScript &Script) override;
    TValue Execute();
    // Execute(Script) through the script's flattened form Fast, built here on
    // first use (see TFastScript); the same value, errors and budget.
    TValue Execute(TScript &Script, TFastScript &Fast);
    // ValueToDouble(Execute(Script, Fast)), without making the value record
    // on the flattened way: for callers that want a number. NonFinite, when
    // given, gets IsNonFiniteFloat of the value.
    double ExecuteAsDouble(TScript &Script, TFastScript &Fast, bool *NonFinite = nullptr);
    // Whether Fast is the ready form of Script as it stands: a run then calls
    // nothing but the built-ins the form computes inline.
    bool FastReady(const TScript &Script, const TFastScript &Fast) const
    {
        return Fast.FState == TFastScript::fsReady && Fast.FParser == this && Fast.FGeneration == FGeneration &&
               Fast.FBytes == Script.data() && Fast.FSize == Script.size();
    }
    TValue ExecuteFunction(std::uint8_t *&Position, const std::uint8_t *ItemHeader, const TValue &LValue,
                           bool Idle) override;

    TScript Compile(const QString &Text, TScriptArray &SA, bool Parameter, PFunction *Idle, TError &Error);
    TScript Compile(const QString &Text, TScriptArray &SA, bool Parameter, PFunction *Idle);

    // Reads the parameter list whose nested script starts at Position, leaving
    // Position after it.
    virtual void ExecuteParameters(std::uint8_t *&Position, TParameterArray &PA, bool IsReference, bool Idle);

    TScript &Script() { return FScript; }
    QString &Text() { return FText; }
    bool Cached() const { return FCached; }
    void SetCached(bool Value) { FCached = Value; }
    TParseCacheSet *Cache() const { return FCache; }
    void SetCache(TParseCacheSet *Value) { FCache = Value; }
    // The parser's own parts: its connector (root of the plug-in tree), its
    // parse manager (used by "Parse") and its cache set.
    TConnector *Connector() const { return FConnector.get(); }
    TParseManager *ParseManager() const { return FParseManager.get(); }
    TCache *CacheSet() const { return FCacheSet.get(); }
    void SettingsChanged() override;
    void CountStep() override;
    // Every parse, flag and item cache on or off (results never differ).
    void SetCachesEnabled(bool Value);

    // Every evaluation is bounded: at most StepLimit steps (scripts run and
    // functions called) from its outermost start, and at most DepthLimit
    // nested scripts, calls or compilations. A formula that goes beyond fails
    // with EBudgetError instead of hanging or exhausting the stack.
    std::int64_t StepLimit() const { return FStepLimit; }
    void SetStepLimit(std::int64_t Value) { FStepLimit = Value; }
    std::int64_t DepthLimit() const { return FDepthLimit; }
    void SetDepthLimit(std::int64_t Value) { FDepthLimit = Value; }
    // Compiling takes time and memory in proportion to the text, and a text
    // longer than TextLimit characters is refused with EBudgetError (as is a
    // text whose groups would nest deeper than the depth limit).
    std::int64_t TextLimit() const { return FTextLimit; }
    void SetTextLimit(std::int64_t Value) { FTextLimit = Value; }
    // The steps the running (or the last) evaluation counted.
    std::int64_t Steps() const { return FSteps; }
    TExceptionTypes ExceptionTypes() const { return FExceptionTypes; }
    void SetExceptionTypes(TExceptionTypes Value) { FExceptionTypes = Value; }

    // Handles of the operators, for recognising them in scripts.
    std::int64_t MultiplyHandle() const { return FMultiplyHandle; }
    const TDoubleHandle &AndHandle() const { return FAndHandle; }
    const TDoubleHandle &OrHandle() const { return FOrHandle; }
    std::int64_t ParseHandle() const { return FParseHandle; }

protected:
    // Counts one step and one level of nesting for its lifetime.
    class TDepthGuard
    {
    public:
        TDepthGuard(TParser &Parser, bool Step) : FParser(Parser)
        {
            if (FParser.FDepth == 0)
                FParser.FSteps = 0; // an evaluation starts: a fresh budget
            if (++FParser.FDepth > FParser.FDepthLimit) {
                --FParser.FDepth;
                FParser.RaiseBudgetError(true);
            }
            if (Step && ++FParser.FSteps > FParser.FStepLimit) {
                --FParser.FDepth;
                FParser.RaiseBudgetError(false);
            }
        }
        ~TDepthGuard() { --FParser.FDepth; }
        TDepthGuard(const TDepthGuard &) = delete;
        TDepthGuard &operator=(const TDepthGuard &) = delete;

    private:
        TParser &FParser;
    };

    [[noreturn]] void RaiseBudgetError(bool Depth) const;
    [[noreturn]] void RaiseTextLimitError() const;
    [[noreturn]] void RaiseCompileBudgetError() const;
    // The flattened form of Script into Fast (its state says whether it has one).
    void BuildFastScript(const TScript &Script, TFastScript &Fast);
    // Runs a ready form: its top slot, the steps counted into Steps; Steps -1
    // (nothing changed) when a variable no longer has the type the form was
    // built for.
    Extended RunFastScript(const TFastScript &Fast, std::int64_t &Steps);
    // Runs Script through Fast (built first when due) where it has a form and
    // the budget left covers it: its top slot into Result, the script's header
    // written. False: the general way is due.
    bool TryFastScript(TScript &Script, TFastScript &Fast, Extended &Result);
    class TFastBuilder;
    // The type a function's result is converted to: the type written before
    // its item, else its return type (unless ignored); vtUnknown for none.
    TValueType ResultType(const TFunction &Function, const std::uint8_t *ItemHeader) const;
    // The parameter array of the call at nesting level Depth, emptied. One
    // array per level, kept with its capacity: a call's arguments live until
    // its method returns, and every call it makes is one level deeper.
    TParameterArray &ParameterArrayAt(std::int64_t Depth)
    {
        if (Depth < std::int64_t(FParameterPool.size()) && FParameterPool[size_t(Depth)]) {
            TParameterArray &array = *FParameterPool[size_t(Depth)];
            array.clear();
            return array;
        }
        return NewParameterArray(Depth);
    }
    TParameterArray &NewParameterArray(std::int64_t Depth);

    virtual void CompileBrackets(QString &Text, TScriptArray &SA, PFunction *Idle, TError &Error);
    // Compiles the bracketed Inner into the pool; Replacement gets its reference.
    virtual TError CompileBracket(const QString &Inner, QString &Replacement, const std::function<QString()> &Current,
                                  void *Data);
    virtual bool Prioritize(TPriorityCoverage Coverage, TTextItemArray1 &Items, TScriptArray &SA, PFunction *Idle);
    virtual void ExecuteSubscripts(std::uint8_t *Script);
    virtual QString DoScriptToString(const std::uint8_t *Script, const QString &Delimiter, bool Parameter,
                                     const TBracket &ABracket, TRetrieveMode TypeMode);
    virtual bool ItemToString(const std::uint8_t *&Position, const std::uint8_t *ItemHeader, void *Data);
    virtual void DoOptimize(const TScript &Source, TScript &Target);
    // The optimised form of the script at Script (whose bytes may receive
    // computed values).
    TScript OptimizeScript(std::uint8_t *Script);
    virtual bool OptimizeItem(const std::uint8_t *&Position, const std::uint8_t *ItemHeader, void *Data);
    // Whether the function entry at Position can be computed now. When it can,
    // Position is past everything the call consumes; when not, past the entry
    // (Script then holds its simplified parameter list, Skip the list's size).
    virtual bool OptimizeFunction(std::uint8_t *&Position, bool Held, std::int64_t &Skip, bool &IsParameter,
                                  TScript &Script);
    // A function entry computed into Held, or copied to Out with its operand.
    void OptimizeCall(std::uint8_t *&Position, const std::uint8_t *ItemHeader, TNumber &Held, TScript &Out);
    void OptimizeOperand(std::uint8_t *&Position, const std::uint8_t *ItemHeader, TScript &Out);
    // Rewrites a parameter list; True when every parameter became a constant.
    virtual bool Simplify(std::uint8_t *Source, TScript &Target);
    virtual bool SimplifyItem(const std::uint8_t *&Position, const std::uint8_t *ItemHeader, void *Data);

    bool CacheFind(TParseCacheKind Kind, const QString &Key, TScript &Script);
    void CacheAdd(TParseCacheKind Kind, const QString &Key, const TScript &Script);

    TScript FScript;
    QString FText;
    bool FCached = true;
    TParseCacheSet *FCache = nullptr;
    TExceptionTypes FExceptionTypes = 1U << etZeroDivide;
    std::int64_t FStepLimit = 10000000;
    std::int64_t FDepthLimit = 400;
    std::int64_t FTextLimit = 1 << 20;
    // Characters the running compilation has handed to Compile, and the most
    // it may (a bounded multiple of its text).
    std::int64_t FCompileWork = 0, FCompileBudget = 0;
    std::int64_t FSteps = 0;
    std::int64_t FDepth = 0;
    std::vector<std::unique_ptr<TParameterArray>> FParameterPool;

    std::unique_ptr<TConnector> FConnector;
    std::unique_ptr<TParseManager> FParseManager;
    std::unique_ptr<TCache> FCacheSet;
    std::unique_ptr<TFlagCache> FFlagCache, FPOperatorFlagCache;
    std::unique_ptr<TItemCache> FItemCache, FPOperatorItemCache;

    std::int64_t FMultiplyHandle = 0, FDivideHandle = 0, FSuccHandle = 0, FPredHandle = 0,
                 FBitwiseNotHandle = 0, FBitwiseAndHandle = 0, FBitwiseOrHandle = 0, FBitwiseXorHandle = 0,
                 FFalseHandle = 0, FTrueHandle = 0, FEqualHandle = 0, FNotEqualHandle = 0, FAboveHandle = 0,
                 FBelowHandle = 0, FAboveOrEqualHandle = 0, FBelowOrEqualHandle = 0, FTryExceptHandle = 0,
                 FTryFinallyHandle = 0, FSameValueHandle = 0, FIsZeroHandle = 0, FIfHandle = 0, FIfThenHandle = 0,
                 FEnsureRangeHandle = 0, FStrToIntHandle = 0, FStrToIntDefHandle = 0, FStrToFloatHandle = 0,
                 FStrToFloatDefHandle = 0, FParseHandle = 0, FGetEpsilonHandle = 0, FSetEpsilonHandle = 0,
                 FSetDecimalSeparatorHandle = 0;
    TDoubleHandle FNotHandle = {0, 0}, FAndHandle = {0, 0}, FOrHandle = {0, 0}, FXorHandle = {0, 0},
                  FShlHandle = {0, 0}, FShrHandle = {0, 0};
    std::int64_t FShortintHandle = 0, FByteHandle = 0, FSmallintHandle = 0, FWordHandle = 0,
                 FIntegerHandle = 0, FCardinalHandle = 0, FInt64Handle = 0, FSingleHandle = 0,
                 FDoubleHandle = 0, FExtendedHandle = 0;

private:
    void RegisterOperators();
    void RegisterTypes();
    void CreateParts();
    void DestroyParts();
    void InstallCacheVariables();
};

class TMathParser : public TParser
{
public:
    explicit TMathParser(TComponent *AOwner = nullptr);
    ~TMathParser() override;

    TMathMethod &MathMethod() const { return *FMathMethod; }
    // The handle a function of the mathematical table was registered with
    // (-1 when refused or unknown), by its registered name.
    std::int64_t MathHandle(const QString &Name) const;

protected:
    std::unique_ptr<TMathMethod> FMathMethod;
    // One handle cell per function of the table, in registration order.
    std::vector<std::int64_t> FMathHandles;

private:
    void RegisterFunctions();
    void RegisterConstants();
};

} // namespace MathParser
