#pragma once
// The flattened form of a compiled script: a short list of operations on a
// stack of extended numbers, with every variable resolved to the address it
// reads. It is built from the script by the parser (TParser::Execute(Script,
// Fast)) for every shape a sheet formula takes (numbers, variables, nested
// brackets, the operators and every built-in function of the parser and its
// mathematical table; the common ones computed inline, the others called
// through their records) and gives exactly the value the script gives; what
// else a script may hold (strings, handle functions, methods of plug-ins,
// script control), and any run whose variables or results changed type,
// goes the general way.
//
// A form belongs to one script and one parser. It is rebuilt when the
// parser's registry generation moves on (a record or setting it was built
// from may have changed) or the script's bytes moved; a caller that rewrites
// a script in place calls Reset.
#include "formula/MathParser.ValueTypes.h"

#include <cstdint>
#include <vector>

namespace MathParser {

class TParser;
struct TFunction;
struct TType;

// A built-in the form calls through its record: the function, the type its
// item passes, the slot types of its arguments and the type its result has
// (a run whose result has another type goes the general way).
struct TFastCall
{
    TFunction *Function = nullptr;
    TType *Type = nullptr;
    std::uint8_t Kind = 0;   // prefix, infix, list or none
    TValueType Result = vtUnknown;
    std::vector<TValueType> Arguments;
    std::vector<std::int64_t> TypeHandles; // of a list's arguments
};

struct TFastOperation
{
    std::uint8_t Code = 0;
    std::uint8_t Type = 0;  // a value type the operation reads or makes
    std::uint8_t Flag = 0;  // the operation's variant (relation, slots to drop, ...)
    std::uint8_t Steps = 0; // evaluation steps the general run counts here
    std::int32_t Arg = 0;   // constant index, argument count or jump target
    union {
        const void *Address = nullptr; // a variable
        double Number;                 // a constant that a double holds exactly
    };
};
static_assert(sizeof(TFastOperation) == 16);

class TFastScript
{
public:
    // The script was rewritten in place: the form is rebuilt on its next run.
    void Reset() { FParser = nullptr; }
    // Whether the last build gave a form (False: the script runs the general way).
    bool Ready() const { return FState == fsReady; }

private:
    friend class TParser;
    enum TState : std::uint8_t { fsNone, fsReady, fsUnsupported };

    const TParser *FParser = nullptr;
    std::uint64_t FGeneration = 0;
    const std::uint8_t *FBytes = nullptr;
    std::size_t FSize = 0;
    TState FState = fsNone;
    TValueType FResultType = vtUnknown;
    std::int64_t FMaxSteps = 0; // the most steps any run counts
    std::int64_t FMaxDepth = 0; // the deepest nesting any run reaches
    std::vector<TFastOperation> FOperations; // as built; emptied when they fit FInline
    std::vector<Extended> FConstants;
    std::vector<TFastCall> FCalls;
    // A short form's operations kept in place: a run reads them with the
    // form's other fields instead of from a block of their own.
    static constexpr std::size_t InlineCount = 10;
    std::uint8_t FInlineCount = 0;
    TFastOperation FInline[InlineCount];

    const TFastOperation *Operations() const { return FInlineCount ? FInline : FOperations.data(); }
};

} // namespace MathParser
