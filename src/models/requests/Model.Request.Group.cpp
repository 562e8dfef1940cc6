#include "models/requests/Model.Request.Group.h"

const TJsonFields<TRequestGroupItem> &TRequestGroupItem::Fields()
{
    using F = TJsonFields<TRequestGroupItem>;
    using T = TRequestGroupItem;
    static const F fields{
        F::Field(u"kind", &T::RequestType, &T::SetRequestType, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"name", &T::Title, &T::SetTitle, TJsonRead::Text, TJsonWrite::Never),
    };
    return fields;
}

int TRequestGroup::Add(const QString &ARequestType, const QString &ATitle)
{
    return AddNew([&](TRequestGroupItem &AItem) {
        AItem.SetRequestType(ARequestType);
        AItem.SetTitle(ATitle);
    });
}

TRequestGroupType TRequestGroup::GroupType() const { return LockedRead(FGroupType, TRequestGroupType::Unknow); }

void TRequestGroup::SetGroupType(TRequestGroupType AValue) { LockedWrite(FGroupType, AValue); }

int TRequestGroup::AssignFields(const TData &ASource)
{
    const int result = TListOf::AssignFields(ASource);
    if (result != 0)
        return result;
    if (const auto *source = dynamic_cast<const TRequestGroup *>(&ASource))
        FGroupType = source->FGroupType;
    return 0;
}

void TRequestGroup::ClearFields()
{
    TListOf::ClearFields();
    FGroupType = TRequestGroupType::Unknow;
}
