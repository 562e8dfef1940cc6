#include "views/request/View.Request.Group.h"

CORVANTA_VIEW_CLASS_IMPL(TViewRequestGroup, TViewBaseFind)

TViewRequestGroup::TViewRequestGroup(TBroker *ABroker)
    : TViewBaseFindTitleOf(ABroker, &StartRequestGroupRetrieve)
{
}
