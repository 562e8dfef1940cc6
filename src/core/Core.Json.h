#pragma once
// The program's JSON value: what every reply is parsed into and every request
// body is built from. Numbers keep the literal text they were written with
// ("12.50" stays "12.50"); object members keep their order (duplicates too).
// A plain value: copies are deep, moves are cheap.
//
// A parsed value keeps the reply's bytes in one arena: strings, numbers and
// keys stay UTF-8 views into it and become QString only when Text() asks, so
// a list reply costs a few large allocations instead of one per member.
// Editing a parsed value works as on a built one.
//
//   QString error;
//   TJsonValue reply = TJsonValue::Parse(bytes, &error);   // null + error text on failure
//   for (const TJsonValue &item : reply[u"data"].Items())
//       id = SafeJsonInteger(item, u"id", -1);             // readers: Core.Common.Json.h
//
//   TJsonValue body = TJsonValue::Object();
//   body.Add(QStringLiteral("title"), TJsonValue::String(title));  // or AddJsonString
//   QByteArray text = body.ToJson();
#include <QAnyStringView>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct TCurrency;
struct TJsonMember;
class TJsonArena;

enum class TJsonKind : std::uint8_t { Null, Boolean, Number, String, Array, Object };

class TJsonValue
{
public:
    // A JSON null.
    TJsonValue() noexcept : FKind(TJsonKind::Null) {}
    TJsonValue(const TJsonValue &AOther);
    TJsonValue(TJsonValue &&AOther) noexcept;
    TJsonValue &operator=(const TJsonValue &AOther);
    TJsonValue &operator=(TJsonValue &&AOther) noexcept;
    ~TJsonValue();

    // Factories (no implicit conversions: a string literal must never turn into a bool).
    static TJsonValue Null() { return TJsonValue(); }
    static TJsonValue Boolean(bool AValue);
    static TJsonValue String(QString AValue);
    // A number from its literal text; raises EConvertError unless it is a
    // JSON number ("-12.50", "1e3").
    static TJsonValue Number(const QString &ALiteral);
    static TJsonValue Integer(std::int64_t AValue);
    // General notation, "." separator, shortest text that reads back exactly,
    // ".0" appended to whole numbers (5 → "5.0"). Raises EConvertError for
    // NaN and infinity, which JSON cannot hold.
    static TJsonValue Double(double AValue);
    // Up to four decimals, ".0" appended to whole amounts (12.5 → "12.5", 5 → "5.0").
    static TJsonValue Currency(const TCurrency &AValue);
    static TJsonValue Array();
    static TJsonValue Object();

    TJsonKind Kind() const noexcept { return FKind; }
    bool IsNull() const noexcept { return FKind == TJsonKind::Null; }
    bool IsBoolean() const noexcept { return FKind == TJsonKind::Boolean; }
    bool IsNumber() const noexcept { return FKind == TJsonKind::Number; }
    bool IsString() const noexcept { return FKind == TJsonKind::String; }
    bool IsArray() const noexcept { return FKind == TJsonKind::Array; }
    bool IsObject() const noexcept { return FKind == TJsonKind::Object; }

    // The truth value of a boolean; false for every other kind.
    bool BooleanValue() const noexcept { return FKind == TJsonKind::Boolean && FBoolean; }
    // The text of a string or the literal of a number; empty for other kinds.
    QString Text() const;

    // Items of an array / members of an object; 0 for other kinds.
    qsizetype Count() const noexcept;
    std::span<const TJsonValue> Items() const noexcept;
    std::span<TJsonValue> Items();
    // The item at AIndex; a null value when out of range or not an array.
    const TJsonValue &At(qsizetype AIndex) const noexcept;
    std::span<const TJsonMember> Members() const noexcept;
    std::span<TJsonMember> Members();
    // The first member of that name; nullptr when missing or not an object.
    const TJsonValue *Find(QAnyStringView AKey) const noexcept;
    TJsonValue *Find(QAnyStringView AKey);
    bool Contains(QAnyStringView AKey) const noexcept { return Find(AKey) != nullptr; }
    // The first member of that name; a null value when missing.
    const TJsonValue &operator[](QAnyStringView AKey) const noexcept;

    // Building. A null value becomes an array/object on first use; any other
    // kind of value is replaced. Each returns the stored value.
    TJsonValue &Append(TJsonValue AItem);
    // Appends the member even when one of that name exists.
    TJsonValue &Add(QString AKey, TJsonValue AValue);
    // Replaces the first member of that name, or appends it.
    TJsonValue &Set(QString AKey, TJsonValue AValue);
    // Removes every member of that name; the number removed.
    qsizetype Remove(QAnyStringView AKey);
    void Reserve(qsizetype ACount);

    // Parsing never raises: on failure the result is null and AError (when
    // given) says what and where; on success AError is emptied. Nesting is
    // limited to MaxDepth levels. A leading UTF-8 byte-order mark is skipped.
    static constexpr int MaxDepth = 512;
    static TJsonValue Parse(QByteArrayView AJson, QString *AError = nullptr);
    static bool TryParse(QByteArrayView AJson, TJsonValue &AValue, QString &AError);
    // Compact UTF-8 JSON; numbers are written with their literal text.
    QByteArray ToJson() const;

    // Deep equality; numbers compare by literal, members in order.
    friend bool operator==(const TJsonValue &A, const TJsonValue &B);

private:
    friend class TJsonDomBuilder;
    friend class TJsonTextView;
    friend struct TJsonAccess;
    using TItems = std::vector<TJsonValue>;
    using TMembers = std::vector<TJsonMember>;

    // A string, number or container inside a parsed reply: its bytes (or
    // nodes) live in the arena of the root, which this value does not own.
    struct TView
    {
        const void *Data;
        std::uint32_t Size;
        TJsonArena *Arena;
    };
    enum : std::uint8_t { InArena = 1, OwnsArena = 2 };

    // Only for kinds without payload, or followed at once by placement of it.
    explicit TJsonValue(TJsonKind AKind) noexcept;
    TJsonValue(TJsonKind AKind, bool ABoolean, const void *AData, std::uint32_t ASize, TJsonArena *AArena) noexcept;
    static TJsonValue FromText(TJsonKind AKind, QString AText);
    bool IsView() const noexcept { return FStorage != 0; }
    QByteArrayView Utf8() const noexcept;
    void Destroy() noexcept;
    static void DestroyEdits(TJsonValue &AValue) noexcept;
    void MarkEdited() noexcept;
    void MoveFrom(TJsonValue &AOther) noexcept;
    void CopyFrom(const TJsonValue &AOther);
    // Turns a view into a value of its own before it is edited.
    void Detach();
    TItems &EnsureItems();
    TMembers &EnsureMembers();

    TJsonKind FKind;
    bool FBoolean = false;
    std::uint8_t FStorage = 0; // InArena, OwnsArena, or 0 for a value of its own
    union {
        QString FText;      // String, Number
        TItems FItems;      // Array
        TMembers FMembers;  // Object
        TView FView;        // any kind but Null and Boolean, when FStorage != 0
    };
};

// A member's name: a QString of its own, or a UTF-8 view into a parsed reply.
// Reads like a QString.
class TJsonKey
{
public:
    explicit TJsonKey(QString AText);
    TJsonKey(const TJsonKey &AOther);
    TJsonKey(TJsonKey &&AOther) noexcept;
    TJsonKey &operator=(const TJsonKey &AOther);
    TJsonKey &operator=(TJsonKey &&AOther) noexcept;
    ~TJsonKey();

    QString ToString() const;
    operator QString() const { return ToString(); } // NOLINT(google-explicit-constructor)
    bool Equals(QAnyStringView AText) const noexcept;
    friend bool operator==(const TJsonKey &A, QAnyStringView B) noexcept { return A.Equals(B); }
    friend bool operator==(const TJsonKey &A, const TJsonKey &B);
    bool IsUtf8() const noexcept { return FIsView; }

private:
    friend class TJsonDomBuilder;
    friend class TJsonValue;
    friend struct TJsonAccess;
    TJsonKey(const char *AData, std::uint32_t ASize, bool AAscii) noexcept;
    const QString &Own() const noexcept { return *FOwn; }

    // Sixteen bytes: the objects of a list reply hold many names.
    union {
        const char *FData;             // a view: UTF-8 bytes
        std::unique_ptr<QString> FOwn; // a name of its own
    };
    std::uint32_t FSize = 0;
    bool FAscii = false;
    bool FIsView;
};

struct TJsonMember
{
    TJsonKey Key;
    TJsonValue Value;
    friend bool operator==(const TJsonMember &, const TJsonMember &) = default;
};

// A string's text or a number's literal as UTF-16, without a heap copy when
// it is short: for readers that parse the text and drop it.
class TJsonTextView
{
public:
    explicit TJsonTextView(const TJsonValue &AValue);
    TJsonTextView(const TJsonTextView &) = delete;
    TJsonTextView &operator=(const TJsonTextView &) = delete;
    QStringView View() const noexcept { return FView; }

private:
    char16_t FShort[40];
    QString FLong;
    QStringView FView;
};
