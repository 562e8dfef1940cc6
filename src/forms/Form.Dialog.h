#pragma once
// What the program's modal dialogs share: a title bar with only the close
// icon, a white background rectangle filling the form, and the place on
// screen, centred over the window that opened the dialog.
#include <QString>

class QDialog;
class QFrame;

// Names and sizes the form and returns its background rectangle ("RectangleBackground").
QFrame *InitializeDialogFrame(QDialog *AForm, const QString &AName, const QString &ACaption, int AWidth,
                              int AHeight);
// Sets the background rectangle's fill ("#RRGGBB").
void SetDialogBackground(QFrame *ARectangle, const QString &AColor);
// Centres the form over the active window (when that is another window).
void MoveDialogToActiveWindow(QDialog *AForm);
