#include "views/base/View.Base.h"
#include "views/base/View.Base.Build.h"

#include "components/Component.Controls.h"
#include "helpers/Helper.Align.h"
#include "platform/Platform.TextMeasure.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>

namespace {
int EvenTrunc(double AValue) { return int(std::trunc(AValue)) / 2 * 2; }

double WidthIn(const QWidget *AControl, const QString &AText)
{
    TTextSettings settings;
    settings.Font = AControl->font();
    return MeasureTextWidth(AText, &settings, 0);
}

QWidget *Child(QWidget *AParent, int ATag, int AWidth, int AHeight)
{
    auto *child = new QWidget(AParent);
    child->resize(AWidth, AHeight);
    SetTag(child, ATag);
    return child;
}
} // namespace

TEST(ViewBaseLayout, MeasuringUsesTheControlsTextAndFont)
{
    QLabel label(QStringLiteral("Заголовок"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(20);
    label.setFont(font);
    double width = 0, height = 0;
    TViewBase::RetrieveTextExtent(&label, width, height, 0);
    TTextSettings settings{font, Qt::AlignLeft, Qt::AlignVCenter, false, TTextTrimming::None};
    EXPECT_DOUBLE_EQ(width, MeasureTextWidth(QStringLiteral("Заголовок"), &settings, 0));
    EXPECT_GT(height, 0);
    EXPECT_GT(TViewBase::RetrieveTextWidth(QString(), &settings, 0), 0) << "an empty text still measures its \".\"";

    TViewBase::RetrieveTextExtent(static_cast<const QWidget *>(nullptr), width, height, 0);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
}

TEST(ViewBaseLayout, ButtonWidthsComeFromTheFirstCaptionLine)
{
    QPushButton button;
    struct TCase
    {
        const char *Caption;
        int MinChars;
        const char *Measured;
    };
    const TCase cases[] = {
        {"OK", 10, "WWWWWWWWWWWW"},      // ten W for the minimum, then the suffix
        {"Save\nall of it", 0, "SaveWW"}, // first line only
        {"Сохранить", 3, "СохранитьWW"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Caption);
        button.setText(QString::fromUtf8(c.Caption));
        TViewBase::UpdateButtonWidth(&button, c.MinChars, QStringLiteral("WW"));
        EXPECT_EQ(button.width(), EvenTrunc(WidthIn(&button, QString::fromUtf8(c.Measured))));
        EXPECT_EQ(button.width() % 2, 0);
    }
    button.setText(QStringLiteral("Two\nlines"));
    TViewBase::UpdateWidth(&button, QStringLiteral("WW"));
    EXPECT_EQ(button.width(), EvenTrunc(WidthIn(&button, QStringLiteral("TwoWW"))));

    QWidget container;
    QPushButton a(QStringLiteral("Short"), &container), b(QStringLiteral("Much longer\nx"), &container);
    TViewBase::ResizeButtons(&container, {&a, &b});
    EXPECT_EQ(container.width(), int(std::lround(WidthIn(&b, QStringLiteral("Much longerW")) + 22)));
}

TEST(ViewBaseLayout, FlowLayoutOrdersByTagAndBreaksRows)
{
    TViewBase view(nullptr);
    auto *box = new QWidget(view.Container());
    box->resize(200, 300);
    box->setContentsMargins(5, 7, 5, 0);
    QWidget *three = Child(box, 3, 60, 20);
    QWidget *two = Child(box, -2, 50, 30);
    QWidget *one = Child(box, 1, 40, 10);
    SetMargins(three, QMargins(4, 0, 0, 0));

    const double used = view.RealignChildControls(box, 20, 5);
    EXPECT_EQ(one->pos(), QPoint(5, 7));
    EXPECT_EQ(two->pos(), QPoint(5, 7 + 10 + 5)) << "a negative tag starts a row";
    EXPECT_EQ(three->pos(), QPoint(5 + 50 + 20 + 4, 22)) << "then its left margin after the gap";
    EXPECT_DOUBLE_EQ(used, 22 + 30);

    // A too-wide control wraps to a row of its own at the padding.
    QWidget *wide = Child(box, 4, 300, 12);
    view.RealignChildControls(box, 20, 5);
    EXPECT_EQ(wide->pos(), QPoint(5, 22 + 30 + 5));
}

TEST(ViewBaseLayout, FlowLayoutEdgeCases)
{
    TViewBase view(nullptr);
    auto *box = new QWidget(view.Container());
    box->resize(200, 100);
    EXPECT_EQ(view.RealignChildControls(box, 20, 5), 0);
    EXPECT_EQ(view.RealignChildControls(nullptr, 20, 5), 0);
    QWidget *first = Child(box, -1, 30, 10);
    QWidget *hidden = Child(box, 2, 30, 10);
    hidden->hide();
    EXPECT_DOUBLE_EQ(view.RealignChildControls(box, 20, 5), 10) << "no empty first row";
    EXPECT_EQ(first->pos(), QPoint(0, 0));
}

TEST(ViewBaseLayout, HeightsAndFieldWidths)
{
    QWidget empty;
    TViewBase::ResizeHeight(&empty, 45);
    EXPECT_EQ(empty.height(), 44);
    QWidget parent;
    Child(&parent, 0, 10, 20)->move(0, 31);
    TViewBase::ResizeHeight(&parent, 10);
    EXPECT_EQ(parent.height(), 50);

    TViewBase view(nullptr);
    auto *form = new QWidget(view.Container());
    form->setFixedWidth(123);
    QLabel l1(QStringLiteral("Name")), l2(QStringLiteral("E-mail")), l3(QStringLiteral("Phone"));
    QLineEdit e1, e2;
    view.ResizeFields(form, {&l1, &l2, &l3}, {&e1, &e2}, 5, 10);
    EXPECT_EQ(form->width(), 123) << "label and edit counts differ: nothing changes";

    QWidget row1, row2;
    auto *n1 = new QLabel(QStringLiteral("Name"), &row1);
    auto *n2 = new QLabel(QStringLiteral("Long label"), &row2);
    auto *edit = new QLineEdit(QStringLiteral("0123456789ABCDEF"));
    auto *other = new QLineEdit;
    auto *dropDown = new TDropDownEditButton(other);
    dropDown->resize(24, 24);
    SetMargins(edit, QMargins(6, 0, 0, 0));
    view.ResizeFields(form, {n1, n2}, {edit, other}, 5, 10);
    const double labels = view.AlignLabelWidths({n1, n2}, false);
    const double editWidth = std::max(WidthIn(edit, QStringLiteral("0000000000")) + 20,
                                      WidthIn(other, QStringLiteral("00000")) + 20 + 24);
    EXPECT_EQ(form->width(), int(std::lround(labels + 6 + int(std::lround(editWidth)) / 2 * 2)));
    EXPECT_EQ(TViewBase::RetrieveDropDownButtonWidth(QObjectList{edit, other}), 24);
    delete edit;
    delete other;
}

TEST(ViewBaseLayout, RoundPictures)
{
    QImage source(80, 40, QImage::Format_ARGB32);
    source.fill(Qt::red);
    QImage round;
    TViewBase::RetrieveRoundBitmap(&source, round, 0);
    ASSERT_EQ(round.size(), QSize(40, 40)) << "size 0 takes the cropped width";
    EXPECT_EQ(qAlpha(round.pixel(0, 0)), 0);
    EXPECT_EQ(QColor(round.pixel(20, 20)), QColor(Qt::red));

    TViewBase::RetrieveRoundBitmap(nullptr, round, 20);
    EXPECT_EQ(round.size(), QSize(48, 48));
    EXPECT_EQ(qAlpha(round.pixel(24, 24)), 0);
    EXPECT_TRUE(TViewBase::MakeRoundBitmap(nullptr, 10).isNull());
}

TEST(ViewBaseLayout, AContainerFitsTheRowsShownAndLaysThemOutAgain)
{
    QWidget parent;
    parent.resize(400, 400);
    auto *header = ViewBuild::MakeChild<QWidget>(&parent, "Header");
    ViewBuild::Place(header, TAlignLayout::Top, QMargins(), 0, 10);
    auto *grid = ViewBuild::MakeChild<QWidget>(&parent, "Grid");
    ViewBuild::Place(grid, TAlignLayout::Client, QMargins(), 0, 0);
    QWidget *rows[3];
    for (int i = 0; i < 3; ++i) {
        rows[i] = new QWidget(header);
        ViewBuild::Place(rows[i], TAlignLayout::Top, QMargins(0, 6, 0, 0), 0, 30);
        SetAlignOrder(rows[i], i + 1);
    }
    rows[1]->hide();
    ViewBuild::FitHeightToRows(header, {rows[0], rows[1], rows[2]});
    EXPECT_EQ(header->height(), 72);
    EXPECT_EQ(grid->y(), 72) << "the parent laid out again";
    EXPECT_EQ(rows[2]->y(), 42);
}
