#pragma once
// The compiled script format and the records of the parser registry.
//
// A script is a self-contained byte array: a 64-byte header (the value of the
// last execution, ScriptSize, ScriptCount, HeaderSize, reserved), an offset
// table of ScriptCount Int64 entries (one per nested code-3 script written
// directly in this script's items), then items. An item is a 32-byte header
// (Size, Sign, user type) followed by entries; each entry is an Int64 code and
// its data. All integers are 64-bit little-endian; scripts hold no pointers
// (functions are referred to by handle), so they are copied, cached and
// compared as plain bytes. Entries are not aligned: read them through the
// accessors below, never through a cast pointer.
#include "formula/MathParser.ParseErrors.h"
#include "formula/MathParser.ValueTypes.h"

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace MathParser {

class TFlexibleList;

using TScript = std::vector<std::uint8_t>;
using PScript = TScript *;
using TScriptArray = std::vector<TScript>;
using PScriptArray = TScriptArray *;
using PNativeInt = std::int64_t *;

struct TScriptHeader
{
    TValue Value;                // result of the last execution; zero after compiling
    std::int64_t ScriptSize = 0; // header, offset table and items
    std::int64_t ScriptCount = 0;
    std::int64_t HeaderSize = 0; // 64 + 8 * ScriptCount
    std::int64_t Reserved = 0;
};

struct TUserType
{
    bool Active = false;
    std::uint8_t Padding[7] = {};
    std::int64_t Handle = 0;
};

struct TItemHeader
{
    std::int64_t Size = 0; // this header included
    std::int64_t Sign = 0; // 0 added, 1 subtracted (otAdd, otSubtract)
    TUserType UserType;
};

enum TItemCode : std::int64_t { icNumber = 0, icFunction = 1, icString = 2, icScript = 3, icParameter = 4 };

struct TScriptNumber
{
    TValue Value;
};
struct TScriptFunction
{
    std::int64_t Handle;
};
struct TScriptString
{
    std::int64_t Size; // byte length of the UTF-16 text that follows
};
struct TInternalScript
{
    TScriptHeader Header;
};

struct TScriptItem
{
    TScriptItem() : Code(0), Script() {}
    std::int64_t Code;
    union {
        TScriptNumber ScriptNumber;
        TScriptFunction ScriptFunction;
        TScriptString ScriptString;
        TInternalScript Script;
    };
};

static_assert(sizeof(TScriptHeader) == 64);
static_assert(offsetof(TScriptHeader, ScriptSize) == 32 && offsetof(TScriptHeader, ScriptCount) == 40 &&
              offsetof(TScriptHeader, HeaderSize) == 48);
static_assert(sizeof(TUserType) == 16);
static_assert(sizeof(TItemHeader) == 32 && offsetof(TItemHeader, UserType) == 16);
static_assert(sizeof(TScriptItem) == 72);
static_assert(std::is_trivially_copyable_v<TScriptHeader> && std::is_trivially_copyable_v<TItemHeader>);

constexpr std::int64_t ScriptHeaderSize = 64;
constexpr std::int64_t ItemHeaderSize = 32;
constexpr std::int64_t CodeSize = 8;
constexpr std::int64_t NumberEntrySize = 40;
constexpr std::int64_t FunctionEntrySize = 16;
constexpr std::int64_t StringEntryHeaderSize = 16;
// One item holding one number; a whole script holding only that item.
constexpr std::int64_t NumberItemSize = ItemHeaderSize + NumberEntrySize;   // 72
constexpr std::int64_t NumberScriptSize = ScriptHeaderSize + NumberItemSize; // 136

enum TScriptType : std::uint8_t { stScriptItem, stScript };

// --- unaligned access to script bytes ------------------------------------------

template <class T>
inline T ReadAt(const std::uint8_t *P)
{
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    std::memcpy(&value, P, sizeof(T));
    return value;
}

template <class T>
inline void WriteAt(std::uint8_t *P, const T &Value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(P, &Value, sizeof(T));
}

inline TScriptHeader ReadScriptHeader(const std::uint8_t *Script) { return ReadAt<TScriptHeader>(Script); }
inline TItemHeader ReadItemHeader(const std::uint8_t *Item) { return ReadAt<TItemHeader>(Item); }
inline std::int64_t EntryCode(const std::uint8_t *Entry) { return ReadAt<std::int64_t>(Entry); }
inline TValue EntryValue(const std::uint8_t *Entry) { return ReadAt<TValue>(Entry + CodeSize); }
inline std::int64_t EntryHandle(const std::uint8_t *Entry) { return ReadAt<std::int64_t>(Entry + CodeSize); }
inline std::int64_t EntryStringSize(const std::uint8_t *Entry) { return ReadAt<std::int64_t>(Entry + CodeSize); }
QString EntryString(const std::uint8_t *Entry);
// The nested script of a code 3 or 4 entry starts right after the code.
inline const std::uint8_t *EntryScript(const std::uint8_t *Entry) { return Entry + CodeSize; }
// Bytes of the entry, code included; "Script error" for an unknown code.
std::int64_t EntrySize(const std::uint8_t *Entry);

// --- writers -------------------------------------------------------------------

void WriteNumber(TScript &Script, const TValue &Value);
void WriteFunction(TScript &Script, std::int64_t Handle);
void WriteString(TScript &Script, const QString &Text);
void WriteStringData(TScript &Script, const void *Data, std::int64_t Size);
// Code 4 when IsParameter, else 3, then all bytes of Nested. For code 3 with
// ItemStart, the offset table of Script is kept in step (the entries shift by
// 8, a new one points at the nested header) and *ItemStart moves by 8.
void WriteScript(TScript &Script, const TScript &Nested, bool IsParameter, std::int64_t *ItemStart);

// Starting and finishing scripts and items as the compiler lays them out.
void BeginScript(TScript &Script);
void EndScript(TScript &Script); // HeaderSize from ScriptCount, ScriptSize from the length
std::int64_t BeginItem(TScript &Script, bool Sign, const TUserType &UserType = TUserType());
void EndItem(TScript &Script, std::int64_t ItemStart); // the item's Size
// A script assembled from a run of items, its offset table built from scratch.
TScript AssembleScript(const std::uint8_t *Items, std::int64_t Size);

// --- registry records ----------------------------------------------------------

// Names inside registry records keep at most 2047 characters.
constexpr qsizetype MaxNameLength = 2047;
using TString = QString;
TString MakeTString(const QString &Text);

enum TFunctionKind : std::uint8_t { fkHandle, fkMethod };
enum TMethodType : std::uint8_t { mtEmpty, mtParameterless, mtSingleParameter, mtDoubleParameter, mtParameterArray, mtVariable };
enum TParameterKind : std::uint8_t { pkValue, pkReference };
enum TVariableType : std::uint8_t { vtValue, vtLiveValue };
enum TFunctionPriority : std::uint8_t { fpLower, fpNormal, fpHigher };
enum TPriorityCoverage : std::uint8_t { pcLocal, pcTotal };
enum TBooleanMode : std::uint8_t { bmShortCircuit, bmComplete };
enum TExecuteOption : std::uint8_t { eoSubsequent };
using TExecuteOptions = std::uint8_t; // bit per TExecuteOption
enum TBracketType : std::uint8_t { btLeft, btRight };
using TBracket = std::array<QChar, 2>;

struct TFunction;
struct TType;
using PFunction = TFunction *;
using PType = TType *;

// One argument handed to a method: the type handle of its item, then its
// value, or its text for a string argument.
struct TParameter
{
    std::int64_t THandle = 0;
    TValue Value;
    TString Text;
};
using TParameterArray = std::vector<TParameter>;
using PParameterArray = TParameterArray *;

using TParameterlessMethod = std::function<TValue(PFunction AFunction, PType AType)>;
using TSingleParameterMethod = std::function<TValue(PFunction AFunction, PType AType, const TValue &Value)>;
using TDoubleParameterMethod = std::function<TValue(PFunction AFunction, PType AType, const TValue &LValue, const TValue &RValue)>;
using TParameterArrayMethod = std::function<TValue(PFunction AFunction, PType AType, const TParameterArray &ParameterArray)>;

struct TFunctionParameter
{
    TParameterKind Kind = pkValue;
    bool LParameter = false; // takes an expression before itself
    bool RParameter = false; // takes an expression after itself
    std::int64_t Count = 0;  // bracketed parameters
};

// The fields an evaluation reads on every call come first in these records,
// so a variable's whole record is one cache line (see TFunction).
struct TFunctionVariable
{
    TVariableType VariableType = vtValue;
    PValue Variable = nullptr;
    TLiveValue LiveVariable;
    std::int64_t Handle = 0; // the entry's own handle cell
};

struct TFunctionMethod
{
    TMethodType MethodType = mtEmpty;
    TFunctionParameter Parameter;
    TFunctionVariable Variable;
    // One of these is set, by MethodType.
    TParameterlessMethod AMethod;
    TSingleParameterMethod BMethod;
    TDoubleParameterMethod CMethod;
    TParameterArrayMethod DMethod;
};

struct TPriority
{
    TFunctionPriority Priority = fpLower;
    TPriorityCoverage Coverage = pcLocal;
};

// Cache-line aligned, the executor's fields first: a sheet registers
// thousands of cells, and each call of one reads its record.
struct alignas(64) TFunction
{
    TFunctionKind Kind = fkHandle;
    TValueType ReturnType = vtUnknown;
    bool Optimizable = false;
    TPriority Priority;
    TFunctionMethod Method;
    PNativeInt Handle = nullptr; // the cell that receives the entry's handle
    TString Name;
};

struct TType
{
    PNativeInt Handle = nullptr;
    TValueType ValueType = vtUnknown;
    TString Name;
};

// What the registry needs of its flag and item caches: emptied when an entry
// is appended, recompiled after a prepare.
class TRegistryCache
{
public:
    virtual ~TRegistryCache() = default;
    virtual void Clear() = 0;
    virtual bool Compile() = 0;
};

struct TFunctionData
{
    TFunctionData();
    ~TFunctionData();
    TFunctionData(TFunctionData &&) noexcept;
    TFunctionData &operator=(TFunctionData &&) noexcept;

    std::vector<TFunction> FArray;      // registration order; the index is the handle
    std::vector<std::int64_t> FOrder;   // by decreasing name length, while prepared
    // FOrder split by the upper-cased first character of the names: the name
    // finder tries only the names that can start at a position.
    QHash<char16_t, std::vector<std::int64_t>> FFirstChar;
    std::unique_ptr<TFlexibleList> NameList; // name -> index, while prepared
    TRegistryCache *FlagCache = nullptr; // owned by the concrete parser
    TRegistryCache *ItemCache = nullptr;
    bool Prepared = false;
};
using PFunctionData = TFunctionData *;

struct TTypeData
{
    TTypeData();
    ~TTypeData();
    TTypeData(TTypeData &&) noexcept;
    TTypeData &operator=(TTypeData &&) noexcept;

    std::vector<TType> TArray;
    std::vector<std::int64_t> TOrder;
    std::unique_ptr<TFlexibleList> NameList;
    bool Prepared = false;
};
using PTypeData = TTypeData *;

// Describes one element the compiler writes, for the registry's type check.
struct TItemData
{
    TItemCode Code = icNumber;
    PValue Number = nullptr;
    PNativeInt Handle = nullptr;
    QString *Text = nullptr;
    PScript Script = nullptr;

    TItemData() = default;
    explicit TItemData(PValue ANumber) : Code(icNumber), Number(ANumber) {}
    explicit TItemData(PNativeInt AHandle) : Code(icFunction), Handle(AHandle) {}
    explicit TItemData(QString *AText) : Code(icString), Text(AText) {}
    TItemData(PScript AScript, bool IsParameter) : Code(IsParameter ? icParameter : icScript), Script(AScript) {}
};

struct TTextItem
{
    QString Text;
    std::int64_t FHandle = -1; // function that begins the element, or -1
    std::int64_t THandle = -1; // type written in front of it, or -1
};
using TTextItemArray1 = std::vector<TTextItem>;
using TTextItemArray2 = std::vector<TTextItemArray1>;

struct TNumber
{
    TValue Value;
    bool Alive = false; // a folded number not yet written
};

struct TFunctionFlag
{
    std::int64_t Index = 0;
    std::int64_t Handle = 0;
};
using TFunctionFlagArray = std::vector<TFunctionFlag>;

struct TBD
{
    std::int64_t FromIndex = 0, FromCount = 0, TillIndex = 0, TillCount = 0;
};

using THandleArray = std::vector<std::int64_t>;
using TDoubleHandle = std::array<std::int64_t, 2>;
using TTripleHandle = std::array<std::int64_t, 3>;

// The per-entry handler of a script walk. Position is the entry to read; the
// handler moves it past everything it consumed. False ends the walk.
using TScriptMethod = std::function<bool(const std::uint8_t *&Position, const std::uint8_t *Script,
                                         const std::uint8_t *ItemHeader, const std::uint8_t *Item, void *Data)>;
using TFunctionFlagMethod = std::function<bool(PFunction AFunction)>;

// --- record constructors -------------------------------------------------------

TType MakeType(const QString &Name, PNativeInt Handle, TValueType ValueType);
TFunction MakeFunction(const QString &Name, PNativeInt Handle, TValueType ReturnType, TFunctionKind Kind,
                       const TFunctionMethod &Method, bool Optimizable, const TPriority &Priority);
TFunctionParameter MakeFunctionParameter(bool LParameter, bool RParameter, std::int64_t Count, TParameterKind Kind);
TFunctionVariable MakeFunctionVariable(PValue Variable, const std::int64_t *Handle = nullptr);
TFunctionVariable MakeFunctionVariable(const TLiveValue &LiveVariable, const std::int64_t *Handle = nullptr);
TFunctionMethod MakeFunctionMethod(const TFunctionParameter &Parameter);
TFunctionMethod MakeFunctionMethod(bool LParameter, bool RParameter, std::int64_t Count, TParameterKind Kind);
TFunctionMethod MakeFunctionMethod(const TParameterlessMethod &AMethod);
TFunctionMethod MakeFunctionMethod(const TSingleParameterMethod &BMethod, const TFunctionParameter &Parameter);
TFunctionMethod MakeFunctionMethod(const TSingleParameterMethod &BMethod, bool LParameter, bool RParameter, TParameterKind Kind);
TFunctionMethod MakeFunctionMethod(const TDoubleParameterMethod &CMethod);
TFunctionMethod MakeFunctionMethod(const TParameterArrayMethod &DMethod, const TFunctionParameter &Parameter);
TFunctionMethod MakeFunctionMethod(const TParameterArrayMethod &DMethod, std::int64_t Count, TParameterKind Kind);
TFunctionMethod MakeFunctionMethod(const TFunctionVariable &Variable);
TPriority MakePriority(TFunctionPriority Priority, TPriorityCoverage Coverage);
TNumber MakeNumber(const TValue &Value, bool Alive);
TFunctionFlag MakeFunctionFlag(std::int64_t Index, std::int64_t Handle);
TTextItem MakeTextItem(const QString &Text, std::int64_t FHandle, std::int64_t THandle);

// A variable entry handed over to a caller's handle cell (fkMethod -> fkHandle).
bool DetachVariable(TFunction &Function, PNativeInt HandlePtr);
// A handle entry turned into a variable entry (fkHandle -> fkMethod).
bool AttachVariable(TFunction &Function, PValue Variable);
// Points a variable entry's Handle at its own cell again, after the array moved.
bool ReanchorVariable(TFunction &Function);

} // namespace MathParser
