#include "View.BaseWelcome.h"

#include "View.Placeholder.h"

CORVANTA_VIEW_CLASS_IMPL(TViewBaseWelcome, TViewBase)

TViewBaseWelcome::TViewBaseWelcome(TBroker *ABroker) : TViewBase(ABroker) {}

void TViewBaseWelcome::InitializeView()
{
    TViewBase::InitializeView();
    ShowViewClassName(this);
}
