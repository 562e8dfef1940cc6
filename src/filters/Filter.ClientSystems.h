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

class TFilterClientSystems : public TFilterListBase
{
public:
    TFilterClientSystems() { Clear(); }

    // The paging of the base, then the fields below from another
    // TFilterClientSystems. 0; -1 or -2 (out of memory) after a failure,
    // which clears the filter and is logged.
    int Assign(const TFilterListBase *ASource) override;
    // The base's paging, then the combo-box schema, visible tenants only, no
    // templates, no text filters, no country, by title ascending.
    void Clear() override;

    TFilterResponseClientSystems Response() const { return FResponse; }
    void SetResponse(TFilterResponseClientSystems AValue) { FResponse = AValue; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool AValue) { FVisible = AValue; }
    bool IsTemplate() const { return FIsTemplate; }
    void SetIsTemplate(bool AValue) { FIsTemplate = AValue; }
    // The sign-up list of templates (by country) instead of the tenant list.
    bool IsRegistration() const { return FIsRegistration; }
    void SetIsRegistration(bool AValue) { FIsRegistration = AValue; }
    // A tenant's number is its id.
    QString Number() const { return FNumber; }
    void SetNumber(const QString &AValue) { FNumber = AValue; }
    QString Title() const { return FTitle; }
    void SetTitle(const QString &AValue) { FTitle = AValue; }
    // Kept for the admin list's filter row; the service is not asked by them.
    QString UserLastName() const { return FUserLastName; }
    void SetUserLastName(const QString &AValue) { FUserLastName = AValue; }
    QString UserFirstName() const { return FUserFirstName; }
    void SetUserFirstName(const QString &AValue) { FUserFirstName = AValue; }
    QString Tariff() const { return FTariff; }
    void SetTariff(const QString &AValue) { FTariff = AValue; }
    QString Country() const { return FCountry; }
    void SetCountry(const QString &AValue) { FCountry = AValue; }
    // The country of the sign-up list; -1: any.
    std::int64_t CountryId() const { return FCountryId; }
    void SetCountryId(std::int64_t AValue) { FCountryId = AValue; }
    // Both flags may be set: the order then names the id first.
    bool IsSortByNumber() const { return FIsSortByNumber; }
    void SetIsSortByNumber(bool AValue) { FIsSortByNumber = AValue; }
    bool IsSortByTitle() const { return FIsSortByTitle; }
    void SetIsSortByTitle(bool AValue) { FIsSortByTitle = AValue; }
    bool IsSortAsc() const { return FIsSortAsc; }
    void SetIsSortAsc(bool AValue) { FIsSortAsc = AValue; }

    // The query after the path: "page=..&count=.." and the "&name=value"
    // pieces, text trimmed and percent-encoded, empty text left out.
    QString Query() const;

private:
    TFilterResponseClientSystems FResponse = TFilterResponseClientSystems::ComboBoxList;
    bool FVisible = true;
    bool FIsTemplate = false;
    bool FIsRegistration = false;
    QString FNumber;
    QString FTitle;
    QString FUserLastName;
    QString FUserFirstName;
    QString FTariff;
    std::int64_t FCountryId = -1;
    QString FCountry;
    bool FIsSortByNumber = false;
    bool FIsSortByTitle = true;
    bool FIsSortAsc = true;
};
