#include "formula/MathParser.TextBuilder.h"
#include "formula/MathParser.TextUtils.h"
#include "formula/MathParser.ValueUtils.h"

#include <algorithm>
#include <cstring>

namespace MathParser {

TTextBuilder::TTextBuilder(std::int64_t ACapacity) { SetCapacity(ACapacity); }

TTextBuilder::TTextBuilder(const QString &AText) : TTextBuilder(MinCapacity) { Append(AText); }

void TTextBuilder::Error(const QString &Msg)
{
    Error(Msg, {});
    throw ETextBuilderError(Msg); // not reached: Error(Msg, Args) raises
}

void TTextBuilder::Error(const QString &Msg, const QStringList &Args) { throw ETextBuilderError(FormatText(Msg, Args)); }

void TTextBuilder::RecountSize()
{
    if (FIndex >= 0)
        return;
    FIndex = std::int64_t(FCharArray.size()) - 1;
    while (FIndex >= 0 && FCharArray[size_t(FIndex)].unicode() == 0)
        --FIndex;
}

void TTextBuilder::MoveIndex(std::int64_t Delta)
{
    FIndex += Delta;
    if (FIndex > std::int64_t(FCharArray.size()) - 1)
        FIndex = -1;
}

void TTextBuilder::Resize(std::int64_t NewCapacity)
{
    FCharArray.resize(size_t(std::max(NewCapacity, MinCapacity)), QChar(0));
}

std::int64_t TTextBuilder::Size()
{
    RecountSize();
    return FIndex + 1;
}

QString TTextBuilder::Text()
{
    const std::int64_t size = Size();
    return size <= 0 ? QString() : QString(FCharArray.data(), qsizetype(size));
}

void TTextBuilder::SetCapacity(std::int64_t Value)
{
    if (Value == Capacity())
        return;
    if (Value == 0 && FCharArray.empty())
        return; // a builder made with capacity 0 has no buffer until its first append
    const std::int64_t size = Size();
    if (Value < size)
        MoveIndex(Value - size);
    Resize(Value);
}

void TTextBuilder::IncreaseCapacity(std::int64_t Count)
{
    const std::int64_t needed = Size() + Count;
    if (Capacity() < needed)
        SetCapacity(RoundToInt64(FIncreaseFactor * Extended(needed)));
}

void TTextBuilder::Clear()
{
    const std::int64_t capacity = RoundToInt64(FDecreaseFactor * Extended(Capacity()));
    std::vector<QChar>().swap(FCharArray);
    Resize(capacity);
    FIndex = -1;
}

void TTextBuilder::Reset()
{
    std::fill(FCharArray.begin(), FCharArray.end(), QChar(0));
    FIndex = -1;
}

bool TTextBuilder::Delete(std::int64_t Index, std::int64_t Count)
{
    const std::int64_t size = Size();
    if (Index < 0 || Count < 0 || Index + Count > size)
        return false;
    std::copy(FCharArray.begin() + Index + Count, FCharArray.begin() + size, FCharArray.begin() + Index);
    std::fill(FCharArray.begin() + (size - Count), FCharArray.begin() + size, QChar(0));
    MoveIndex(-Count);
    return true;
}

void TTextBuilder::Append(const QChar *Buffer, std::int64_t Length)
{
    if (Length <= 0)
        return;
    IncreaseCapacity(Length);
    const std::int64_t size = Size();
    std::copy(Buffer, Buffer + Length, FCharArray.begin() + size);
    MoveIndex(Length);
}

void TTextBuilder::Append(const QString &Text) { Append(Text.constData(), Text.size()); }

void TTextBuilder::Append(const QString &Text, const QString &Delimiter)
{
    if (Size() >= 1)
        Append(Delimiter);
    Append(Text);
}

bool TTextBuilder::Insert(const QChar *Buffer, std::int64_t Length, std::int64_t Index)
{
    IncreaseCapacity(Length);
    const std::int64_t size = Size();
    if (Index < 0 || Index > size || Length < 0)
        return false;
    std::copy_backward(FCharArray.begin() + Index, FCharArray.begin() + size, FCharArray.begin() + size + Length);
    std::copy(Buffer, Buffer + Length, FCharArray.begin() + Index);
    MoveIndex(Length);
    return true;
}

bool TTextBuilder::Insert(const QString &Text, std::int64_t Index) { return Insert(Text.constData(), Text.size(), Index); }

bool TTextBuilder::Insert(const QString &Text, const QString &Delimiter, std::int64_t Index)
{
    if (Size() < 1)
        return Insert(Text, Index);
    return Insert(Text + Delimiter, Index);
}

} // namespace MathParser
