#include "controllers/Controller.Broker.Entity.h"

bool TEntityCheck::IsUsed() const
{
    return LockedRead(FIsUsed);
}

void TEntityCheck::SetIsUsed(bool AValue)
{
    LockedWrite(FIsUsed, AValue);
}

int TEntityCheck::AssignFields(const TData &ASource)
{
    const int result = TRemoteData::AssignFields(ASource);
    if (result == 0)
        if (const auto source = dynamic_cast<const TEntityCheck *>(&ASource))
            FIsUsed = source->FIsUsed;
    return result;
}

void TEntityCheck::ClearFields()
{
    TRemoteData::ClearFields();
    FIsUsed = false;
}
