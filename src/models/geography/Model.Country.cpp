#include "models/geography/Model.Country.h"

#include "core/Core.Logging.h"
#include "core/Model.Data.h"

void TCountry::Clear()
{
    FId = -1;
    FCode.clear();
    FTitle.clear();
}

int TCountry::Assign(const TCountry *ASource)
{
    return AssignRecord(*this, ASource, "[TCountry.Assign] exception: ");
}
