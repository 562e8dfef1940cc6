// What the grade register does beyond the other registers: four sortable,
// filterable edit columns, of which three are numbers read in the system
// locale's form.
#include "fake_service/FakeService.WorkDicts.h"
#include "support/ScreenFixture.h"
#include "views/workdicts/View.Grades.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

namespace {

class GradesTest : public ScreenFixture
{
protected:
    GradesTest()
    {
        // "," decimal separator.
        QLocale::setDefault(QLocale(QLocale::Russian));
        AddFakeWorkDicts(FService);
        FId = FService.AddRecord(
            "/grades", R"({"client_system_id":7,"name":"Специалист","visible":"true","lvl":2,"salary":80000.25,"travel_sum":1500})");
        FBroker.Auth().User().SetClientSystemId(7);
    }
    ~GradesTest() override { QLocale::setDefault(FLocaleBefore); }

    TViewGrades *OpenSettled()
    {
        auto *view = Open<TViewGrades>();
        Settle();
        return view;
    }
    FakeObject Stored() const
    {
        return FakeObject::Parse(FService.Record("/grades", FId).value_or("{}")).value_or(FakeObject());
    }
    // The "grade[<AKey>]" of every update sent, in order.
    QStringList SentValues(const char *AKey) const
    {
        QStringList values;
        for (const FakeJournalEntry &entry : FService.Requests("PUT", "/grades/*"))
            values << QString::fromStdString(entry.Param(std::string("grade[") + AKey + "]"));
        return values;
    }
    // Replaces the cell's text key by key, as a user types it.
    void Retype(QLineEdit *AEdit, const QString &AText)
    {
        AEdit->selectAll();
        QTest::keyClick(AEdit, Qt::Key_Backspace);
        Settle();
        FService.ClearJournal();
        QTest::keyClicks(AEdit, AText);
        Settle();
    }

    // The edit column of ACode.
    static int Column(const TViewGrades *AView, const char *ACode) { return AView->ColumnIndex(QString::fromLatin1(ACode)); }

    QLocale FLocaleBefore;
    std::int64_t FId = -1;
};

} // namespace

TEST_F(GradesTest, OneSortColumnAtATime)
{
    TViewGrades *view = OpenSettled();
    EXPECT_EQ(view->SortColumn(), Column(view, "Title"));
    EXPECT_EQ(FService.Requests("GET", "/grades").back().Param("order_by"), "name");
    EXPECT_EQ(FService.Requests("GET", "/grades").back().Param("sort_direction"), "ASC");
    const struct
    {
        const char *Code;
        const char *OrderBy;
        const char *Direction;
    } clicks[] = {
        {"Title", "name", "DESC"},        {"Salary", "salary", "ASC"},         {"Salary", "salary", "DESC"},
        {"Level", "lvl", "ASC"},          {"TravelSum", "travel_sum", "ASC"},
    };
    for (const auto &c : clicks) {
        SCOPED_TRACE(c.OrderBy);
        QTest::mouseClick(view->HeaderSortButton(Column(view, c.Code)), Qt::LeftButton);
        Settle();
        const FakeJournalEntry list = FService.Requests("GET", "/grades").back();
        EXPECT_EQ(list.Param("order_by"), c.OrderBy);
        EXPECT_EQ(list.Param("sort_direction"), c.Direction);
        EXPECT_EQ(list.Param("page"), "1");
        EXPECT_EQ(view->SortColumn(), Column(view, c.Code));
    }
}

TEST_F(GradesTest, NumbersReadInTheLocalesFormOrLeaveTheGradeAsItWas)
{
    TViewGrades *view = OpenSettled();
    QLineEdit *level = view->RowEdit(0, Column(view, "Level"));
    QLineEdit *salary = view->RowEdit(0, Column(view, "Salary"));
    EXPECT_EQ(level->text(), "2");
    EXPECT_EQ(salary->text(), "80000,25");
    EXPECT_EQ(view->RowEdit(0, Column(view, "TravelSum"))->text(), "1500");

    Retype(level, "12x");
    EXPECT_EQ(SentValues("lvl"), QStringList({"1", "12", "12"})) << "a letter sends the grade unchanged";
    Retype(level, " -3");
    EXPECT_EQ(view->Items().GetItem(0).Level(), -3) << "spaces around a number are no error";

    Retype(salary, "99.5");
    EXPECT_EQ(SentValues("salary"), QStringList({"9", "99", "99", "99"})) << "a point is no separator here";
    EXPECT_EQ(salary->text(), "99.5") << "the typed text stays";
    Retype(salary, "1500,50");
    EXPECT_EQ(Stored().Text("salary"), "1500.5");
    EXPECT_FALSE(view->LabelError->isVisible()) << view->LabelError->text().toStdString();

    // Shown again from the service: the locale's separator, no level below 0.
    QTest::mouseClick(view->HeaderSortButton(Column(view, "Title")), Qt::LeftButton);
    Settle();
    EXPECT_EQ(view->RowEdit(0, Column(view, "Salary"))->text(), "1500,5");
}

TEST_F(GradesTest, EveryColumnFiltersAsTyped)
{
    TViewGrades *view = OpenSettled();
    QTest::keyClicks(view->HeaderFilterEdit(Column(view, "Level")), "abc");
    QTest::keyClicks(view->HeaderFilterEdit(Column(view, "Salary")), "80000,25");
    Step(1.1);
    Settle();
    const FakeJournalEntry list = FService.Requests("GET", "/grades").back();
    EXPECT_EQ(list.Param("filter_lvl"), "abc");
    EXPECT_EQ(list.Param("filter_salary"), "80000.25");
    EXPECT_EQ(view->RowCount(), 0);
}

TEST_F(GradesTest, ANewGradeHasNoLevelAndZeroAmounts)
{
    TViewGrades *view = OpenSettled();
    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    Settle();
    ASSERT_EQ(view->RowCount(), 2);
    EXPECT_EQ(view->RowEdit(1, Column(view, "Level"))->text(), "");
    EXPECT_EQ(view->RowEdit(1, Column(view, "Title"))->text(), "");
    EXPECT_EQ(view->RowEdit(1, Column(view, "Salary"))->text(), "0");
    EXPECT_EQ(view->RowEdit(1, Column(view, "TravelSum"))->text(), "0");
    EXPECT_TRUE(view->RowCheckBox(1, 0)->isChecked());
}
