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

void RegisterViewTexts(const QString &AGroup, std::span<const TViewTextDefault> ATexts)
{
    TTranslatesManager::Register(AGroup);
    for (const TViewTextDefault &text : ATexts)
        TTranslatesManager::Register(AGroup, QString::fromUtf8(text.Key), QString::fromUtf8(text.Text));
}

const char *ViewTextDefault(std::span<const TViewTextDefault> ATexts, const QString &AKey)
{
    for (const TViewTextDefault &text : ATexts)
        if (AKey == QLatin1StringView(text.Key))
            return text.Text;
    return nullptr;
}

QString TranslateViewText(std::span<const TViewTextDefault> ATexts, const QString &AKey)
{
    const char *text = ViewTextDefault(ATexts, AKey);
    return TranslateText(AKey, text ? QString::fromUtf8(text) : QString());
}
