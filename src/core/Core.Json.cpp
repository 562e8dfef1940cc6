#include "core/Core.Json.h"
#include "core/Core.Common.h"
#include "core/Core.Exceptions.h"
#include "core/Core.ValueType.h"

// RapidJSON's SSE2 scan skips plain runs of a string sixteen bytes at a time
// when reading in place. No other unit of the library includes RapidJSON, so
// a unity build cannot mix the two forms.
#if defined(__SSE2__) && !defined(RAPIDJSON_SSE2)
#define RAPIDJSON_SSE2
#endif
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {

const TJsonValue &NullJsonValue()
{
    static const TJsonValue value;
    return value;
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

// Strict UTF-8 (no overlong forms, surrogates or code points past U+10FFFF):
// ASCII eight bytes at a time, then a run of multi-byte characters until the
// next ASCII byte.
bool IsValidUtf8Text(QByteArrayView AText) noexcept
{
    const auto *p = reinterpret_cast<const unsigned char *>(AText.data());
    const std::size_t n = std::size_t(AText.size());
    std::size_t i = 0;
    auto tail = [p](std::size_t k) { return (p[k] & 0xC0) == 0x80; };
    while (i < n) {
        std::uint64_t word;
        while (i + 8 <= n) {
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080ull)
                break;
            i += 8;
        }
        while (i < n && p[i] < 0x80)
            ++i;
        while (i < n && p[i] >= 0x80) {
            const unsigned c = p[i];
            if (c < 0xC2) {
                return false;
            } else if (c < 0xE0) {
                if (i + 1 >= n || !tail(i + 1))
                    return false;
                i += 2;
            } else if (c < 0xF0) {
                if (i + 2 >= n || !tail(i + 1) || !tail(i + 2) || (c == 0xE0 && p[i + 1] < 0xA0)
                    || (c == 0xED && p[i + 1] > 0x9F))
                    return false;
                i += 3;
            } else if (c < 0xF5) {
                if (i + 3 >= n || !tail(i + 1) || !tail(i + 2) || !tail(i + 3) || (c == 0xF0 && p[i + 1] < 0x90)
                    || (c == 0xF4 && p[i + 1] > 0x8F))
                    return false;
                i += 4;
            } else {
                return false;
            }
        }
    }
    return true;
}

bool IsAsciiText(const char *AData, std::size_t ASize) noexcept
{
    unsigned char any = 0;
    for (std::size_t i = 0; i < ASize; ++i)
        any |= static_cast<unsigned char>(AData[i]);
    return any < 0x80;
}

} // namespace

// The texts of a parsed reply and the nodes that point at them, allocated
// in blocks and freed at once with the root.
class TJsonArena
{
public:
    TJsonArena() = default;
    TJsonArena(const TJsonArena &) = delete;
    TJsonArena &operator=(const TJsonArena &) = delete;

    template <typename T>
    T *Allocate(std::size_t ACount)
    {
        return static_cast<T *>(AllocateBytes(ACount * sizeof(T), alignof(T)));
    }

    char *CopyText(const char *AData, std::size_t ASize, bool ATerminate = false)
    {
        char *text = static_cast<char *>(AllocateBytes(ASize + ATerminate, 1));
        // An empty view may have no data at all (an unread file): memcpy from null is undefined.
        if (ASize != 0)
            std::memcpy(text, AData, ASize);
        if (ATerminate)
            text[ASize] = '\0';
        return text;
    }

    // Set when a node inside was given a value of its own, which the root
    // must then destroy before the blocks go.
    bool Edited = false;

private:
    // Below the C library's threshold for mapping an allocation on its own
    // (128 KiB): freed blocks serve the next reply without new page faults.
    static constexpr std::size_t BlockSize = 64 * 1024;

    void *AllocateBytes(std::size_t ABytes, std::size_t AAlign)
    {
        std::size_t pad = (~reinterpret_cast<std::uintptr_t>(FNext) + 1) & (AAlign - 1);
        if (ABytes + pad > FLeft) {
            if (ABytes > BlockSize / 4) {
                // A large array or text gets a block of its own; the current one stays open.
                FBlocks.push_back(std::make_unique_for_overwrite<std::byte[]>(ABytes));
                return FBlocks.back().get();
            }
            FBlocks.push_back(std::make_unique_for_overwrite<std::byte[]>(BlockSize));
            FNext = FBlocks.back().get();
            FLeft = BlockSize;
            pad = 0;
        }
        std::byte *result = FNext + pad;
        FNext = result + ABytes;
        FLeft -= ABytes + pad;
        return result;
    }

    std::vector<std::unique_ptr<std::byte[]>> FBlocks;
    std::byte *FNext = nullptr;
    std::size_t FLeft = 0;
};

namespace {

// Member lookup: the key's kind of view is resolved once per search, and
// each name is compared in its own encoding (QString of a built value, UTF-8
// of a parsed one) without converting either side.
struct TKeyMatch
{
    static bool Equal(const QString &AName, QStringView AKey) noexcept
    {
        return AName.size() == AKey.size() && QStringView(AName) == AKey;
    }
    static bool Equal(const QString &AName, QLatin1StringView AKey) noexcept
    {
        return AName.size() == AKey.size() && AName == AKey;
    }
    static bool EqualUtf8(const char *AData, std::uint32_t ASize, bool AAscii, QStringView AKey) noexcept
    {
        if (!AAscii)
            return QAnyStringView::equal(QUtf8StringView(AData, ASize), AKey);
        if (qsizetype(ASize) != AKey.size())
            return false;
        const char16_t *key = AKey.utf16();
        for (std::uint32_t i = 0; i < ASize; ++i)
            if (char16_t(static_cast<unsigned char>(AData[i])) != key[i])
                return false;
        return true;
    }
    static bool EqualUtf8(const char *AData, std::uint32_t ASize, bool AAscii, QLatin1StringView AKey) noexcept
    {
        if (!AAscii)
            return QAnyStringView::equal(QUtf8StringView(AData, ASize), AKey);
        return qsizetype(ASize) == AKey.size() && std::memcmp(AData, AKey.data(), ASize) == 0;
    }
    static bool EqualUtf8(const char *AData, std::uint32_t ASize, bool, QUtf8StringView AKey) noexcept
    {
        return qsizetype(ASize) == AKey.size() && std::memcmp(AData, AKey.data(), ASize) == 0;
    }
};

} // namespace

// Reaches the storage of names and values for look-up and writing.
struct TJsonAccess
{
// The UTF-8 bytes of a parsed text or name; null for one of its own.
static QByteArrayView Utf8(const TJsonValue &AValue) noexcept
{
    return AValue.IsView() ? AValue.Utf8() : QByteArrayView();
}
static QByteArrayView Utf8(const TJsonKey &AKey) noexcept
{
    return AKey.FIsView ? QByteArrayView(AKey.FData, qsizetype(AKey.FSize)) : QByteArrayView();
}

static const TJsonValue *Find(const TJsonMember *AFirst, std::size_t ACount, QAnyStringView AKey)
{
    return AKey.visit([&](auto key) -> const TJsonValue * {
        using View = decltype(key);
        if constexpr (std::is_same_v<View, QUtf8StringView>) {
            // Names of a built value are QString: compare them with an ASCII
            // key as Latin-1, with any other UTF-8 key after one conversion.
            QString wide;
            const bool ascii = IsAsciiText(key.data(), std::size_t(key.size()));
            for (std::size_t i = 0; i < ACount; ++i) {
                const TJsonKey &name = AFirst[i].Key;
                bool equal;
                if (name.IsUtf8())
                    equal = TKeyMatch::EqualUtf8(name.FData, name.FSize, name.FAscii, key);
                else if (ascii)
                    equal = TKeyMatch::Equal(name.Own(), QLatin1StringView(key.data(), key.size()));
                else {
                    if (wide.isNull())
                        wide = key.toString();
                    equal = TKeyMatch::Equal(name.Own(), QStringView(wide));
                }
                if (equal)
                    return &AFirst[i].Value;
            }
            return nullptr;
        } else {
            for (std::size_t i = 0; i < ACount; ++i) {
                const TJsonKey &name = AFirst[i].Key;
                if (name.IsUtf8() ? TKeyMatch::EqualUtf8(name.FData, name.FSize, name.FAscii, key)
                                  : TKeyMatch::Equal(name.Own(), key))
                    return &AFirst[i].Value;
            }
            return nullptr;
        }
    });
}
};

namespace {
void WriteValue(rapidjson::Writer<rapidjson::StringBuffer> &AWriter, const TJsonValue &AValue);

} // namespace

// --- SAX handler that builds the tree ----------------------------------------

// Texts are copied into the arena as the reader hands them over, decoded;
// values point at them. Children wait on a stack of small nodes until their
// container closes, then move into one arena block.
class TJsonDomBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TJsonDomBuilder>
{
public:
    explicit TJsonDomBuilder(TJsonArena &AArena) : FArena(AArena)
    {
        FValues.reserve(256);
        FKeys.reserve(256);
    }

    int Depth = 0;
    bool TooDeep = false;

    bool Null() { return Push(TJsonKind::Null, false, nullptr, 0); }
    bool Bool(bool AValue) { return Push(TJsonKind::Boolean, AValue, nullptr, 0); }
    bool RawNumber(const char *AText, rapidjson::SizeType ALength, bool ACopy)
    {
        return Push(TJsonKind::Number, false, Keep(AText, ALength, ACopy), ALength);
    }
    bool String(const char *AText, rapidjson::SizeType ALength, bool ACopy)
    {
        return Push(TJsonKind::String, false, Keep(AText, ALength, ACopy), ALength);
    }
    bool Key(const char *AText, rapidjson::SizeType ALength, bool ACopy)
    {
        FKeys.push_back({Keep(AText, ALength, ACopy), ALength, IsAsciiText(AText, ALength)});
        return true;
    }
    bool StartObject() { return Enter(); }
    bool StartArray() { return Enter(); }
    bool EndObject(rapidjson::SizeType ACount)
    {
        --Depth;
        TJsonMember *members = FArena.Allocate<TJsonMember>(ACount);
        const std::size_t firstValue = FValues.size() - ACount;
        const std::size_t firstKey = FKeys.size() - ACount;
        for (std::size_t i = 0; i < ACount; ++i) {
            const TKey &key = FKeys[firstKey + i];
            new (&members[i]) TJsonMember{TJsonKey(key.Data, key.Size, key.Ascii), Make(FValues[firstValue + i])};
        }
        FValues.resize(firstValue);
        FKeys.resize(firstKey);
        return Push(TJsonKind::Object, false, members, ACount);
    }
    bool EndArray(rapidjson::SizeType ACount)
    {
        --Depth;
        TJsonValue *items = FArena.Allocate<TJsonValue>(ACount);
        const std::size_t first = FValues.size() - ACount;
        for (std::size_t i = 0; i < ACount; ++i)
            new (&items[i]) TJsonValue(Make(FValues[first + i]));
        FValues.resize(first);
        return Push(TJsonKind::Array, false, items, ACount);
    }

    // The one value left after a whole document; it takes the arena over.
    bool HasRoot() const noexcept { return FValues.size() == 1; }
    TJsonValue TakeRoot(std::unique_ptr<TJsonArena> AArena)
    {
        const TNode &node = FValues.front();
        if (node.Kind == TJsonKind::Null || node.Kind == TJsonKind::Boolean)
            return node.Kind == TJsonKind::Null ? TJsonValue() : TJsonValue::Boolean(node.Boolean);
        TJsonValue root(node.Kind, false, node.Data, node.Size, AArena.get());
        root.FStorage = TJsonValue::OwnsArena;
        AArena.release();
        return root;
    }

private:
    struct TKey
    {
        const char *Data;
        std::uint32_t Size;
        bool Ascii;
    };
    struct TNode
    {
        const void *Data;
        std::uint32_t Size;
        TJsonKind Kind;
        bool Boolean;
    };

    // Read in place, texts already lie in the arena; otherwise the reader's
    // buffer is reused and the text is copied.
    const char *Keep(const char *AText, std::uint32_t ALength, bool ACopy)
    {
        return ACopy ? FArena.CopyText(AText, ALength) : AText;
    }
    bool Push(TJsonKind AKind, bool ABoolean, const void *AData, std::uint32_t ASize)
    {
        FValues.push_back({AData, ASize, AKind, ABoolean});
        return true;
    }
    TJsonValue Make(const TNode &ANode) noexcept
    {
        return TJsonValue(ANode.Kind, ANode.Boolean, ANode.Data, ANode.Size, &FArena);
    }
    bool Enter()
    {
        if (++Depth > TJsonValue::MaxDepth) {
            TooDeep = true;
            return false;
        }
        return true;
    }

    TJsonArena &FArena;
    std::vector<TNode> FValues;
    std::vector<TKey> FKeys;
};

// --- Keys ---------------------------------------------------------------------

TJsonKey::TJsonKey(QString AText) : FIsView(false)
{
    new (&FOwn) std::unique_ptr<QString>(std::make_unique<QString>(std::move(AText)));
}

TJsonKey::TJsonKey(const char *AData, std::uint32_t ASize, bool AAscii) noexcept
    : FData(AData), FSize(ASize), FAscii(AAscii), FIsView(true)
{
}

TJsonKey::TJsonKey(const TJsonKey &AOther) : TJsonKey(AOther.ToString()) {}

// A view stays valid only inside its reply: a moved name becomes a copy.
// A moved-from name is left empty.
TJsonKey::TJsonKey(TJsonKey &&AOther) noexcept : FIsView(false)
{
    if (AOther.FIsView) {
        new (&FOwn) std::unique_ptr<QString>(std::make_unique<QString>(AOther.ToString()));
        return;
    }
    new (&FOwn) std::unique_ptr<QString>(std::move(AOther.FOwn));
    AOther.FOwn.~unique_ptr();
    AOther.FData = "";
    AOther.FSize = 0;
    AOther.FIsView = true;
}

TJsonKey &TJsonKey::operator=(const TJsonKey &AOther)
{
    if (this != &AOther)
        *this = TJsonKey(AOther);
    return *this;
}

TJsonKey &TJsonKey::operator=(TJsonKey &&AOther) noexcept
{
    if (this != &AOther) {
        TJsonKey taken(std::move(AOther));
        this->~TJsonKey();
        new (this) TJsonKey(std::move(taken));
    }
    return *this;
}

TJsonKey::~TJsonKey()
{
    if (!FIsView)
        FOwn.~unique_ptr();
}

QString TJsonKey::ToString() const { return FIsView ? QString::fromUtf8(FData, qsizetype(FSize)) : *FOwn; }

bool TJsonKey::Equals(QAnyStringView AText) const noexcept
{
    return FIsView ? QAnyStringView::equal(QUtf8StringView(FData, qsizetype(FSize)), AText)
                   : QAnyStringView::equal(*FOwn, AText);
}

bool operator==(const TJsonKey &A, const TJsonKey &B)
{
    if (A.FIsView && B.FIsView)
        return QByteArrayView(A.FData, qsizetype(A.FSize)) == QByteArrayView(B.FData, qsizetype(B.FSize));
    return B.FIsView ? B.Equals(A.Own()) : A.Equals(B.Own());
}

// --- Value semantics ----------------------------------------------------------

TJsonValue::TJsonValue(TJsonKind AKind) noexcept : FKind(AKind) {}

TJsonValue::TJsonValue(TJsonKind AKind, bool ABoolean, const void *AData, std::uint32_t ASize,
                       TJsonArena *AArena) noexcept
    : FKind(AKind), FBoolean(ABoolean), FStorage(InArena)
{
    FView = {AData, ASize, AArena};
}

TJsonValue TJsonValue::FromText(TJsonKind AKind, QString AText)
{
    TJsonValue value(AKind);
    new (&value.FText) QString(std::move(AText));
    return value;
}

void TJsonValue::Destroy() noexcept
{
    if (FStorage == OwnsArena) {
        TJsonArena *arena = FView.Arena;
        if (arena->Edited)
            DestroyEdits(*this);
        delete arena;
    } else if (FStorage == InArena) {
        // The root frees the arena; what edits put below this node goes now.
        if (FView.Arena->Edited)
            DestroyEdits(*this);
    } else {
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
    }
    FKind = TJsonKind::Null;
    FStorage = 0;
}

// In a parsed tree whose nodes were edited, destroys what the edits put
// among the children of AValue (values of their own, other parsed trees);
// the arena's own nodes need nothing.
void TJsonValue::DestroyEdits(TJsonValue &AValue) noexcept
{
    if (AValue.FKind == TJsonKind::Array) {
        auto *items = static_cast<TJsonValue *>(const_cast<void *>(AValue.FView.Data));
        for (std::uint32_t i = 0; i < AValue.FView.Size; ++i)
            items[i].Destroy();
    } else if (AValue.FKind == TJsonKind::Object) {
        auto *members = static_cast<TJsonMember *>(const_cast<void *>(AValue.FView.Data));
        for (std::uint32_t i = 0; i < AValue.FView.Size; ++i)
            members[i].Value.Destroy();
    }
}

void TJsonValue::MoveFrom(TJsonValue &AOther) noexcept
{
    if (AOther.FStorage == InArena) {
        // A node of a parsed tree lives as long as its root: take a copy.
        CopyFrom(AOther);
        AOther.Destroy();
        return;
    }
    FKind = AOther.FKind;
    FBoolean = AOther.FBoolean;
    FStorage = AOther.FStorage;
    if (FStorage == OwnsArena) {
        FView = AOther.FView;
        AOther.FKind = TJsonKind::Null;
        AOther.FStorage = 0;
        return;
    } else {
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
    }
    AOther.Destroy();
}

// Always a value of its own: parsed text and nodes are copied out of the arena.
void TJsonValue::CopyFrom(const TJsonValue &AOther)
{
    switch (AOther.FKind) {
    case TJsonKind::String:
    case TJsonKind::Number:
        new (&FText) QString(AOther.Text());
        break;
    case TJsonKind::Array: {
        new (&FItems) TItems();
        const auto items = AOther.Items();
        FItems.reserve(items.size());
        for (const TJsonValue &item : items)
            FItems.emplace_back(item);
        break;
    }
    case TJsonKind::Object: {
        new (&FMembers) TMembers();
        const auto members = AOther.Members();
        FMembers.reserve(members.size());
        for (const TJsonMember &member : members)
            FMembers.push_back(TJsonMember{TJsonKey(member.Key.ToString()), member.Value});
        break;
    }
    default:
        break;
    }
    FKind = AOther.FKind;
    FBoolean = AOther.FBoolean;
    FStorage = 0;
}

TJsonValue::TJsonValue(const TJsonValue &AOther) : FKind(TJsonKind::Null) { CopyFrom(AOther); }
TJsonValue::TJsonValue(TJsonValue &&AOther) noexcept : FKind(TJsonKind::Null) { MoveFrom(AOther); }

TJsonValue &TJsonValue::operator=(const TJsonValue &AOther)
{
    if (this != &AOther) {
        TJsonValue copy(AOther);
        MarkEdited();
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
        MarkEdited();
        Destroy();
        MoveFrom(taken);
    }
    return *this;
}

TJsonValue::~TJsonValue() { Destroy(); }

void TJsonValue::MarkEdited() noexcept
{
    if (FStorage == InArena)
        FView.Arena->Edited = true;
}

void TJsonValue::Detach()
{
    if (FStorage == 0)
        return;
    TJsonValue own;
    own.CopyFrom(*this);
    MarkEdited();
    Destroy();
    MoveFrom(own);
}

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

QByteArrayView TJsonValue::Utf8() const noexcept
{
    return QByteArrayView(static_cast<const char *>(FView.Data), qsizetype(FView.Size));
}

QString TJsonValue::Text() const
{
    if (FKind != TJsonKind::String && FKind != TJsonKind::Number)
        return {};
    if (!IsView())
        return FText;
    return FKind == TJsonKind::Number ? QString::fromLatin1(Utf8()) : QString::fromUtf8(Utf8());
}

qsizetype TJsonValue::Count() const noexcept
{
    if (FKind != TJsonKind::Array && FKind != TJsonKind::Object)
        return 0;
    if (IsView())
        return qsizetype(FView.Size);
    return FKind == TJsonKind::Array ? qsizetype(FItems.size()) : qsizetype(FMembers.size());
}

std::span<const TJsonValue> TJsonValue::Items() const noexcept
{
    if (FKind != TJsonKind::Array)
        return {};
    if (IsView())
        return {static_cast<const TJsonValue *>(FView.Data), FView.Size};
    return FItems;
}

// Items of a parsed array are edited in place: each marks the arena when
// it is given a value of its own.
std::span<TJsonValue> TJsonValue::Items()
{
    const auto items = std::as_const(*this).Items();
    return {const_cast<TJsonValue *>(items.data()), items.size()};
}

const TJsonValue &TJsonValue::At(qsizetype AIndex) const noexcept
{
    const auto items = Items();
    if (AIndex < 0 || AIndex >= qsizetype(items.size()))
        return NullJsonValue();
    return items[std::size_t(AIndex)];
}

std::span<const TJsonMember> TJsonValue::Members() const noexcept
{
    if (FKind != TJsonKind::Object)
        return {};
    if (IsView())
        return {static_cast<const TJsonMember *>(FView.Data), FView.Size};
    return FMembers;
}

// Names can be edited too, so a parsed object is copied out first.
std::span<TJsonMember> TJsonValue::Members()
{
    if (FKind != TJsonKind::Object)
        return {};
    Detach();
    return FMembers;
}

const TJsonValue *TJsonValue::Find(QAnyStringView AKey) const noexcept
{
    const auto members = Members();
    return members.empty() ? nullptr : TJsonAccess::Find(members.data(), members.size(), AKey);
}

TJsonValue *TJsonValue::Find(QAnyStringView AKey)
{
    return const_cast<TJsonValue *>(std::as_const(*this).Find(AKey));
}

const TJsonValue &TJsonValue::operator[](QAnyStringView AKey) const noexcept
{
    const TJsonValue *found = Find(AKey);
    return found ? *found : NullJsonValue();
}

TJsonTextView::TJsonTextView(const TJsonValue &AValue)
{
    if (AValue.FKind != TJsonKind::String && AValue.FKind != TJsonKind::Number)
        return;
    if (!AValue.IsView()) {
        FView = AValue.FText;
        return;
    }
    const QByteArrayView bytes = AValue.Utf8();
    if (bytes.size() <= qsizetype(std::size(FShort)) && IsAsciiText(bytes.data(), std::size_t(bytes.size()))) {
        for (qsizetype i = 0; i < bytes.size(); ++i)
            FShort[i] = char16_t(bytes[i]);
        FView = QStringView(FShort, bytes.size());
        return;
    }
    FLong = AValue.Text();
    FView = FLong;
}

// --- Building -----------------------------------------------------------------

TJsonValue::TItems &TJsonValue::EnsureItems()
{
    if (FKind != TJsonKind::Array)
        *this = Array();
    else
        Detach();
    return FItems;
}

TJsonValue::TMembers &TJsonValue::EnsureMembers()
{
    if (FKind != TJsonKind::Object)
        *this = Object();
    else
        Detach();
    return FMembers;
}

TJsonValue &TJsonValue::Append(TJsonValue AItem) { return EnsureItems().emplace_back(std::move(AItem)); }

TJsonValue &TJsonValue::Add(QString AKey, TJsonValue AValue)
{
    return EnsureMembers().emplace_back(TJsonMember{TJsonKey(std::move(AKey)), std::move(AValue)}).Value;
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
    Detach();
    const auto at = std::remove_if(FMembers.begin(), FMembers.end(),
                                   [AKey](const TJsonMember &m) { return m.Key.Equals(AKey); });
    const qsizetype removed = FMembers.end() - at;
    FMembers.erase(at, FMembers.end());
    return removed;
}

void TJsonValue::Reserve(qsizetype ACount)
{
    if (FKind != TJsonKind::Array && FKind != TJsonKind::Object)
        return;
    Detach();
    if (FKind == TJsonKind::Array)
        FItems.reserve(std::size_t(ACount));
    else
        FMembers.reserve(std::size_t(ACount));
}

// --- Text ---------------------------------------------------------------------

namespace {

// Recursive descent is safe: the builder refuses to nest deeper than
// MaxDepth, which ends the descent.
template <unsigned Flags>
rapidjson::ParseResult ParseJsonText(const char *AData, std::size_t ASize, TJsonArena &AArena,
                                     TJsonDomBuilder &ABuilder)
{
    rapidjson::InsituStringStream stream(AArena.CopyText(AData, ASize, true));
    rapidjson::Reader reader;
    return reader.Parse<Flags | rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag>(stream, ABuilder);
}

} // namespace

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
        // Read once without checking the encoding, which is the slow part of
        // the reader; one pass of a UTF-8 check over the text does that.
        // Only a reply that fails either way is read again with the reader's
        // own check, for its message and offset.
        auto arena = std::make_unique<TJsonArena>();
        TJsonDomBuilder builder(*arena);
        rapidjson::ParseResult result = ParseJsonText<0>(data, size, *arena, builder);
        if (!result.IsError() && builder.HasRoot() && IsValidUtf8Text(QByteArrayView(data, qsizetype(size)))) {
            AValue = builder.TakeRoot(std::move(arena));
            return true;
        }
        TJsonArena checkedArena;
        TJsonDomBuilder checked(checkedArena);
        result = ParseJsonText<rapidjson::kParseValidateEncodingFlag>(data, size, checkedArena, checked);
        AError = checked.TooDeep ? QStringLiteral("JSON nested deeper than %1 levels at offset %2")
                                       .arg(MaxDepth)
                                       .arg(result.Offset())
                                 : QStringLiteral("%1 (offset %2)")
                                       .arg(QString::fromUtf8(rapidjson::GetParseError_En(result.Code())))
                                       .arg(result.Offset());
        AValue = TJsonValue();
        return false;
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

void WriteText(rapidjson::Writer<rapidjson::StringBuffer> &AWriter, QByteArrayView AParsed, const auto &AText,
               bool AIsKey)
{
    QByteArray own;
    if (AParsed.isNull()) {
        own = QString(AText).toUtf8();
        AParsed = own;
    }
    if (AIsKey)
        AWriter.Key(AParsed.data(), rapidjson::SizeType(AParsed.size()), true);
    else
        AWriter.String(AParsed.data(), rapidjson::SizeType(AParsed.size()), true);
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
        QByteArray own;
        QByteArrayView literal = TJsonAccess::Utf8(AValue);
        if (literal.isNull()) {
            own = AValue.Text().toLatin1();
            literal = own;
        }
        AWriter.RawValue(literal.data(), std::size_t(literal.size()), rapidjson::kNumberType);
        break;
    }
    case TJsonKind::String:
        WriteText(AWriter, TJsonAccess::Utf8(AValue), AValue.Text(), false);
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
            WriteText(AWriter, TJsonAccess::Utf8(member.Key), member.Key, true);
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
        return A.IsView() && B.IsView() ? A.Utf8() == B.Utf8() : A.Text() == B.Text();
    case TJsonKind::Array:
        return std::ranges::equal(A.Items(), B.Items());
    case TJsonKind::Object:
        return std::ranges::equal(A.Members(), B.Members());
    }
    return false;
}
