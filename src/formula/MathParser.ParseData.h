#pragma once
// The description of a variable the caches install in the parser.
#include "formula/MathParser.ValueTypes.h"

#include <QString>

namespace MathParser {

struct TVariableData
{
    QString Name;
    bool Optimizable = false;
    TValueType ReturnType = vtUnknown;
};

inline TVariableData MakeVariableData(const QString &Name, bool Optimizable, TValueType ReturnType)
{
    return TVariableData{Name, Optimizable, ReturnType};
}

} // namespace MathParser
