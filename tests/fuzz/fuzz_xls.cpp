// ".xls" reader: the compound-file check, the serial reader and FreeXL behind
// them.
#include "fuzz/FuzzSpreadsheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *AData, size_t ASize)
{
    FuzzReadSpreadsheet(AData, ASize, QStringLiteral("xls"));
    return 0;
}
