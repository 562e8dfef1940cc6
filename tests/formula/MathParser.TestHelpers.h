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
