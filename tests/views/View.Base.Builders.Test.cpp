// The run-time rectangle buttons: what a screen gets from the builders and
// the toolkit's setters, shown in the main window in both themes.
#include "helpers/Helper.Align.h"
#include "support/FormMainHelpers.h"

#include <QImage>
#include <QLabel>
#include <QTest>
#include <QVariantAnimation>
#include <gtest/gtest.h>

namespace {

// A screen with a delete cell in a grid column and a caption button below it.
class TBuildersTestView : public TViewBase
{
    CORVANTA_VIEW_CLASS(TBuildersTestView)
public:
    explicit TBuildersTestView(TBroker *ABroker) : TViewBase(ABroker)
    {
        Column = new QWidget(Container());
        Column->setGeometry(10, 10, 60, 100);
        Cell = CreateButtonImage(Column, ImageButton, Image, ImageColor, ImageOpacity);
        InitializeGridCellButton(Cell, ImageButton, Image, 0);
        InitializeButtonRedImage(ImageButton, Image, QStringLiteral("res_close_white_48x48"), ImageColor, ImageOpacity, 3);

        CaptionButton = CreateButtonLabel(Container(), Caption, CaptionColor, CaptionOpacity);
        CaptionButton->setGeometry(10, 120, 140, 40);
        InitializeButtonNavyCompact(CaptionButton, Caption, QStringLiteral("ДАЛЕЕ"), CaptionColor, CaptionOpacity, 4);
    }

    QWidget *Column;
    QFrame *Cell, *ImageButton, *CaptionButton;
    QLabel *Image, *Caption;
    QVariantAnimation *ImageColor, *ImageOpacity, *CaptionColor, *CaptionOpacity;
};

CORVANTA_VIEW_CLASS_IMPL(TBuildersTestView, TViewBase)

QColor RenderedAt(const QImage &AImage, const QWidget *AWindow, const QWidget *AControl, QPoint APoint)
{
    return AImage.pixelColor(AControl->mapTo(AWindow, APoint) * AImage.devicePixelRatio());
}

// Whether some pixel of the control's area is (nearly) white: the caption's text.
bool HasWhiteText(const QImage &AImage, const QWidget *AWindow, const QWidget *AControl)
{
    for (int y = 0; y < AControl->height(); ++y)
        for (int x = 0; x < AControl->width(); ++x) {
            const QColor c = RenderedAt(AImage, AWindow, AControl, QPoint(x, y));
            if (c.red() > 240 && c.green() > 240 && c.blue() > 240)
                return true;
        }
    return false;
}

} // namespace

class ViewBaseBuilders : public ::testing::Test, public TestFormMainFixture
{
protected:
    std::unique_ptr<TFormMain> FForm = MakeForm();
};

TEST_F(ViewBaseBuilders, ButtonsKeepTheirSizePictureCaptionAndColoursInBothThemes)
{
    FForm->RegisterView(TBuildersTestView::StaticViewClass());
    FForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FForm.get()));
    FForm->SetCurrentRView(TBuildersTestView::StaticViewClass());
    auto *view = dynamic_cast<TBuildersTestView *>(FForm->CurrentView());
    ASSERT_NE(view, nullptr);

    for (const char *theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        FForm->ApplyTheme(QString::fromLatin1(theme), QStringLiteral("Arial"), 13);
        EXPECT_EQ(view->Theme(), QString::fromLatin1(theme));

        // Picture form: a 30-high cell, a centred 20 x 20 red button, the picture inset by 4.
        EXPECT_EQ(view->Cell->parentWidget(), view->Column);
        EXPECT_EQ(view->ImageButton->parentWidget(), view->Cell);
        EXPECT_EQ(view->Image->parentWidget(), view->ImageButton);
        EXPECT_EQ(view->ImageColor->parent(), view->ImageButton);
        EXPECT_EQ(view->ImageOpacity->parent(), view->ImageButton);
        EXPECT_EQ(view->Cell->geometry(), QRect(0, 0, 60, 30));
        EXPECT_EQ(view->ImageButton->size(), QSize(20, 20));
        EXPECT_EQ(view->ImageButton->geometry().center(), view->Cell->rect().center());
        EXPECT_EQ(view->Image->geometry(), QRect(4, 4, 12, 12));
        EXPECT_EQ(view->Image->property("ResourceName").toString(), QStringLiteral("res_close_white_48x48"));
        EXPECT_FALSE(view->Image->pixmap().isNull());
        EXPECT_EQ(view->ImageButton->property("FillColor").value<QColor>(), QColor::fromRgba(0xFFDE6666));
        EXPECT_DOUBLE_EQ(view->ImageButton->property("Opacity").toDouble(), 0.8);
        EXPECT_EQ(view->ImageButton->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(TagOf(view->ImageButton), 3);

        // Caption form: the caption fills the navy button inside margins of a twentieth of its height.
        EXPECT_EQ(view->Caption->parentWidget(), view->CaptionButton);
        EXPECT_EQ(view->CaptionColor->parent(), view->CaptionButton);
        EXPECT_EQ(view->Caption->text(), QStringLiteral("ДАЛЕЕ"));
        EXPECT_EQ(view->Caption->geometry(), view->CaptionButton->contentsRect());
        EXPECT_EQ(MarginsOf(view->CaptionButton), QMargins(2, 2, 2, 2));
        EXPECT_EQ(view->CaptionButton->property("FillColor").value<QColor>(), QColor::fromRgba(0xFF279CD9));
        EXPECT_EQ(TagOf(view->CaptionButton), 4);
        EXPECT_EQ(view->CaptionColor->endValue().value<QColor>(), QColor::fromRgba(0xFF1C8CC7));

        // What the window paints: the theme's own colours reach neither the fill nor the caption.
        const QImage image = FForm->grab().toImage();
        EXPECT_EQ(RenderedAt(image, FForm.get(), view->CaptionButton, QPoint(3, 3)), QColor::fromRgba(0xFF279CD9));
        EXPECT_TRUE(HasWhiteText(image, FForm.get(), view->Caption));
    }
    FForm->close();
}
