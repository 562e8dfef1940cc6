#pragma once
// TViewPlaceholder: stands in for a registered view whose screen is not built
// yet, so that every road to it works; it shows the class name it stands for.
#include "views/base/View.Base.h"

// Shows AView's class name in the middle of its content area (screens that
// are not built yet, in whole or in part).
void ShowViewClassName(TViewBase *AView);

class TViewPlaceholder : public TViewBase
{
    Q_OBJECT
public:
    static QString StaticClassName() { return QStringLiteral("TViewPlaceholder"); }
    static RViewBase StaticViewClass();
    // The class this view stands for (a class made by the registration table).
    RViewBase ViewClass() const override { return FClass; }

    TViewPlaceholder(RViewBase AClass, TBroker *ABroker);

    // A screen of the welcome family (shown before sign-in) runs without
    // the session's menu, control bar, tabs, Back and help, as the built one will.
    bool IsBackAvaliable() const override { return !IsWelcomeFamily() && TViewBase::IsBackAvaliable(); }
    bool IsBookmarkSupport() const override { return !IsWelcomeFamily() && TViewBase::IsBookmarkSupport(); }
    bool IsControlBarVisible() const override { return !IsWelcomeFamily() && TViewBase::IsControlBarVisible(); }
    bool IsHelpAvaliable() const override { return !IsWelcomeFamily() && TViewBase::IsHelpAvaliable(); }
    bool IsMenuVisible() const override { return !IsWelcomeFamily() && TViewBase::IsMenuVisible(); }

protected:
    void InitializeView() override;

private:
    bool IsWelcomeFamily() const;

    RViewBase FClass;
};
