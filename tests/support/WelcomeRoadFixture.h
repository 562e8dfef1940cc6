#pragma once
// The screens before sign-in driven in the main window (SignInFixture): the
// current screen, waiting for the next, and the clicks a user makes on the
// form screens (views/auth/View.WelcomeForm.h).
#include "fake_service/FakeService.SignUp.h"
#include "support/SignInFixture.h"
#include "views/auth/View.WelcomeForm.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class WelcomeRoadFixture : public SignInFixture
{
protected:
    static constexpr char MailedCode[] = "4821";

    WelcomeRoadFixture() { AddFakeSignUp(FService, MailedCode); }

    template <class TView>
    TView *Screen() const
    {
        return dynamic_cast<TView *>(FForm->CurrentView());
    }
    // Ticks until the screen AClassName is shown; false when it never is.
    bool Reach(const char *AClassName)
    {
        return TickUntil([this, AClassName] { return Current() == QLatin1String(AClassName); });
    }
    // ДАЛЕЕ of the current screen, and the ticks until it waits for nothing.
    void ClickNext()
    {
        QTest::mouseClick(FForm->CurrentView()->findChild<QPushButton *>(QStringLiteral("ButtonNext")),
                          Qt::LeftButton);
        TickIdle();
    }
    void ClickLink(const char *AName)
    {
        QTest::mouseClick(FForm->CurrentView()->findChild<QLabel *>(QLatin1String(AName)), Qt::LeftButton);
    }
    QString ErrorText() const
    {
        auto *form = dynamic_cast<TViewWelcomeForm *>(FForm->CurrentView());
        return form ? form->ErrorText() : QString();
    }
};
