#include "models/structure/Model.Department.h"

#include <cmath>

const TJsonFields<TDepartment> &TDepartment::Fields()
{
    using F = TJsonFields<TDepartment>;
    using T = TDepartment;
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int32Id, TJsonWrite::OmitWhenNegative, u"#Id#"),
        F::Field(u"created_at", &T::FCreated, TJsonRead::UtcDateTime, TJsonWrite::Never),
        F::Field(u"updated_at", &T::FUpdated, TJsonRead::UtcDateTime, TJsonWrite::Never),
        F::Field(u"client_system_id", &T::FClientSystemId, TJsonRead::Int32Id, TJsonWrite::OmitWhenNegative,
                 u"#ClientSystemId#"),
        F::Field(u"name", &T::FTitle, TJsonRead::Text, TJsonWrite::NullWhenEmpty, u"#Title#"),
        F::Field(u"visible", &T::FVisible, TJsonRead::JsonBoolean, TJsonWrite::Always, u"#Visible#"),
    };
    return fields;
}

void TDepartments::SortByCreated(bool AIsByAsc)
{
    SortByKey(AIsByAsc, [](const TDepartment &AItem) { return std::llround(AItem.Created() * MSecsPerDay); });
}
