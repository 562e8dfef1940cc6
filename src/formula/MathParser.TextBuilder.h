#pragma once
// A growable UTF-16 buffer for assembling formula texts, error excerpts and
// texts rebuilt from scripts without reallocating on every piece. The size is
// kept lazily: after creation, Clear, Reset or an overshoot it is recounted
// from the end of the buffer on demand (trailing #0 characters are lost then).
#include "formula/MathParser.Classes.h"
#include "formula/MathParser.ValueTypes.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace MathParser {

MATHPARSER_DECLARE_EXCEPTION(ETextBuilderError, Exception)

class TTextBuilder : public TObject
{
public:
    static constexpr std::int64_t MinCapacity = 1024;

    TTextBuilder() : TTextBuilder(MinCapacity) {}
    explicit TTextBuilder(std::int64_t ACapacity);
    explicit TTextBuilder(const QString &AText);

    [[noreturn]] virtual void Error(const QString &Msg);
    [[noreturn]] virtual void Error(const QString &Msg, const QStringList &Args);

    virtual void IncreaseCapacity(std::int64_t Count);
    virtual void Clear();
    virtual void Reset();
    virtual bool Delete(std::int64_t Index, std::int64_t Count);
    virtual void Append(const QChar *Buffer, std::int64_t Length);
    virtual void Append(const QString &Text);
    virtual void Append(const QString &Text, const QString &Delimiter);
    virtual bool Insert(const QChar *Buffer, std::int64_t Length, std::int64_t Index);
    virtual bool Insert(const QString &Text, std::int64_t Index);
    virtual bool Insert(const QString &Text, const QString &Delimiter, std::int64_t Index);

    const QChar *Data() const { return FCharArray.data(); }
    QString Text();
    std::int64_t Capacity() const { return std::int64_t(FCharArray.size()); }
    void SetCapacity(std::int64_t Value);
    std::int64_t Size();

protected:
    virtual void RecountSize();
    virtual void MoveIndex(std::int64_t Delta);
    virtual void Resize(std::int64_t NewCapacity);

private:
    Extended FIncreaseFactor = 2.0L;
    Extended FDecreaseFactor = 0.75L;
    std::int64_t FIndex = -1;
    std::vector<QChar> FCharArray;
};

} // namespace MathParser
