#include "View.Welcome.h"

CORVANTA_VIEW_CLASS_IMPL(TViewWelcome, TViewBaseWelcome)
