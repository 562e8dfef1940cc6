#include "models/requests/Model.Request.Employee.h"

#include "core/Core.Common.Json.h"
#include "core/Core.Strings.h"

QString TRequestEmployee::User() const
{
    TObjectLock lock(*this);
    if (!lock)
        return {};
    return Trim(Trim(FUserLastName) + u' ' + Trim(FUserFirstName) + u' ' + FUserMiddleName);
}

void TRequestEmployee::SetUser(const QString &AValue)
{
    TObjectLock lock(*this);
    if (!lock)
        return;
    const QStringList parts = Trim(AValue).split(u' ');
    FUserLastName = Trim(parts.value(0));
    FUserFirstName = Trim(parts.value(1));
    FUserMiddleName = Trim(parts.value(2));
}

const TJsonFields<TRequestEmployee> &TRequestEmployee::Fields()
{
    using F = TJsonFields<TRequestEmployee>;
    using T = TRequestEmployee;
    // The names go out as null with the id while no employee is chosen.
    const auto name = [](QStringView AKey, QString T::*AMember) {
        F::TRow row = F::Field(AKey, AMember, TJsonRead::Text, TJsonWrite::Never);
        row.Write = [AMember, key = row.Key](const T &AModel, TJsonValue &AObject) {
            AddJsonString(AObject, key, AModel.*AMember, AModel.FUserId < 0);
        };
        return row;
    };
    static const F fields{
        F::Field(u"user_id", &T::FUserId, TJsonRead::Int32Id, TJsonWrite::NullWhenNegative),
        name(u"user_surname", &T::FUserLastName),
        name(u"user_name", &T::FUserFirstName),
        name(u"user_patronymic", &T::FUserMiddleName),
    };
    return fields;
}
