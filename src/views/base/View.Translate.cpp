#include "views/base/View.Translate.h"
#include "core/Core.LocaleManager.h"
#include "models/common/Model.Translate.h"

#include <QHash>

namespace {
TLocaleLookup &LocaleLookup()
{
    static TLocaleLookup Lookup;
    return Lookup;
}
QHash<QString, QString> &Defaults()
{
    static QHash<QString, QString> Texts;
    return Texts;
}
} // namespace

void SetViewLocaleLookup(TLocaleLookup ALookup) { LocaleLookup() = std::move(ALookup); }

void RegisterViewDefaultText(const QString &AKey, const QString &AText) { Defaults().insert(AKey, AText); }

QString TranslateText(const QString &AKey, const QString &ADefault)
{
    QString text;
    const auto &lookup = LocaleLookup();
    if (lookup ? lookup(AKey, text) : TLocaleManager::RetrieveLocaleValue(AKey, text))
        return text;
    text = TTranslatesManager::RetrieveDefaultValue(AKey);
    if (!text.isEmpty())
        return text;
    const auto it = Defaults().constFind(AKey);
    return it != Defaults().constEnd() ? *it : ADefault;
}
