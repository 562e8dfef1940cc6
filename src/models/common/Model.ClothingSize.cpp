#include "Model.ClothingSize.h"

#include "Model.EnumText.h"

namespace {
constexpr std::array<QStringView, 6> ClothingSizeTexts = {u"", u"xs", u"s", u"m", u"l", u"xl"};
} // namespace

QString TClothingSizeHelper::ToString(TClothingSize AValue)
{
    return EnumToText(AValue, ClothingSizeTexts);
}

TClothingSize TClothingSizeHelper::Parse(int ASource)
{
    return EnumFromInteger<TClothingSize>(ASource, ClothingSizeTexts);
}

TClothingSize TClothingSizeHelper::Parse(const QString &ASource)
{
    return EnumFromText<TClothingSize>(ASource, ClothingSizeTexts);
}
