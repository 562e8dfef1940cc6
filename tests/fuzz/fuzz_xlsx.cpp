// ".xlsx" reader: the zip directory, inflating, and the XML parts.
#include "fuzz/FuzzSpreadsheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *AData, size_t ASize)
{
    FuzzReadSpreadsheet(AData, ASize, QStringLiteral("xlsx"));
    return 0;
}
