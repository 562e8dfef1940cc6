#include "models/typedicts/Model.TypeProperty.h"

int TTypeProperties::Add(std::int64_t AId, std::int64_t AClientSystemId, const QString &ATitle, bool AVisible)
{
    return AddNew([&](TTypeProperty &AItem) {
        AItem.SetId(AId);
        AItem.SetClientSystemId(AClientSystemId);
        AItem.SetTitle(ATitle);
        AItem.SetVisible(AVisible);
    });
}
