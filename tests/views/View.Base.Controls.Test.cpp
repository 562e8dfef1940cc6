#include "views/base/View.Base.h"

#include "components/Component.Controls.h"
#include "helpers/Helper.Align.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QVariantAnimation>
#include <gtest/gtest.h>

namespace {

// A view with a cursor rule of its own.
class TCrossCursorView : public TViewBase
{
public:
    TCrossCursorView() : TViewBase(nullptr) {}
    Qt::CursorShape RetrieveCursor(bool AEnabled) const override
    {
        return AEnabled ? Qt::CrossCursor : Qt::ForbiddenCursor;
    }
};

QString StyleOf(const QWidget *AWidget) { return AWidget->property("StyleName").toString(); }

struct TStateCase
{
    const char *Name;
    std::function<QWidget *(QWidget *AParent)> Make;
    std::function<void(TViewBase &, QWidget *)> Disable;
    std::function<void(TViewBase &, QWidget *)> Enable;
    // Where the cursor is read (a memo's lives on its viewport).
    std::function<QWidget *(QWidget *)> CursorHolder;
    Qt::CursorShape Disabled;
    Qt::CursorShape Enabled;
};

template <class T>
QWidget *Make(QWidget *AParent)
{
    return new T(AParent);
}
QWidget *Self(QWidget *AWidget) { return AWidget; }

} // namespace

TEST(ViewBaseControls, StateRoutinesSetTheCursorByTheRule)
{
    const std::vector<TStateCase> cases = {
        {"push button", Make<QPushButton>,
         [](TViewBase &v, QWidget *w) { v.DisableButton(static_cast<QPushButton *>(w)); },
         [](TViewBase &v, QWidget *w) { v.EnableButton(static_cast<QPushButton *>(w)); }, Self, Qt::ArrowCursor,
         Qt::PointingHandCursor},
        {"edit's drop-down button",
         [](QWidget *p) { return new TDropDownEditButton(new QLineEdit(p)); },
         [](TViewBase &v, QWidget *w) { v.DisableButton(static_cast<TEditButton *>(w)); },
         [](TViewBase &v, QWidget *w) { v.EnableButton(static_cast<TEditButton *>(w)); }, Self, Qt::ArrowCursor,
         Qt::PointingHandCursor},
        {"check box", Make<QCheckBox>,
         [](TViewBase &v, QWidget *w) { v.DisableCheckBox(static_cast<QCheckBox *>(w)); },
         [](TViewBase &v, QWidget *w) { v.EnableCheckBox(static_cast<QCheckBox *>(w)); }, Self, Qt::ArrowCursor,
         Qt::PointingHandCursor},
        {"combo box", Make<QComboBox>,
         [](TViewBase &v, QWidget *w) { v.DisableComboBox(static_cast<QComboBox *>(w)); },
         [](TViewBase &v, QWidget *w) { v.EnableComboBox(static_cast<QComboBox *>(w)); }, Self, Qt::ArrowCursor,
         Qt::PointingHandCursor},
        {"radio button", Make<QRadioButton>,
         [](TViewBase &v, QWidget *w) { v.DisableRadioButton(static_cast<QRadioButton *>(w)); },
         [](TViewBase &v, QWidget *w) { v.EnableRadioButton(static_cast<QRadioButton *>(w)); }, Self,
         Qt::ArrowCursor, Qt::PointingHandCursor},
        {"switch", Make<TSwitch>, [](TViewBase &v, QWidget *w) { v.DisableSwitch(static_cast<TSwitch *>(w)); },
         [](TViewBase &v, QWidget *w) { v.EnableSwitch(static_cast<TSwitch *>(w)); }, Self, Qt::ArrowCursor,
         Qt::PointingHandCursor},
        {"image", Make<QLabel>, [](TViewBase &v, QWidget *w) { v.DisableImage(static_cast<QLabel *>(w)); },
         [](TViewBase &v, QWidget *w) { v.EnableImage(static_cast<QLabel *>(w)); }, Self, Qt::ArrowCursor,
         Qt::PointingHandCursor},
        {"link label", Make<QLabel>, [](TViewBase &v, QWidget *w) { v.DisableLinkLabel(static_cast<QLabel *>(w)); },
         [](TViewBase &v, QWidget *w) { v.EnableLinkLabel(static_cast<QLabel *>(w)); }, Self, Qt::ArrowCursor,
         Qt::PointingHandCursor},
        {"edit", Make<QLineEdit>, [](TViewBase &v, QWidget *w) { v.DisableEdit(static_cast<QLineEdit *>(w)); },
         [](TViewBase &v, QWidget *w) { v.EnableEdit(static_cast<QLineEdit *>(w)); }, Self, Qt::ArrowCursor,
         Qt::IBeamCursor},
        // A disabled memo is read-only and keeps its I-beam.
        {"memo", Make<QPlainTextEdit>,
         [](TViewBase &v, QWidget *w) { v.DisableMemo(static_cast<QPlainTextEdit *>(w)); },
         [](TViewBase &v, QWidget *w) { v.EnableMemo(static_cast<QPlainTextEdit *>(w)); },
         [](QWidget *w) { return static_cast<QPlainTextEdit *>(w)->viewport(); }, Qt::IBeamCursor, Qt::IBeamCursor},
    };
    TViewBase view(nullptr);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget *control = c.Make(view.Container());
        c.Disable(view, control);
        EXPECT_EQ(c.CursorHolder(control)->cursor().shape(), c.Disabled);
        c.Enable(view, control);
        EXPECT_EQ(c.CursorHolder(control)->cursor().shape(), c.Enabled);
    }
    auto *memo = new QPlainTextEdit(view.Container());
    view.DisableMemo(memo);
    EXPECT_TRUE(memo->isEnabled());
    EXPECT_TRUE(memo->isReadOnly());
    // Every routine ignores a missing control.
    view.DisableButton(nullptr);
    view.EnableLinkLabel(nullptr);
    view.InitializeEdit(nullptr, false, true);
}

TEST(ViewBaseControls, AViewMayHaveItsOwnCursorRule)
{
    TCrossCursorView view;
    auto *button = new QPushButton(view.Container());
    view.InitializeButtonAdd(button, true);
    EXPECT_EQ(button->cursor().shape(), Qt::ForbiddenCursor);
    view.EnableButton(button);
    EXPECT_EQ(button->cursor().shape(), Qt::CrossCursor);
}

TEST(ViewBaseControls, FocusOnlyDisablingKeepsTheEditReadable)
{
    TViewBase view(nullptr);
    auto *edit = new QLineEdit(QStringLiteral("value"), view.Container());
    view.DisableEdit(edit, true);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(edit->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(edit->cursor().shape(), Qt::ArrowCursor);

    edit->setEnabled(false);
    view.EnableEdit(edit, true);
    EXPECT_FALSE(edit->isEnabled()) << "focus-only enabling leaves Enabled alone";
    EXPECT_EQ(edit->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(edit->cursor().shape(), Qt::IBeamCursor);

    auto *button = new TClearEditButton(edit);
    view.DisableEdit(edit, button);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->cursor().shape(), Qt::ArrowCursor);
}

TEST(ViewBaseControls, EditErrorLookOnlyForAnEditEnabledBeforeTheCall)
{
    struct TCase
    {
        bool WasEnabled, Disabled, Error;
        const char *Style;
        Qt::CursorShape Cursor;
    };
    const TCase cases[] = {
        {true, false, true, "editerrorstyle", Qt::IBeamCursor},
        {true, false, false, "editstyle", Qt::IBeamCursor},
        {true, true, true, "editerrorstyle", Qt::ArrowCursor},
        // Enabled by this very call: the error look waits for the next one.
        {false, false, true, "editstyle", Qt::IBeamCursor},
        {false, true, true, "editstyle", Qt::ArrowCursor},
    };
    TViewBase view(nullptr);
    view.SetBaseFontName(QStringLiteral("DejaVu Sans"));
    view.SetBaseFontSize(15);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Style);
        auto *edit = new QLineEdit(view.Container());
        edit->setEnabled(c.WasEnabled);
        view.InitializeEdit(edit, c.Disabled, c.Error);
        EXPECT_EQ(StyleOf(edit), QString::fromLatin1(c.Style));
        EXPECT_EQ(edit->isEnabled(), !c.Disabled);
        EXPECT_EQ(edit->cursor().shape(), c.Cursor);
        EXPECT_EQ(edit->font().family(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(edit->font().pixelSize(), 15);
    }
}

TEST(ViewBaseControls, StyleSettersGiveStyleNameAndCaption)
{
    TViewBase view(nullptr);
    const QString before = QStringLiteral("before");
    struct TCase
    {
        const char *Style;
        std::function<QAbstractButton *(QWidget *)> Run;
        QString Caption;
        bool Enabled;
    };
    const auto push = [&](auto AInit) {
        return [&view, before, AInit](QWidget *p) {
            auto *b = new QPushButton(before, p);
            AInit(view, b);
            return static_cast<QAbstractButton *>(b);
        };
    };
    const auto tool = [&](auto AInit) {
        return [&view, before, AInit](QWidget *p) {
            auto *b = new QToolButton(p);
            b->setText(before);
            AInit(view, b);
            return static_cast<QAbstractButton *>(b);
        };
    };
    const std::vector<TCase> cases = {
        {"buttonstyle", push([](TViewBase &v, QPushButton *b) { v.InitializeButton(b, "Save", false); }), "Save", true},
        {"addtoolbutton", push([](TViewBase &v, QPushButton *b) { v.InitializeButtonAdd(b, true); }), "", false},
        {"downbuttonstyle", push([](TViewBase &v, QPushButton *b) { v.InitializeButtonDown(b, false); }), "", true},
        {"downbuttonstyle", tool([](TViewBase &v, QToolButton *b) { v.InitializeButtonDown(b, false); }), before,
         true},
        {"closebuttonstyle", tool([](TViewBase &v, QToolButton *b) { v.InitializeButtonClose(b, false); }), before,
         true},
        {"nextbuttonstyle", tool([](TViewBase &v, QToolButton *b) { v.InitializeButtonNext(b, false); }), "", true},
        {"speedalternatebuttonstyle",
         tool([](TViewBase &v, QToolButton *b) { v.InitializeButtonAlternate(b, "Alt", false); }), "Alt", true},
        {"tintedbutton", push([](TViewBase &v, QPushButton *b) { v.InitializeButtonTintedRed(b, "Del", false); }),
         "Del", true},
        {"rewindtoolbutton", push([](TViewBase &v, QPushButton *b) { v.InitializeButtonFirstPage(b, false); }), "",
         true},
        {"pagecurltoolbutton", push([](TViewBase &v, QPushButton *b) { v.InitializeButtonView(b, true); }), "",
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Style);
        QAbstractButton *button = c.Run(view.Container());
        EXPECT_EQ(StyleOf(button), QString::fromLatin1(c.Style));
        EXPECT_EQ(button->text(), c.Caption);
        EXPECT_EQ(button->isEnabled(), c.Enabled);
    }
    // The bookmark button shows its state as a star, also after a second set-up.
    auto *bookmark = new QToolButton(view.Container());
    bookmark->setCheckable(true);
    view.InitializeButtonBookmark(bookmark, false);
    view.InitializeButtonBookmark(bookmark, false);
    EXPECT_EQ(StyleOf(bookmark), QStringLiteral("bookmarkbuttonstyle"));
    EXPECT_EQ(bookmark->text(), QStringLiteral("☆"));
    bookmark->setChecked(true);
    EXPECT_EQ(bookmark->text(), QStringLiteral("★"));
    bookmark->setChecked(false);
    EXPECT_EQ(bookmark->text(), QStringLiteral("☆"));
    auto *tinted = new QPushButton(view.Container());
    view.InitializeButtonTintedGreen(tinted, QString(), false);
    EXPECT_EQ(tinted->property("TintColor").value<QColor>(), QColor::fromRgba(view.GetThemeColor("button_green")));
}

TEST(ViewBaseControls, HeaderIconsAreAlwaysDisabledAndClickThrough)
{
    TViewBase view(nullptr);
    const std::pair<const char *, void (TViewBase::*)(QToolButton *)> cases[] = {
        {"filterstyle", &TViewBase::InitializeButtonFilter},
        {"sortascstyle", &TViewBase::InitializeButtonSortAsc},
        {"sortdescstyle", &TViewBase::InitializeButtonSortDesc},
    };
    for (const auto &[style, init] : cases) {
        SCOPED_TRACE(style);
        auto *icon = new QToolButton(view.Container());
        (view.*init)(icon);
        EXPECT_EQ(StyleOf(icon), QString::fromLatin1(style));
        EXPECT_FALSE(icon->isEnabled());
        EXPECT_FALSE(HitTestOf(icon));
        EXPECT_EQ(icon->cursor().shape(), Qt::ArrowCursor);
    }
}

TEST(ViewBaseControls, RectangleButtonsCopyTheirTemplates)
{
    TViewBase view(nullptr);
    const auto make = [&](QFrame *&ARect, QLabel *&ALabel, QVariantAnimation *&AColor, QVariantAnimation *&AOpacity) {
        ARect = new QFrame(view.Container());
        ARect->resize(100, 40);
        ALabel = new QLabel(ARect);
        AColor = new QVariantAnimation(ARect);
        AOpacity = new QVariantAnimation(ARect);
    };
    QFrame *rect;
    QLabel *label;
    QVariantAnimation *color, *opacity;

    make(rect, label, color, opacity);
    view.InitializeButtonNavy(rect, label, QStringLiteral("..."), color, opacity, 7);
    EXPECT_EQ(TagOf(rect), 7);
    EXPECT_EQ(rect->property("FillColor").value<QColor>(), QColor::fromRgba(0xFF279CD9));
    EXPECT_EQ(color->endValue().value<QColor>(), QColor::fromRgba(0xFF1C8CC7));
    EXPECT_FALSE(color->property("Enabled").toBool());
    EXPECT_TRUE(label->font().bold()) << "three full stops show bold";
    EXPECT_EQ(rect->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label->geometry(), rect->contentsRect()) << "the caption fills the button";

    make(rect, label, color, opacity);
    view.InitializeButtonRed(rect, label, QString(QChar(0x2026)), color, opacity, 3);
    EXPECT_FALSE(label->font().bold()) << "the ellipsis character is just a caption";
    EXPECT_DOUBLE_EQ(rect->property("Opacity").toDouble(), 0.8) << "a resting red button is 0.8 opaque";
    EXPECT_EQ(rect->property("FillColor").value<QColor>(), QColor::fromRgba(0xFFDE6666));

    make(rect, label, color, opacity);
    view.InitializeButtonGray(rect, label, QStringLiteral("Gray"), color, opacity);
    EXPECT_EQ(TagOf(rect), 0);
    EXPECT_EQ(rect->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(rect->property("FillColor").value<QColor>(), QColor::fromRgba(0xFFA9A9A9));

    make(rect, label, color, opacity);
    rect->resize(100, 50);
    view.InitializeButtonNavyCompact(rect, label, QStringLiteral("C"), color, opacity, 1);
    EXPECT_EQ(MarginsOf(rect), QMargins(3, 3, 3, 3)); // 50 / 20 = 2.5 rounds to 3
}

TEST(ViewBaseControls, ProgrammaticUpdatesDoNotFireHandlers)
{
    TViewBase view(nullptr);
    int fired = 0;
    const TViewBase::TControlHandler handler = [&fired](QObject *) { ++fired; };

    auto *check = new QCheckBox(view.Container());
    QObject::connect(check, &QCheckBox::toggled, check, [&fired] { ++fired; });
    TViewBase::UpdateCheckBox(check, true, QStringLiteral("t1"), false, handler);
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(TagStringOf(check), QStringLiteral("t1"));
    check->click(); // the user: nothing is attached any more
    EXPECT_EQ(fired, 0);
    TViewBase::UpdateCheckBox(check, true, QString(), true, handler);
    EXPECT_EQ(fired, 0);
    check->click();
    EXPECT_EQ(fired, 1);

    fired = 0;
    auto *edit = new QLineEdit(view.Container());
    view.show();
    TViewBase::UpdateEdit(edit, QStringLiteral("abc"), true, handler);
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
    EXPECT_EQ(fired, 0);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_D);
    EXPECT_GE(fired, 1);
    fired = 0;
    TViewBase::UpdateEdit(edit, QStringLiteral("x"), QStringLiteral("tag"), false, handler);
    QTest::keyClick(edit, Qt::Key_D);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(TagStringOf(edit), QStringLiteral("tag"));
}

TEST(ViewBaseControls, PicturesFromResourcesAndTheCache)
{
    TViewBase view(nullptr);
    auto *image = new QLabel(view.Container());
    TViewBase::LoadImageResource(image, QStringLiteral("res_add_white_48x48"), QStringLiteral("add"));
    EXPECT_EQ(image->pixmap().size(), QSize(48, 48));
    EXPECT_EQ(TagStringOf(image), QStringLiteral("add"));
    EXPECT_THROW(TViewBase::LoadImageResource(image, QStringLiteral("res_missing"), QString()), EResNotFound);

    // No key: only the tag string changes.
    view.UpdateImage(image, QString(), QStringLiteral("new"));
    EXPECT_EQ(image->pixmap().size(), QSize(48, 48));
    EXPECT_EQ(TagStringOf(image), QStringLiteral("new"));

    QObject bitmaps;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    bitmaps.setProperty("error_alternate", pixmap);
    view.SetThemeBitmaps(&bitmaps);
    auto *themed = new QLabel(view.Container());
    view.InitializeImageError(themed, true);
    EXPECT_EQ(themed->property("BitmapName").toString(), QStringLiteral("error_alternate"));
    EXPECT_EQ(themed->pixmap().size(), QSize(16, 16));
}

TEST(ViewBaseControls, LinkLabelHoverFollowsItsState)
{
    TViewBase view(nullptr);
    auto *label = new QLabel(QStringLiteral("open"), view.Container());
    view.InitializeLinkLabel(label, QStringLiteral("open me"), false);
    EXPECT_EQ(StyleOf(label), QStringLiteral("labellinkalternatestyle"));
    EXPECT_EQ(label->text(), QStringLiteral("open me"));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(label, &enter);
    EXPECT_TRUE(label->font().bold());

    view.DisableLinkLabel(label);
    EXPECT_FALSE(label->font().bold()) << "the hover look goes with the handlers";
    QApplication::sendEvent(label, &enter);
    EXPECT_FALSE(label->font().bold());
}

TEST(ViewBaseControls, ClickOnADropDownEditOpensWhatItsButtonOpens)
{
    TViewBase view(nullptr);
    view.resize(300, 100);
    auto *edit = new QLineEdit(view.Container());
    edit->setGeometry(10, 10, 200, 30);
    auto *button = new TDropDownEditButton(edit);
    int opened = 0;
    QObject::connect(button, &QAbstractButton::clicked, button, [&opened] { ++opened; });
    view.InitializeEdit(edit, button, false, false);
    view.show();
    EXPECT_EQ(StyleOf(button), QStringLiteral("dropdowneditbutton"));
    EXPECT_EQ(edit->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(20, 15));
    EXPECT_EQ(opened, 1);
}
