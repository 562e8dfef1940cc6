#pragma once
// Test fixtures written as JSON text; a fixture that does not parse fails the test that uses it.
#include "core/Core.Json.h"

#include <QString>
#include <gtest/gtest.h>

inline TJsonValue Json(const char *AText)
{
    QString error;
    TJsonValue value = TJsonValue::Parse(AText, &error);
    EXPECT_EQ(error, QString()) << AText;
    return value;
}
