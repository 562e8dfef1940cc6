#include "core/Core.Json.h"
#include "core/Core.Common.h"
#include "core/Core.Exceptions.h"
#include "core/Core.ValueType.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <cmath>
#include <new>
#include <string>

namespace {

const TJsonValue &NullJsonValue()
{
    static const TJsonValue value;
    return value;
}

const QString &EmptyJsonText()
{
    static const QString text;
    return text;
}

// A JSON number literal: -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
bool IsJsonNumberLiteral(QStringView AText)
{
    const qsizetype n = AText.size();
    qsizetype i = 0;
    auto digit = [&](qsizetype k) { return k < n && AText[k].unicode() >= u'0' && AText[k].unicode() <= u'9'; };
    if (i < n && AText[i] == u'-')
        ++i;
    if (!digit(i))
        return false;
    if (AText[i] == u'0')
        ++i;
    else
        while (digit(i))
            ++i;
    if (i < n && AText[i] == u'.') {
        ++i;
        if (!digit(i))
            return false;
        while (digit(i))
            ++i;
    }
    if (i < n && (AText[i] == u'e' || AText[i] == u'E')) {
        ++i;
        if (i < n && (AText[i] == u'+' || AText[i] == u'-'))
            ++i;
        if (!digit(i))
            return false;
        while (digit(i))
            ++i;
    }
    return i == n;
}

// Member lookup by any kind of string view; ASCII UTF-8 keys (the usual
// literal) compare without conversion.
template <typename Members>
auto FindMember(Members &AMembers, QAnyStringView AKey) -> decltype(&AMembers.front().Value)
{
    using Result = decltype(&AMembers.front().Value);
    return AKey.visit([&](auto key) -> Result {
        using View = decltype(key);
        if constexpr (std::is_same_v<View, QUtf8StringView>) {
            bool ascii = true;
            for (char c : key)
                ascii = ascii && static_cast<unsigned char>(c) < 0x80;
            if (!ascii) {
                const QString wide = key.toString();
                for (auto &member : AMembers)
                    if (member.Key == wide)
                        return &member.Value;
                return nullptr;
            }
            const QLatin1StringView latin(key.data(), key.size());
            for (auto &member : AMembers)
                if (member.Key.size() == latin.size() && member.Key == latin)
                    return &member.Value;
            return nullptr;
        } else {
            for (auto &member : AMembers)
                if (member.Key.size() == key.size() && member.Key == key)
                    return &member.Value;
            return nullptr;
        }
    });
}

// Keys repeat in every item of a list reply; sharing one QString per key
// spares an allocation and a conversion per member.
class TKeyCache
{
public:
    const QString &Get(const char *AData, std::size_t ASize)
    {
        if (ASize > MaxKeySize)
            return Scratch = QString::fromUtf8(AData, qsizetype(ASize));
        std::uint32_t hash = 2166136261u;
        for (std::size_t i = 0; i < ASize; ++i)
            hash = (hash ^ static_cast<unsigned char>(AData[i])) * 16777619u;
        Slot &slot = FSlots[hash % SlotCount];
        if (slot.Bytes.size() != ASize || slot.Bytes.compare(0, ASize, AData, ASize) != 0) {
            slot.Bytes.assign(AData, ASize);
            slot.Text = QString::fromUtf8(AData, qsizetype(ASize));
        }
        return slot.Text;
    }

private:
    static constexpr std::size_t MaxKeySize = 48;
    static constexpr std::size_t SlotCount = 251;
    struct Slot
    {
        std::string Bytes;
        QString Text;
    };
    std::array<Slot, SlotCount> FSlots;
    QString Scratch;
};

void WriteValue(rapidjson::Writer<rapidjson::StringBuffer> &AWriter, const TJsonValue &AValue);

} // namespace

// --- SAX handler that builds the tree ----------------------------------------

class TJsonDomBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TJsonDomBuilder>
{
public:
    std::vector<TJsonValue> Values;
    std::vector<QString> Keys;
    TKeyCache KeyCache;
    int Depth = 0;
    bool TooDeep = false;

    bool Null()
    {
        Values.emplace_back();
        return true;
    }
    bool Bool(bool AValue)
    {
        Values.push_back(TJsonValue::Boolean(AValue));
        return true;
    }
    bool RawNumber(const char *AText, rapidjson::SizeType ALength, bool)
    {
        Values.push_back(TJsonValue::FromText(TJsonKind::Number, QString::fromLatin1(AText, qsizetype(ALength))));
        return true;
    }
    bool String(const char *AText, rapidjson::SizeType ALength, bool)
    {
        Values.push_back(TJsonValue::FromText(TJsonKind::String, QString::fromUtf8(AText, qsizetype(ALength))));
        return true;
    }
    bool Key(const char *AText, rapidjson::SizeType ALength, bool)
    {
        Keys.push_back(KeyCache.Get(AText, ALength));
        return true;
    }
    bool StartObject() { return Enter(); }
    bool StartArray() { return Enter(); }
    bool EndObject(rapidjson::SizeType ACount)
    {
        --Depth;
        TJsonValue object = TJsonValue::Object();
        object.FMembers.reserve(ACount);
        const std::size_t firstValue = Values.size() - ACount;
        const std::size_t firstKey = Keys.size() - ACount;
        for (std::size_t i = 0; i < ACount; ++i)
            object.FMembers.push_back(TJsonMember{std::move(Keys[firstKey + i]), std::move(Values[firstValue + i])});
        Values.resize(firstValue);
        Keys.resize(firstKey);
        Values.push_back(std::move(object));
        return true;
    }
    bool EndArray(rapidjson::SizeType ACount)
    {
        --Depth;
        TJsonValue array = TJsonValue::Array();
        const std::size_t first = Values.size() - ACount;
        array.FItems.reserve(ACount);
        for (std::size_t i = first; i < Values.size(); ++i)
            array.FItems.push_back(std::move(Values[i]));
        Values.resize(first);
        Values.push_back(std::move(array));
        return true;
    }

private:
    bool Enter()
    {
        if (++Depth > TJsonValue::MaxDepth) {
            TooDeep = true;
            return false;
        }
        return true;
    }
};

// --- Value semantics ----------------------------------------------------------

TJsonValue::TJsonValue(TJsonKind AKind) noexcept : FKind(AKind) {}

TJsonValue TJsonValue::FromText(TJsonKind AKind, QString AText)
{
    TJsonValue value(AKind);
    new (&value.FText) QString(std::move(AText));
    return value;
}

void TJsonValue::Destroy() noexcept
{
    switch (FKind) {
    case TJsonKind::String:
    case TJsonKind::Number:
        FText.~QString();
        break;
    case TJsonKind::Array:
        FItems.~TItems();
        break;
    case TJsonKind::Object:
        FMembers.~TMembers();
        break;
    default:
        break;
    }
    FKind = TJsonKind::Null;
}

void TJsonValue::MoveFrom(TJsonValue &AOther) noexcept
{
    FKind = AOther.FKind;
    FBoolean = AOther.FBoolean;
    switch (FKind) {
    case TJsonKind::String:
    case TJsonKind::Number:
        new (&FText) QString(std::move(AOther.FText));
        break;
    case TJsonKind::Array:
        new (&FItems) TItems(std::move(AOther.FItems));
        break;
    case TJsonKind::Object:
        new (&FMembers) TMembers(std::move(AOther.FMembers));
        break;
    default:
        break;
    }
    AOther.Destroy();
}

void TJsonValue::CopyFrom(const TJsonValue &AOther)
{
    switch (AOther.FKind) {
    case TJsonKind::String:
    case TJsonKind::Number:
        new (&FText) QString(AOther.FText);
        break;
    case TJsonKind::Array:
        new (&FItems) TItems(AOther.FItems);
        break;
    case TJsonKind::Object:
        new (&FMembers) TMembers(AOther.FMembers);
        break;
    default:
        break;
    }
    FKind = AOther.FKind;
    FBoolean = AOther.FBoolean;
}

TJsonValue::TJsonValue(const TJsonValue &AOther) : FKind(TJsonKind::Null) { CopyFrom(AOther); }
TJsonValue::TJsonValue(TJsonValue &&AOther) noexcept : FKind(TJsonKind::Null) { MoveFrom(AOther); }

TJsonValue &TJsonValue::operator=(const TJsonValue &AOther)
{
    if (this != &AOther) {
        TJsonValue copy(AOther);
        Destroy();
        MoveFrom(copy);
    }
    return *this;
}

TJsonValue &TJsonValue::operator=(TJsonValue &&AOther) noexcept
{
    if (this != &AOther) {
        // AOther may live inside this value: take it out before destroying.
        TJsonValue taken(std::move(AOther));
        Destroy();
        MoveFrom(taken);
    }
    return *this;
}

TJsonValue::~TJsonValue() { Destroy(); }

// --- Factories ----------------------------------------------------------------

TJsonValue TJsonValue::Boolean(bool AValue)
{
    TJsonValue value(TJsonKind::Boolean);
    value.FBoolean = AValue;
    return value;
}

TJsonValue TJsonValue::String(QString AValue) { return FromText(TJsonKind::String, std::move(AValue)); }

TJsonValue TJsonValue::Number(const QString &ALiteral)
{
    if (!IsJsonNumberLiteral(ALiteral))
        throw EConvertError(u'\'' + ALiteral + QStringLiteral("' is not a valid JSON number"));
    return FromText(TJsonKind::Number, ALiteral);
}

TJsonValue TJsonValue::Integer(std::int64_t AValue)
{
    return FromText(TJsonKind::Number, QString::number(AValue));
}

TJsonValue TJsonValue::Double(double AValue)
{
    if (!std::isfinite(AValue))
        throw EConvertError(QStringLiteral("NaN and infinity have no JSON form"));
    QString text = FloatToText(AValue, 0);
    if (!text.contains(u'.') && !text.contains(u'E'))
        text += QStringLiteral(".0");
    return FromText(TJsonKind::Number, std::move(text));
}

TJsonValue TJsonValue::Currency(const TCurrency &AValue)
{
    return FromText(TJsonKind::Number, AValue.ToText());
}

TJsonValue TJsonValue::Array()
{
    TJsonValue value(TJsonKind::Array);
    new (&value.FItems) TItems();
    return value;
}

TJsonValue TJsonValue::Object()
{
    TJsonValue value(TJsonKind::Object);
    new (&value.FMembers) TMembers();
    return value;
}

// --- Reading ------------------------------------------------------------------

const QString &TJsonValue::Text() const noexcept
{
    return FKind == TJsonKind::String || FKind == TJsonKind::Number ? FText : EmptyJsonText();
}

qsizetype TJsonValue::Count() const noexcept
{
    if (FKind == TJsonKind::Array)
        return qsizetype(FItems.size());
    if (FKind == TJsonKind::Object)
        return qsizetype(FMembers.size());
    return 0;
}

std::span<const TJsonValue> TJsonValue::Items() const noexcept
{
    return FKind == TJsonKind::Array ? std::span<const TJsonValue>(FItems) : std::span<const TJsonValue>();
}

std::span<TJsonValue> TJsonValue::Items() noexcept
{
    return FKind == TJsonKind::Array ? std::span<TJsonValue>(FItems) : std::span<TJsonValue>();
}

const TJsonValue &TJsonValue::At(qsizetype AIndex) const noexcept
{
    if (FKind != TJsonKind::Array || AIndex < 0 || AIndex >= qsizetype(FItems.size()))
        return NullJsonValue();
    return FItems[std::size_t(AIndex)];
}

std::span<const TJsonMember> TJsonValue::Members() const noexcept
{
    return FKind == TJsonKind::Object ? std::span<const TJsonMember>(FMembers) : std::span<const TJsonMember>();
}

std::span<TJsonMember> TJsonValue::Members() noexcept
{
    return FKind == TJsonKind::Object ? std::span<TJsonMember>(FMembers) : std::span<TJsonMember>();
}

const TJsonValue *TJsonValue::Find(QAnyStringView AKey) const noexcept
{
    return FKind == TJsonKind::Object ? FindMember(FMembers, AKey) : nullptr;
}

TJsonValue *TJsonValue::Find(QAnyStringView AKey) noexcept
{
    return FKind == TJsonKind::Object ? FindMember(FMembers, AKey) : nullptr;
}

const TJsonValue &TJsonValue::operator[](QAnyStringView AKey) const noexcept
{
    const TJsonValue *found = Find(AKey);
    return found ? *found : NullJsonValue();
}

// --- Building -----------------------------------------------------------------

TJsonValue::TItems &TJsonValue::EnsureItems()
{
    if (FKind != TJsonKind::Array)
        *this = Array();
    return FItems;
}

TJsonValue::TMembers &TJsonValue::EnsureMembers()
{
    if (FKind != TJsonKind::Object)
        *this = Object();
    return FMembers;
}

TJsonValue &TJsonValue::Append(TJsonValue AItem) { return EnsureItems().emplace_back(std::move(AItem)); }

TJsonValue &TJsonValue::Add(QString AKey, TJsonValue AValue)
{
    return EnsureMembers().emplace_back(TJsonMember{std::move(AKey), std::move(AValue)}).Value;
}

TJsonValue &TJsonValue::Set(QString AKey, TJsonValue AValue)
{
    if (TJsonValue *existing = Find(AKey)) {
        *existing = std::move(AValue);
        return *existing;
    }
    return Add(std::move(AKey), std::move(AValue));
}

qsizetype TJsonValue::Remove(QAnyStringView AKey)
{
    if (FKind != TJsonKind::Object)
        return 0;
    qsizetype removed = 0;
    while (TJsonValue *found = Find(AKey)) {
        const auto at = std::find_if(FMembers.begin(), FMembers.end(),
                                     [found](const TJsonMember &m) { return &m.Value == found; });
        FMembers.erase(at);
        ++removed;
    }
    return removed;
}

void TJsonValue::Reserve(qsizetype ACount)
{
    if (FKind == TJsonKind::Array)
        FItems.reserve(std::size_t(ACount));
    else if (FKind == TJsonKind::Object)
        FMembers.reserve(std::size_t(ACount));
}

// --- Text ---------------------------------------------------------------------

bool TJsonValue::TryParse(QByteArrayView AJson, TJsonValue &AValue, QString &AError)
{
    AError.clear();
    const char *data = AJson.data();
    std::size_t size = std::size_t(AJson.size());
    if (size >= 3 && static_cast<unsigned char>(data[0]) == 0xEF && static_cast<unsigned char>(data[1]) == 0xBB
        && static_cast<unsigned char>(data[2]) == 0xBF) {
        data += 3;
        size -= 3;
    }
    try {
        TJsonDomBuilder builder;
        builder.Values.reserve(64);
        builder.Keys.reserve(64);
        rapidjson::MemoryStream stream(data, size);
        rapidjson::Reader reader;
        constexpr unsigned flags = rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseValidateEncodingFlag
                                   | rapidjson::kParseIterativeFlag;
        const rapidjson::ParseResult result = reader.Parse<flags>(stream, builder);
        if (result.IsError() || builder.Values.size() != 1) {
            AError = builder.TooDeep ? QStringLiteral("JSON nested deeper than %1 levels at offset %2")
                                           .arg(MaxDepth)
                                           .arg(result.Offset())
                                     : QStringLiteral("%1 (offset %2)")
                                           .arg(QString::fromUtf8(rapidjson::GetParseError_En(result.Code())))
                                           .arg(result.Offset());
            AValue = TJsonValue();
            return false;
        }
        AValue = std::move(builder.Values.front());
        return true;
    } catch (const std::bad_alloc &) {
        AError = QStringLiteral("Out of memory while parsing JSON");
        AValue = TJsonValue();
        return false;
    }
}

TJsonValue TJsonValue::Parse(QByteArrayView AJson, QString *AError)
{
    TJsonValue value;
    QString error;
    TryParse(AJson, value, error);
    if (AError)
        *AError = error;
    return value;
}

namespace {

void WriteText(rapidjson::Writer<rapidjson::StringBuffer> &AWriter, const QString &AText, bool AIsKey)
{
    const QByteArray utf8 = AText.toUtf8();
    if (AIsKey)
        AWriter.Key(utf8.constData(), rapidjson::SizeType(utf8.size()), true);
    else
        AWriter.String(utf8.constData(), rapidjson::SizeType(utf8.size()), true);
}

void WriteValue(rapidjson::Writer<rapidjson::StringBuffer> &AWriter, const TJsonValue &AValue)
{
    switch (AValue.Kind()) {
    case TJsonKind::Null:
        AWriter.Null();
        break;
    case TJsonKind::Boolean:
        AWriter.Bool(AValue.BooleanValue());
        break;
    case TJsonKind::Number: {
        // The literal was checked when the value was made; RawNumber of this
        // RapidJSON release would quote it.
        const QByteArray literal = AValue.Text().toLatin1();
        AWriter.RawValue(literal.constData(), std::size_t(literal.size()), rapidjson::kNumberType);
        break;
    }
    case TJsonKind::String:
        WriteText(AWriter, AValue.Text(), false);
        break;
    case TJsonKind::Array:
        AWriter.StartArray();
        for (const TJsonValue &item : AValue.Items())
            WriteValue(AWriter, item);
        AWriter.EndArray();
        break;
    case TJsonKind::Object:
        AWriter.StartObject();
        for (const TJsonMember &member : AValue.Members()) {
            WriteText(AWriter, member.Key, true);
            WriteValue(AWriter, member.Value);
        }
        AWriter.EndObject();
        break;
    }
}

} // namespace

QByteArray TJsonValue::ToJson() const
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    WriteValue(writer, *this);
    return QByteArray(buffer.GetString(), qsizetype(buffer.GetSize()));
}

bool operator==(const TJsonValue &A, const TJsonValue &B)
{
    if (A.FKind != B.FKind)
        return false;
    switch (A.FKind) {
    case TJsonKind::Null:
        return true;
    case TJsonKind::Boolean:
        return A.FBoolean == B.FBoolean;
    case TJsonKind::Number:
    case TJsonKind::String:
        return A.FText == B.FText;
    case TJsonKind::Array:
        return A.FItems == B.FItems;
    case TJsonKind::Object:
        return A.FMembers == B.FMembers;
    }
    return false;
}
