#include "forms/main/Form.Main.Locale.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Strings.h"

#include <exception>

QString FormMainSelectLocale(const QString &ACode)
{
    try {
        TLocaleManager::SetLocale(ACode);
    } catch (const std::exception &) {
        // A locale the program does not have: run without one.
        TLocaleManager::SetLocale(QString());
    }
    return Trim(TLocaleManager::GetLocale());
}

QString FormMainLocaleValue(const QString &AKey, const QString &ADefault)
{
    return TLocaleManager::GetLocaleValue(AKey, ADefault);
}
