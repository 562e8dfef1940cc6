#pragma once
// The client-company picker: one client company of a tenant (or several),
// searched by the client's name and listed by it, ascending; each row reads
// the client's name and its legal entity's. Its form is
// TFormClientCompaniesFind (forms/clientcompanies/Form.ClientCompanies.Find.h).
#include "controllers/clientcompany/Controller.ClientCompany.h"
#include "views/base/View.Base.FindV2.Entity.h"
#include "views/base/View.Base.FindV2.Of.h"

using TClientCompaniesFindOptions = TFindV2Options<TFilterClientCompanies>;

struct TClientCompaniesFindDecl : TFindV2EntityDecl<TClientCompanyEntity>
{
    using TOptions = TClientCompaniesFindOptions;
    static QString ItemTitle(const TClientCompany &AItem) { return AItem.Title(); }
    static void SetFilterTitle(TFilterClientCompanies &AFilter, const QString &AText)
    {
        AFilter.SetClientStructure(AText);
    }
    // The caller's sort never counts.
    static void PrepareFilter(TFilterClientCompanies &AFilter, const TOptions &AOptions)
    {
        Q_UNUSED(AOptions)
        AFilter.SetIsSortByClientStructure(true);
        AFilter.SetIsSortAsc(true);
    }
};

class TViewClientCompaniesFind : public TViewFindV2Of<TClientCompaniesFindDecl>
{
    CORVANTA_VIEW_CLASS(TViewClientCompaniesFind)
public:
    using TViewFindV2Of::TViewFindV2Of;
};
