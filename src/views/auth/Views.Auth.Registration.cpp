// The screens before sign-in join the main window's table: first start,
// sign-in, the password recovery and the sign-up wizard, with what each
// takes over from the screen it is entered from.
#include "views/auth/View.Auth.h"
#include "views/auth/View.ERP.h"
#include "views/auth/View.Password.h"
#include "views/auth/View.Welcome.h"
#include "views/base/View.Registrations.h"

namespace {

template <class T>
T *AuthViewAs(TViewBase *AView)
{
    return dynamic_cast<T *>(AView);
}

// The password screens start on the recovery road unless they come from a
// screen of the road, which hands on its own.
void HandOverRestoreCode(TViewBase *AView, TViewBase *APrevView)
{
    auto *view = AuthViewAs<TViewPasswordRestoreCode>(AView);
    if (!view)
        return;
    if (auto *verify = AuthViewAs<TViewPasswordVerifyCode>(APrevView))
        view->SetIsRestore(verify->IsRestore());
    else
        view->SetIsRestore(!IsViewClass(ViewClassOf(APrevView), QStringLiteral("TViewEmployee")));
}

void HandOverVerifyCode(TViewBase *AView, TViewBase *APrevView)
{
    auto *view = AuthViewAs<TViewPasswordVerifyCode>(AView);
    if (!view)
        return;
    if (auto *request = AuthViewAs<TViewPasswordRestoreCode>(APrevView)) {
        view->SetIsRestore(request->IsRestore());
        view->SetEmail(request->Email());
    } else if (auto *change = AuthViewAs<TViewPasswordChange>(APrevView)) {
        view->SetIsRestore(change->IsRestore());
        view->SetEmail(change->Email());
    } else {
        view->SetIsRestore(true);
    }
}

void HandOverPasswordChange(TViewBase *AView, TViewBase *APrevView)
{
    auto *view = AuthViewAs<TViewPasswordChange>(AView);
    if (!view)
        return;
    if (auto *verify = AuthViewAs<TViewPasswordVerifyCode>(APrevView)) {
        view->SetIsRestore(verify->IsRestore());
        view->SetEmail(verify->Email());
        view->SetCode(verify->Code());
    } else if (auto *step4 = AuthViewAs<TViewERPStep4>(APrevView)) {
        view->SetEmail(step4->Email());
        view->SetCode(step4->Code());
    } else {
        view->SetIsRestore(true);
    }
}

void HandOverStep2(TViewBase *AView, TViewBase *APrevView)
{
    auto *view = AuthViewAs<TViewERPStep2>(AView);
    if (auto *step1 = AuthViewAs<TViewERPStep1>(APrevView); view && step1)
        view->SetCountryId(step1->CountryId());
}

// From step 2 the new tenant; back from step 4 the same tenant again, so
// that a second administrator registration still names it.
void HandOverStep3(TViewBase *AView, TViewBase *APrevView)
{
    auto *view = AuthViewAs<TViewERPStep3>(AView);
    if (!view)
        return;
    if (auto *step2 = AuthViewAs<TViewERPStep2>(APrevView))
        view->SetTenant(step2->ClientSystemId(), step2->StructureId(), step2->CompanyId());
    else if (auto *step4 = AuthViewAs<TViewERPStep4>(APrevView))
        view->SetTenant(step4->ClientSystemId(), step4->StructureId(), step4->CompanyId());
}

void HandOverStep4(TViewBase *AView, TViewBase *APrevView)
{
    auto *view = AuthViewAs<TViewERPStep4>(AView);
    if (auto *step3 = AuthViewAs<TViewERPStep3>(APrevView); view && step3) {
        view->SetEmail(step3->Email());
        view->SetTenant(step3->ClientSystemId(), step3->StructureId(), step3->CompanyId());
    }
}

} // namespace

void RegisterViewsAuth(TViewRegistrations &ARegistrations)
{
    ARegistrations.Supply(TViewWelcome::StaticViewClass());
    ARegistrations.Supply(TViewAuth::StaticViewClass());
    ARegistrations.Supply(TViewPasswordRestoreCode::StaticViewClass(), &HandOverRestoreCode);
    ARegistrations.Supply(TViewPasswordVerifyCode::StaticViewClass(), &HandOverVerifyCode);
    ARegistrations.Supply(TViewPasswordChange::StaticViewClass(), &HandOverPasswordChange);
    ARegistrations.Supply(TViewERPStep1::StaticViewClass());
    ARegistrations.Supply(TViewERPStep2::StaticViewClass(), &HandOverStep2);
    ARegistrations.Supply(TViewERPStep3::StaticViewClass(), &HandOverStep3);
    ARegistrations.Supply(TViewERPStep4::StaticViewClass(), &HandOverStep4);
}
