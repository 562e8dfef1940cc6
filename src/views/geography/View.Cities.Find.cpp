#include "views/geography/View.Cities.Find.h"

#include "components/Component.Controls.h"
#include "core/Core.Logging.h"
#include "forms/geography/Form.Countries.Find.h"
#include "models/common/Model.Translate.h"
#include "views/base/View.Base.Build.h"
#include "views/base/View.Translate.h"

#include <QLabel>
#include <QLineEdit>

CORVANTA_VIEW_CLASS_IMPL(TViewCitiesFind, TViewBaseFindV2)

namespace {
constexpr TViewTextDefault CitiesFindTexts[] = {
    {"cities_find_title", "ПОИСК ГОРОДА"},
    {"cities_find_filter_country", "Страна"},
    {"cities_find_select_country", "Выберите страну:"},
};

QString CitiesFindText(const char *AKey) { return TranslateViewText(CitiesFindTexts, QString::fromLatin1(AKey)); }
} // namespace

using namespace ViewBuild;

// ---- options and declaration ----

TCitiesFindOptions::TCitiesFindOptions(const TCitiesFindOptions &ASource)
    : TFindV2Options(ASource), FIsRegistration(ASource.FIsRegistration)
{
    FCountry.Assign(&ASource.FCountry);
}

TCitiesFindOptions &TCitiesFindOptions::operator=(const TCitiesFindOptions &ASource)
{
    if (this != &ASource) {
        TFindV2Options::operator=(ASource);
        FIsRegistration = ASource.FIsRegistration;
        FCountry.Assign(&ASource.FCountry);
    }
    return *this;
}

QString TCitiesFindDecl::ItemTitle(const TCity &AItem, const TOptions &AOptions)
{
    QString text = AItem.Title();
    if (const QString region = AItem.Region(); !region.isEmpty())
        text += QStringLiteral(", ") + region;
    if (const QString country = AItem.Country(); AOptions.FCountry.Id() < 0 && !country.isEmpty())
        text += QStringLiteral(", ") + country;
    return text;
}

void TCitiesFindDecl::PrepareFilter(TFilterCities &AFilter, const TOptions &AOptions)
{
    AFilter.SetResponse(TFilterResponseCities::ComboBoxList);
    AFilter.SetIsRegistration(AOptions.FIsRegistration);
    AFilter.SetCountryId(AOptions.FCountry.Id());
    AFilter.SetIsSortByTitle(true);
    AFilter.SetIsSortAsc(true);
}

// ---- the view ----

TViewCitiesFind::TViewCitiesFind(TBroker *ABroker) : TViewFindV2Of(ABroker)
{
    QFrame *container = Container();
    LayoutFilterCountry = MakeChild<QWidget>(container, "LayoutFilterCountry");
    // Above the heading and the search row of the base.
    SetAlignOrder(LayoutFilterCountry, -1);
    Place(LayoutFilterCountry, TAlignLayout::Top, QMargins(10, 0, 10, 0), 0, 30);
    LayoutFilterCountryTitle = MakeChild<QWidget>(LayoutFilterCountry, "LayoutFilterCountryTitle");
    Place(LayoutFilterCountryTitle, TAlignLayout::Left, QMargins(), 100, 0);
    LabelFilterCountryTitle = MakeChild<QLabel>(LayoutFilterCountryTitle, "LabelFilterCountryTitle");
    SetStyleName(LabelFilterCountryTitle, QStringLiteral("labelstyle"));
    LabelFilterCountryTitle->setText(QStringLiteral("Страна"));
    Place(LabelFilterCountryTitle, TAlignLayout::Client, QMargins(), 0, 0);
    EditFilterCountry = MakeChild<QLineEdit>(LayoutFilterCountry, "EditFilterCountry");
    EditFilterCountry->setReadOnly(true);
    EditFilterCountry->setFocusPolicy(Qt::NoFocus);
    Place(EditFilterCountry, TAlignLayout::Client, QMargins(5, 0, 0, 0), 0, 0);
    ButtonFilterCountry = new TDropDownEditButton(EditFilterCountry);
    ButtonFilterCountry->setObjectName(QStringLiteral("ButtonFilterCountry"));
    ButtonFilterCountry->resize(28, 26);
    connect(ButtonFilterCountry, &QToolButton::clicked, this, [this] { ButtonFilterCountryClick(); });
    RealignChildren(container);
}

void TViewCitiesFind::LazyRegisterView(RViewBase ASelf)
{
    if (ASelf != StaticViewClass())
        return;
    RegisterViewTexts(RetrieveTranslateGroup(), CitiesFindTexts);
}

void TViewCitiesFind::InitializeView()
{
    TViewFindV2Of::InitializeView();
    // A click on the edit opens the country picker as the button does.
    InitializeEdit(EditFilterCountry, ButtonFilterCountry, false, false);
    UpdateEditFilterCountry();
}

void TViewCitiesFind::ApplyScreenOptions()
{
    TViewFindV2Of::ApplyScreenOptions();
    LabelFilterCountryTitle->setText(CitiesFindText("cities_find_filter_country"));
}

void TViewCitiesFind::BeforeSwitchToView()
{
    TViewFindV2Of::BeforeSwitchToView();
    UpdateEditFilterCountry();
}

void TViewCitiesFind::ResizeView()
{
    TViewFindV2Of::ResizeView();
    AlignLabelWidths({LabelFilterCountryTitle}, false);
    RealignChildren(LayoutFilterCountry);
}

void TViewCitiesFind::DisableClicks()
{
    TViewFindV2Of::DisableClicks();
    DisableButton(ButtonFilterCountry);
}

void TViewCitiesFind::EnableClicks()
{
    TViewFindV2Of::EnableClicks();
    EnableButton(ButtonFilterCountry);
}

void TViewCitiesFind::UpdateEditFilterCountry()
{
    const TCountry &country = Options().FCountry;
    EditFilterCountry->setText(country.Id() >= 0 ? country.Title()
                                                 : TranslateText(QStringLiteral("filter_all"), QStringLiteral("Все")));
}

void TViewCitiesFind::SetFilterCountry(const TCountry *ACountry)
{
    MutableOptions().FCountry.Assign(ACountry);
    UpdateEditFilterCountry();
    SetSelectedPage(1);
    SetLastStartDataRetrieve(CurrentTime());
}

void TViewCitiesFind::ButtonFilterCountryClick()
{
    try {
        ResetErrors();
        ResetEditFocuses();
        TFormCountriesFind form(nullptr, Broker());
        form.ApplyTheme(window()->styleSheet(), Theme(), BaseFontName(), BaseFontSize(), Locale());
        TCountriesFindOptions options;
        options.FIsMultiSelect = false;
        options.FIsUnselect = true;
        options.FTitle = TranslateText(QStringLiteral("select_items"), QStringLiteral("Выбор"));
        options.FSearchTitle = CitiesFindText("cities_find_select_country");
        DialogMoveToButton(&form, ButtonFilterCountry, 2, 8);
        ShowShadow();
        const bool isOk = form.StartModal(&options, &Options().FCountry);
        HideShadow();
        if (isOk)
            SetFilterCountry(form.SelectedItem());
    } catch (const std::exception &e) {
        HideShadow();
        LogFindFailure("ButtonFilterCountryClick", e);
    }
}
