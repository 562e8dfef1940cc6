#pragma once
// The enumeration helpers' common rules: an enumeration stored in one byte
// has a constant text per ordinal; a text maps back to the first value whose
// text matches (ASCII a-z folded, nothing trimmed), an integer to the value
// of that ordinal, and anything unknown to the first value. Never raises.
#include "Core.Strings.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>

template <class TEnum, std::size_t N>
QString EnumToText(TEnum AValue, const std::array<QStringView, N> &ATexts)
{
    const auto index = static_cast<std::size_t>(AValue);
    return index < N ? ATexts[index].toString() : QString();
}

template <class TEnum, std::size_t N>
TEnum EnumFromText(const QString &AText, const std::array<QStringView, N> &ATexts)
{
    for (std::size_t i = 0; i < N; ++i)
        if (SameText(AText, ATexts[i].toString()))
            return static_cast<TEnum>(i);
    return static_cast<TEnum>(0);
}

template <class TEnum, std::size_t N>
TEnum EnumFromInteger(int AValue, const std::array<QStringView, N> &)
{
    return AValue >= 0 && static_cast<std::size_t>(AValue) < N ? static_cast<TEnum>(AValue) : static_cast<TEnum>(0);
}
