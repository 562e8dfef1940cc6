#include "forms/Form.List.h"

#include "support/LogCapture.h"
#include "views/base/View.Base.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const QStringList Items = {QStringLiteral("Nab"), QStringLiteral("Bank"), QStringLiteral("ANNA"),
                           QStringLiteral("plan"), QStringLiteral("Осень")};

struct TListDialogOutcome
{
    int Calls = 0;
    int Index = -2;
};

// Runs the dialog; AUser acts inside its modal loop like a user would.
TListDialogOutcome RunFormList(const QStringList &AItems, int ASelectedIndex, const std::function<void(TFormList *)> &AUser)
{
    TListDialogOutcome outcome;
    auto *form = new TFormList;
    QPointer<TFormList> guard(form);
    QTimer::singleShot(0, form, [form, AUser] { AUser(form); });
    // A test that leaves the form open must not hang the suite.
    QTimer::singleShot(5000, qApp, [guard] {
        if (guard)
            guard->reject();
    });
    form->StartModal(
        [&outcome](QObject *ASender, int AIndex) {
            EXPECT_NE(ASender, nullptr);
            ++outcome.Calls;
            outcome.Index = AIndex;
        },
        QStringLiteral("Выбор"), AItems, ASelectedIndex);
    EXPECT_TRUE(guard.isNull()) << "the form frees itself";
    return outcome;
}

QStringList Shown(const TFormList *AForm)
{
    QStringList rows;
    for (int row = 0; row < AForm->GridItems->rowCount(); ++row)
        rows.append(AForm->GridItems->item(row, 0)->text());
    return rows;
}

// Key by key, Cyrillic included (QTest's own typing is ASCII only).
void Type(TFormList *AForm, const QString &AText)
{
    AForm->EditFilter->clear();
    for (const QChar ch : AText) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(AForm->EditFilter, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(AForm->EditFilter, &release);
    }
}

void ClickRow(TFormList *AForm, int ARow)
{
    QTableWidget *grid = AForm->GridItems;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(ARow, 0)).center());
}

// Waits inside the dialog's loop until the form is gone or the time is up.
void WaitForClose(QPointer<TFormList> AForm, int AMilliseconds = 1000)
{
    QElapsedTimer timer;
    timer.start();
    while (AForm && timer.elapsed() < AMilliseconds)
        QTest::qWait(10);
}

} // namespace

TEST(FormList, FilterNarrowsByAnyCaseSubstring)
{
    struct TCase
    {
        QString Filter;
        QStringList Rows;
    };
    const std::vector<TCase> cases = {
        {QStringLiteral("an"), {QStringLiteral("Bank"), QStringLiteral("ANNA"), QStringLiteral("plan")}},
        {QStringLiteral("   "), Items},
        {QStringLiteral("  NA "), {QStringLiteral("Nab"), QStringLiteral("ANNA")}},
        {QStringLiteral("осе"), {QStringLiteral("Осень")}},
        {QStringLiteral("zzz"), {}},
    };
    const TListDialogOutcome outcome = RunFormList(Items, -1, [&cases](TFormList *AForm) {
        EXPECT_EQ(Shown(AForm), Items) << "all strings at first, in the caller's order";
        EXPECT_EQ(AForm->windowTitle(), QStringLiteral("Выбор"));
        // As the form opens, the one column spans the grid.
        EXPECT_EQ(AForm->GridItems->columnWidth(0), AForm->GridItems->width() - 10);
        for (const auto &c : cases) {
            Type(AForm, c.Filter);
            EXPECT_EQ(Shown(AForm), c.Rows) << c.Filter.toStdString();
        }
        AForm->close();
    });
    EXPECT_EQ(outcome.Calls, 1);
    EXPECT_EQ(outcome.Index, -1);
}

TEST(FormList, OkReportsTheIndexInTheCallersList)
{
    const TListDialogOutcome outcome = RunFormList(Items, -1, [](TFormList *AForm) {
        Type(AForm, QStringLiteral("an"));
        ClickRow(AForm, 2); // "plan", the caller's 3
        EXPECT_EQ(AForm->SelectedIndex(), 3);
        QTest::mouseClick(AForm->RectangleButtonOk, Qt::LeftButton);
    });
    EXPECT_EQ(outcome.Calls, 1);
    EXPECT_EQ(outcome.Index, 3);
}

TEST(FormList, OkWaitsForAChosenRow)
{
    const TListDialogOutcome outcome = RunFormList(Items, -1, [](TFormList *AForm) {
        QPointer<TFormList> guard(AForm);
        EXPECT_EQ(AForm->SelectedIndex(), -1);
        QTest::mouseClick(AForm->RectangleButtonOk, Qt::LeftButton);
        WaitForClose(guard, 600);
        ASSERT_FALSE(guard.isNull()) << "OK without a row keeps the form open";
        ClickRow(AForm, 1);
        QTest::mouseClick(AForm->RectangleButtonOk, Qt::LeftButton);
    });
    EXPECT_EQ(outcome.Index, 1);
}

TEST(FormList, EveryWayOutButOkAndDoubleClickIsACancel)
{
    const std::pair<const char *, std::function<void(TFormList *)>> exits[] = {
        {"Cancel", [](TFormList *AForm) { QTest::mouseClick(AForm->RectangleButtonCancel, Qt::LeftButton); }},
        {"close icon", [](TFormList *AForm) { AForm->close(); }},
        {"Escape", [](TFormList *AForm) { QTest::keyClick(AForm, Qt::Key_Escape); }},
    };
    for (const auto &[name, leave] : exits) {
        SCOPED_TRACE(name);
        const TListDialogOutcome outcome = RunFormList(Items, 2, [leave = leave](TFormList *AForm) {
            EXPECT_EQ(AForm->SelectedIndex(), 2) << "the initial selection shows";
            leave(AForm);
        });
        EXPECT_EQ(outcome.Calls, 1);
        EXPECT_EQ(outcome.Index, -1);
    }
}

TEST(FormList, DoubleClickPicksAndEmptyListsGiveNothing)
{
    TListDialogOutcome outcome = RunFormList(Items, -1, [](TFormList *AForm) {
        Type(AForm, QStringLiteral("ANN"));
        QTableWidget *grid = AForm->GridItems;
        const QPoint at = grid->visualRect(grid->model()->index(0, 0)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    });
    EXPECT_EQ(outcome.Index, 2);

    outcome = RunFormList({}, 0, [](TFormList *AForm) {
        EXPECT_EQ(AForm->GridItems->rowCount(), 0);
        QPointer<TFormList> guard(AForm);
        QTest::mouseClick(AForm->RectangleButtonOk, Qt::LeftButton);
        WaitForClose(guard, 500);
        if (guard)
            QTest::mouseClick(AForm->RectangleButtonCancel, Qt::LeftButton);
    });
    EXPECT_EQ(outcome.Index, -1);
}

TEST(FormList, AFailingDoneEventIsLoggedAndTheFormStillGoes)
{
    TLogCapture log;
    TLogger::SetLevel(TLogLevel::Info);
    auto *form = new TFormList;
    QPointer<TFormList> guard(form);
    QTimer::singleShot(0, form, [form] { form->close(); });
    form->StartModal([](QObject *, int) { throw std::runtime_error("caller broke"); }, QStringLiteral("T"),
                     {QStringLiteral("a")}, 0);
    EXPECT_TRUE(guard.isNull());
    ASSERT_FALSE(log.Lines().isEmpty());
    EXPECT_TRUE(log.Lines().last().startsWith(QStringLiteral("[TFormList.FormDestroy] exception: ")))
        << log.Lines().last().toStdString();
}

TEST(FormList, OpensOverTheMainWindowEvenWhenNoWindowIsActive)
{
    struct THostWindow : QWidget, TViewHost
    {
    } host;
    host.setGeometry(100, 50, 600, 400);
    host.show();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QPoint centre;
    RunFormList(Items, 0, [&](TFormList *AForm) {
        centre = AForm->frameGeometry().center();
        AForm->reject();
    });
    // centred, give or take the rounding of the two centres
    EXPECT_LE((centre - host.frameGeometry().center()).manhattanLength(), 8);
}
