#pragma once
// Named variables to register with a parser, and unique variable names.
#include "formula/MathParser.ValueTypes.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace MathParser {

struct TVariable
{
    QString Name;
    PValue Variable = nullptr;
};
using TVariableArray = std::vector<TVariable>;

// Appends {Name, Variable}; the index of the new entry.
std::int64_t AddVariable(TVariableArray &Variables, const QString &Name, PValue Variable);
// "$" and 32 lower-case hexadecimal digits of a new GUID; empty when none can be made.
void UniqueName(QString &Name);

} // namespace MathParser
