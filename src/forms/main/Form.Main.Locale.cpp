#include "Form.Main.Locale.h"
#include "Core.Strings.h"

namespace {
// The locales the program is built with.
const char *const KnownLocales[] = {"ru", "en"};
} // namespace

QString FormMainSelectLocale(const QString &ACode)
{
    const QString code = Trim(ACode);
    for (const char *known : KnownLocales)
        if (code == QLatin1String(known))
            return code;
    return {};
}

QString FormMainLocaleValue(const QString &, const QString &ADefault)
{
    return ADefault;
}
