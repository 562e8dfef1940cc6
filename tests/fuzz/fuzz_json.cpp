// The JSON reader on any bytes (every reply of the service goes through it):
// it never raises, and what it accepts writes back to a text that reads as
// the same value. The value readers of the entity tables run over every value.
#include "core/Core.Common.Json.h"
#include "core/Core.Json.h"
#include "fuzz/support/FuzzCheck.h"

#include <cstdint>

namespace
{

void ReadEverything(const TJsonValue &AValue, int ADepth)
{
    SafeJsonString(&AValue);
    SafeJsonInteger(&AValue, std::int32_t(-1));
    SafeJsonInteger(&AValue, std::int64_t(-1));
    SafeJsonInteger(&AValue, Nullable<std::int32_t>());
    SafeJsonNumber(&AValue, 0.0);
    SafeJsonNumber(&AValue, Nullable<double>());
    SafeJsonBoolean(&AValue, false);
    SafeJsonColor(&AValue, 0);
    RetrieveEntityId(&AValue, QStringLiteral("id"));
    RetrieveEntityTitle(&AValue, QStringLiteral("title"));
    RetrieveEntityNumber(&AValue, QStringLiteral("value"));
    if (ADepth > 64)
        return;
    for (const TJsonValue &item : AValue.Items())
        ReadEverything(item, ADepth + 1);
    for (const TJsonMember &member : AValue.Members())
        ReadEverything(member.Value, ADepth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *AData, std::size_t ASize)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(AData), static_cast<qsizetype>(ASize));
    QString error;
    const TJsonValue value = TJsonValue::Parse(bytes, &error);
    if (!error.isEmpty()) {
        FUZZ_CHECK(value.IsNull());
        return 0;
    }
    const QByteArray text = value.ToJson();
    QString againError;
    const TJsonValue again = TJsonValue::Parse(text, &againError);
    FUZZ_CHECK(againError.isEmpty());
    FUZZ_CHECK(again == value);
    FUZZ_CHECK(again.ToJson() == text);
    ReadEverything(value, 0);
    return 0;
}
