#pragma once
// The texts the views show, by translation key: the current locale's text,
// else the default registered for the key.
#include <QString>
#include <functional>
#include <span>

// Reads the current locale's text of AKey: true and the text when the table
// has the key. Tests may install their own; null restores the locale manager.
using TLocaleLookup = std::function<bool(const QString &AKey, QString &AValue)>;
void SetViewLocaleLookup(TLocaleLookup ALookup);
void RegisterViewDefaultText(const QString &AKey, const QString &AText);
// Locale text, else the default registered with the translation groups, else
// one registered here, else ADefault.
QString TranslateText(const QString &AKey, const QString &ADefault = QString());

// A screen's texts with their defaults, declared as a table by the screen.
struct TViewTextDefault
{
    const char *Key;
    const char *Text;
};
// Registers AGroup and every text of ATexts with it.
void RegisterViewTexts(const QString &AGroup, std::span<const TViewTextDefault> ATexts);
// The default of AKey in ATexts (UTF-8); null when the table has no such key.
const char *ViewTextDefault(std::span<const TViewTextDefault> ATexts, const QString &AKey);
// The locale's text of AKey, else its default in ATexts, else TranslateText's.
QString TranslateViewText(std::span<const TViewTextDefault> ATexts, const QString &AKey);
