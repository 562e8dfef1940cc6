#pragma once
// A person's sex; the texts are those of the service's JSON ("sex") and filters.
#include <QString>
#include <cstdint>

enum class TGender : std::uint8_t { Unknow = 0, Male = 1, Female = 2 };

struct TGenderHelper
{
    static int ToInteger(TGender AValue) { return static_cast<int>(AValue); }
    // "" (Unknow), "male", "female".
    static QString ToString(TGender AValue);
    // Unknow for an ordinal outside 0..2.
    static TGender Parse(int ASource);
    // ASCII case ignored, nothing trimmed; Unknow when no text matches.
    static TGender Parse(const QString &ASource);
};
