#pragma once
// TViewWelcome: the first-start screen.
#include "View.BaseWelcome.h"

class TViewWelcome : public TViewBaseWelcome
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewWelcome)
public:
    using TViewBaseWelcome::TViewBaseWelcome;
};
