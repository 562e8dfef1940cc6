#pragma once
// The company picker: one of a tenant's own companies (legal entities), or
// several, searched by name and always listed by name, ascending. The
// caller's options carry the tenant, the visible-only switch (on unless the
// caller turns it off) and the paging; built by hand they let OK confirm an
// empty choice. Its form is TFormCompaniesFind (forms/companies/Form.Companies.Find.h).
#include "controllers/company/Controller.Company.h"
#include "views/base/View.Base.FindV2.Entity.h"
#include "views/base/View.Base.FindV2.Of.h"

using TCompaniesFindOptions = TFindV2UnselectOptions<TFilterCompanies>;

struct TCompaniesFindDecl : TFindV2EntityDecl<TCompanyEntity>
{
    using TOptions = TCompaniesFindOptions;
    static QString ItemTitle(const TCompany &AItem) { return AItem.Title(); }
    // The caller's sort never counts.
    static void PrepareFilter(TFilterCompanies &AFilter, const TOptions &AOptions);
};

class TViewCompaniesFind : public TViewFindV2Of<TCompaniesFindDecl>
{
    CORVANTA_VIEW_CLASS(TViewCompaniesFind)
public:
    using TViewFindV2Of::TViewFindV2Of;
};
