#pragma once
// The engine's typed number: a 32-byte tagged record embedded byte for byte in
// compiled scripts, and the by-reference variant bound to a host variable.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace MathParser {

// The 80-bit x87 extended type: long double on x86-64 Linux (64-bit mantissa).
using Extended = long double;
static_assert(sizeof(Extended) == 16 && std::numeric_limits<Extended>::digits == 64,
              "the engine needs the 80-bit extended type");

// Order matters: the acceptance test and the promotion rules compare positions.
enum TValueType : std::uint8_t {
    vtUnknown = 0,
    vtByte = 1,
    vtShortint = 2,
    vtWord = 3,
    vtSmallint = 4,
    vtCardinal = 5,
    vtInteger = 6, // a 64-bit field; all 64 bits count
    vtInt64 = 7,
    vtSingle = 8,
    vtDouble = 9,
    vtExtended = 10,
};

// Bytes of an 80-bit extended value that carry data; the rest of the 16-byte
// slot stays zero so equal values have equal bytes.
constexpr std::size_t ExtendedDataSize = 10;

struct TValue
{
    TValueType ValueType = vtUnknown;
    std::uint8_t Reserved[15] = {};
    union {
        std::uint8_t ByteArray[16];
        std::uint8_t Unsigned8;
        std::int8_t Signed8;
        bool Boolean8;
        std::uint16_t Unsigned16;
        std::int16_t Signed16;
        std::uint16_t Boolean16;
        std::uint32_t Unsigned32;
        std::int64_t Signed32; // vtInteger: stored sign-extended in 64 bits
        std::int32_t Boolean32;
        std::int64_t Signed64;
        float Float32;
        double Float64;
        struct
        {
            std::uint32_t Lo, Hi;
        } Int64Rec;
    };

    TValue() : ByteArray{} {}

    // The extended view is read and written through its bytes: a value inside a
    // script is not 16-byte aligned.
    Extended Float80() const
    {
        Extended r = 0;
        std::memcpy(&r, ByteArray, ExtendedDataSize);
        return r;
    }
    void SetFloat80(Extended Value)
    {
        std::memset(ByteArray, 0, sizeof ByteArray);
        std::memcpy(ByteArray, &Value, ExtendedDataSize);
    }
};
static_assert(sizeof(TValue) == 32, "TValue is embedded in scripts byte for byte");
static_assert(offsetof(TValue, ByteArray) == 16, "payload at offset 16");
static_assert(std::is_trivially_copyable_v<TValue>);

using PValue = TValue *;

// A host variable the engine reads and writes but never owns; the pointer's
// target width follows the tag (a vtInteger variable is 64 bits wide).
struct TLiveValue
{
    TValueType ValueType = vtUnknown;
    void *Pointer = nullptr;
};

// vtByte 0: the start of every computed value and "no value".
extern const TValue DefaultValue;

} // namespace MathParser
