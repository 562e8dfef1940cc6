#include "models/systemprocess/Model.SystemProcess.Enabled.h"

#include <QStringList>

const TJsonFields<TSystemProcessKind> &TSystemProcessKind::Fields()
{
    using F = TJsonFields<TSystemProcessKind>;
    static const F fields{F::Stored(&TSystemProcessKind::FCode)};
    return fields;
}

int TSystemProcessEnableds::Add(const QString &AKind)
{
    return AddNew([&](TSystemProcessKind &AItem) { AItem.SetCode(AKind); });
}

QString TSystemProcessEnableds::ToString() const
{
    QStringList codes;
    for (const TSystemProcessKind *item : ToArray())
        codes << item->Code();
    return codes.join(u',');
}
