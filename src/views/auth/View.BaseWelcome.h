#pragma once
// TViewBaseWelcome: the base of the screens before sign-in (first start,
// sign-in, password). They run without menu, control bar, tabs, Back or help.
// For now it shows its class name until the screens themselves are built.
#include "View.Base.h"

class TViewBaseWelcome : public TViewBase
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewBaseWelcome)
public:
    explicit TViewBaseWelcome(TBroker *ABroker);

    bool IsBackAvaliable() const override { return false; }
    bool IsBookmarkSupport() const override { return false; }
    bool IsControlBarVisible() const override { return false; }
    bool IsHelpAvaliable() const override { return false; }
    bool IsMenuVisible() const override { return false; }

protected:
    void InitializeView() override;
};
