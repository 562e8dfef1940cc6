#pragma once
// The filter of the tenant list: which list (tenants, templates, or the
// templates offered at sign-up), which members the service sends, the text
// filters and the sort order. Unlike other lists, the tenant list always
// sends its page and count, paged or not.
#include "filters/Filter.ListBase.h"

#include <cstdint>

// Which members the service returns for each tenant: a reduced record for
// combo boxes and template lists, the full record for the admin list.
enum class TFilterResponseClientSystems : std::uint8_t { ComboBoxList = 0, List = 1, TemplateList = 2 };

class TFilterClientSystems : public TFilterOf<TFilterClientSystems>
{
public:
    static constexpr char ClassName[] = "TFilterClientSystems";

    CORVANTA_FILTER_FIELD(TFilterResponseClientSystems, Response, TFilterResponseClientSystems::ComboBoxList)
    CORVANTA_FILTER_FIELD(bool, Visible, true)
    CORVANTA_FILTER_FIELD(bool, IsTemplate, false)
    // The sign-up list of templates (by country) instead of the tenant list.
    CORVANTA_FILTER_FIELD(bool, IsRegistration, false)
    // A tenant's number is its id.
    CORVANTA_FILTER_FIELD(QString, Number, QString())
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    // Kept for the admin list's filter row; the service is not asked by them.
    CORVANTA_FILTER_FIELD(QString, UserLastName, QString())
    CORVANTA_FILTER_FIELD(QString, UserFirstName, QString())
    CORVANTA_FILTER_FIELD(QString, Tariff, QString())
    CORVANTA_FILTER_FIELD(QString, Country, QString())
    // The country of the sign-up list; -1: any.
    CORVANTA_FILTER_FIELD(std::int64_t, CountryId, -1)
    // Both flags may be set: the order then names the id first.
    CORVANTA_FILTER_FIELD(bool, IsSortByNumber, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, true)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, true)

    // The query after the path: "page=..&count=.." and the "&name=value"
    // pieces, text trimmed and percent-encoded, empty text left out.
    QString Query() const;
};
