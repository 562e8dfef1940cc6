#include "forms/Form.LogView.h"
#include "support/Sandbox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class FormLogViewTest : public ::testing::Test
{
protected:
    FormLogViewTest()
    {
        TLogger::SetIsLogToList(true);
        TLogger::SetLevel(TLogLevel::Info);
    }

    static QStringList Column(const TFormLogView &AForm, int AColumn)
    {
        QStringList texts;
        for (int row = 0; row < AForm.GridLogView->rowCount(); ++row)
            texts.append(AForm.GridLogView->item(row, AColumn)->text());
        return texts;
    }

    static void ClickCell(TFormLogView &AForm, int ARow, int AColumn)
    {
        QTableWidget *grid = AForm.GridLogView;
        grid->scrollToItem(grid->item(ARow, AColumn));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(ARow, AColumn)).center());
    }

    static QPoint CurrentCell(const TFormLogView &AForm)
    {
        return {AForm.GridLogView->currentColumn(), AForm.GridLogView->currentRow()};
    }

    TestLoggerSandbox FLogger;
};

} // namespace

TEST_F(FormLogViewTest, ShowsNewEntriesLive)
{
    TLogger::Send(QStringLiteral("before the window"), TLogLevel::Info);
    TFormLogView form;
    EXPECT_TRUE(form.TimerUpdate->isActive());
    EXPECT_EQ(form.TimerUpdate->interval(), 2000);
    EXPECT_FALSE(form.ButtonStart->isEnabled());
    EXPECT_TRUE(form.ButtonStop->isEnabled());

    form.TimerUpdate->setInterval(5);
    TLogger::Send(QStringLiteral("first"), TLogLevel::Info);
    TLogger::Send(QStringLiteral("second"), QStringLiteral("detail not shown"), TLogLevel::Error);
    TLogger::Send(QStringLiteral("third"), TLogLevel::Warning);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.GridLogView->rowCount() == 3; }, 5000));

    EXPECT_EQ(Column(form, 2), QStringList({"first", "second", "third"}));
    EXPECT_EQ(Column(form, 1), QStringList({"info", "error", "warning"}));
    const QRegularExpression time(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d$"));
    EXPECT_TRUE(time.match(Column(form, 0)[0]).hasMatch()) << Column(form, 0)[0].toStdString();
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(form.GridLogView->item(0, column)->foreground().color(), QColor(Qt::black));
        EXPECT_EQ(form.GridLogView->item(1, column)->foreground().color(), QColor(Qt::red));
        EXPECT_EQ(form.GridLogView->item(2, column)->foreground().color(), QColor(Qt::black));
    }
}

TEST_F(FormLogViewTest, ShowsNothingWhileTheLoggerKeepsNoList)
{
    TLogger::SetIsLogToList(false);
    TFormLogView form;
    TLogger::Send(QStringLiteral("not kept"), TLogLevel::Error);
    form.TimerUpdateTimer();
    EXPECT_EQ(form.GridLogView->rowCount(), 0);
}

TEST_F(FormLogViewTest, StartSkipsEarlierEntriesAndClearKeepsThemAway)
{
    TFormLogView form;
    form.show();
    TLogger::Send(QStringLiteral("one"), TLogLevel::Info);
    form.TimerUpdateTimer();

    QTest::mouseClick(form.ButtonStop, Qt::LeftButton);
    EXPECT_FALSE(form.TimerUpdate->isActive());
    EXPECT_TRUE(form.ButtonStart->isEnabled());
    EXPECT_FALSE(form.ButtonStop->isEnabled());
    TLogger::Send(QStringLiteral("while stopped"), TLogLevel::Info);
    QTest::mouseClick(form.ButtonStart, Qt::LeftButton);
    EXPECT_TRUE(form.TimerUpdate->isActive());
    EXPECT_FALSE(form.ButtonStart->isEnabled());
    TLogger::Send(QStringLiteral("two"), TLogLevel::Info);
    form.TimerUpdateTimer();
    EXPECT_EQ(Column(form, 2), QStringList({"one", "two"}));

    QTest::mouseClick(form.ButtonClear, Qt::LeftButton);
    EXPECT_EQ(form.GridLogView->rowCount(), 0);
    form.TimerUpdateTimer();
    EXPECT_EQ(form.GridLogView->rowCount(), 0);
    TLogger::Send(QStringLiteral("three"), TLogLevel::Info);
    form.TimerUpdateTimer();
    EXPECT_EQ(Column(form, 2), QStringList({"three"}));
}

TEST_F(FormLogViewTest, LongMessageIsCutAndATallRowCollapsedUntilClicked)
{
    TFormLogView form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QString message;
    while (message.size() < 5000)
        message += QStringLiteral("word%1 ").arg(message.size() % 10);
    message.truncate(5000);
    TLogger::Send(QStringLiteral("short"), TLogLevel::Info);
    TLogger::Send(message, TLogLevel::Info);
    form.TimerUpdateTimer();

    const QString cut = message.left(4096) + QStringLiteral(" ...");
    EXPECT_EQ(TFormLogView::CutLogText(message), cut);
    EXPECT_EQ(form.GridLogView->item(1, 2)->text(), TFormLogView::FormatLogText(cut));

    EXPECT_EQ(form.GridLogView->cellWidget(0, 1), nullptr);
    EXPECT_GE(form.GridLogView->rowHeight(0), form.GridLogView->verticalHeader()->defaultSectionSize());
    ASSERT_NE(form.GridLogView->cellWidget(1, 1), nullptr);
    const int collapsed = form.GridLogView->rowHeight(1);
    EXPECT_GT(collapsed, 3 * form.GridLogView->rowHeight(0));

    ClickCell(form, 1, 2);
    EXPECT_EQ(form.GridLogView->cellWidget(1, 1), nullptr);
    const int expanded = form.GridLogView->rowHeight(1);
    EXPECT_GT(expanded, 2 * collapsed);

    // A resize collapses it again; the "..." button expands it too.
    form.resize(900, 600);
    EXPECT_EQ(form.GridLogView->columnWidth(2),
              900 - form.GridLogView->columnWidth(0) - form.GridLogView->columnWidth(1) - 30);
    ASSERT_NE(form.GridLogView->cellWidget(1, 1), nullptr);
    auto *button = form.GridLogView->cellWidget(1, 1)->findChild<QToolButton *>(QStringLiteral("ButtonExpand"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("..."));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(form.GridLogView->cellWidget(1, 1), nullptr);
}

TEST_F(FormLogViewTest, SelectionFollowsTheLastRowOnlyWhenItWasThere)
{
    TFormLogView form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const auto log = [&](const char *AText) {
        TLogger::Send(QString::fromLatin1(AText), TLogLevel::Info);
        form.TimerUpdateTimer();
    };
    log("a");
    log("b");
    EXPECT_EQ(CurrentCell(form), QPoint(0, 1));

    ClickCell(form, 1, 2);
    log("c");
    EXPECT_EQ(CurrentCell(form), QPoint(2, 2));
    EXPECT_EQ(form.GridLogView->selectedItems(), QList<QTableWidgetItem *>({form.GridLogView->item(2, 2)}));

    ClickCell(form, 0, 1);
    log("d");
    EXPECT_EQ(CurrentCell(form), QPoint(1, 0));
}

TEST_F(FormLogViewTest, CheckBoxShowsAndSwitchesTheFileOutput)
{
    TLogger::SetIsLogToFile(true);
    {
        TFormLogView form;
        form.show();
        EXPECT_TRUE(form.CheckBoxLogToFile->isChecked());
        QTest::mouseClick(form.CheckBoxLogToFile, Qt::LeftButton);
        EXPECT_FALSE(TLogger::IsLogToFile());
    }
    TFormLogView form;
    form.show();
    EXPECT_FALSE(form.CheckBoxLogToFile->isChecked());
    QTest::mouseClick(form.CheckBoxLogToFile, Qt::LeftButton);
    EXPECT_TRUE(TLogger::IsLogToFile());
}

TEST_F(FormLogViewTest, CopyPutsTheSelectedCellsOnTheClipboard)
{
    TFormLogView form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    TLogger::Send(QStringLiteral("a,b"), TLogLevel::Info);
    TLogger::Send(QStringLiteral("c"), TLogLevel::Error);
    form.TimerUpdateTimer();
    ClickCell(form, 0, 1);
    QTableWidget *grid = form.GridLogView;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, grid->visualItemRect(grid->item(1, 2)).center());
    form.MenuItemCopy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("info\ta,b\nerror\tc"));
}

TEST(FormLogViewFormatTest, HighlightsKnownFragments)
{
    struct Case
    {
        QString text;
        QString shown;
    };
    const QList<Case> cases = {
        {"plain, text", "plain,  text"},
        {"[TBrokerHttpThread.Get] url: \"https://h/api/users?page=2&per=5\", server answer code: 200 (OK)",
         "[TBrokerHttpThread.<B>GET</B>] url: \"<B>https://h/api/users</B>?page=2&per=5\",  server answer code: "
         "<B><FONT color=\"gcGreen\">200</FONT></B> (OK)"},
        {"[TBrokerHttpThread.Post.1] url: \"https://h/x\" server answer code: 422 (Unprocessable) again server answer code: 422 (",
         "[TBrokerHttpThread.<B>POST</B>.1] url: \"<B>https://h/x</B>\" server answer code: <B><FONT color=\"gcRed\">422</FONT></B> "
         "(Unprocessable) again server answer code: <B><FONT color=\"gcRed\">422</FONT></B> ("},
        {"server answer code: 503 ( server answer code: 301 (", 
         "server answer code: 503 ( server answer code: <B><FONT color=\"gcRed\">301</FONT></B> ("},
        {"end, state: Failed, task count: 2", "end,  state: <B><FONT color=\"gcRed\">Failed</FONT></B>,  task count: 2"},
        {"server answer: \"{\"success\":true}\"",
         "server answer: \"{\"success\":<B><FONT color=\"gcGreen\">true</FONT></B>}\""},
        {"[TFormMain.SwitchToView] previous: A, current:   TViewProjects  ",
         "[TFormMain.<B>SwitchToView</B>] previous: A,  current: <B>TViewProjects</B>"},
        {"] url: \"\"", "] url: \"\""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TFormLogView::FormatLogText(c.text), c.shown) << c.text.toStdString();
}
