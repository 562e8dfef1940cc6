#include "helpers/Helper.Grid.MouseWheel.h"

#include <gtest/gtest.h>

TEST(GridMouseWheel, SwitchingModesRewritesOnlyTheModeToken)
{
    const struct
    {
        const char *Name;
        const char *Tag;
        TMouseWheelMode Mode;
        const char *Expected;
    } cases[] = {
        {"empty tag gets the token", "", TMouseWheelMode::On, "#mouse_wheel:on#"},
        {"on twice stays one token", "#mouse_wheel:on#", TMouseWheelMode::On, "#mouse_wheel:on#"},
        {"off becomes smart, other token kept", "#x:1##mouse_wheel:off#", TMouseWheelMode::Smart,
         "#x:1##mouse_wheel:smart#"},
        {"off is looked for before on", "#mouse_wheel:on##mouse_wheel:off#", TMouseWheelMode::Smart,
         "#mouse_wheel:on##mouse_wheel:smart#"},
        {"every occurrence replaced", "#mouse_wheel:smart#a#mouse_wheel:smart#", TMouseWheelMode::Off,
         "#mouse_wheel:off#a#mouse_wheel:off#"},
        {"disable from on", "z#mouse_wheel:on#", TMouseWheelMode::Off, "z#mouse_wheel:off#"},
        {"case matters: upper case token is not a mode", "#MOUSE_WHEEL:ON#", TMouseWheelMode::On,
         "#MOUSE_WHEEL:ON##mouse_wheel:on#"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SetMouseWheelMode(QString::fromUtf8(c.Tag), c.Mode), QString::fromUtf8(c.Expected)) << c.Name;
}

TEST(GridMouseWheel, DecidesWhoTakesTheWheel)
{
    // A grid of 10 rows: the header row and data rows 1..9.
    const struct
    {
        const char *Name;
        const char *Tag;
        int Delta;
        int Start;
        int End;
        bool ForGrid;
    } cases[] = {
        {"no mode: the page", "", 120, 5, 5, false},
        {"off: the page", "#mouse_wheel:off#", -120, 5, 5, false},
        {"on: the grid even at the top", "#mouse_wheel:on#", 120, 1, 1, true},
        {"smart, first data row, up: the page", "#mouse_wheel:smart#", 120, 1, 1, false},
        {"smart, first data row, down: the grid", "#mouse_wheel:smart#", -120, 1, 1, true},
        {"smart, middle row, up: the grid", "#mouse_wheel:smart#", 120, 2, 2, true},
        {"smart, last row, down: the page", "#mouse_wheel:smart#", -120, 9, 9, false},
        {"smart, row above the last, down: the grid", "#mouse_wheel:smart#", -120, 8, 8, true},
        {"smart, no movement: the page", "#mouse_wheel:smart#", 0, 5, 5, false},
        {"on wins over smart", "#mouse_wheel:smart##mouse_wheel:on#", 120, 1, 1, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsMouseWheelForGrid(QString::fromUtf8(c.Tag), c.Delta, c.Start, c.End, 1, 10), c.ForGrid) << c.Name;
}
