#include "Core.Logging.h"
#include <gtest/gtest.h>

TEST(Logger, PublicConstructorIsRefused)
{
    EXPECT_ANY_THROW(TLogger());
    EXPECT_NE(TLogger::Instance(), nullptr);
}
