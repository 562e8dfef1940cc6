#include "models/clientpeople/Model.ClientPeople.h"

#include "core/Core.Strings.h"

QString TClientPeople::Title() const
{
    TObjectLock lock(*this);
    if (!lock)
        return {};
    return Trim(FLastName + u' ' + FFirstName + u' ' + FMiddleName);
}

const TJsonFields<TClientPeople> &TClientPeople::Fields()
{
    using F = TJsonFields<TClientPeople>;
    using T = TClientPeople;
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Field(u"client_system_id", &T::FClientSystemId, TJsonRead::Int32Id, TJsonWrite::NullWhenNegative),
        F::Field(u"surname", &T::FLastName, TJsonRead::Text, TJsonWrite::NullWhenEmpty),
        F::Field(u"name", &T::FFirstName, TJsonRead::Text, TJsonWrite::NullWhenEmpty),
        F::Field(u"middle_name", &T::FMiddleName, TJsonRead::Text, TJsonWrite::NullWhenEmpty),
        F::Field(u"phone", &T::FPhone, TJsonRead::Text, TJsonWrite::NullWhenEmpty),
        F::Field(u"email", &T::FEmail, TJsonRead::Text, TJsonWrite::NullWhenEmpty),
        F::Field(u"logo_small_url", &T::FPreviewPhotoUrl, TJsonRead::Text, TJsonWrite::Never),
    };
    return fields;
}

bool ParseClientPeoples(const TJsonValue *AValue, TClientPeoples *APeoples)
{
    return JsonReadRecords(AValue, APeoples);
}
