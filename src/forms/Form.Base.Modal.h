#pragma once
// What the modal picker windows share: their window look, the watch timer
// that polls their view, the modal run with that timer on only meanwhile,
// the theme they hand to their view and the freeing of that view.
#include "Core.Common.Release.h"

#include <QDialog>

#include <functional>
#include <memory>

class QKeyEvent;
class QTimer;
class TViewBase;

// A tool window with the system menu as its only icon, caption "Выбор",
// AWidth by AHeight, centred on the main window when there is one.
void InitializePickerForm(QDialog *AForm, const QString &AObjectName, int AWidth, int AHeight);
// The form's 50 ms watch, stopped, calling ATick.
QTimer *CreateTasksTimer(QDialog *AForm, std::function<void()> ATick);
// Runs AForm modally with ATimer running only meanwhile (also when the run
// raises); the dialog's result code.
int ExecWithTasksTimer(QDialog *AForm, QTimer *ATimer);
// The end of a watch tick: when the view raised OK or Cancel, the timer
// stops and the dialog closes with that result. True when it closed.
bool CloseOnViewFlags(QDialog *AForm, QTimer *ATimer, bool AIsOk, bool AIsCancel);
// The close of a hosted view: the watch stops, then the view's switch-away steps.
void SwitchFromHostedView(QTimer *ATimer, TViewBase *AView);
// Escape cancels a shown form. It acts on the press: an edit holding the
// focus keeps the release to itself. True when AEvent was Escape.
bool CancelOnEscapePress(QDialog *AForm, QKeyEvent *AEvent);
// The caller's theme, fonts and locale for the hosted view (null: nothing).
void ApplyViewTheme(TViewBase *AView, const QString &ATheme, const QString &ABaseFontName, int ABaseFontSize,
                    const QString &ALocale);

// Frees a hosted view detached from its form; AView is null afterwards, also
// when freeing it failed (logged).
template <class TView>
void FreeHostedView(TView *&AView)
{
    if (!AView)
        return;
    std::unique_ptr<TView> view(AView);
    AView = nullptr;
    view->setParent(nullptr);
    SafeFree(std::move(view));
}
