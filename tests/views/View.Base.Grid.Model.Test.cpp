#include "views/base/grid/View.Base.Grid.Model.h"

#include "components/Component.Controls.h"
#include "helpers/Helper.Align.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A column with an Auto header container, as the list-screen base makes it.
struct TAutoColumn
{
    TAutoColumn(const QString &ACode = QStringLiteral("title"))
    {
        Column.SetCode(ACode);
        Column.SetHeaderType(TGridColumnHeaderType::Auto);
        Container.resize(150, 80);
        SetTagString(&Container, Column.Code());
        Column.SetHeaderContainer(&Container);
    }
    TGridColumnHeader Container;
    TGridColumn Column;
};

std::unique_ptr<TGridColumns> MakeColumns(const QStringList &ACodes)
{
    auto columns = std::make_unique<TGridColumns>();
    for (const QString &code : ACodes)
        EXPECT_EQ(columns->Add(code), 0);
    return columns;
}

} // namespace

TEST(GridColumnModel, EnumerationTextsRoundTripAndUnknownTextsGiveTheFirstValue)
{
    for (int i = 0; i < 3; ++i) {
        const auto value = TGridColumnVisibility(i);
        EXPECT_EQ(TGridColumnVisibilityHelper::Parse(TGridColumnVisibilityHelper::ToString(value)), value);
    }
    for (int i = 0; i < 8; ++i) {
        const auto value = TGridColumnHeaderControlType(i);
        EXPECT_EQ(TGridColumnHeaderControlTypeHelper::Parse(TGridColumnHeaderControlTypeHelper::ToString(value)), value);
    }
    EXPECT_EQ(TGridColumnVisibilityHelper::Parse(QStringLiteral("ALWAYS_Visible")), TGridColumnVisibility::AlwaysVisible);
    EXPECT_EQ(TGridColumnSortHelper::Parse(QStringLiteral("DESC")), TGridColumnSort::Desc);
    EXPECT_EQ(TGridColumnHeaderControlTypeHelper::ToString(TGridColumnHeaderControlType::Button2), u"button_2");
    EXPECT_EQ(TGridColumnVisibilityHelper::Parse(QStringLiteral("never")), TGridColumnVisibility::Changeable);
    EXPECT_EQ(TGridColumnHeaderTypeHelper::Parse(QString()), TGridColumnHeaderType::Custom);
    EXPECT_EQ(TGridColumnSortHelper::Parse(QStringLiteral("ascending")), TGridColumnSort::None);
    EXPECT_EQ(TGridColumnHeaderControlTypeHelper::Parse(QStringLiteral("edit button")), TGridColumnHeaderControlType::Any);
}

TEST(GridColumnModel, CodesAreTrimmedAndFoundIgnoringAsciiCase)
{
    auto columns = MakeColumns({QStringLiteral(" title "), QStringLiteral("date"), QStringLiteral("Сумма")});
    EXPECT_EQ(columns->Items(0)->Code(), u"title");
    EXPECT_EQ(columns->IndexOfByCode(QStringLiteral("Title")), 0);
    EXPECT_EQ(columns->IndexOfByCode(QStringLiteral("DATE")), 1);
    EXPECT_EQ(columns->IndexOfByCode(QStringLiteral("Сумма")), 2);
    // Only ASCII letters fold.
    EXPECT_EQ(columns->IndexOfByCode(QStringLiteral("сумма")), -5);
    EXPECT_EQ(columns->IndexOfByCode(QStringLiteral("missing")), -5);
}

TEST(GridColumnModel, SortedSearchesFindEveryEntryAndMissEverythingElse)
{
    // Long enough for the halving search to run before the linear tail.
    QStringList codes;
    for (int i = 0; i < 23; ++i)
        codes << QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0'));
    auto columns = MakeColumns(codes);
    std::reverse(codes.begin(), codes.end());
    for (int i = 0; i < columns->Count(); ++i) {
        columns->Items(i)->SetOrder(i * 2);
        columns->Items(i)->SetDefaultOrder(100 - i);
    }
    columns->SortByCode();
    for (int i = 0; i < columns->Count(); ++i) {
        const QString code = QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(columns->IndexOfByCode(code, true), i) << code.toStdString();
        EXPECT_EQ(columns->IndexOfByOrder(i * 2, true), i);
    }
    EXPECT_EQ(columns->IndexOfByCode(QStringLiteral("c99"), true), -5);
    EXPECT_EQ(columns->IndexOfByCode(QStringLiteral("a"), true), -5);
    EXPECT_EQ(columns->IndexOfByOrder(7, true), -5);
    columns->SortByDefaultOrder(true);
    EXPECT_EQ(columns->Items(0)->DefaultOrder(), 78);
    EXPECT_EQ(columns->IndexOfByDefaultOrder(90, true), 12);
    EXPECT_EQ(columns->IndexOfByDefaultOrder(90, false), 12);
    TGridColumns empty;
    EXPECT_EQ(empty.IndexOfByOrder(0, true), -5);
}

TEST(GridColumnModel, IndexErrorsAreCodesOrOutOfBounds)
{
    auto columns = MakeColumns({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(columns->Delete(-1), -4);
    EXPECT_EQ(columns->Delete(2), -4);
    EXPECT_EQ(columns->Exchange(0, 2), -4);
    EXPECT_EQ(columns->Move(-1, 0), -4);
    try {
        columns->Items(-1);
        FAIL() << "no exception";
    } catch (const EGridColumnsError &e) {
        EXPECT_EQ(e.Message(), u"Out of bounds.");
    }
    EXPECT_THROW(columns->SetItems(2, nullptr), EGridColumnsError);
    EXPECT_EQ(columns->Move(0, 1), 0);
    EXPECT_EQ(columns->Items(0)->Code(), u"b");
    EXPECT_EQ(columns->Exchange(0, 1), 0);
    EXPECT_EQ(columns->Items(0)->Code(), u"a");
    EXPECT_EQ(columns->Delete(0), 0);
    EXPECT_EQ(columns->Count(), 1);
}

TEST(GridColumnModel, ReArrangingMakesOrdersDense)
{
    auto columns = MakeColumns({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    const int orders[] = {0, 5, 2};
    for (int i = 0; i < 3; ++i) {
        columns->Items(i)->SetOrder(orders[i]);
        columns->Items(i)->SetDefaultOrder(2 - i);
    }
    columns->ReArrangeByOrder();
    // Sorted by order (a, c, b), then renumbered.
    EXPECT_EQ(columns->Items(0)->Code(), u"a");
    EXPECT_EQ(columns->Items(1)->Code(), u"c");
    EXPECT_EQ(columns->Items(2)->Code(), u"b");
    EXPECT_EQ(columns->IndexOfByCode(QStringLiteral("b")), 2);
    EXPECT_EQ(columns->Items(2)->Order(), 2);
    EXPECT_EQ(columns->Items(1)->Order(), 1);

    columns->ReArrangeByDefaultOrder();
    EXPECT_EQ(columns->Items(0)->Code(), u"c");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(columns->Items(i)->DefaultOrder(), i);
        EXPECT_EQ(columns->Items(i)->Order(), i);
    }
}

TEST(GridColumnModel, AssignCopiesEveryFieldAndListsCopyTheirColumns)
{
    TAutoColumn source;
    source.Column.SetValueType(TValueType::vaDate);
    source.Column.SetOrder(3);
    source.Column.SetVisibility(TGridColumnVisibility::AlwaysInvisible);
    source.Column.SetWidth(12.5);
    source.Column.AddSort(TGridColumnSort::Desc)->AddFilter()->AddFixed()->DeleteCustomizable()->AddExportToExcel();
    TGridColumn copy;
    ASSERT_EQ(copy.Assign(&source.Column), 0);
    EXPECT_EQ(copy.Code(), u"title");
    EXPECT_EQ(copy.ValueType(), TValueType::vaDate);
    EXPECT_EQ(copy.Order(), 3);
    EXPECT_EQ(copy.Visibility(), TGridColumnVisibility::AlwaysInvisible);
    EXPECT_EQ(copy.Width(), 12.5);
    EXPECT_EQ(copy.HeaderContainer(), &source.Container);
    EXPECT_EQ(copy.HeaderType(), TGridColumnHeaderType::Auto);
    EXPECT_TRUE(copy.IsSort() && copy.IsFilter() && copy.IsFixed() && copy.IsExportToExcel());
    EXPECT_FALSE(copy.IsCustomizable());
    EXPECT_EQ(copy.Sort(), TGridColumnSort::Desc);
    ASSERT_EQ(copy.Assign(nullptr), 0);
    EXPECT_EQ(copy.Width(), 64.0);
    EXPECT_EQ(copy.HeaderContainer(), nullptr);

    auto list = MakeColumns({QStringLiteral("a"), QStringLiteral("b")});
    list->Items(1)->SetWidth(99);
    TGridColumns other;
    other.Add(QStringLiteral("stale"));
    ASSERT_EQ(other.Assign(list.get()), 0);
    ASSERT_EQ(other.Count(), 2);
    EXPECT_EQ(other.Items(1)->Width(), 99);
    EXPECT_NE(other.Items(1), list->Items(1));
    other.Clear();
    EXPECT_EQ(other.Count(), 0);
}

TEST(GridColumnModel, VisibilityRuleAndVisibleCount)
{
    auto columns = MakeColumns({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    columns->Items(0)->SetVisibility(TGridColumnVisibility::AlwaysVisible);
    columns->Items(0)->SetVisible(false);
    columns->Items(1)->SetVisible(false);
    columns->Items(2)->SetVisibility(TGridColumnVisibility::AlwaysInvisible);
    columns->Items(2)->SetVisible(true);
    EXPECT_TRUE(columns->Items(0)->IsVisible());
    EXPECT_FALSE(columns->Items(1)->IsVisible());
    EXPECT_FALSE(columns->Items(2)->IsVisible());
    EXPECT_TRUE(columns->Items(3)->IsVisible());
    EXPECT_EQ(columns->VisibleCount(), 2);
}

TEST(GridColumnBuilders, CustomHeadersGetNoControlsButKeepTheirFlags)
{
    QWidget container;
    TGridColumn column(QStringLiteral("x"));
    column.SetHeaderContainer(&container);
    column.AddTitle(QStringLiteral("X"))->AddEdit(Qt::AlignLeft, nullptr, nullptr)->AddFilter()->AddSort(
        TGridColumnSort::Asc);
    EXPECT_TRUE(container.children().isEmpty());
    EXPECT_TRUE(column.IsFilter());
    EXPECT_TRUE(column.IsSort());
    EXPECT_EQ(column.Sort(), TGridColumnSort::Asc);
}

TEST(GridColumnBuilders, ControlsStackDownwardsAndAreFoundByKind)
{
    TAutoColumn c;
    int changes = 0;
    c.Column.AddTitle(QStringLiteral("Title"))
        ->AddEdit(Qt::AlignRight, [&](QObject *) { ++changes; }, nullptr)
        ->AddEditButton(nullptr)
        ->AddFilter()
        ->AddSort(TGridColumnSort::Asc)
        ->AddSort(TGridColumnSort::Desc)
        ->AddButton1(QStringLiteral("B1"), nullptr);
    QLabel *title = c.Column.HeaderTitle();
    QLineEdit *edit = c.Column.HeaderEdit();
    ASSERT_TRUE(title && edit && c.Column.HeaderEditButton() && c.Column.HeaderButton1());
    EXPECT_EQ(c.Column.HeaderButton2(), nullptr);
    EXPECT_EQ(c.Column.RetrieveHeaderControl(TGridColumnHeaderControlType::Any), nullptr);
    // The edit button lives inside the edit and is still found.
    EXPECT_EQ(c.Column.HeaderEditButton()->parentWidget(), edit);
    EXPECT_EQ(TagStringOf(edit), u"title");
    EXPECT_EQ(title->text(), u"Title");
    // The edit goes below the title, 2 apart.
    EXPECT_EQ(edit->y(), title->height() + 2);
    EXPECT_EQ(MarginsOf(edit).top(), 2);
    // One sort icon; the first sort stays.
    EXPECT_EQ(c.Column.Sort(), TGridColumnSort::Asc);
    EXPECT_EQ(c.Container.findChildren<QToolButton *>(Qt::FindDirectChildrenOnly).size(), 2);
    EXPECT_TRUE(c.Column.HeaderButtonSort()->isHidden());
    EXPECT_EQ(c.Column.HeaderButtonFilter()->geometry(), QRect(150 - 12, 3, 12, 12));

    edit->setText(QStringLiteral("abc"));
    Q_EMIT edit->editingFinished();
    Q_EMIT edit->editingFinished();
    EXPECT_EQ(changes, 1);
}

TEST(GridColumnBuilders, TitlesShowTheirTextAsItIsNeverAsMarkup)
{
    TAutoColumn c;
    c.Column.AddTitle(QStringLiteral("<b>Сумма</b> & <i>НДС</i>"));
    QLabel *title = c.Column.HeaderTitle();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_EQ(title->text(), u"<b>Сумма</b> & <i>НДС</i>");
}

TEST(GridColumnBuilders, OnlyTopAndBottomAlignmentsAreSupported)
{
    TAutoColumn c;
    try {
        c.Column.AddTitle(QStringLiteral("T"), Qt::AlignLeft, TAlignLayout::Left);
        FAIL() << "no assertion";
    } catch (const EAssertionFailed &e) {
        EXPECT_TRUE(e.Message().startsWith(u"Unsupported align")) << e.Message().toStdString();
    }
    EXPECT_THROW(c.Column.AddButton2(QStringLiteral("B"), nullptr, TAlignLayout::Client), EAssertionFailed);
    EXPECT_NO_THROW(c.Column.AddButton2(QStringLiteral("B"), nullptr, TAlignLayout::Bottom));
}

TEST(GridColumnBuilders, HeaderHeightFollowsTheStackedControls)
{
    {
        // A title of 17 and an edit of 30 need less than the minimum of 56.
        TAutoColumn c;
        c.Column.AddTitle(QStringLiteral("T"))->AddEdit(Qt::AlignLeft, nullptr, nullptr);
        c.Column.HeaderTitle()->resize(100, 17);
        c.Column.HeaderEdit()->resize(100, 30);
        EXPECT_EQ(c.Column.HeaderDefaultHeight(), 56);
        c.Column.HeaderEdit()->resize(100, 50);
        EXPECT_EQ(c.Column.HeaderDefaultHeight(), 17 + 2 + 50);
    }
    {
        // A hidden title adds nothing; without a title the icon counts.
        TAutoColumn c;
        c.Column.AddHiddenTitle(QStringLiteral("T"))->AddButton1(QStringLiteral("B"), nullptr);
        c.Column.HeaderButton1()->resize(80, 22);
        EXPECT_EQ(c.Column.HeaderDefaultHeight(), 22);
        TAutoColumn icons;
        icons.Column.AddFilter();
        EXPECT_EQ(icons.Column.HeaderDefaultHeight(), 12);
    }
    auto columns = MakeColumns({QStringLiteral("a")});
    EXPECT_EQ(columns->HeaderDefaultHeight(), 0);
}
