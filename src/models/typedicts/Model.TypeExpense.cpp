#include "models/typedicts/Model.TypeExpense.h"

#include "core/Core.Strings.h"

#include <QStringList>

void TTypeExpense::SetTitle(const QString &AValue)
{
    LockedWrite(FTitle, Trim(AValue));
}

const TJsonFields<TTypeExpense> &TTypeExpense::Fields()
{
    using F = TJsonFields<TTypeExpense>;
    using T = TTypeExpense;
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int64Id, TJsonWrite::Never),
        F::Field(u"client_system_id", &T::FClientSystemId, TJsonRead::Int64Id),
        F::Field(u"mandatory", &T::FIsMandatory, TJsonRead::JsonBoolean),
        F::Field(u"name", &T::Title, &T::SetTitle, TJsonRead::Text),
        F::Field(u"project", &T::FIsProject, TJsonRead::JsonBoolean),
        F::Field(u"office", &T::FIsOffice, TJsonRead::JsonBoolean),
        F::Field(u"visible", &T::FVisible, TJsonRead::JsonBoolean),
    };
    return fields;
}
