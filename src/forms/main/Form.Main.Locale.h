#pragma once
// The main window's way to the locale tables.
#include <QString>

// Selects the locale ACode and returns the effective code: empty when the
// locale manager has no such locale (the window then runs without one).
QString FormMainSelectLocale(const QString &ACode);
// The current locale's text of AKey, ADefault when it has none.
QString FormMainLocaleValue(const QString &AKey, const QString &ADefault);
