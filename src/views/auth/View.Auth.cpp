#include "View.Auth.h"

CORVANTA_VIEW_CLASS_IMPL(TViewAuth, TViewBaseWelcome)
