#pragma once
// How a host window makes a screen and brings it up, in one place for the
// main window and the screen tests: the steps and their order are what every
// screen's life cycle relies on.
#include "views/base/View.Base.h"

#include <QSize>

#include <functional>

// What the host hands every screen it makes.
struct TViewLook
{
    QString BaseFontName = QStringLiteral("Arial");
    int BaseFontSize = 12;
    QString Locale;
    QString Theme;
    int Scale = 100;
};

// Creates a view of AClass in AParent: AAdopt (the host taking the widget
// in, optional), the look, InitializeView, the screen options and defaults
// with painting held, then the stored settings AConfig. Raises when the class
// cannot make its view.
TViewBase *CreateHostedView(RViewBase AClass, QWidget *AParent, TBroker *ABroker, const TViewLook &ALook,
                            const QString &AConfig, const std::function<void(TViewBase *)> &AAdopt = {});

// Brings AView up as the current screen, coming from APrevView: the previous
// view (not a help screen), the stored settings, BeforeSwitchToView, the
// host's size (ResizeView once, not per resize event), AMakeCurrent (the host
// showing it, optional), show, AfterSwitchToView.
void SwitchToHostedView(TViewBase *AView, RViewBase APrevView, const QString &AConfig, const QSize &ASize,
                        const std::function<void()> &AMakeCurrent = {});
