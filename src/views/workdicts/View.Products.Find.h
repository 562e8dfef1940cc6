#pragma once
// The product picker: one product or several of the caller's tenant,
// visible ones unless the caller's filter says otherwise, searched by title
// and always listed by title ascending, whatever the caller's filter asks.
// Products chosen on one page stay chosen while the user pages or searches.
// Its form is TFormProductsFind (forms/workdicts/Form.Products.Find.h).
#include "controllers/product/Controller.Product.h"
#include "views/base/View.Base.FindV2.Entity.h"
#include "views/base/View.Base.FindV2.Of.h"

// OK may return an empty choice unless the caller says otherwise.
struct TProductsFindOptions : TFindV2Options<TFilterProducts>
{
    TProductsFindOptions() { FIsUnselect = true; }
};

struct TProductsFindDecl : TFindV2EntityDecl<TProductEntity>
{
    using TOptions = TProductsFindOptions;
    static QString ItemTitle(const TProduct &AItem) { return AItem.Title(); }
    static void PrepareFilter(TFilterProducts &AFilter, const TOptions &AOptions)
    {
        Q_UNUSED(AOptions)
        AFilter.SetIsSortByTitle(true);
        AFilter.SetIsSortAsc(true);
    }
};

class TViewProductsFind : public TViewFindV2Of<TProductsFindDecl>
{
    CORVANTA_VIEW_CLASS(TViewProductsFind)
public:
    using TViewFindV2Of::TViewFindV2Of;
};
