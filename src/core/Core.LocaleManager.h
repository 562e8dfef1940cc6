#pragma once
// The languages the program carries. Each locale has a record in a registry
// and a translation table (key to text) built in as a resource "lang_<code>";
// the built-in language list is the resource "res_langs". The manager keeps
// the registry, loads the current locale's table and answers look-ups.
//
// All state is process-wide and used on the UI thread only; FindLocales alone
// may run on a worker, since it builds a dictionary of its own.
#include "core/Core.Exceptions.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

struct TLocale
{
    // Windows locale-identifier numbering: "1033" English, "1049" Russian.
    QString Id;
    // "en", "ru": the registry key and the suffix of the table resource.
    QString Code;
    // The language's name in that language, and in English (the sort key).
    QString Title;
    QString InternationalTitle;
    bool IsLeftToRight = true;

    void Clear();
    // "Русский - Russian": the trimmed title, then " - " and the trimmed
    // international title when that is not empty.
    QString FullTitle() const;

    friend bool operator==(const TLocale &, const TLocale &) = default;
};

// The registry: locale code (exact) to record.
using TLocales = QHash<QString, TLocale>;

// One text held in several languages: locale code (exact) to text.
class TLocaleValue
{
public:
    TLocaleValue() = default;
    virtual ~TLocaleValue() = default;
    TLocaleValue(const TLocaleValue &) = default;
    TLocaleValue &operator=(const TLocaleValue &) = default;

    // Clears, then copies every pair of ASource (may be null). 0, or -2
    // (logged) with this object emptied.
    virtual int Assign(const TLocaleValue *ASource);
    virtual void Clear();

    // Every code present, also one whose text is empty.
    QStringList LocaleCodesToArray() const;
    // Empty when the code has no text.
    QString GetValue(const QString &ALocaleCode) const;
    void SetValue(const QString &ALocaleCode, const QString &AValue);

    friend bool operator==(const TLocaleValue &A, const TLocaleValue &B) { return A.FValues == B.FValues; }

private:
    QHash<QString, QString> FValues;
};

// The registered locales ordered for the pickers; values are copied in and out.
class TSortedLocales
{
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    // A copy of the record; raises EListError "Out of bounds." for a bad position.
    TLocale GetItem(int AIndex) const;
    void Add(const TLocale &AValue);
    void Clear() { FItems.clear(); }
    // Empties itself, then appends a copy of every record of ASource (may be
    // null) in order. 0, or -2 (logged) with this list emptied.
    int Assign(const TSortedLocales *ASource);
    // The first record whose code matches ignoring ASCII case; -5 when none.
    int IndexOf(const QString &ACode) const;
    // By international title, ordinal, ASCII case ignored.
    void SortByInternationalTitle();

    auto begin() const { return FItems.cbegin(); }
    auto end() const { return FItems.cend(); }

private:
    QList<TLocale> FItems;
};

// A locale could not be made current.
CORVANTA_DECLARE_EXCEPTION(ELocaleManagerError, Exception)

class TLocaleManager
{
public:
    // Only the hidden instance exists: always raises EInvalidOpException.
    TLocaleManager();
    ~TLocaleManager();
    TLocaleManager(const TLocaleManager &) = delete;
    TLocaleManager &operator=(const TLocaleManager &) = delete;

    // Creates the instance and its empty state when there is none; null
    // only when that failed (logged).
    static TLocaleManager *Check();
    // Frees the instance and all its state (program end; tests).
    static void Free() noexcept;

    // Puts the record under ACode, replacing one with that code.
    static void RegisterLocale(const QString &AId, const QString &ACode, const QString &ATitle,
                               const QString &AInternationalTitle, bool AIsLeftToRight);
    // The live registry and sorted list; pickers copy the list with Assign.
    static const TLocales &GetLocales();
    static const TSortedLocales &GetSortedLocales();
    // Replaces the registry by a copy of ALocales (an empty one for null).
    static void SetLocales(const TLocales *ALocales);
    // Reads the built-in language list into a new dictionary; null when the
    // resource is missing or holds JSON that is not an object (logged); an
    // empty dictionary for text that is not JSON. Touches no state of the
    // manager, so a worker thread may call it.
    static std::unique_ptr<TLocales> FindLocales();
    // The code of the registered locale whose Id is AId (as passed, ASCII
    // case ignored); empty unless AId, trimmed, is a non-negative integer.
    static QString IdToCode(const QString &AId);

    static QString GetLocale();
    // Makes ACode current and loads its table. Nothing happens when ACode is
    // already current (ASCII case ignored); an empty code empties the table.
    // Raises ELocaleManagerError 'Locale "<code>" not found.' when the table
    // cannot be loaded: the current code is then empty, and a missing
    // resource leaves the previous texts in place.
    static void SetLocale(const QString &ACode);

    // The text of the key (exact) in the current table: true and the text,
    // or false and an empty text.
    static bool RetrieveLocaleValue(const QString &AId, QString &AValue);
    // The text of the key in the current table, else ADefault.
    static QString GetLocaleValue(const QString &AId, const QString &ADefault);

private:
    struct TPrivateTag
    {
    };
    explicit TLocaleManager(TPrivateTag);
    // Reads "lang_<code>": 0; -5/-8/-1/-2 after an exception (logged); -10
    // when the table names no code or holds no entry.
    int LoadLocaleValues(const QString &ACode);
    void MakeSortedLocales();

    QString FLocale;
    QHash<QString, QString> FValues;
    TLocales FLocales;
    TSortedLocales FSortedLocales;
};

// Start-up registration of the locale area: makes the built-in language
// resources available and registers English and Russian. Called once from
// the program's start-up; never raises (failures are logged).
void RegisterCoreLocales();
// Makes the built-in language resources available (idempotent, any thread).
void InitCoreLocaleResources();
