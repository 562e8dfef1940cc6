// Fuzz driver of the formula engine: the input, read as UTF-8, is compiled,
// optimised and evaluated by a fresh parser under its ordinary budget, and
// evaluated again through the script's flattened form. Anything the engine
// refuses is an exception; a crash, a sanitizer report, a run beyond the
// budget or a flattened run that gives other bits than the general one is a
// finding.
#include "formula/MathParser.Parser.h"
#include "formula/MathParser.ValueUtils.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace {

// Names whose value may differ between two runs of one script (the clock,
// the random generator, settings a formula changes).
bool Deterministic(const QString &Text)
{
    static const char *const Names[] = {"rand", "time", "date", "year", "month", "day",   "hour",
                                        "minute", "second", "set", "parse", "try"};
    for (const char *name : Names)
        if (Text.contains(QLatin1String(name), Qt::CaseInsensitive))
            return false;
    return true;
}

// The value of one run, or that it raised.
struct TOutcome
{
    bool Raised = true;
    MathParser::TValue Value;
};

// The same type and the same bits of the number read from it.
bool Same(const TOutcome &A, const TOutcome &B)
{
    if (A.Raised || B.Raised)
        return A.Raised == B.Raised;
    if (A.Value.ValueType != B.Value.ValueType)
        return false;
    if (!MathParser::IsFloatValueType(A.Value.ValueType))
        return MathParser::ReadInteger(A.Value) == MathParser::ReadInteger(B.Value);
    const MathParser::Extended a = MathParser::ReadExtended(A.Value), b = MathParser::ReadExtended(B.Value);
    return std::memcmp(&a, &b, MathParser::ExtendedDataSize) == 0;
}

template <class F>
TOutcome Outcome(F &&Run)
{
    TOutcome outcome;
    try {
        outcome.Value = Run();
        outcome.Raised = false;
    } catch (const std::exception &) {
    }
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(Data), qsizetype(Size));
    MathParser::TMathParser parser;
    MathParser::TScript script;
    MathParser::TError error;
    try {
        parser.StringToScript(text, script, error);
        if (error.ErrorType != MathParser::etSuccess)
            return 0;
        parser.Optimize(script);
    } catch (const std::exception &) {
        return 0;
    }
    MathParser::TScript general = script, flattened = script;
    MathParser::TFastScript fast;
    const TOutcome first = Outcome([&] { return parser.Execute(general); });
    const TOutcome second = Outcome([&] { return parser.Execute(flattened, fast); });
    if (parser.Steps() > parser.StepLimit())
        std::abort();
    if (Deterministic(text) && !Same(first, second))
        std::abort();
    return 0;
}
