#pragma once
// Drives a modal dialog from inside its own loop: AUser acts like a user once
// the dialog is up; a dialog left open is cancelled after 5 s so a failing
// test cannot hang the suite.
#include <QAbstractAnimation>
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

template <class TForm, class TStart>
bool RunModal(TForm &AForm, const TStart &AStart, const std::function<void(TForm &)> &AUser)
{
    QTimer::singleShot(0, &AForm, [&AForm, AUser] { AUser(AForm); });
    QTimer::singleShot(5000, &AForm, [&AForm] {
        if (AForm.isVisible())
            AForm.reject();
    });
    return AStart();
}

// Completes the running fades of a form at once, as their end would.
inline void FinishAnimations(QObject &AForm)
{
    for (QAbstractAnimation *animation : AForm.findChildren<QAbstractAnimation *>()) {
        if (animation->state() == QAbstractAnimation::Running)
            animation->setCurrentTime(animation->direction() == QAbstractAnimation::Forward
                                          ? animation->totalDuration()
                                          : 0);
    }
}

// Acts on the modal form of TForm once a click has brought it up (rejected
// after 5 s if left open).
template <class TForm>
void WhenModalOpen(const std::function<void(TForm &)> &AUser)
{
    QTimer::singleShot(0, [AUser] {
        auto *form = dynamic_cast<TForm *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        QTimer::singleShot(5000, form, [form] { form->reject(); });
        AUser(*form);
    });
}
