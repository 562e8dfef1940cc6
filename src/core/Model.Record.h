#pragma once
// A record declared from its field table. The table has one row per stored
// field: the JSON key, the member, the mask tag, the read rule and the write
// rule. Assign, Clear, reading a reply and writing a request body all follow
// from it, so a field is stated once in the table and once as a member with
// its locked accessors (CORVANTA_FIELD).
//
//   class TThing : public TRecordOf<TThing>
//   {
//       CORVANTA_DATA_CLASS(TThing)
//       CORVANTA_FIELD(std::int64_t, Id, -1)
//       CORVANTA_FIELD(QString, Title, QString())
//       CORVANTA_FIELD(QString, Note, QString())
//   public:
//       static const TJsonFields<TThing> &Fields()
//       {
//           using F = TJsonFields<TThing>;
//           static const F fields{
//               F::Field(u"id", &TThing::FId, TJsonRead::Int64Id, TJsonWrite::Never),
//               F::Field(u"title", &TThing::FTitle, TJsonRead::Text),
//               F::Field(u"note", &TThing::FNote, TJsonRead::Text, TJsonWrite::NullWhenEmpty, u"#data#"),
//           };
//           return fields;
//       }
//   };
//
// A row binds a member (F::Field(key, &TThing::FId, ...)) or a getter and a
// setter (F::Field(key, &TThing::Id, &TThing::SetId, ...)). Clear gives every
// field the value a new record has. A read never raises: a missing, null or
// unusable member gives the rule's empty value. A table whose rule does not
// fit a member's type raises EArgumentException when it is built.
#include "core/Core.Exceptions.h"
#include "core/Core.Json.h"
#include "core/Model.RemoteData.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

enum class TJsonRead : std::uint8_t {
    // Integers: -1 when missing or unusable; Int32Id also when beyond 32 bits.
    Int32Id,
    Int64Id,
    Text,
    // A flag sent as text: "true", "on" (any ASCII case) or "1".
    TextBoolean,
    // JSON true/false only.
    JsonBoolean,
    // A number or numeric text with "." or "," as separator; 0 when unusable.
    Number,
    // A date ("yyyy-mm-dd", a time may follow) as written; written back as "yyyy-mm-dd".
    Date,
    // A moment the service keeps in UTC, read into local time; never written.
    UtcDateTime
};

enum class TJsonWrite : std::uint8_t {
    Always,
    // Read-only: never written into a body.
    Never,
    // Integers: left out when below 0 (no id).
    OmitWhenNegative,
    // Integers: JSON null when below 0.
    NullWhenNegative,
    // Text: JSON null when empty; dates: null for the empty date.
    NullWhenEmpty
};

// The trimmed text of the first of AKeys in the object AValue whose trimmed
// text is not empty; empty when none has one or the value is no object.
QString JsonFirstText(const TJsonValue *AValue, const QStringList &AKeys);

template <class TModel>
struct TJsonField
{
    // Empty for a field that is only stored (copied and cleared).
    QString Key;
    // Written only when the mask holds the tag; an empty tag is always written.
    QString Tag;
    // Reads the member (null when missing) into the model; empty: not read.
    std::function<void(TModel &, const TJsonValue *)> Read;
    // Reads the field from the whole object instead (a value of several keys).
    std::function<void(TModel &, const TJsonValue &)> ReadObject;
    // Appends the member to the body object; empty: not written.
    std::function<void(const TModel &, TJsonValue &)> Write;
    // In place of Write and Tag, for a member whose parts carry tags of their
    // own: appends what the mask asks for (null: every part).
    std::function<void(const TModel &, TJsonValue &, const QString *)> WriteMasked;
    // Assign: copies the field from the source (both locked); 0 or a failure code.
    std::function<int(TModel &, const TModel &)> Copy;
    // Clear: the value of a new record.
    std::function<void(TModel &)> Reset;
};

namespace JsonFieldDetail {
// A tag occurs in the mask ("#base#|#data#" holds "#base#"); an empty tag always does.
bool IsInMask(const QString &ATag, const QString &AMask);
// Raises EArgumentException when ARead or AWrite does not fit a value of AType.
enum class TValueKind : std::uint8_t { Int32, Int64, Text, Boolean, Number };
void RequireFits(QStringView AKey, TValueKind AType, TJsonRead ARead, TJsonWrite AWrite);

std::int64_t ReadInteger(TJsonRead ARule, const TJsonValue *AValue);
QString ReadText(const TJsonValue *AValue);
bool ReadBoolean(TJsonRead ARule, const TJsonValue *AValue);
double ReadNumber(TJsonRead ARule, const TJsonValue *AValue);

void WriteInteger(TJsonValue &AObject, const QString &AKey, std::int64_t AValue, TJsonWrite ARule);
void WriteText(TJsonValue &AObject, const QString &AKey, const QString &AValue, TJsonWrite ARule);
void WriteBoolean(TJsonValue &AObject, const QString &AKey, bool AValue);
void WriteNumber(TJsonValue &AObject, const QString &AKey, double AValue, TJsonRead ARead, TJsonWrite AWrite);
void WriteNameOfId(TJsonValue &AObject, const QString &AKey, const QString &AValue, std::int64_t AId);

template <class T>
constexpr TValueKind KindOf()
{
    if constexpr (std::is_same_v<T, bool>)
        return TValueKind::Boolean;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return TValueKind::Int32;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return TValueKind::Int64;
    else if constexpr (std::is_same_v<T, double>)
        return TValueKind::Number;
    else {
        static_assert(std::is_same_v<T, QString>, "a field is an integer, text, a boolean, a number or a date");
        return TValueKind::Text;
    }
}

template <class T>
T ReadValue(TJsonRead ARule, const TJsonValue *AValue)
{
    constexpr TValueKind kind = KindOf<T>();
    if constexpr (kind == TValueKind::Boolean)
        return ReadBoolean(ARule, AValue);
    else if constexpr (kind == TValueKind::Int32 || kind == TValueKind::Int64)
        return static_cast<T>(ReadInteger(ARule, AValue));
    else if constexpr (kind == TValueKind::Number)
        return ReadNumber(ARule, AValue);
    else
        return ReadText(AValue);
}

template <class T>
void WriteValue(TJsonValue &AObject, const QString &AKey, const T &AValue, TJsonRead ARead, TJsonWrite AWrite)
{
    constexpr TValueKind kind = KindOf<T>();
    if constexpr (kind == TValueKind::Boolean)
        WriteBoolean(AObject, AKey, AValue);
    else if constexpr (kind == TValueKind::Int32 || kind == TValueKind::Int64)
        WriteInteger(AObject, AKey, AValue, AWrite);
    else if constexpr (kind == TValueKind::Number)
        WriteNumber(AObject, AKey, AValue, ARead, AWrite);
    else
        WriteText(AObject, AKey, AValue, AWrite);
}
} // namespace JsonFieldDetail

template <class TModel>
class TJsonFields
{
public:
    using TRow = TJsonField<TModel>;

    TJsonFields(std::initializer_list<TRow> ARows) : FRows(ARows) {}

    // Reads every row under the model's lock; false, with nothing read, when
    // AObject is not a JSON object or the lock was not entered.
    bool Read(TModel &AModel, const TJsonValue &AObject) const
    {
        if (!AObject.IsObject())
            return false;
        TObjectLock lock(AModel);
        if (!lock)
            return false;
        for (const TRow &row : FRows)
            if (row.ReadObject)
                row.ReadObject(AModel, AObject);
            else if (row.Read)
                row.Read(AModel, AObject.Find(row.Key));
        return true;
    }

    // The object of the written rows whose tag occurs in AMask, from one
    // consistent state of the model. ELockError when its lock was not entered.
    TJsonValue Write(const TModel &AModel, const QString &AMask) const { return WriteRows(AModel, &AMask); }
    // The same with every written row, whatever its tag.
    TJsonValue WriteEvery(const TModel &AModel) const { return WriteRows(AModel, nullptr); }

    // Copies every field of ASource into ATarget; the caller holds both locks
    // (TData::AssignFields). 0, or the first failure code.
    int Assign(TModel &ATarget, const TModel &ASource) const
    {
        for (const TRow &row : FRows)
            if (row.Copy)
                if (const int result = row.Copy(ATarget, ASource); result != 0)
                    return result;
        return 0;
    }
    // Gives every field the value of a new record; the caller holds the lock.
    void Clear(TModel &AModel) const
    {
        for (const TRow &row : FRows)
            if (row.Reset)
                row.Reset(AModel);
    }

    // --- Rows ------------------------------------------------------------------------
    // A member read and written by the rules.
    template <class TValue>
    static TRow Field(QStringView AKey, TValue TModel::*AMember, TJsonRead ARead, TJsonWrite AWrite = TJsonWrite::Always,
                      QStringView ATag = {})
    {
        return Field(AKey, AMember, [AMember](TModel &AModel, const TValue &AValue) { AModel.*AMember = AValue; }, ARead,
                     AWrite, ATag);
    }
    // The same through a getter and a setter (members of a base class too).
    template <class TGet, class TSet>
        requires std::is_invocable_v<TSet, TModel &, std::decay_t<std::invoke_result_t<TGet, const TModel &>>>
    static TRow Field(QStringView AKey, TGet AGet, TSet ASet, TJsonRead ARead, TJsonWrite AWrite = TJsonWrite::Always,
                      QStringView ATag = {})
    {
        using TValue = std::decay_t<std::invoke_result_t<TGet, const TModel &>>;
        JsonFieldDetail::RequireFits(AKey, JsonFieldDetail::KindOf<TValue>(), ARead, AWrite);
        TRow row = Stored(AGet, ASet);
        row.Key = AKey.toString();
        row.Tag = ATag.toString();
        row.Read = [ASet, ARead](TModel &AModel, const TJsonValue *AValue) {
            std::invoke(ASet, AModel, JsonFieldDetail::ReadValue<TValue>(ARead, AValue));
        };
        if (AWrite != TJsonWrite::Never)
            row.Write = [AGet, ARead, AWrite, key = row.Key](const TModel &AModel, TJsonValue &AObject) {
                JsonFieldDetail::WriteValue<TValue>(AObject, key, std::invoke(AGet, AModel), ARead, AWrite);
            };
        return row;
    }

    // A member with a reader of its own (a nested object, a value with an
    // unusual default) and, when it is written, a writer of its own.
    template <class TValue>
    static TRow Nested(QStringView AKey, TValue TModel::*AMember,
                       std::type_identity_t<std::function<TValue(const TJsonValue *)>> ARead,
                       std::type_identity_t<std::function<void(TJsonValue &, const QString &, const TValue &)>> AWrite = {},
                       QStringView ATag = {})
    {
        TRow row = Stored(AMember);
        row.Key = AKey.toString();
        row.Tag = ATag.toString();
        row.Read = [AMember, ARead](TModel &AModel, const TJsonValue *AValue) { AModel.*AMember = ARead(AValue); };
        if (AWrite)
            row.Write = [AMember, AWrite, key = row.Key](const TModel &AModel, TJsonValue &AObject) {
                AWrite(AObject, key, AModel.*AMember);
            };
        return row;
    }

    // A name beside its id (a person's, a job's): read as text, written as
    // null while the id member is below 0, whatever the text holds.
    static TRow TextOfId(QStringView AKey, QString TModel::*AMember, std::int64_t TModel::*AId)
    {
        TRow row = Field(AKey, AMember, TJsonRead::Text, TJsonWrite::Never);
        row.Write = [AMember, AId, key = row.Key](const TModel &AModel, TJsonValue &AObject) {
            JsonFieldDetail::WriteNameOfId(AObject, key, AModel.*AMember, AModel.*AId);
        };
        return row;
    }

    // A text read as the first of AKeys whose trimmed text is not empty
    // ({"name_ru": " ", "name_en": "Chile"} gives "Chile"), trimmed; never
    // written. One key gives the trimmed text of that key.
    static TRow FirstText(std::initializer_list<QStringView> AKeys, QString TModel::*AMember)
    {
        TRow row = Stored(AMember);
        QStringList keys;
        for (QStringView key : AKeys)
            keys << key.toString();
        row.Key = keys.value(0);
        row.ReadObject = [AMember, keys](TModel &AModel, const TJsonValue &AObject) {
            AModel.*AMember = JsonFirstText(&AObject, keys);
        };
        return row;
    }

    // A field that does not travel in this JSON: copied and cleared only.
    template <class TValue>
    static TRow Stored(TValue TModel::*AMember)
    {
        return Stored(AMember, [AMember](TModel &AModel, const TValue &AValue) { AModel.*AMember = AValue; });
    }
    template <class TGet, class TSet>
    static TRow Stored(TGet AGet, TSet ASet)
    {
        TRow row;
        row.Copy = [AGet, ASet](TModel &ATarget, const TModel &ASource) {
            std::invoke(ASet, ATarget, std::invoke(AGet, ASource));
            return 0;
        };
        row.Reset = [ASet, value = std::invoke(AGet, Pristine())](TModel &AModel) { std::invoke(ASet, AModel, value); };
        return row;
    }

    // A record the model owns (created with it, never replaced): copied by its
    // Assign, whose failure code fails the model's, and cleared by its Clear.
    template <class TPart>
    static TRow Owned(const std::unique_ptr<TPart> TModel::*AMember)
    {
        TRow row;
        row.Copy = [AMember](TModel &ATarget, const TModel &ASource) {
            return (ATarget.*AMember)->Assign((ASource.*AMember).get());
        };
        row.Reset = [AMember](TModel &AModel) { (AModel.*AMember)->Clear(); };
        return row;
    }

private:
    // A new record: the values Clear restores.
    static const TModel &Pristine()
    {
        static const TModel pristine;
        return pristine;
    }

    TJsonValue WriteRows(const TModel &AModel, const QString *AMask) const
    {
        TObjectLock lock(AModel);
        if (!lock)
            throw ELockError(AModel.ClassName() + QStringLiteral(" lock not entered."));
        TJsonValue object = TJsonValue::Object();
        for (const TRow &row : FRows)
            if (row.WriteMasked)
                row.WriteMasked(AModel, object, AMask);
            else if (row.Write && (!AMask || JsonFieldDetail::IsInMask(row.Tag, *AMask)))
                row.Write(AModel, object);
        return object;
    }

    std::vector<TRow> FRows;
};

// The base of a declared record: Assign and Clear of TModel::Fields() on top
// of TBase's own. Another class as the source leaves the record's fields
// cleared (TBase copies what it knows of it).
template <class TModel, class TBase = TRemoteData>
class TRecordOf : public TBase
{
protected:
    int AssignFields(const TData &ASource) override
    {
        const int result = TBase::AssignFields(ASource);
        const auto source = dynamic_cast<const TModel *>(&ASource);
        if (result != 0 || !source)
            return result;
        return TModel::Fields().Assign(static_cast<TModel &>(*this), *source);
    }
    void ClearFields() override
    {
        TBase::ClearFields();
        TModel::Fields().Clear(static_cast<TModel &>(*this));
    }
};

// Clears AList and appends a record per object element of the JSON array
// AValue, each read by its field table; other elements, and anything but an
// array, are skipped. False without a list, or (the list cleared again) when
// a record could not be read or added.
template <class TList>
bool JsonReadRecords(const TJsonValue *AValue, TList *AList)
{
    if (!AList)
        return false;
    AList->Clear();
    if (!AValue || !AValue->IsArray())
        return true;
    using TItem = typename TList::TItemType;
    for (const TJsonValue &element : AValue->Items()) {
        if (!element.IsObject())
            continue;
        TItem item;
        if (!TItem::Fields().Read(item, element) || AList->Add(&item) != 0) {
            AList->Clear();
            return false;
        }
    }
    return true;
}

// One stored field: the member F<Name> with the value Default in a new
// record, and its getter and setter under the object lock (a getter that
// cannot lock gives Default). Leaves the class in its public part.
#define CORVANTA_FIELD(Type, Name, Default)                                                                     \
public:                                                                                                         \
    Type Name() const { return this->LockedRead(F##Name, Type(Default)); }                                      \
    void Set##Name(const Type &AValue) { this->LockedWrite(F##Name, AValue); }                                  \
                                                                                                                \
private:                                                                                                        \
    Type F##Name = Default;                                                                                     \
                                                                                                                \
public:

// Readers of nested objects the service embeds in records.
// The text of "name" of {"name": ...}; empty when the value is no object.
QString JsonNestedTitle(const TJsonValue *AValue);
// The first of AKeys whose text is not empty ({"name_ru": ..., "name_en": ...}).
QString JsonNestedName(const TJsonValue *AValue, std::initializer_list<const char *> AKeys);
// "surname name patronymic" of a nested person, trimmed; empty when the value is no object.
QString JsonNestedPersonName(const TJsonValue *AValue);
// The value a text member names, through an enumeration helper's Parse
// (F::Nested(u"status", &T::FStatus, &JsonEnumText<TStatusHelper>)).
template <class THelper>
auto JsonEnumText(const TJsonValue *AValue)
{
    return THelper::Parse(JsonFieldDetail::ReadText(AValue));
}
// "avatar_small_url" of a nested person (the small photo); empty when the value is no object.
QString JsonNestedAvatarUrl(const TJsonValue *AValue);
// Writes {"name": <text, or null when empty>}.
void AddJsonNestedTitle(TJsonValue &AObject, const QString &AKey, const QString &ATitle);
