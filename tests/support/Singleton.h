#pragma once
// Process-wide singletons refuse their public constructor.
#include "core/Core.Exceptions.h"

#include <gtest/gtest.h>

template <class TSingleton>
void ExpectSingletonConstructorRefused()
{
    try {
        TSingleton singleton;
        ADD_FAILURE() << "a second instance was constructed";
    } catch (const EInvalidOpException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid singleton constructor call"));
    }
}
