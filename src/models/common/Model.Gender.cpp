#include "Model.Gender.h"

#include "Model.EnumText.h"

namespace {
constexpr std::array<QStringView, 3> GenderTexts = {u"", u"male", u"female"};
} // namespace

QString TGenderHelper::ToString(TGender AValue)
{
    return EnumToText(AValue, GenderTexts);
}

TGender TGenderHelper::Parse(int ASource)
{
    return EnumFromInteger<TGender>(ASource, GenderTexts);
}

TGender TGenderHelper::Parse(const QString &ASource)
{
    return EnumFromText<TGender>(ASource, GenderTexts);
}
