#include "models/users/Model.Role.h"

TRole::TRole() : FRights(std::make_unique<TRoleRights>()) {}

TRole::~TRole() = default;

void TRole::SetRights(const TRoleRights *AValue)
{
    FRights->Assign(AValue);
}

const TJsonFields<TRole> &TRole::Fields()
{
    using F = TJsonFields<TRole>;
    static const F fields{
        F::Field(u"id", &TRole::FId, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Field(u"client_system_id", &TRole::FClientSystemId, TJsonRead::Int32Id, TJsonWrite::NullWhenNegative),
        F::Field(u"number", &TRole::FNumber, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Field(u"name", &TRole::FTitle, TJsonRead::Text, TJsonWrite::NullWhenEmpty),
        F::Field(u"is_default", &TRole::FIsDefault, TJsonRead::JsonBoolean),
        F::Field(u"visible", &TRole::FVisible, TJsonRead::JsonBoolean),
        F::Field(u"is_admin", &TRole::FIsAdmin, TJsonRead::JsonBoolean, TJsonWrite::Never),
        F::Field(u"creator_id", &TRole::FAuthorId, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Nested(u"creator", &TRole::FAuthor, &JsonNestedPersonName),
        F::Owned(&TRole::FRights),
    };
    return fields;
}
