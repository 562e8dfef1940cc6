#include "core/Model.BaseSettings.h"

QJsonObject TBaseSettings::AsJSON() const
{
    TObjectLock lock(*this);
    return QJsonObject();
}

void TBaseSettings::SetAsJSON(const QJsonValue &)
{
}
