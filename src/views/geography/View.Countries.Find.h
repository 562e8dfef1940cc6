#pragma once
// The country picker: one country or several from the service's dictionary,
// searched by name and always listed by name. Its form is TFormCountriesFind
// (forms/geography/Form.Countries.Find.h); the city picker's country filter
// opens it too.
#include "controllers/country/Controller.Country.h"
#include "views/base/View.Base.FindV2.Entity.h"
#include "views/base/View.Base.FindV2.Of.h"

// OK may return an empty choice unless the caller says otherwise.
struct TCountriesFindOptions : TFindV2Options<TFilterCountries>
{
    TCountriesFindOptions() { FIsUnselect = true; }
};

struct TCountriesFindDecl : TFindV2EntityDecl<TCountryEntity>
{
    using TOptions = TCountriesFindOptions;
    static QString ItemTitle(const TCountry &AItem) { return AItem.Title(); }
    // Of the caller's filter only the paging switch counts: the list is by name, ascending.
    static void PrepareFilter(TFilterCountries &AFilter, const TOptions &AOptions)
    {
        Q_UNUSED(AOptions)
        AFilter.SetResponse(TFilterResponseCountries::ComboBoxList);
        AFilter.SetIsSortByTitle(true);
        AFilter.SetIsSortAsc(true);
    }
};

class TViewCountriesFind : public TViewFindV2Of<TCountriesFindDecl>
{
    CORVANTA_VIEW_CLASS(TViewCountriesFind)
public:
    using TViewFindV2Of::TViewFindV2Of;
};
