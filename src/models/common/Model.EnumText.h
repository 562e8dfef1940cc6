#pragma once
// The enumeration helpers' common rules: an enumeration stored in one byte
// has a constant text per ordinal; a text maps back to the first value whose
// text matches (ASCII a-z folded, nothing trimmed), an integer (where the
// helper offers it) to the value of that ordinal, and anything unknown to the
// first value. Never raises.
//
//   inline constexpr std::array<QStringView, 3> GenderTexts = {u"", u"male", u"female"};
//   struct TGenderHelper : TEnumTextHelper<TGender, GenderTexts, true> {};
#include "core/Core.Strings.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>

template <class TEnum, const auto &ATexts, bool AHasIntegerParse>
struct TEnumTextHelper
{
    static constexpr std::size_t Size = std::size(ATexts);

    static int ToInteger(TEnum AValue) { return static_cast<int>(AValue); }
    static QString ToString(TEnum AValue)
    {
        const auto index = static_cast<std::size_t>(AValue);
        return index < Size ? ATexts[index].toString() : QString();
    }
    static TEnum Parse(const QString &ASource)
    {
        for (std::size_t i = 0; i < Size; ++i)
            if (SameText(ASource, ATexts[i].toString()))
                return static_cast<TEnum>(i);
        return static_cast<TEnum>(0);
    }
    static TEnum Parse(int ASource)
        requires AHasIntegerParse
    {
        return ASource >= 0 && static_cast<std::size_t>(ASource) < Size ? static_cast<TEnum>(ASource)
                                                                        : static_cast<TEnum>(0);
    }
};
