// The screens a new user meets first (first start, sign-in, the choice of
// account) in the main window at the sizes they are checked at: their
// controls come top to bottom in the screens' order, everything shown lies
// inside the window, and no caption is cut.
#include "views/auth/View.Auth.h"
#include "support/SignInFixture.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

QRect FirstScreenPlace(const QWidget *AWidget)
{
    return QRect(AWidget->mapTo(AWidget->window(), QPoint(0, 0)), AWidget->size());
}

// Why AWidget's caption does not fit it; empty when it does.
QString FirstScreenCutCaption(const QWidget *AWidget)
{
    const QFontMetrics metrics = AWidget->fontMetrics();
    const auto widest = [&metrics](const QString &AText) {
        int width = 0;
        for (const QString &line : AText.split(u'\n'))
            width = std::max(width, metrics.horizontalAdvance(line));
        return width;
    };
    QString text;
    int needed = 0;
    int room = AWidget->width();
    if (const auto *label = qobject_cast<const QLabel *>(AWidget)) {
        text = label->text();
        room = label->contentsRect().width();
        if (label->wordWrap()) {
            if (label->heightForWidth(room) > label->contentsRect().height())
                return QStringLiteral("\"%1\" needs more lines than fit").arg(text);
            return {};
        }
        needed = widest(text);
    } else if (const auto *radio = qobject_cast<const QRadioButton *>(AWidget)) {
        text = radio->text();
        needed = radio->sizeHint().width();
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(AWidget)) {
        text = button->text();
        needed = widest(text);
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(AWidget)) {
        text = edit->placeholderText();
        needed = widest(text);
    }
    if (text.isEmpty() || needed <= room)
        return {};
    return QStringLiteral("\"%1\" needs %2, has %3").arg(text).arg(needed).arg(room);
}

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
            const QRect place = FirstScreenPlace(widget);
            EXPECT_GE(place.top(), bottom) << name.toStdString() << " is not below the control before it";
            bottom = place.bottom();
        }
        for (const QWidget *widget : view->findChildren<QWidget *>()) {
            if (!widget->isVisible())
                continue;
            EXPECT_TRUE(window.contains(FirstScreenPlace(widget)))
                << widget->objectName().toStdString() << " lies outside the window";
            const QString cut = FirstScreenCutCaption(widget);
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
        const QPoint centre = FirstScreenPlace(auth->Container()).center();
        EXPECT_LE((FirstScreenPlace(auth->LayoutSelect()).center() - centre).manhattanLength(), 2);
        ExpectLaidOut({"ButtonSelect0", "ButtonCancel"});
        Close();
    }
}

} // namespace
