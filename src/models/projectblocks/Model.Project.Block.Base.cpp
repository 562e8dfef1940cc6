#include "models/projectblocks/Model.Project.Block.Base.h"

bool TProjectBlockBase::IsVisible() const { return LockedRead(FIsVisible, true); }

void TProjectBlockBase::SetIsVisible(bool AValue) { LockedWrite(FIsVisible, AValue); }

int TProjectBlockBase::Order() const { return LockedRead(FOrder, -1); }

void TProjectBlockBase::SetOrder(int AValue) { LockedWrite(FOrder, AValue); }

int TProjectBlockBase::AssignFields(const TData &ASource)
{
    const int result = TRemoteData::AssignFields(ASource);
    if (const auto source = dynamic_cast<const TProjectBlockBase *>(&ASource); result == 0 && source) {
        FIsVisible = source->FIsVisible;
        FOrder = source->FOrder;
    }
    return result;
}

void TProjectBlockBase::ClearFields()
{
    TRemoteData::ClearFields();
    FIsVisible = true;
    FOrder = static_cast<int>(BlockType());
}
