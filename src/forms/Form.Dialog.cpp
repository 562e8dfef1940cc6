#include "forms/Form.Dialog.h"
#include "views/base/View.Base.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QVBoxLayout>

QFrame *InitializeDialogFrame(QDialog *AForm, const QString &AName, const QString &ACaption, int AWidth,
                              int AHeight)
{
    AForm->setObjectName(AName);
    AForm->setWindowTitle(ACaption);
    AForm->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    AForm->resize(AWidth, AHeight);
    auto *outer = new QVBoxLayout(AForm);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *background = new QFrame(AForm);
    background->setObjectName(QStringLiteral("RectangleBackground"));
    SetDialogBackground(background, QStringLiteral("#FFFFFF"));
    outer->addWidget(background);
    return background;
}

void SetDialogBackground(QFrame *ARectangle, const QString &AColor)
{
    ARectangle->setStyleSheet(QStringLiteral("QFrame#RectangleBackground{background-color:%1;}").arg(AColor));
}

void MoveDialogToActiveWindow(QDialog *AForm)
{
    // With no other window active (the program in the background) the main window is the one.
    QWidget *main = QApplication::activeWindow();
    if (!main || main == AForm)
        main = TopLevelViewHost();
    if (main && main != AForm)
        AForm->move(main->frameGeometry().center() - AForm->rect().center());
}
