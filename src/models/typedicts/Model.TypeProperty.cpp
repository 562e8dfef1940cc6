#include "models/typedicts/Model.TypeProperty.h"

const TJsonFields<TTypeProperty> &TTypeProperty::Fields()
{
    using F = TJsonFields<TTypeProperty>;
    using T = TTypeProperty;
    static const F fields{
        F::Stored(&T::FId),
        F::Stored(&T::FClientSystemId),
        F::Stored(&T::FTitle),
        F::Stored(&T::FVisible),
    };
    return fields;
}

int TTypeProperties::Add(std::int64_t AId, std::int64_t AClientSystemId, const QString &ATitle, bool AVisible)
{
    return AddNew([&](TTypeProperty &AItem) {
        AItem.SetId(AId);
        AItem.SetClientSystemId(AClientSystemId);
        AItem.SetTitle(ATitle);
        AItem.SetVisible(AVisible);
    });
}
