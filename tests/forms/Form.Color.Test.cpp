#include "forms/Form.Color.h"

#include "components/Component.ColorPanel.h"
#include "support/ModalRun.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using TColorActs = std::function<void(TFormColor &)>;

bool RunColor(QRgb &AColor, const TColorActs &AUser)
{
    TFormColor form;
    return RunModal<TFormColor>(form, [&] { return form.StartModal(QStringLiteral("Цвет"), AColor); }, AUser);
}

// Replaces the edit's text as a user would and confirms it with Enter.
void TypeInto(QLineEdit *AEdit, const QString &AText)
{
    QTest::keyClick(AEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(AEdit, Qt::Key_Backspace);
    QTest::keyClicks(AEdit, AText);
    QTest::keyClick(AEdit, Qt::Key_Return);
}

QStringList Fields(const TFormColor &AForm)
{
    return {AForm.EditRed->text(), AForm.EditGreen->text(), AForm.EditBlue->text()};
}

} // namespace

TEST(FormColor, TypedComponentsAreReadAsWholeNumbersUpTo255)
{
    struct TCase
    {
        QString Typed;
        QString Shown;
    };
    const std::vector<TCase> cases = {
        {QStringLiteral("300"), QStringLiteral("255")}, {QString(), QStringLiteral("255")},
        {QStringLiteral("abc"), QStringLiteral("255")}, {QStringLiteral("-5"), QStringLiteral("255")},
        {QStringLiteral("  42 "), QStringLiteral("42")}, {QStringLiteral("0"), QStringLiteral("0")},
        {QStringLiteral("007"), QStringLiteral("7")},   {QStringLiteral("99999999999999999999"), QStringLiteral("255")},
    };
    QRgb color = 0xFF102030;
    RunColor(color, [&cases](TFormColor &AForm) {
        EXPECT_EQ(Fields(AForm), (QStringList{"16", "32", "48"}));
        for (const TCase &c : cases) {
            SCOPED_TRACE(c.Typed.toStdString());
            TypeInto(AForm.EditRed, c.Typed);
            EXPECT_EQ(AForm.EditRed->text(), c.Shown);
            const QRgb shown = AForm.ColorBoxNew->Color();
            EXPECT_EQ(qRed(shown), c.Shown.toInt());
            EXPECT_EQ(qGreen(shown), 0x20) << "the other parts stay";
            EXPECT_EQ(qBlue(shown), 0x30);
            EXPECT_EQ(Fields(AForm).mid(1), (QStringList{"32", "48"}));
        }
        AForm.reject();
    });
}

TEST(FormColor, OkReturnsTheEditedColour)
{
    QRgb color = 0xFF102030;
    const bool result = RunColor(color, [](TFormColor &AForm) {
        TypeInto(AForm.EditGreen, QStringLiteral("300"));
        TypeInto(AForm.EditBlue, QStringLiteral("1"));
        EXPECT_EQ(AForm.ColorBoxCurrent->Color(), 0xFF102030u) << "the current colour stays for comparison";
        QTest::mouseClick(AForm.ButtonOk, Qt::LeftButton);
    });
    EXPECT_TRUE(result);
    EXPECT_EQ(color, 0xFF10FF01u);
}

TEST(FormColor, ThePanelRewritesEveryField)
{
    QRgb color = 0xFF102030;
    const bool result = RunColor(color, [](TFormColor &AForm) {
        const QRect quad = AForm.ColorPanelNew->QuadRect();
        QTest::mouseClick(AForm.ColorPanelNew, Qt::LeftButton, {}, QPoint(quad.right(), quad.top()));
        const QRgb picked = AForm.ColorPanelNew->Color();
        EXPECT_NE(picked, 0xFF102030u);
        EXPECT_EQ(AForm.ColorBoxNew->Color(), picked);
        EXPECT_EQ(Fields(AForm), (QStringList{QString::number(qRed(picked)), QString::number(qGreen(picked)),
                                              QString::number(qBlue(picked))}));
        QTest::mouseClick(AForm.ButtonOk, Qt::LeftButton);
    });
    EXPECT_TRUE(result);
    EXPECT_EQ(qAlpha(color), 255);
    // The top right corner: the hue of the colour passed in (210°) at full strength.
    EXPECT_EQ(qRed(color), 0);
    EXPECT_EQ(qBlue(color), 255);
}

TEST(FormColor, TheCallersColourIsMadeOpaqueAndKeptUnlessConfirmed)
{
    const std::pair<const char *, TColorActs> exits[] = {
        {"Cancel", [](TFormColor &AForm) { QTest::mouseClick(AForm.ButtonCancel, Qt::LeftButton); }},
        {"Escape", [](TFormColor &AForm) { QTest::keyClick(&AForm, Qt::Key_Escape); }},
        {"close", [](TFormColor &AForm) { AForm.close(); }},
    };
    for (const auto &[name, leave] : exits) {
        SCOPED_TRACE(name);
        QRgb color = 0x00123456; // transparent
        const bool result = RunColor(color, [leave = leave](TFormColor &AForm) {
            EXPECT_EQ(AForm.ColorBoxCurrent->Color(), 0xFF123456u);
            EXPECT_EQ(AForm.ColorBoxNew->Color(), 0xFF123456u);
            TypeInto(AForm.EditRed, QStringLiteral("1"));
            leave(AForm);
        });
        EXPECT_FALSE(result);
        EXPECT_EQ(color, 0xFF123456u);
    }
    QRgb color = 0x00123456;
    EXPECT_TRUE(RunColor(color, [](TFormColor &AForm) { QTest::mouseClick(AForm.ButtonOk, Qt::LeftButton); }));
    EXPECT_EQ(color, 0xFF123456u);
}
