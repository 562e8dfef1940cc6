// The gadget family as a whole: its picker is a declaration on the picker
// base, and its list screen and card render at the main window's size with
// every control whole (CORVANTA_SCREENSHOTS=<folder> also saves the pictures).
#include "platform/Platform.Grid.h"
#include "support/GadgetFamily.h"
#include "support/ScreenFixture.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

namespace {

class KitTest : public ScreenFixture
{
protected:
    KitTest() { AddGadgets(FService, 30); }

    // Saves the view's picture when a folder was asked for.
    void Shoot(const QString &AName)
    {
        const QByteArray folder = qgetenv("CORVANTA_SCREENSHOTS");
        if (!folder.isEmpty())
            EXPECT_TRUE(FView->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(AName)));
    }
    // Visible captions and edits that stick out of the view or cannot show their text.
    QStringList CutControls() const
    {
        QStringList cut;
        const QRect area = FView->rect();
        for (QWidget *widget : FView->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(FView) || widget->width() <= 0)
                continue;
            QString text;
            if (auto *label = qobject_cast<QLabel *>(widget))
                text = label->text();
            else if (auto *button = qobject_cast<QPushButton *>(widget))
                text = button->text();
            else if (!qobject_cast<QLineEdit *>(widget))
                continue;
            const QRect box(widget->mapTo(FView, QPoint(0, 0)), widget->size());
            const bool isOutside = !area.contains(box);
            const bool isTooNarrow = !text.isEmpty() && widget->fontMetrics().horizontalAdvance(text) > widget->width();
            if (isOutside || isTooNarrow)
                cut << widget->objectName() + QStringLiteral(" \"") + text + u'"';
        }
        return cut;
    }
};

TEST_F(KitTest, ThePickerListsFiltersAndPicks)
{
    auto *picker = OpenPicker<TViewGadgetsFind>();
    Settle();
    ASSERT_EQ(FService.Requests("GET", "/gadgets").size(), 1u);
    EXPECT_EQ(picker->GetItemsCount(), 30);
    EXPECT_EQ(picker->GetItemTitle(0), QStringLiteral("Gadget 001"));

    QTest::keyClicks(picker->EditFilter, QStringLiteral("017"));
    Step(1.1);
    Settle();
    const auto sent = FService.Requests("GET", "/gadgets");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(QUrlQuery(QString::fromStdString(sent[1].QueryString)).queryItemValue(QStringLiteral("filter_title")),
              QStringLiteral("017"));
    ASSERT_EQ(picker->GetItemsCount(), 1);
    EXPECT_EQ(picker->AddItemToSelected(std::int64_t(17)), 0);
    ASSERT_NE(picker->SelectedItem(), nullptr);
    EXPECT_EQ(picker->SelectedItem()->Code(), QStringLiteral("G-017"));
}

TEST_F(KitTest, TheListScreenAndTheCardRenderWhole)
{
    auto *list = Open<TViewGadgets>();
    Settle();
    EXPECT_EQ(FView->size(), QSize(1280, 800));
    // Made with painting held, as the main window makes it: the pages bar paints again.
    EXPECT_TRUE(list->LayoutPages->updatesEnabled());
    EXPECT_TRUE(list->Button0Page->isVisible());
    EXPECT_EQ(CutControls(), QStringList());
    Shoot(QStringLiteral("gadgets-list.png"));

    Open<TViewGadget>(TViewGadgets::StaticViewClass(), [](TViewGadget *AView) { AView->SetEntityId(3); });
    Settle();
    EXPECT_EQ(CutControls(), QStringList());
    Shoot(QStringLiteral("gadget-card.png"));
}

} // namespace
