#pragma once
// Small helpers the formula tests share (one definition: the suites may be
// built as one unity source).
#include "MathParser.Parser.h"

#include <string>

inline std::string S(const QString &Text) { return Text.toStdString(); }

inline MathParser::TScript Compiled(MathParser::TParser &Parser, const QString &Text)
{
    MathParser::TScript script;
    Parser.StringToScript(Text, script);
    return script;
}

struct TExpressionCase
{
    const char *Text;
    MathParser::Extended Value;
};

// Operator priorities and grouping of the language, with their values.
inline const TExpressionCase PrecedenceCases[] = {
        {"5-2-1", 2},
        {"2 * 3 degree 2", 18},
        {"2 degree 3 degree 2", 64},
        {"Sqrt 4 * 2", 4},
        {"6 and 3 * 2", 4},
        {"1 shl 2 + 1", 5},
        {"1 = 1 = 1", 0},
        {"1 = 1 + 0", -1},
        {"1 + 2 = 3", -1},
        {"1 or 2", 1},
        {"2 + 3 * 4", 14},
        {"2 * 3 / 4", 1.5},
        {"2 * (3 + 4)", 14},
        {"- 1", -1},
        {"2 - -3", 5},
        {"Max(1, 2) + 1", 3},
        {"Max (Max(1, 5), 3)", 5},
        {"Max(2 * 3, -1)", 6},
        {"7 div 2 + 7 mod 2", 4},
        {"not 0", -1},
        {"Succ 255", 256},
        {"1 or 0 and 0", 1},
        {"1 or (0 and 0)", 1},
        {"0 && 1 or 1", 1},
        {"True = False", 0},
        {"sqrt 9", 3},
        {"2 > 1 + 3", 0},
};
