#pragma once
// TViewRequestGroup: the picker of a request kind within one group (career
// changes, absences, motivations) of a tenant. Rows are the kinds' titles,
// searched by the typed name; a kind is chosen by its code. The caller's
// filter names the tenant and the group.
#include "controllers/request/Controller.Request.Group.h"
#include "views/base/View.Base.Find.Of.h"

class TViewRequestGroup : public TViewBaseFindTitleOf<TRequestGroup, TFilterRequestGroup>
{
    CORVANTA_VIEW_CLASS(TViewRequestGroup)

public:
    explicit TViewRequestGroup(TBroker *ABroker);

protected:
    QString ItemCode(const TRequestGroupItem &AItem) const override { return AItem.RequestType(); }
};
