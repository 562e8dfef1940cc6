#pragma once
// The texts the views show, by translation key. Until the locale manager is
// wired in, a key reads its registered default text, else the default the
// caller passes.
#include <QString>
#include <functional>

// The current locale's text of AKey; empty when the locale has none.
using TLocaleLookup = std::function<QString(const QString &AKey)>;
void SetViewLocaleLookup(TLocaleLookup ALookup);
void RegisterViewDefaultText(const QString &AKey, const QString &AText);
// Locale text, else the registered default, else ADefault.
QString TranslateText(const QString &AKey, const QString &ADefault = QString());
