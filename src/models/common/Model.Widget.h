#pragma once
// How a widget is aligned and sized on a widget screen, and the place and
// size of a widget or widget-like block (stored under "justify", "top",
// "left", "width" and "height").
#include "core/Model.Data.h"
#include "models/common/Model.EnumText.h"

#include <cstdint>

enum class TWidgetJustify : std::uint8_t {
    Left = 0,      // at the left edge, fixed size
    LeftFit = 1,   // at the left edge, floating size
    Center = 2,    // centred, fixed size
    CenterFit = 3  // centred, floating size
};

inline constexpr std::array<QStringView, 4> WidgetJustifyTexts = {u"left", u"leftfit", u"center", u"centerfit"};

// ToInteger, ToString and Parse(text) (ASCII case ignored, nothing trimmed;
// Left when no text matches); no Parse from an integer.
struct TWidgetJustifyHelper : TEnumTextHelper<TWidgetJustify, WidgetJustifyTexts, false>
{
};

class TWidgetArea : public TData
{
    CORVANTA_DATA_CLASS(TWidgetArea)

public:
    TWidgetJustify Justify() const;
    void SetJustify(TWidgetJustify AValue);
    // -1 when not set.
    std::int32_t Top() const;
    void SetTop(std::int32_t AValue);
    std::int32_t Left() const;
    void SetLeft(std::int32_t AValue);
    std::int32_t Width() const;
    void SetWidth(std::int32_t AValue);
    std::int32_t Height() const;
    void SetHeight(std::int32_t AValue);

protected:
    int AssignFields(const TData &ASource) override;
    // Left and -1 four times.
    void ClearFields() override;

private:
    TWidgetJustify FJustify = TWidgetJustify::Left;
    std::int32_t FTop = -1;
    std::int32_t FLeft = -1;
    std::int32_t FWidth = -1;
    std::int32_t FHeight = -1;
};
