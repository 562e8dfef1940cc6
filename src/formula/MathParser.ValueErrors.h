#pragma once
// The value layer's exception class. Value operations themselves raise only
// the run-time errors (division by zero); this class is for their callers.
#include "formula/MathParser.Classes.h"

namespace MathParser {

MATHPARSER_DECLARE_EXCEPTION(EValueError, Exception)

} // namespace MathParser
