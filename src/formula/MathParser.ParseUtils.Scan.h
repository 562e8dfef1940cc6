#pragma once
// Reading formula texts before they are compiled: locks over string literals
// and brackets, bracket matching, sub-script references, sign runs, and the
// name finder that cuts a text at registered names.
//
// Names are matched longest first, ignoring ASCII case, with no word
// boundaries: a registered "x" is found inside "max1" unless a longer name
// covers it. Type names, in contrast, must stand between delimiters.
// Positions are 1-based UTF-16 code units.
#include "formula/MathParser.ParseErrors.h"
#include "formula/MathParser.ParseUtils.h"
#include "formula/MathParser.ParseValidator.h"

#include <QString>
#include <functional>
#include <vector>

namespace MathParser {

enum TBracketKind : std::uint8_t { bkParenthesis, bkBracket, bkBrace };
enum TLockType : std::uint8_t { ltBracket, ltChar };

TBracket BracketOf(TBracketKind Kind);
const TBracket &DefaultBracket();

bool IsBlankChar(QChar C);     // LF, CR, space, no-break space
bool IsDelimiterChar(QChar C); // blanks, quotes, brackets of all kinds, "+", "-"

// One byte per character; 1 = locked. Positions outside the text count as locked.
using TLockMask = std::vector<std::uint8_t>;
TLockMask BuildLocks(const QString &Text, TLockType LockType);
bool IsLocked(const TLockMask &Mask, std::int64_t Position);

// The first position where at least one opening character was seen and the
// counts are equal; 0 when none. Literals are not skipped.
std::int64_t FindClosingBracket(const QString &Text, const TBracket &Bracket, std::int64_t From);
bool IsBracketed(const QString &Text, const TBracket &Bracket);
// A loop keyword creates its variable when it runs, after the text is
// compiled: inside the argument list of each LoopName("name", ...) whose name
// Unknown accepts, the bare mentions of the name become ReaderName("name"),
// read by name at run time. Literals are left alone.
QString BindLoopVariables(const QString &Text, const QString &LoopName, const QString &ReaderName,
                          const TBracket &Bracket, const std::function<bool(const QString &)> &Unknown);
bool IsQuoted(const QString &Text);
QString Unquote(const QString &Text);
QString EncloseInBracket(const QString &Text, const TBracket &Bracket);

// Must replace Text[FromIndex..TillIndex] (brackets included) by text without
// those brackets when it succeeds: the scan starts over on the changed text.
using TBracketMethod = std::function<TError(QString &Text, std::int64_t FromIndex, std::int64_t TillIndex, void *Data)>;
TError ScanBrackets(QString &Text, const TBracket &Bracket, const TBracketMethod &Callback, void *Data);
// ScanBrackets with a callback that replaces each group by Replacement (text
// holding neither bracket character nor a string delimiter), in one pass:
// the groups go to Replace in the order ScanBrackets hands them over, Inner
// being the text between the brackets; Current gives the whole text as
// ScanBrackets' callback would see it (for messages).
using TBracketReplacer =
    std::function<TError(const QString &Inner, QString &Replacement, const std::function<QString()> &Current)>;
TError ReplaceBrackets(QString &Text, const TBracket &Bracket, const TBracketReplacer &Replace);

// The deepest nesting of Bracket outside string literals.
std::int64_t BracketDepth(const QString &Text, const TBracket &Bracket);

// "(" after a function with bracketed parameters (blanks between allowed)
// and its matching ")" become ToBracket.
void ReplaceParameterBrackets(QString &Text, TFunctionData &FunctionData, const TBracket &FromBracket,
                              const TBracket &ToBracket);

// "{N}" or "{#N}": N; raises EConvertError on a non-number.
std::int64_t ParseReference(const QString &Text, bool &IsParameter);
// For a piece cut at "{": drops "#", reads up to "}" (all when none) and
// removes it and the brace from the piece.
std::int64_t ReadReferenceIndex(QString &Piece, bool &IsParameter);
bool ReadSign(const QString &Text, std::int64_t &Pos, bool &Negative);
bool ReadSigns(const QString &Text, std::int64_t &Pos);
QString NormalizeSign(const QString &Text);
bool StripSeparators(QString &Text);
inline bool HasFunctionHandle(const TTextItem &Item, const std::int64_t *HandleCell)
{
    return HandleCell && Item.FHandle == *HandleCell;
}

// What the name finder and the splitter ask of the function data's flag and
// item caches; the caches themselves live with the parse caches.
class TFunctionFlagCache : public TRegistryCache
{
public:
    virtual bool Find(const QString &Key, TFoundArray &Found, QString &NewText, THandleArray &TypeMap) = 0;
    virtual void Add(const QString &Key, const TFoundArray &Found, const QString &NewText, const THandleArray &TypeMap) = 0;
};
class TFunctionItemCache : public TRegistryCache
{
public:
    virtual bool Find(const QString &Text, std::int64_t Handle, TLockType LockType, TTextItemArray1 &Items) = 0;
    virtual void Add(const QString &Text, std::int64_t Handle, TLockType LockType, const TTextItemArray1 &Items) = 0;
};

// Found: (position in NewText, handle) in text order; an entry without a
// handle cell is reported with -1. NewText is Text without its type names;
// TypeMap[i] is the type written in front of the text starting at index i
// (0-based) of NewText, else -1. Prepares the data.
bool FindFunctions(const QString &Text, TLockType LockType, TFunctionData &FunctionData, TTypeData *TypeData,
                   TFoundArray &Found, QString &NewText, THandleArray &TypeMap,
                   const TFunctionFlagMethod &Filter = TFunctionFlagMethod());
// The text cut at the found names. A piece whose handle is Handle (or any
// piece when Handle < 0) stays whole; others become the name and the rest.
bool SplitAtFunctions(const QString &Text, TFunctionData &FunctionData, TTypeData *TypeData, TTextItemArray1 &Items,
                      std::int64_t Handle, TLockType LockType);

// The text with each standalone unsigned number literal replaced by
// Placeholder and its value appended to Values, blanks outside string literals
// dropped. A literal is standalone when no registered name covers it, it is
// not written right after a sign (the compiler may fold a sign into it) and it
// stands between operator characters, brackets or blanks. Texts that differ
// only in such literals give the same result.
QString ExtractNumbers(TFunctionData &FunctionData, const QString &Text, const QString &Placeholder,
                       std::vector<TValue> &Values, QChar DecimalSeparator);
// The number entries of a whole script, nested ones included, in byte order.
std::vector<TValue> ScriptNumbers(const TScript &Script);
// Writes Values into the number entries in that order; False (and nothing
// written) when the counts differ.
bool InjectNumbers(TScript &Script, const std::vector<TValue> &Values);
// For Name(""text""): the doubled quotes at both ends of the argument become single ones.
void UnquoteArgument(QString &Text, const QString &Name, const TBracket &Bracket);

} // namespace MathParser
