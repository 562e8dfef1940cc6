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
    return AssignRecord(*this, ASource, "[TCountry.Assign] exception: ");
}
