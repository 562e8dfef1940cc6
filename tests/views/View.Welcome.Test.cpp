// The first-start screen in the main window: its choice leads to the sign-in
// screen or to the first step of the sign-up wizard, and no screen before
// sign-in shows the session's menu, Back, tabs or help.
#include "views/auth/View.Auth.h"
#include "views/auth/View.Welcome.h"
#include "support/SignInFixture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class ViewWelcomeTest : public SignInFixture
{
protected:
    // Nothing of a signed-in session is on screen.
    void ExpectSessionChromeHidden() const
    {
        for (const char *name : {"RectangleMenu", "RectangleControlBar", "RectangleButtonBack", "LayoutBookmarks",
                                 "ButtonHelp", "LabelSupport"}) {
            QWidget *part = Child(name);
            ASSERT_NE(part, nullptr) << name;
            EXPECT_FALSE(part->isVisible()) << name << " on " << Current().toStdString();
        }
    }
    TViewWelcome *Welcome() const { return dynamic_cast<TViewWelcome *>(FForm->CurrentView()); }
};

TEST_F(ViewWelcomeTest, TheUsersChoiceIsPreselectedAndLeadsToTheSignIn)
{
    Open();
    ASSERT_EQ(Current(), QStringLiteral("TViewWelcome"));
    ASSERT_NE(Welcome(), nullptr);
    ExpectSessionChromeHidden();
    EXPECT_EQ(Welcome()->findChild<QLabel *>(QStringLiteral("LabelTitle"))->text(),
              QStringLiteral("Благодарим Вас за то, что выбрали Corvanta"));
    EXPECT_EQ(Welcome()->ButtonNext()->text(), QStringLiteral("ДАЛЕЕ"));
    EXPECT_TRUE(Welcome()->RadioButtonUser()->isChecked());
    EXPECT_FALSE(Welcome()->RadioButtonAdmin()->isChecked());
    EXPECT_EQ(Welcome()->RadioButtonUser()->text(), QStringLiteral("Пользователь существующей системы "));
    EXPECT_EQ(Welcome()->RadioButtonAdmin()->text(), QStringLiteral("Администратор новой системы "));

    QTest::mouseClick(Welcome()->ButtonNext(), Qt::LeftButton);
    // The switch waits for the screen's tick.
    EXPECT_EQ(Current(), QStringLiteral("TViewWelcome"));
    ASSERT_TRUE(TickUntil([this] { return Current() == u"TViewAuth"; }));
    ExpectSessionChromeHidden();
    EXPECT_NE(dynamic_cast<TViewAuth *>(FForm->CurrentView()), nullptr);
}

TEST_F(ViewWelcomeTest, ANewSystemLeadsToTheFirstWizardStepAndTheChoiceIsResetOnReturn)
{
    Open();
    ASSERT_NE(Welcome(), nullptr);
    TViewWelcome *welcome = Welcome();
    // On its indicator, at the left of the row.
    QTest::mouseClick(welcome->RadioButtonAdmin(), Qt::LeftButton, {}, QPoint(8, welcome->RadioButtonAdmin()->height() / 2));
    EXPECT_TRUE(welcome->RadioButtonAdmin()->isChecked());
    EXPECT_FALSE(welcome->RadioButtonUser()->isChecked()) << "one group";
    QTest::mouseClick(welcome->ButtonNext(), Qt::LeftButton);
    ASSERT_TRUE(TickUntil([this] { return Current() == u"TViewERPStep1"; }));
    ExpectSessionChromeHidden();

    FForm->SetCurrentRView(FForm->ViewClassByName(QStringLiteral("TViewWelcome")));
    ASSERT_EQ(Welcome(), welcome);
    EXPECT_TRUE(welcome->RadioButtonUser()->isChecked());
}

TEST_F(ViewWelcomeTest, TheWelcomeBackgroundIsTheBuiltInPictureUnderAShadow)
{
    Open();
    auto *background = Child<QLabel>("RectangleBackground");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->pixmap().size(), QSize(1920, 1280));
    EXPECT_TRUE(background->hasScaledContents());
    QWidget *shadow = Child("RectangleContainerShadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->palette().color(QPalette::Window), QColor(0, 0, 0, 128));
    EXPECT_EQ(shadow->geometry(), FForm->CurrentView()->Container()->rect());
    QWidget *data = Child("LayoutData");
    EXPECT_EQ(data->size(), QSize(500, 430));
    EXPECT_LE((data->geometry().center() - shadow->geometry().center()).manhattanLength(), 2);
}

} // namespace
