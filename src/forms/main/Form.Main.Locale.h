#pragma once
// The main window's way to the locale tables: one place to point at the
// locale manager when it joins.
#include <QString>

// Selects the locale ACode and returns the effective code: empty when the
// code is unknown (the window then runs without a locale).
QString FormMainSelectLocale(const QString &ACode);
// The current locale's text of AKey, ADefault when it has none.
QString FormMainLocaleValue(const QString &AKey, const QString &ADefault);
