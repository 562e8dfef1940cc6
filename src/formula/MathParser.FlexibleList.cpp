#include "formula/MathParser.FlexibleList.h"

namespace MathParser {

TFlexibleList::TFlexibleList(TComponent *AOwner) : TComponent(AOwner), FList(std::make_unique<TFastList>()) {}

TFlexibleList::~TFlexibleList() { BeginDestroy(); }

void TFlexibleList::SetList(TStrings &Value) { FList->Assign(Value); }

TFastList *TFlexibleList::FastList() const { return FListType == ltFast ? static_cast<TFastList *>(FList.get()) : nullptr; }

void TFlexibleList::SetListType(TListType Value)
{
    if (FList && Value == FListType)
        return;
    std::unique_ptr<TStrings> list;
    if (Value == ltFast)
        list = std::make_unique<TFastList>();
    else
        list = std::make_unique<TStringList>();
    if (FList)
        list->Assign(*FList); // on failure the new list goes and the error passes on
    FList = std::move(list);
    FListType = Value;
}

void TFlexibleList::Assign(const TFlexibleList &Source)
{
    if (&Source == this)
        return;
    FList->Assign(*Source.FList);
    SetListType(Source.FListType);
}

} // namespace MathParser
