#include "views/companyprofiles/View.Company.Profiles.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewCompanyProfilesFind, TViewBaseFindV2)

void TCompanyProfilesFindDecl::PrepareFilter(TFilterCompanyProfiles &AFilter, const TOptions &AOptions)
{
    Q_UNUSED(AOptions)
    AFilter.SetResponse(TFilterResponseCompanyProfiles::ComboBoxList);
    AFilter.SetIsSortAsc(true);
}

void TCompanyProfilesFindDecl::AddNewProfileRow(TCompanyProfiles &AList, const TOptions &AOptions)
{
    if (!AOptions.FIsNewSelect)
        return;
    TCompanyProfile fresh;
    fresh.SetId(NewProfileId);
    fresh.SetStructure(NewProfileTitle());
    if (AList.Add(&fresh) == 0)
        AList.Move(AList.Count() - 1, 0);
}

void TViewCompanyProfilesFind::AssignListRetrieve()
{
    // The retrieved page is taken over under its status lock; the row joins it there.
    if (const auto &status = StatusListRetrieve())
        TCompanyProfilesFindDecl::AddNewProfileRow(status->Entity(), Options());
    TViewFindV2Of::AssignListRetrieve();
}
