#pragma once
// What the parse manager and the value list keep per text: a number, or a
// compiled script whose header holds the result of its last run.
#include "formula/MathParser.ParseTypes.h"

#include <memory>

namespace MathParser {

enum TCommonItemType : std::uint8_t { itUnknown, itNumber, itScript };

struct TCommonItem
{
    TCommonItemType ItemType = itUnknown;
    TValue Value;
    // Shared so that a run keeps its script alive while the owner replaces
    // or frees it (a formula may delete functions, which frees compiled items).
    std::shared_ptr<TScript> Script;
};

} // namespace MathParser
