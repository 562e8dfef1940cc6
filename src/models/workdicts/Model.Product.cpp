#include "models/workdicts/Model.Product.h"

#include "core/Core.Strings.h"

#include <QStringList>

void TProduct::SetTitle(const QString &AValue)
{
    LockedWrite(FTitle, Trim(AValue));
}

const TJsonFields<TProduct> &TProduct::Fields()
{
    using F = TJsonFields<TProduct>;
    using T = TProduct;
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int64Id, TJsonWrite::Never),
        F::Field(u"client_system_id", &T::FClientSystemId, TJsonRead::Int64Id),
        F::Field(u"name", &T::Title, &T::SetTitle, TJsonRead::Text),
        F::Field(u"visible", &T::FVisible, TJsonRead::JsonBoolean),
    };
    return fields;
}

QString TProducts::Titles() const
{
    QStringList titles;
    TObjectLock lock(*this);
    if (!lock)
        return {};
    for (const TProduct *product : ToArray())
        if (product->Id() >= 0)
            titles << product->Title();
    return titles.join(QStringLiteral(", "));
}
