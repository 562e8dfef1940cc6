#pragma once
// A freelancer's clothing size; the texts are those of the service's JSON and filters.
#include <QString>
#include <cstdint>

enum class TClothingSize : std::uint8_t { Unknow = 0, SizeXS = 1, SizeS = 2, SizeM = 3, SizeL = 4, SizeXL = 5 };

struct TClothingSizeHelper
{
    static int ToInteger(TClothingSize AValue) { return static_cast<int>(AValue); }
    // "" (Unknow), "xs", "s", "m", "l", "xl".
    static QString ToString(TClothingSize AValue);
    // Unknow for an ordinal outside 0..5.
    static TClothingSize Parse(int ASource);
    // ASCII case ignored, nothing trimmed; Unknow when no text matches.
    static TClothingSize Parse(const QString &ASource);
};
