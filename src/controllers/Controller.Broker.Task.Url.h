#pragma once
// The URL of one request of a task: the URL base (the broker's base URL)
// followed by the operation's template, whose placeholders are replaced by
// their values. A placeholder is a name between "#" marks ("#locale#",
// "#id#"); the oldest templates mark it with a leading "#" only ("#id"), and
// both forms are replaced, every occurrence, names compared exactly.
//
// Every value that is not a number is percent-encoded, so free text cannot
// add query parameters or cut the path; non-ASCII characters stay as they are
// (the transport sends them as UTF-8 escapes, and keeps existing escapes).
//
//   TBrokerUrl(urlBase, "/roles/#id#?#locale#").SetId(u"id", 12).SetLocale(locale).Text()
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class TFilterListBase;

class TBrokerUrl
{
public:
    TBrokerUrl(QString AUrlBase, QString ATemplate);

    // The placeholder becomes APrefix followed by AValue percent-encoded.
    TBrokerUrl &SetText(const QString &AName, const QString &APrefix, const QString &AValue);
    // The placeholder becomes APrefix followed by the number in decimal.
    TBrokerUrl &SetNumber(const QString &AName, const QString &APrefix, std::int64_t AValue);
    // The placeholder becomes the id in decimal, empty for no id (below 0).
    TBrokerUrl &SetId(const QString &AName, std::int64_t AId);
    // "#locale#": "locale=" + the locale.
    TBrokerUrl &SetLocale(const QString &ALocale);
    // "#page#" and "#count#" from the filter: "page=" and "count=" with its
    // numbers; a filter that does not page asks for the whole list instead
    // ("skip_pagination=true" in place of the page).
    TBrokerUrl &SetPaging(const TFilterListBase &AFilter);
    // Query text appended after the template as it is: pieces whose values the
    // caller has percent-encoded.
    TBrokerUrl &Append(const QString &AQuery);

    // The URL base, the expanded template and the appended pieces.
    QString Text() const;

    // The template with every known placeholder replaced by its (final) text;
    // unknown placeholders stay.
    static QString Expand(const QString &ATemplate, const std::vector<std::pair<QString, QString>> &AValues);

private:
    TBrokerUrl &Set(const QString &AName, QString AText);

    QString FUrlBase;
    QString FTemplate;
    QString FAppended;
    std::vector<std::pair<QString, QString>> FValues;
};
