#pragma once
// TBaseSettings: the base of settings records that turn themselves into JSON
// and back (stored inside a view's settings text).
#include "core/Model.RemoteData.h"

#include <QJsonObject>
#include <QJsonValue>

CORVANTA_DECLARE_EXCEPTION(EBaseSettingsError, Exception)

class TBaseSettings : public TRemoteData
{
    CORVANTA_DATA_CLASS(TBaseSettings)

public:
    // The settings as a JSON object; the base gives an empty one.
    virtual QJsonObject AsJSON() const;
    // Reads the settings from AValue (may be null or undefined); the base does nothing.
    virtual void SetAsJSON(const QJsonValue &AValue);
};
