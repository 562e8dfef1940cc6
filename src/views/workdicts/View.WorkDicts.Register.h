#pragma once
// What the industry, lead source, lead way and grade registers share: every
// user edits, an administrator picks the tenant, and errors stand in the
// header bar until the next action.
#include "views/base/View.Base.Register.h"

inline TRegisterOptions WorkDictRegisterOptions()
{
    TRegisterOptions options;
    options.IsErrorLabel = true;
    return options;
}
