#include "core/Core.Config.h"
#include "views/base/View.Translate.h"
#include "support/FormMainHelpers.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QAbstractAnimation>
#include <QImage>
#include <QLabel>
#include <QPushButton>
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

// A screen with a video instruction and a title label.
class TLookVideoView : public TViewBase
{
    CORVANTA_VIEW_CLASS(TLookVideoView)
public:
    explicit TLookVideoView(TBroker *ABroker) : TViewBase(ABroker)
    {
        Title = new QLabel(QStringLiteral("Заголовок"), Container());
        Title->setProperty("StyleName", QStringLiteral("labeltitlestyle"));
    }
    static QString TranslateVideoItem() { return QStringLiteral("look_test_video"); }
    QLabel *Title;
};

CORVANTA_VIEW_CLASS_IMPL(TLookVideoView, TViewBase)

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
    auto *next = FForm->CurrentView()->findChild<QPushButton *>(QStringLiteral("ButtonNext"));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->text(), QStringLiteral("ДАЛЕЕ"));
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
    EXPECT_EQ(oneLine, lineHeight + 50);
    EXPECT_EQ(capped, 7 * lineHeight + 50);
    EXPECT_EQ(area->height(), capped) << "the area is as high as its message";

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

TEST_F(FormMainLookTest, PopupMessageFadesOutAfterFourSeconds)
{
    FForm->show();
    QWidget *area = Child("LayoutMessages");
    FForm->StartPopupMessage(QStringLiteral("Saved."), QStringLiteral("test"), TPopupMessageType::Info);
    QAbstractAnimation *fade = FForm->AnimationMessageOpacity(TPopupMessageType::Info);
    QGraphicsOpacityEffect *opacity = FForm->MessageOpacity(TPopupMessageType::Info);
    ASSERT_EQ(fade->state(), QAbstractAnimation::Running);
    EXPECT_EQ(fade->totalDuration(), 4200);

    // Stepped, not slept: fully shown for 4 s, half gone 0.1 s later.
    fade->setCurrentTime(4000);
    EXPECT_DOUBLE_EQ(opacity->opacity(), 1.0);
    fade->setCurrentTime(4100);
    EXPECT_NEAR(opacity->opacity(), 0.5, 0.01);
    EXPECT_TRUE(area->isVisible());
    fade->setCurrentTime(4200);
    EXPECT_EQ(fade->state(), QAbstractAnimation::Stopped);
    EXPECT_FALSE(area->isVisible());

    // The next message starts opaque; another kind stops this one's fade at once.
    FForm->StartPopupMessage(QStringLiteral("Again."), QStringLiteral("test"), TPopupMessageType::Info);
    EXPECT_DOUBLE_EQ(opacity->opacity(), 1.0);
    fade->setCurrentTime(4150);
    FForm->StartPopupMessage(QStringLiteral("Failed."), QStringLiteral("test"), TPopupMessageType::Error);
    EXPECT_EQ(fade->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(FForm->AnimationMessageOpacity(TPopupMessageType::Error)->state(), QAbstractAnimation::Running);
    EXPECT_DOUBLE_EQ(FForm->MessageOpacity(TPopupMessageType::Error)->opacity(), 1.0);
    EXPECT_TRUE(area->isVisible());

    // A click on the message (HidePopupMessages) ends it without the fade.
    FForm->HidePopupMessages();
    EXPECT_EQ(FForm->AnimationMessageOpacity(TPopupMessageType::Error)->state(), QAbstractAnimation::Stopped);
    EXPECT_FALSE(area->isVisible());
    FForm->close();
}

TEST_F(FormMainLookTest, TheVideoLinkFollowsTheShowHintsSwitch)
{
    RegisterViewDefaultText(QStringLiteral("look_test_video"), QStringLiteral("https://video.test/look"));
    FForm->RegisterView(TLookVideoView::StaticViewClass());
    FForm->RegisterView(TLookTestView::StaticViewClass());
    FForm->show();
    FForm->SetCurrentRView(TLookVideoView::StaticViewClass());
    auto *view = static_cast<TLookVideoView *>(FForm->CurrentView());
    QWidget *video = Child("LabelVideo");
    EXPECT_TRUE(video->isVisible());

    view->Title->setProperty("Hint", QStringLiteral("Подсказка"));
    view->ShowHint(view->Title);
    ASSERT_EQ(view->HintTarget(), view->Title);
    IsShowHint = false;
    view->ShowHintChanged();
    EXPECT_FALSE(video->isVisible());
    EXPECT_EQ(view->HintTarget(), nullptr);
    // Nor does a switch bring it back while hints are off.
    FForm->SetCurrentRView(TLookTestView::StaticViewClass());
    FForm->SetCurrentRView(TLookVideoView::StaticViewClass());
    EXPECT_FALSE(video->isVisible());

    IsShowHint = true;
    view->ShowHintChanged();
    EXPECT_TRUE(video->isVisible());
    // A screen without a video never shows the link.
    FForm->SetCurrentRView(TLookTestView::StaticViewClass());
    FForm->ApplyShowHint();
    EXPECT_FALSE(video->isVisible());
    FForm->close();
}

TEST_F(FormMainLookTest, TheScaleZoomsTheWindowAndItsViews)
{
    FForm->RegisterView(TLookVideoView::StaticViewClass());
    FForm->show();
    FForm->SetCurrentRView(TLookVideoView::StaticViewClass());
    auto *view = static_cast<TLookVideoView *>(FForm->CurrentView());
    const int titleSize = view->Title->font().pixelSize();
    EXPECT_EQ(titleSize, FForm->BaseFontSize() + 8);

    const struct
    {
        const char *Stored;
        int Scale;
    } cases[] = {{"150", 150}, {"100", 100}, {"0", TFormMain::MinScale}, {"-40", TFormMain::MinScale},
                 {"900", TFormMain::MaxScale}, {"125", 125}};
    for (const auto &c : cases) {
        FForm->SetConfig(QStringLiteral(R"({"Config":{"Scale":"%1"}})").arg(QLatin1String(c.Stored)));
        EXPECT_EQ(FForm->GetScale(), c.Scale) << c.Stored;
        EXPECT_TRUE(FForm->GetConfig().contains(QStringLiteral("\"Scale\":\"%1\"").arg(c.Scale))) << c.Stored;
    }

    // 125 %: the window's lengths and fonts, and the current view's fonts.
    EXPECT_EQ(Child("RectangleMenu")->width(), 313);
    EXPECT_EQ(Child("RectangleControlBar")->height(), 63);
    EXPECT_EQ(Child("LayoutMessages")->width(), 375);
    EXPECT_EQ(Child<QLabel>("LabelLogout")->font().pixelSize(), qRound(FForm->BaseFontSize() * 1.25));
    EXPECT_EQ(Child<QLabel>("LabelMessageInfo")->font().pixelSize(), qRound(14 * 1.25));
    EXPECT_EQ(view->Scale(), 125);
    EXPECT_EQ(view->Title->font().pixelSize(), qRound(titleSize * 1.25));
    // The stored font size stays the user's own.
    EXPECT_TRUE(FForm->GetConfig().contains(QStringLiteral("\"FontSize\":\"%1\"").arg(FForm->BaseFontSize())));
    FForm->close();
}
