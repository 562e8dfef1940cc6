#pragma once
// Runs a modal picker form for a card of the company profile area (the
// shared routine of the base views, under the name this area uses).
#include "views/base/View.Base.Pick.h"

template <class TForm, class TStart>
bool RunCompanyProfilePicker(TViewBase &AView, TForm &AForm, QWidget *AButton, TStart AStart)
{
    return RunViewPicker(AView, AForm, AButton, AStart);
}
