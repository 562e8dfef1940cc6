#include "views/base/View.Base.Host.h"

TViewBase *CreateHostedView(RViewBase AClass, QWidget *AParent, TBroker *ABroker, const TViewLook &ALook,
                            const QString &AConfig, const std::function<void(TViewBase *)> &AAdopt)
{
    TViewBase *view = AClass->Create(AParent, ABroker);
    if (AAdopt)
        AAdopt(view);
    view->SetIsInitialized(true);
    view->SetBaseFontName(ALook.BaseFontName);
    view->SetBaseFontSize(ALook.BaseFontSize);
    view->SetLocale(ALook.Locale);
    view->SetTheme(ALook.Theme);
    view->SetScale(ALook.Scale);
    view->InitializeView();
    view->setUpdatesEnabled(false);
    view->ApplyScreenOptions();
    view->ApplyDefaultValues();
    view->SetConfig(AConfig);
    view->setUpdatesEnabled(true);
    return view;
}

void SwitchToHostedView(TViewBase *AView, RViewBase APrevView, const QString &AConfig, const QSize &ASize,
                        const std::function<void()> &AMakeCurrent)
{
    if (!IsViewHelp(APrevView))
        AView->SetPrevView(APrevView);
    AView->SetConfig(AConfig);
    AView->BeforeSwitchToView();
    AView->DisableResizeEvent();
    try {
        AView->resize(ASize);
    } catch (...) {
        AView->EnableResizeEvent();
        throw;
    }
    AView->EnableResizeEvent();
    AView->ResizeView();
    if (AMakeCurrent)
        AMakeCurrent();
    AView->show();
    if (!AView->IsInitialized())
        AView->SetIsInitialized(true);
    AView->AfterSwitchToView();
}
