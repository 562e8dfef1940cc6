#include "models/common/Model.Widget.h"

TWidgetJustify TWidgetArea::Justify() const
{
    return LockedRead(FJustify, TWidgetJustify::Left);
}

void TWidgetArea::SetJustify(TWidgetJustify AValue)
{
    LockedWrite(FJustify, AValue);
}

std::int32_t TWidgetArea::Top() const
{
    return LockedRead(FTop, -1);
}

void TWidgetArea::SetTop(std::int32_t AValue)
{
    LockedWrite(FTop, AValue);
}

std::int32_t TWidgetArea::Left() const
{
    return LockedRead(FLeft, -1);
}

void TWidgetArea::SetLeft(std::int32_t AValue)
{
    LockedWrite(FLeft, AValue);
}

std::int32_t TWidgetArea::Width() const
{
    return LockedRead(FWidth, -1);
}

void TWidgetArea::SetWidth(std::int32_t AValue)
{
    LockedWrite(FWidth, AValue);
}

std::int32_t TWidgetArea::Height() const
{
    return LockedRead(FHeight, -1);
}

void TWidgetArea::SetHeight(std::int32_t AValue)
{
    LockedWrite(FHeight, AValue);
}

int TWidgetArea::AssignFields(const TData &ASource)
{
    const int result = TData::AssignFields(ASource);
    if (result != 0)
        return result;
    if (auto source = dynamic_cast<const TWidgetArea *>(&ASource)) {
        FJustify = source->FJustify;
        FTop = source->FTop;
        FLeft = source->FLeft;
        FWidth = source->FWidth;
        FHeight = source->FHeight;
    }
    return 0;
}

void TWidgetArea::ClearFields()
{
    TData::ClearFields();
    FJustify = TWidgetJustify::Left;
    FTop = -1;
    FLeft = -1;
    FWidth = -1;
    FHeight = -1;
}
