// The products register joins the main window's table.
#include "views/base/View.Registrations.h"
#include "views/product/View.Products.h"

void RegisterViewsProduct(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewProducts::StaticViewClass());
}
