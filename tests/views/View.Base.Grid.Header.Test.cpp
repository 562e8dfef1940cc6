#include "views/base/grid/View.Base.Grid.h"

#include "controllers/Controller.Broker.h"
#include "forms/Form.Base.Select.h"
#include "platform/Platform.Grid.h"
#include "support/FakeGridView.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr TDateTime Millisecond = 1.0 / 86400000.0;

// A list screen whose periodic retrieve runs on a stepped clock.
class ViewBaseGridHeaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TViewBase::SetClock([this] { return FNow; });
        FView = TFakeGridView::Make(QString(), TFakeGridView::SampleItems(30));
        FView->SetBroker(&FBroker);
        FView->SetIsPeriodicallyDataRetrieveEnabled(true);
        FView->show();
        Tick(); // the first retrieve, asked for by the initial filter clearing
        FView->Requests.clear();
    }
    void TearDown() override
    {
        FView.reset();
        TViewBase::SetClock(nullptr);
    }

    void Tick()
    {
        RViewBase next = FView->ViewClass();
        FView->ScreenTasks(next);
    }
    // Ticks once and returns how many retrieves started.
    qsizetype TickCount()
    {
        const qsizetype before = FView->Requests.size();
        Tick();
        return FView->Requests.size() - before;
    }
    QWidget *Header(const char *ACode) const
    {
        return FView->GetColumn(QLatin1String(ACode))->HeaderContainer();
    }
    void ClickHeader(const char *ACode, Qt::MouseButton AButton)
    {
        QTest::mouseClick(Header(ACode), AButton, {}, QPoint(5, 5));
    }
    QStringList VisibleMenuItems() const
    {
        QStringList names;
        for (QAction *item : FView->PopupMenuGridHeader->actions())
            if (item->isVisible())
                names << item->objectName();
        return names;
    }

    TDateTime FNow = 46000.5;
    TBroker FBroker;
    std::unique_ptr<TFakeGridView> FView;
};

TEST_F(ViewBaseGridHeaderTest, HeaderClicksCycleTheSortWithOneRetrieveEach)
{
    ASSERT_EQ(FView->GetColumnHeaderSorts(QStringLiteral("title")), TGridColumnSort::Asc);
    const TGridColumnSort expected[] = {TGridColumnSort::Asc, TGridColumnSort::Desc, TGridColumnSort::Asc};
    for (const TGridColumnSort sort : expected) {
        ClickHeader("date", Qt::LeftButton);
        EXPECT_EQ(TickCount(), 1);
        EXPECT_EQ(TickCount(), 0) << "one retrieve per click";
        EXPECT_EQ(FView->Requests.last().SortCode, QStringLiteral("date"));
        EXPECT_EQ(FView->Requests.last().Sort, sort);
    }
    // One sorted column: the other's sort is gone and its filter icon is back.
    EXPECT_EQ(FView->GetColumnHeaderSorts(QStringLiteral("title")), TGridColumnSort::None);
    const TGridColumn *title = FView->GetColumn(QStringLiteral("title"));
    const TGridColumn *date = FView->GetColumn(QStringLiteral("date"));
    EXPECT_TRUE(title->HeaderButtonSort()->isHidden());
    EXPECT_FALSE(title->HeaderButtonFilter()->isHidden());
    EXPECT_FALSE(date->HeaderButtonSort()->isHidden());
    EXPECT_EQ(date->HeaderButtonSort()->property("StyleName").toString(), QStringLiteral("sortascstyle"));
    EXPECT_EQ(MarginsOf(date->HeaderTitle()).right(),
              date->HeaderButtonSort()->width() + MarginsOf(date->HeaderButtonSort()).left());

    // A column that cannot be sorted, and a middle click, do nothing.
    ClickHeader("check", Qt::LeftButton);
    ClickHeader("date", Qt::MiddleButton);
    EXPECT_EQ(TickCount(), 0);
    EXPECT_EQ(FView->GetColumnHeaderSorts(QStringLiteral("date")), TGridColumnSort::Asc);
}

TEST_F(ViewBaseGridHeaderTest, TheHeaderMenuNamesTheSortsByTheColumnType)
{
    struct TCase
    {
        const char *Code;
        const char *Asc;
        const char *Desc;
    };
    const TCase cases[] = {
        {"date", "Сортировка от старых к новым", "Сортировка от новых к старым"},
        {"amount", "Сортировка от минимального к максимальному", "Сортировка от максимального к минимальному"},
        {"title", "Сортировка от А до Я", "Сортировка от Я до А"},
    };
    for (const TCase &c : cases) {
        ClickHeader(c.Code, Qt::RightButton);
        EXPECT_TRUE(FView->PopupMenuGridHeader->isVisible()) << c.Code;
        EXPECT_EQ(FView->MenuItemGridSortColumnAscToDesc->text(), QString::fromUtf8(c.Asc));
        EXPECT_EQ(FView->MenuItemGridSortColumnDescToAsc->text(), QString::fromUtf8(c.Desc));
        EXPECT_EQ(TagStringOf(FView->MenuItemGridSortColumnAscToDesc), QLatin1String(c.Code));
        FView->PopupMenuGridHeader->hide();
    }
    // The title column is sorted ascending and filterable.
    ClickHeader("title", Qt::RightButton);
    EXPECT_TRUE(FView->MenuItemGridSortColumnAscToDesc->isChecked());
    EXPECT_FALSE(FView->MenuItemGridSortColumnDescToAsc->isChecked());
    EXPECT_EQ(VisibleMenuItems(),
              (QStringList{"MenuItemGridSortColumnAscToDesc", "MenuItemGridSortColumnDescToAsc", "MenuItemGridHeaderSep1",
                           "MenuItemGridColumnClearFilter", "MenuItemGridHeaderSep2", "MenuItemGridColumns"}));
    FView->PopupMenuGridHeader->hide();
    // Neither sortable nor filterable: only the column chooser.
    ClickHeader("check", Qt::RightButton);
    EXPECT_EQ(VisibleMenuItems(), QStringList{"MenuItemGridColumns"});
    FView->PopupMenuGridHeader->hide();
    EXPECT_EQ(TickCount(), 0) << "opening the menu retrieves nothing";

    // A column registered without a type sorts alphabetically; every number type by number.
    QString asc, desc;
    TViewBaseGrid::HeaderSortCaptionKeys(TValueType::vaNull, asc, desc);
    EXPECT_EQ(asc, QStringLiteral("base_grid_menu_sort_asc"));
    for (TValueType type : {TValueType::vaInt8, TValueType::vaInt64, TValueType::vaCurrency, TValueType::vaExtended}) {
        TViewBaseGrid::HeaderSortCaptionKeys(type, asc, desc);
        EXPECT_EQ(desc, QStringLiteral("base_grid_menu_sort_number_desc"));
    }
}

TEST_F(ViewBaseGridHeaderTest, TheSortMenuRetrievesAtOnce)
{
    ClickHeader("amount", Qt::RightButton);
    FView->PopupMenuGridHeader->hide();
    FView->MenuItemGridSortColumnDescToAsc->trigger();
    ASSERT_EQ(FView->Requests.size(), 1);
    EXPECT_EQ(FView->Requests.last().SortCode, QStringLiteral("amount"));
    EXPECT_EQ(FView->Requests.last().Sort, TGridColumnSort::Desc);
    EXPECT_TRUE(FView->MenuItemGridSortColumnDescToAsc->isChecked());
    EXPECT_FALSE(FView->MenuItemGridSortColumnAscToDesc->isChecked());
    // A sender that is no menu item is ignored.
    FView->MenuItemGridSortColumnAscToDescClick(FView.get());
    EXPECT_EQ(FView->Requests.size(), 1);
}

TEST_F(ViewBaseGridHeaderTest, TypingWaitsForAPauseAndStartsOneRetrieveOnPageOne)
{
    FView->SetSelectedPage(3);
    QLineEdit *edit = FView->GetColumnHeaderEdit(QStringLiteral("title"));
    ASSERT_NE(edit, nullptr);
    for (const char key : {'I', 't', 'e'}) {
        QTest::keyClick(edit, key);
        EXPECT_EQ(TickCount(), 0);
        FNow += 300 * Millisecond;
        EXPECT_EQ(TickCount(), 0) << "300 ms after a keystroke";
    }
    FNow += 440 * Millisecond; // 740 ms after the last one
    EXPECT_EQ(TickCount(), 0);
    FNow += 20 * Millisecond;
    EXPECT_EQ(TickCount(), 1);
    EXPECT_EQ(TickCount(), 0);
    EXPECT_EQ(FView->Requests.last().Page, 1);
    EXPECT_EQ(FView->Requests.last().Filters.value(QStringLiteral("title")), QStringLiteral("Ite"));

    // Clearing the filter from the menu retrieves at once, without it.
    ClickHeader("title", Qt::RightButton);
    FView->PopupMenuGridHeader->hide();
    FView->MenuItemGridColumnClearFilter->trigger();
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(FView->Requests.last().Filters.isEmpty());
}

// Runs the column chooser; AUser acts in its dialog, then the dialog's watch is stepped.
void RunColumnChooser(TFakeGridView &AView, const std::function<void(TFormBaseSelect &)> &AUser)
{
    QTimer::singleShot(0, &AView, [&AUser] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *form = qobject_cast<TFormBaseSelect *>(widget); form && form->isVisible()) {
                form->View()->SetMoveDelay(0);
                AUser(*form);
                form->TimerTasksTimer();
                return;
            }
        ADD_FAILURE() << "no chooser open";
    });
    AView.MenuItemGridColumnsClick(AView.MenuItemGridColumns);
}

QStringList GridOrder(const TFakeGridView &AView)
{
    QStringList codes;
    for (int col = 0; col < AView.GetColumnsCount(); ++col)
        if (const TGridColumn *column = AView.GetColumnByOrder(col))
            codes << (AView.IsColumnVisible(column) ? column->Code() : QStringLiteral("-") + column->Code());
    return codes;
}

TEST_F(ViewBaseGridHeaderTest, TheColumnChooserPreviewsLiveAndCancelRestores)
{
    const QStringList before{"check", "title", "date", "amount"};
    ASSERT_EQ(GridOrder(*FView), before);
    RunColumnChooser(*FView, [this](TFormBaseSelect &AForm) {
        TViewBaseSelect *chooser = AForm.View();
        // Titled customizable columns only; the always visible one is permanent.
        ASSERT_EQ(chooser->OrderedItems().size(), 3);
        EXPECT_EQ(chooser->OrderedItems()[0].Title, QStringLiteral("Title"));
        EXPECT_FALSE(chooser->MarkAt(0)->isEnabled());
        QTest::mouseClick(chooser->MarkAt(1), Qt::LeftButton); // hide "date"
        EXPECT_EQ(GridOrder(*FView), (QStringList{"check", "title", "-date", "amount"}));
        QTest::mouseClick(chooser->ArrowAt(2, 2), Qt::LeftButton); // "amount" earlier
        QApplication::processEvents();
        EXPECT_EQ(GridOrder(*FView), (QStringList{"check", "title", "amount", "-date"}));
        chooser->ButtonCancelClick();
    });
    EXPECT_EQ(GridOrder(*FView), before);

    RunColumnChooser(*FView, [](TFormBaseSelect &AForm) {
        QTest::mouseClick(AForm.View()->MarkAt(2), Qt::LeftButton); // hide "amount"
        QTest::mouseClick(AForm.View()->ArrowAt(3, 1), Qt::LeftButton); // right: "date" later
        QApplication::processEvents();
        QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
    });
    EXPECT_EQ(GridOrder(*FView), (QStringList{"check", "title", "-amount", "date"}));
}

TEST_F(ViewBaseGridHeaderTest, TheChooserChangesOnlyWhatItOffered)
{
    // A permanent column stays whatever the items say; a column not offered
    // keeps its place and visibility.
    TSelectItems items;
    const TGridColumn *title = FView->GetColumn(QStringLiteral("title"));
    const TGridColumn *date = FView->GetColumn(QStringLiteral("date"));
    const TGridColumn *amount = FView->GetColumn(QStringLiteral("amount"));
    items.Add(amount->DefaultOrder(), QStringLiteral("Amount"), true, false);
    items.Add(title->DefaultOrder(), QStringLiteral("Title"), false, true);
    items.Add(999, QStringLiteral("unknown"), true, false);
    FView->ChangeGridColumns(items);
    EXPECT_EQ(GridOrder(*FView), (QStringList{"check", "amount", "date", "title"}));
    Q_UNUSED(date)
}

} // namespace
