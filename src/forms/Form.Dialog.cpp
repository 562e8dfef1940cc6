#include "forms/Form.Dialog.h"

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
    if (QWidget *main = QApplication::activeWindow(); main && main != AForm)
        AForm->move(main->frameGeometry().center() - AForm->rect().center());
}
