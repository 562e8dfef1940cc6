// The screens a new user meets first (first start, sign-in, the choice of
// account) in the main window at the sizes they are checked at: their
// controls come top to bottom in the screens' order, everything shown lies
// inside the window, and no caption is cut.
#include "views/auth/View.Auth.h"
#include "support/LayoutChecks.h"
#include "support/SignInFixture.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

class FirstScreensLayoutTest : public SignInFixture
{
protected:
    void OpenAt(const QSize &ASize)
    {
        FService.AddUser({"two@firm.test",
                          "pw-two",
                          {R"({"id":20,"client_system_id":7,"surname":"Смирнова","name":"Ольга"})",
                           R"({"id":21,"client_system_id":8,"surname":"Смирнова","name":"Ольга"})"}});
        // Each size starts as a first run.
        QFile::remove(TFormMain::SettingsFileName());
        Open();
        FForm->setWindowState(Qt::WindowNoState);
        FForm->resize(ASize);
        QCoreApplication::processEvents();
    }

    // AOrder top to bottom, each below the one before; every visible control
    // of the screen inside the window, its caption whole.
    void ExpectLaidOut(const QStringList &AOrder)
    {
        QCoreApplication::processEvents();
        TViewBase *view = FForm->CurrentView();
        ASSERT_NE(view, nullptr);
        SCOPED_TRACE(view->ClassName().toStdString());
        const QRect window = FForm->rect();
        int bottom = -1;
        for (const QString &name : AOrder) {
            const QWidget *widget = view->findChild<QWidget *>(name);
            ASSERT_NE(widget, nullptr) << name.toStdString();
            EXPECT_TRUE(widget->isVisible()) << name.toStdString();
            const QRect place = LayoutPlaceInWindow(widget);
            EXPECT_GE(place.top(), bottom) << name.toStdString() << " is not below the control before it";
            bottom = place.bottom();
        }
        for (const QWidget *widget : view->findChildren<QWidget *>()) {
            if (!widget->isVisible())
                continue;
            EXPECT_TRUE(window.contains(LayoutPlaceInWindow(widget)))
                << widget->objectName().toStdString() << " lies outside the window";
            const QString cut = LayoutCutCaption(widget);
            EXPECT_TRUE(cut.isEmpty()) << widget->objectName().toStdString() << ": " << cut.toStdString();
        }
    }
};

TEST_F(FirstScreensLayoutTest, FirstStartSignInAndChooserAtBothSizes)
{
    for (const QSize size : {QSize(1280, 800), QSize(1024, 700)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        OpenAt(size);
        ASSERT_EQ(Current(), QStringLiteral("TViewWelcome"));
        ExpectLaidOut({"LabelTitle", "LabelInfo", "RadioButtonUser", "RadioButtonAdmin", "ButtonNext"});

        QTest::mouseClick(Child<QPushButton>("ButtonNext"), Qt::LeftButton);
        ASSERT_TRUE(TickUntil([this] { return Current() == u"TViewAuth"; }));
        ExpectLaidOut({"LabelTitle", "EditLogin", "EditPassword", "ButtonAuth", "LabelPasswordRestoreCode",
                       "LabelCreateERP"});

        auto *auth = dynamic_cast<TViewAuth *>(FForm->CurrentView());
        QTest::keyClicks(auth->EditLogin(), QStringLiteral("two@firm.test"));
        QTest::keyClicks(auth->EditPassword(), QStringLiteral("pw-two"));
        QTest::mouseClick(auth->ButtonAuth(), Qt::LeftButton);
        ASSERT_TRUE(TickUntil([auth] { return !auth->SelectButtons().isEmpty(); })) << Popup().toStdString();
        // Centred in the screen the moment it opens, not after a resize.
        const QPoint centre = LayoutPlaceInWindow(auth->Container()).center();
        EXPECT_LE((LayoutPlaceInWindow(auth->LayoutSelect()).center() - centre).manhattanLength(), 2);
        ExpectLaidOut({"ButtonSelect0", "ButtonCancel"});
        Close();
    }
}

} // namespace
