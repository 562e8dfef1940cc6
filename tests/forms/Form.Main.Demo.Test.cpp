// The newcomer's road end to end: the stand-in with the demo data that
// tools/run serves, the program's own view table, and a user who types the
// demo login and password, presses the sign-in button, picks an account and
// reaches the home screen.
#include "components/Component.BookmarkSelector.h"
#include "fake_service/FakeService.Demo.h"
#include "forms/main/Form.Main.Bookmarks.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.User.h"
#include "views/auth/View.Auth.h"
#include "support/SignInFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

class FormMainDemoTest : public SignInFixture
{
protected:
    FormMainDemoTest() { AddFakeDemoData(FService); }
};

TEST_F(FormMainDemoTest, TheDemoLoginReachesTheHomeScreen)
{
    Open();
    // A first run: the user says they join an existing system.
    ASSERT_EQ(Current(), QStringLiteral("TViewWelcome"));
    QTest::mouseClick(Child<QPushButton>("ButtonNext"), Qt::LeftButton);
    ASSERT_TRUE(TickUntil([this] { return Current() == u"TViewAuth"; }));

    auto *auth = dynamic_cast<TViewAuth *>(FForm->CurrentView());
    ASSERT_NE(auth, nullptr);
    QTest::keyClicks(auth->EditLogin(), QString::fromLatin1(FakeDemoLogin));
    QTest::keyClicks(auth->EditPassword(), QString::fromLatin1(FakeDemoPassword));
    QTest::mouseClick(auth->ButtonAuth(), Qt::LeftButton);
    // The demo administrator's e-mail holds two accounts: the tiles come first.
    ASSERT_TRUE(TickUntil([auth] { return auth->GetWaitState() == 0 && !auth->SelectButtons().isEmpty(); }))
        << Popup().toStdString();
    ASSERT_EQ(auth->SelectButtons().size(), 2);
    EXPECT_TRUE(auth->SelectButtons()[0]->text().startsWith(QStringLiteral("Администратор\nДемо\n")));
    QTest::mouseClick(auth->SelectButtons()[0], Qt::LeftButton);

    ASSERT_TRUE(TickUntil([this] { return Current() == u"TViewMainV2"; })) << Popup().toStdString();
    EXPECT_EQ(FForm->Broker()->Auth().User().Id(), 1);
    EXPECT_EQ(FForm->Broker()->Role().Id(), 1);
    EXPECT_TRUE(Child("RectangleMenu")->isVisible());
    EXPECT_TRUE(Child("RectangleControlBar")->isVisible());
    EXPECT_EQ(Child<QLabel>("LabelUser")->text(), FForm->Broker()->Auth().User().Title());
    EXPECT_TRUE(Popup().isEmpty()) << Popup().toStdString();

    // The cross right of "Назад" closes the screen's tab, as it says.
    QToolButton *close = FForm->BookmarkSelector()->Card(0)->ButtonClose();
    EXPECT_EQ(close->toolTip(), QStringLiteral("Закрыть вкладку"));
    EXPECT_FALSE(close->text().isEmpty());
    QTest::mouseClick(close, Qt::LeftButton);
    // The card goes a moment after its click, as the selector removes it.
    ASSERT_TRUE(TickUntil([this] { return FForm->BookmarkSelector()->Count() == 0; }));
    EXPECT_EQ(FForm->Bookmarks().Count(), 0);
    EXPECT_FALSE(Child("RectangleButtonBack")->isVisible());
}

} // namespace
