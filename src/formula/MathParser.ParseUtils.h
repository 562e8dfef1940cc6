#pragma once
// Walking compiled scripts, single-number scripts, appending binary pieces to
// scripts and record arrays, and the lookups and preparation steps over the
// registry data.
//
// Where a routine needs the parser only for its type registry and default type
// handle, it takes those two directly, so it serves any parser.
#include "formula/MathParser.ParseTypes.h"

#include <vector>

namespace MathParser {

struct TFindData
{
    std::int64_t Code = 0;      // the entry code looked for
    std::int64_t Index = 0;     // entries passed so far
    std::int64_t FromIndex = 0; // entries to pass before a match counts
    const std::uint8_t *Item = nullptr;
};

// Calls Callback for each entry of each item, from the end of the header to
// ScriptSize; False as soon as a callback returns False. The script's sizes
// are checked against Length: an inconsistent script raises "Script error".
bool WalkScript(const std::uint8_t *Script, std::int64_t Length, const TScriptMethod &Callback, void *Data);
bool WalkScript(const TScript &Script, const TScriptMethod &Callback, void *Data);
// The nested script of a code 3 or 4 entry, checked to lie inside its item.
// "Script error" for a malformed script.
[[noreturn]] void RaiseScriptError();
inline const std::uint8_t *ItemEndOf(const std::uint8_t *ItemHeader) { return ItemHeader + ReadItemHeader(ItemHeader).Size; }
// The executor and the optimiser write results into the scripts they walk.
inline std::uint8_t *MutableBytes(const std::uint8_t *P) { return const_cast<std::uint8_t *>(P); }
// The entry's size, checked to fit inside its item ("Script error" when not).
std::int64_t CheckedEntrySize(const std::uint8_t *Entry, const std::uint8_t *ItemHeader);
bool WalkNested(const std::uint8_t *Entry, const std::uint8_t *ItemHeader, const TScriptMethod &Callback, void *Data);

class TParseHelper : public TObject
{
public:
    virtual bool FindItemStep(const std::uint8_t *&Position, const std::uint8_t *Script, const std::uint8_t *ItemHeader,
                              const std::uint8_t *Item, void *Data) const;
    virtual bool CollectFunctionStep(const std::uint8_t *&Position, const std::uint8_t *Script,
                                     const std::uint8_t *ItemHeader, const std::uint8_t *Item, void *Data) const;

    // The first entry of Code after FromIndex entries (nested ones counted); a
    // later match at an outer level replaces a nested one. nullptr when none.
    const std::uint8_t *FindItem(const TScript &Script, TItemCode Code, std::int64_t FromIndex) const;
    // Handles of every function the script calls, in order, nested included.
    THandleArray GetFunctionArray(const TScript &Script) const;
    // Every function the script calls is optimizable (True when it calls none).
    bool Optimizable(const TScript &Script, const std::vector<TFunction> &Functions) const;
};

const TParseHelper &ParseHelper();

bool IsNumberScript(const std::uint8_t *Script, TScriptType ScriptType);
bool IsNumberScript(const TScript *Script, TScriptType ScriptType);
TScript NumberToScript(const TTypeData &TypeData, std::int64_t DefaultTypeHandle, const TValue &Value, bool Active,
                       TScriptType ScriptType);
TValue ReadNumber(const std::uint8_t *Script, TScriptType ScriptType, TUserType &UserType);
void AddNumber(TNumber &Number, const std::uint8_t *Script, TScriptType ScriptType);
void InitItemHeader(TItemHeader &Header, bool Sign, std::int64_t TypeHandle, std::int64_t DefaultTypeHandle);

// Each returns the offset at which the piece was written.
std::int64_t AppendBytes(TScript &Script, const void *Data, std::int64_t Length);
std::int64_t AppendByteArray(TScript &Script, const TScript &Bytes);
std::int64_t AppendInt64(TScript &Script, std::int64_t Value);
std::int64_t AppendValue(TScript &Script, const TValue &Value);
std::int64_t AppendTextBytes(TScript &Script, const QString &Text);
std::int64_t InsertInt64(TScript &Script, std::int64_t Offset, std::int64_t Value);

std::int64_t AppendScript(TScriptArray &Scripts, const TScript &Script);
std::int64_t AppendScript(TScriptArray &Scripts, TScript &&Script);
void ClearScripts(TScriptArray &Scripts);

using TFoundArray = std::vector<TDoubleHandle>; // (position in the text, function handle)
std::int64_t AppendParameterValue(TParameterArray &Parameters, std::int64_t Handle, const TValue &Value);
std::int64_t AppendParameterText(TParameterArray &Parameters, std::int64_t Handle, const TString &Text);
std::int64_t AppendFound(TFoundArray &Found, std::int64_t Position, std::int64_t Handle);
std::int64_t AppendTextItem(TTextItemArray1 &Items, const TTextItem &Item);

// --- registry helpers ---------------------------------------------------------

std::int64_t FindTypeByValueType(const TTypeData &TypeData, TValueType ValueType, std::int64_t Default);
bool GetOrderedFunction(TFunctionData &FunctionData, std::int64_t OrderIndex, PFunction &Func);
bool GetOrderedType(TTypeData &TypeData, std::int64_t OrderIndex, PType &AType);
std::int64_t AppendFunction(TFunctionData &FunctionData, const TFunction &Func);
std::int64_t AppendType(TTypeData &TypeData, const TType &AType);
// False when already prepared.
bool PrepareFunctionData(TFunctionData &FunctionData);
bool PrepareTypeData(TTypeData &TypeData);
void SortHandlesDescending(THandleArray &Handles);
bool SetUserType(const TTypeData &TypeData, std::int64_t DefaultTypeHandle, TUserType &UserType, bool Active,
                 TValueType ValueType);
PType GetUserType(TTypeData &TypeData, std::int64_t DefaultTypeHandle, const TUserType &UserType);

} // namespace MathParser
