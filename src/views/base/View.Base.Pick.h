#pragma once
// Runs a modal picker form for a screen: themed like AView, placed next to
// AButton over the shaded main window; AStart runs the form's StartModal.
// The shade goes away whatever happens.
#include "views/base/View.Base.h"

#include <QWidget>

template <class TForm, class TStart>
bool RunPickerForm(TViewBase &AView, TForm &AForm, QWidget *AButton, TStart AStart)
{
    if constexpr (requires { AForm.ApplyTheme(QString(), QString(), AView.ThemeBitmaps(), QString(), 0, QString()); })
        AForm.ApplyTheme(AView.window()->styleSheet(), AView.Theme(), AView.ThemeBitmaps(), AView.BaseFontName(),
                         AView.BaseFontSize(), AView.Locale());
    else if constexpr (requires { AForm.ApplyTheme(QString(), QString(), QString(), 0, QString()); })
        AForm.ApplyTheme(AView.window()->styleSheet(), AView.Theme(), AView.BaseFontName(), AView.BaseFontSize(),
                         AView.Locale());
    if (AButton)
        AView.DialogMoveToButton(&AForm, AButton, 2, 8);
    AView.ShowShadow();
    bool isOk = false;
    try {
        isOk = AStart();
    } catch (...) {
        AView.HideShadow();
        throw;
    }
    AView.HideShadow();
    return isOk;
}
