#pragma once
// The texts the views show, by translation key: the current locale's text,
// else the default registered for the key.
#include <QString>
#include <functional>

// Reads the current locale's text of AKey: true and the text when the table
// has the key. Tests may install their own; null restores the locale manager.
using TLocaleLookup = std::function<bool(const QString &AKey, QString &AValue)>;
void SetViewLocaleLookup(TLocaleLookup ALookup);
void RegisterViewDefaultText(const QString &AKey, const QString &AText);
// Locale text, else the default registered with the translation groups, else
// one registered here, else ADefault.
QString TranslateText(const QString &AKey, const QString &ADefault = QString());
