#include "models/clientcompanies/Model.ClientCompany.h"

#include "core/Core.Strings.h"

QString TClientCompany::Title() const
{
    const QString company = ClientCompany();
    return Trim(company.isEmpty() ? ClientStructure() : ClientStructure() + QStringLiteral(", ") + company);
}

const TJsonFields<TClientCompany> &TClientCompany::Fields()
{
    using F = TJsonFields<TClientCompany>;
    using T = TClientCompany;
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int32Id, TJsonWrite::OmitWhenNegative),
        F::Field(u"client_system_id", &T::FClientSystemId, TJsonRead::Int32Id, TJsonWrite::NullWhenNegative),
        F::Field(u"client_structure_name", &T::FClientStructure, TJsonRead::Text, TJsonWrite::NullWhenEmpty),
        F::Field(u"client_entity_name", &T::FClientCompany, TJsonRead::Text, TJsonWrite::NullWhenEmpty),
    };
    return fields;
}
