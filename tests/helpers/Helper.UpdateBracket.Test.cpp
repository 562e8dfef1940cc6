// The paint bracket gives a widget back the painting it had of its own.
#include "helpers/Helper.UpdateBracket.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(UpdateBracketTest, RestoresTheWidgetsOwnSwitch)
{
    QWidget parent;
    auto *child = new QWidget(&parent);
    {
        TUpdateBracket bracket(child);
        EXPECT_FALSE(child->updatesEnabled());
    }
    EXPECT_TRUE(child->updatesEnabled());

    // Held off only by its parent: it paints again with the parent.
    parent.setUpdatesEnabled(false);
    {
        TUpdateBracket bracket(child);
    }
    parent.setUpdatesEnabled(true);
    EXPECT_TRUE(child->updatesEnabled());

    // Switched off itself: it stays off, also when the bracket is left by an exception.
    child->setUpdatesEnabled(false);
    try {
        TUpdateBracket bracket(child);
        throw std::runtime_error("fill failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_FALSE(child->updatesEnabled());
}

} // namespace
