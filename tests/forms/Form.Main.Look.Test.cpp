#include "Core.Config.h"
#include "support/FormMainHelpers.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// An empty screen with menu and control bar.
class TLookTestView : public TViewBase
{
    CORVANTA_VIEW_CLASS(TLookTestView)
public:
    using TViewBase::TViewBase;
};

CORVANTA_VIEW_CLASS_IMPL(TLookTestView, TViewBase)

} // namespace

class FormMainLookTest : public ::testing::Test, public TestFormMainFixture
{
protected:
    template <class T = QWidget>
    T *Child(const char *AName) const
    {
        return FForm->findChild<T *>(QLatin1String(AName));
    }
    std::unique_ptr<TFormMain> FForm = MakeForm();
};

TEST_F(FormMainLookTest, FirstStartOpensTheWelcomeScreenAndTheNextStartTheSignIn)
{
    FForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FForm.get()));
    EXPECT_EQ(FForm->windowTitle(), QStringLiteral("Nelvarion ERP"));
    // Maximized on the work area of the (800 x 600) virtual screen.
    EXPECT_EQ(FForm->minimumSize(), QSize(800, 600));
    EXPECT_TRUE(FForm->isMaximized());
    EXPECT_GE(FForm->frameGeometry().width(), 800);
    EXPECT_GE(FForm->frameGeometry().height(), 600);
    ASSERT_NE(FForm->CurrentView(), nullptr);
    EXPECT_EQ(FForm->CurrentView()->ClassName(), QStringLiteral("TViewWelcome"));
    EXPECT_TRUE(FForm->TimerApp()->isActive());
    EXPECT_EQ(FForm->TimerApp()->interval(), 50);
    auto *caption = FForm->CurrentView()->findChild<QLabel *>(QStringLiteral("LabelViewClass"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("TViewWelcome"));
    FForm->close();
    EXPECT_FALSE(FForm->TimerApp()->isActive());
    FForm.reset();

    TApplicationConfig saved;
    ASSERT_EQ(saved.LoadFromFile(TFormMain::SettingsFileName()), 0);
    const QString entry = saved.GetViewConfig(QStringLiteral("TFormMain"));
    EXPECT_TRUE(entry.contains(QStringLiteral("\"IsFirstRun\":\"FALSE\""))) << entry.toStdString();
    EXPECT_TRUE(entry.contains(QStringLiteral("\"Locale\":\"ru\""))) << entry.toStdString();
    EXPECT_TRUE(entry.contains(QStringLiteral("\"IsMaximized\":\"TRUE\""))) << entry.toStdString();

    FForm = MakeForm();
    FForm->show();
    ASSERT_NE(FForm->CurrentView(), nullptr);
    EXPECT_EQ(FForm->CurrentView()->ClassName(), QStringLiteral("TViewAuth"));
    FForm->close();
}

TEST_F(FormMainLookTest, ARestoredNormalWindowKeepsItsBoundsOnTheDesktop)
{
    FForm.reset();
    QDir(FHome.Path()).mkpath(QStringLiteral("Corvanta"));
    {
        TApplicationConfig seed;
        seed.SetViewConfig(QStringLiteral("TFormMain"),
                           QStringLiteral(R"({"Config":{"IsMaximized":"FALSE","Top":"-50","Left":"-80",)"
                                          R"("Width":"800","Height":"600","IsFirstRun":"FALSE"}})"));
        ASSERT_EQ(seed.SaveToFile(TFormMain::SettingsFileName()), 0);
    }
    FForm = MakeForm();
    const QRect desktop = FForm->DesktopRect();
    EXPECT_FALSE(FForm->isMaximized());
    EXPECT_TRUE(desktop.contains(FForm->geometry())) << FForm->geometry().x() << "," << FForm->geometry().y();
    EXPECT_EQ(FForm->geometry().topLeft(), desktop.topLeft());
    EXPECT_EQ(FForm->geometry().size(), QSize(800, 600).boundedTo(desktop.size()));
}

TEST_F(FormMainLookTest, RendersTheMenuControlBarViewAndStatusBar)
{
    FForm->RegisterView(TLookTestView::StaticViewClass());
    FForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FForm.get()));
    FForm->SetCurrentRView(TLookTestView::StaticViewClass());
    const QImage image = FForm->grab().toImage();
    ASSERT_FALSE(image.isNull());

    QWidget *menu = Child("RectangleMenu");
    QWidget *bar = Child("RectangleControlBar");
    QWidget *view = Child("RectangleView");
    ASSERT_TRUE(menu && bar && view);
    for (QWidget *part : {menu, bar, view, static_cast<QWidget *>(FForm->statusBar())})
        EXPECT_TRUE(part->isVisible()) << part->objectName().toStdString();
    EXPECT_EQ(menu->width(), 250);
    EXPECT_EQ(bar->height(), 50);
    EXPECT_GT(view->width(), 300);
    EXPECT_GT(view->height(), 300);
    EXPECT_TRUE(Child<QLabel>("LabelLogo1")->isVisible());
    EXPECT_EQ(Child<QLabel>("LabelLogo2")->text(), QStringLiteral("Nelvarion"));
    // The light theme paints the menu white.
    const QPoint inMenu = menu->mapTo(FForm.get(), QPoint(menu->width() / 2, menu->height() - 5));
    EXPECT_EQ(image.pixelColor(inMenu * image.devicePixelRatio()), QColor(Qt::white));
    EXPECT_FALSE(Child("RectangleShadow")->isVisible());
    EXPECT_FALSE(Child("LayoutMessages")->isVisible());
    FForm->close();
}

TEST_F(FormMainLookTest, ThemeAndFontReachTheControlBarLabels)
{
    auto *subtitle = new QLabel(QStringLiteral("x"), Child("RectangleControlBar"));
    subtitle->setProperty("StyleName", QStringLiteral("LabelSubtitleStyle"));
    auto *description = new QLabel(QStringLiteral("y"), Child("RectangleControlBar"));
    description->setProperty("StyleName", QStringLiteral("speedalternatebuttondescriptionstyle"));
    FForm->ApplyTheme(QStringLiteral(" dark "), QStringLiteral("Arial"), 16);
    EXPECT_EQ(FForm->Theme(), QStringLiteral("dark"));
    EXPECT_EQ(FForm->property("theme").toString(), QStringLiteral("dark"));
    EXPECT_EQ(subtitle->font().pixelSize(), 20);
    EXPECT_EQ(description->font().pixelSize(), 14);
    EXPECT_EQ(Child<QLabel>("LabelLogout")->font().pixelSize(), 16);
    EXPECT_EQ(Child<QLabel>("LabelLogout")->font().family(), QStringLiteral("Arial"));

    FForm->ApplyTheme(QStringLiteral("Dark"), QStringLiteral("Arial"), 16);
    EXPECT_EQ(FForm->property("theme").toString(), QStringLiteral("light"));
}

TEST_F(FormMainLookTest, PopupMessagesReplaceEachOtherAndAreCappedAtSevenLines)
{
    FForm->setWindowState(Qt::WindowNoState);
    FForm->resize(900, 700);
    FForm->show();
    QWidget *area = Child("LayoutMessages");
    auto *infoLabel = Child<QLabel>("LabelMessageInfo");
    FForm->StartPopupMessage(QStringLiteral("Saved."), QStringLiteral("test"), TPopupMessageType::Info);
    EXPECT_TRUE(area->isVisible());
    EXPECT_TRUE(Child("RectangleMessageInfo")->isVisible());
    const int lineHeight =
        QFontMetrics(infoLabel->font()).boundingRect(QRect(0, 0, 280, 1000), Qt::TextWordWrap, QStringLiteral("W")).height();
    const int oneLine = Child("RectangleMessageInfo")->height();
    EXPECT_EQ(area->x(), 30);
    EXPECT_EQ(area->y(), FForm->height() - area->height() - 50);

    QStringList lines;
    for (int i = 0; i < 20; ++i)
        lines << QStringLiteral("line %1").arg(i);
    FForm->StartPopupMessage(lines.join(u'\n'), QStringLiteral("test"), TPopupMessageType::Error);
    EXPECT_FALSE(Child("RectangleMessageInfo")->isVisible());
    EXPECT_TRUE(Child("RectangleMessageError")->isVisible());
    const int capped = Child("RectangleMessageError")->height();
    EXPECT_EQ(oneLine, lineHeight + 40);
    EXPECT_EQ(capped, 7 * lineHeight + 40);

    FForm->resize(900, 650);
    EXPECT_EQ(area->y(), FForm->height() - area->height() - 20);
    FForm->AnimationMessageOpacityFinish();
    EXPECT_FALSE(area->isVisible());
    FForm->close();
}

TEST_F(FormMainLookTest, TheShadowCoversTheWindowUntilHidden)
{
    FForm->setWindowState(Qt::WindowNoState);
    FForm->resize(900, 700);
    FForm->show();
    FForm->ShowShadow();
    QWidget *shadow = Child("RectangleShadow");
    EXPECT_TRUE(shadow->isVisible());
    EXPECT_EQ(shadow->geometry(), FForm->rect());
    FForm->HideShadow(true);
    EXPECT_FALSE(shadow->isVisible());
    FForm->close();
}
