// The second requests list is opened only by its class name.
#include "views/base/View.Registrations.h"
#include "views/request/View.RequestsV2.h"

void RegisterViewsRequest(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewRequestsV2::StaticViewClass());
}
