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
    static const F fields{
        F::Field(u"user_id", &T::FUserId, TJsonRead::Int32Id, TJsonWrite::NullWhenNegative),
        // The names go out as null with the id while no employee is chosen.
        F::TextOfId(u"user_surname", &T::FUserLastName, &T::FUserId),
        F::TextOfId(u"user_name", &T::FUserFirstName, &T::FUserId),
        F::TextOfId(u"user_patronymic", &T::FUserMiddleName, &T::FUserId),
    };
    return fields;
}
