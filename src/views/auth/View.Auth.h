#pragma once
// TViewAuth: the sign-in screen.
#include "View.BaseWelcome.h"

class TViewAuth : public TViewBaseWelcome
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewAuth)
public:
    using TViewBaseWelcome::TViewBaseWelcome;
};
