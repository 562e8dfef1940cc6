#pragma once
// A person's sex; the texts are those of the service's JSON ("sex") and filters.
#include "models/common/Model.EnumText.h"

#include <cstdint>

enum class TGender : std::uint8_t { Unknow = 0, Male = 1, Female = 2 };

inline constexpr std::array<QStringView, 3> GenderTexts = {u"", u"male", u"female"};

// ToInteger, ToString, Parse(int) (Unknow outside 0..2) and Parse(text)
// (ASCII case ignored, nothing trimmed; Unknow when no text matches).
struct TGenderHelper : TEnumTextHelper<TGender, GenderTexts, true>
{
};
