// The company profiles screen opens from the main menu ("Внешние карточки
// компаний"); the profile card from it (and from the legal entities screen),
// taking the profile chosen there. The picker and the card's sub-views are no
// screens of the main window; the factory knows them by class name.
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/companies/View.Companies.h"
#include "views/companyprofiles/View.Company.Profile.Specializations.h"
#include "views/companyprofiles/View.Company.Profile.h"
#include "views/companyprofiles/View.Company.Profiles.Find.h"
#include "views/companyprofiles/View.Company.Profiles.h"

void RegisterViewsCompanyProfiles(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewCompanyProfiles::StaticViewClass());
    ARegistrations.Supply(TViewCompanyProfile::StaticViewClass(), [](TViewBase *AView, TViewBase *APrevView) {
        auto *card = dynamic_cast<TViewCompanyProfile *>(AView);
        if (!card)
            return;
        if (const auto *companies = dynamic_cast<TViewCompanies *>(APrevView)) {
            card->SetProfile(companies->SelectedProfile());
            return;
        }
        const auto *profiles = dynamic_cast<TViewCompanyProfiles *>(APrevView);
        card->SetProfile(profiles ? profiles->SelectedProfile() : nullptr);
    });
    for (RViewBase view : {TViewCompanyProfilesFind::StaticViewClass(),
                           TViewCompanyProfileSpecializations::StaticViewClass()})
        if (!TViewFactory::GetClass(view->ClassName()))
            TViewFactory::ViewRegister(view);
}
