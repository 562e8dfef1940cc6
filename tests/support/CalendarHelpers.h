#pragma once
// Driving the date and month pickers like a user: clicks on grid cells and
// on the header, the cell looks a user sees, and a clock fixed at noon on
// 15 May 2024 (a Wednesday) so "today" never depends on the real date.
#include "forms/Form.Calendar.Base.h"
#include "support/ModalRun.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

class CalendarClockTest : public ::testing::Test
{
protected:
    void SetUp() override { TFormCalendarBase::SetClock([] { return EncodeDate(2024, 5, 15) + 0.5; }); }
    void TearDown() override { TFormCalendarBase::SetClock({}); }
};

inline void ClickCell(TCalendarGrid *AGrid, int ACol, int ARow)
{
    QTest::mouseClick(AGrid->viewport(), Qt::LeftButton, {}, AGrid->CellRect(ACol, ARow).center());
}

// What a user's double click delivers: a click, then the double click and its release.
inline void DoubleClickCell(TCalendarGrid *AGrid, int ACol, int ARow)
{
    const QPoint at = AGrid->CellRect(ACol, ARow).center();
    QTest::mouseClick(AGrid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(AGrid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(AGrid->viewport(), Qt::LeftButton, {}, at);
}

// Clicks the header title and lets the fade end.
inline void ClickHeader(TFormCalendarBase &AForm)
{
    QTest::mouseClick(AForm.LabelHeaderTitle, Qt::LeftButton);
    FinishAnimations(AForm);
}

// Drawn in the pale text of days outside the month and cells that cannot be picked.
inline bool IsGrey(const TFormCalendarBase &AForm, const TCalendarGrid *AGrid, int ACol, int ARow)
{
    return AForm.GridGetCellLayout(AGrid, ACol, ARow).FontColor == QColor::fromRgba(0xFFC0C0C0);
}

inline bool IsSelected(const TFormCalendarBase &AForm, const TCalendarGrid *AGrid, int ACol, int ARow)
{
    return AForm.GridGetCellLayout(AGrid, ACol, ARow).FillColor == QColor::fromRgba(0xFFCFE9F7);
}

inline Qt::CursorShape CursorOver(TCalendarGrid *AGrid, int ACol, int ARow)
{
    QTest::mouseMove(AGrid->viewport(), AGrid->CellRect(ACol, ARow).center());
    return AGrid->viewport()->cursor().shape();
}
