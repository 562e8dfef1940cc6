#include "views/companies/View.Companies.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewCompaniesFind, TViewBaseFindV2)

void TCompaniesFindDecl::PrepareFilter(TFilterCompanies &AFilter, const TOptions &AOptions)
{
    Q_UNUSED(AOptions)
    AFilter.SetResponse(TFilterResponseCompanies::ComboBoxList);
    AFilter.SetIsSortByTitle(true);
    AFilter.SetIsSortAsc(true);
}
