#pragma once
// A freelancer's clothing size; the texts are those of the service's JSON and filters.
#include "models/common/Model.EnumText.h"

#include <cstdint>

enum class TClothingSize : std::uint8_t { Unknow = 0, SizeXS = 1, SizeS = 2, SizeM = 3, SizeL = 4, SizeXL = 5 };

inline constexpr std::array<QStringView, 6> ClothingSizeTexts = {u"", u"xs", u"s", u"m", u"l", u"xl"};

// ToInteger, ToString, Parse(int) (Unknow outside 0..5) and Parse(text)
// (ASCII case ignored, nothing trimmed; Unknow when no text matches).
struct TClothingSizeHelper : TEnumTextHelper<TClothingSize, ClothingSizeTexts, true>
{
};
