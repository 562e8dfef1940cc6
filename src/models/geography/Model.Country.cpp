#include "Model.Country.h"

#include "Core.Logging.h"
#include "Model.Data.h"

void TCountry::Clear()
{
    FId = -1;
    FCode.clear();
    FTitle.clear();
}

int TCountry::Assign(const TCountry *ASource)
{
    try {
        Clear();
        if (ASource) {
            FId = ASource->FId;
            FCode = ASource->FCode;
            FTitle = ASource->FTitle;
        }
        return 0;
    } catch (const std::exception &e) {
        Clear();
        TLogger::Send(QStringLiteral("[TCountry.Assign] exception: ") + ExceptionDetail(e), TLogLevel::Error);
        return IsOutOfMemory(e) ? -2 : -1;
    }
}
