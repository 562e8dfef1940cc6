#include "views/base/View.Base.h"

#include <QFrame>
#include <QLabel>
#include <QVariantAnimation>

// The animations live under the button frame, so freeing the outer frame
// frees them too, and the click handlers find them among its children.

QFrame *TViewBase::CreateButtonImage(QWidget *AParent, QFrame *&AButton, QLabel *&AImage,
                                     QVariantAnimation *&AColorAnimation, QVariantAnimation *&AOpacityAnimation)
{
    auto *cell = new QFrame(AParent);
    AButton = new QFrame(cell);
    AImage = new QLabel(AButton);
    AColorAnimation = new QVariantAnimation(AButton);
    AOpacityAnimation = new QVariantAnimation(AButton);
    return cell;
}

QFrame *TViewBase::CreateButtonLabel(QWidget *AParent, QLabel *&ALabel, QVariantAnimation *&AColorAnimation,
                                     QVariantAnimation *&AOpacityAnimation)
{
    auto *button = new QFrame(AParent);
    ALabel = new QLabel(button);
    AColorAnimation = new QVariantAnimation(button);
    AOpacityAnimation = new QVariantAnimation(button);
    return button;
}
