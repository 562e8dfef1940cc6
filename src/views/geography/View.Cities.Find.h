#pragma once
// The city picker: one city or several from the service's dictionary (or its
// sign-up twin, before anyone signed in), searched by name, listed by name
// and narrowed to one country through a row above the search, which opens
// the country picker. A row reads "Omsk, Omsk Oblast, Russia"; the country
// is left out while the list is narrowed to one. Its form is TFormCitiesFind
// (forms/geography/Form.Cities.Find.h).
#include "controllers/city/Controller.City.h"
#include "models/geography/Model.Country.h"
#include "views/base/View.Base.FindV2.Entity.h"
#include "views/base/View.Base.FindV2.Of.h"

class QLabel;
class QLineEdit;
class TDropDownEditButton;

struct TCitiesFindOptions : TFindV2Options<TFilterCities>
{
    TCitiesFindOptions() { FIsUnselect = true; }
    TCitiesFindOptions(const TCitiesFindOptions &ASource);
    TCitiesFindOptions &operator=(const TCitiesFindOptions &ASource);
    ~TCitiesFindOptions() = default;

    // The tenant sign-up wizard lists the cities before anyone signed in.
    bool FIsRegistration = false;
    // The country the list is narrowed to; an Id below 0 lists all countries.
    TCountry FCountry;
};

struct TCitiesFindDecl : TFindV2EntityDecl<TCityEntity>
{
    using TOptions = TCitiesFindOptions;
    static QString ItemTitle(const TCity &AItem, const TOptions &AOptions);
    // A chosen city is named by itself.
    static QString SelectedItemTitle(const TCity &AItem) { return AItem.Title(); }
    // Of the caller's filter only the paging and visibility switches count.
    static void PrepareFilter(TFilterCities &AFilter, const TOptions &AOptions);
};

class TViewCitiesFind : public TViewFindV2Of<TCitiesFindDecl>
{
    CORVANTA_VIEW_CLASS(TViewCitiesFind)
public:
    explicit TViewCitiesFind(TBroker *ABroker);

    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("cities_find"); }
    static QString TranslateTitleItem() { return QStringLiteral("cities_find_title"); }

    // ---- the country row ----
    QWidget *LayoutFilterCountry = nullptr;
    QWidget *LayoutFilterCountryTitle = nullptr;
    QLabel *LabelFilterCountryTitle = nullptr;
    // The chosen country, or "Все"; typed into never.
    QLineEdit *EditFilterCountry = nullptr;
    TDropDownEditButton *ButtonFilterCountry = nullptr;

    // Opens the country picker; a choice (none: all countries) lists again a
    // second later from page 1, Cancel changes nothing.
    void ButtonFilterCountryClick();
    // The list follows a second later from page 1; the choice stays.
    void SetFilterCountry(const TCountry *ACountry);

    // ---- from the base ----
    void ApplyScreenOptions() override;
    void BeforeSwitchToView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    void InitializeView() override;
    void ResizeView() override;

private:
    void UpdateEditFilterCountry();
};
