// The requests list opens from the main menu and from the home screen's
// widgets, which write its user, category and kind before the switch. Every
// request card takes the request the list opened; a kind's area that
// supplies its card with a hand-over of its own keeps that one. The second
// requests list is opened only by its class name. A project's time-plan
// request opens through the project card's time-plan block, once that block
// registers as its kind's card.
#include "models/requests/Model.Request.Kinds.h"
#include "models/requests/Model.Request.Project.TimePlan.h"
#include "models/requests/Model.Request.Support.h"
#include "models/requests/Model.Request.UserFire.h"
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/request/View.Request.Activities.h"
#include "views/request/View.Request.Activity.Comment.h"
#include "views/request/View.Request.Group.h"
#include "views/request/View.Request.Support.h"
#include "views/request/View.Request.UserFire.h"
#include "views/request/View.Requests.h"
#include "views/request/View.RequestsV2.h"

void RegisterViewsRequest(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewRequests::StaticViewClass());
    for (const TViewRegistration &item : ARegistrations.Items())
        if (ViewInheritsFrom(item.Class, QStringLiteral("TViewRequestBase")) && !item.Switch->HandOver)
            item.Switch->HandOver = &HandOverSelectedRequest;
    ARegistrations.Supply(TViewRequestsV2::StaticViewClass());
    RegisterRequestKind<TRequestProjectTimePlan>();
    // The card's parts are no screens of the main window; the factory knows them by class name.
    for (RViewBase view : {TViewRequestActivities::StaticViewClass(), TViewRequestActivityComment::StaticViewClass(),
                           TViewRequestGroup::StaticViewClass()})
        if (!TViewFactory::GetClass(view->ClassName()))
            TViewFactory::ViewRegister(view);
    RegisterRequestKind<TRequestUserFire>();
    RegisterRequestKind<TRequestSupport>();
    // The dismissal also opens from the user card, for that user.
    ARegistrations.Supply(TViewRequestUserFire::StaticViewClass(), &HandOverDismissedUser);
    ARegistrations.SupplyService(QStringLiteral("request:dismiss"), TViewRequestUserFire::StaticViewClass());
    ARegistrations.Supply(TViewRequestSupport::StaticViewClass(), &HandOverSupportTicket);
    ARegistrations.SupplyService(QStringLiteral("request:technical_support"), TViewRequestSupport::StaticViewClass());
}
