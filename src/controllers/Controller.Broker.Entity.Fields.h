#pragma once
// The field table of an entity: one row per JSON member, saying how the
// model's value is read from a reply and written into a request body, and
// the mask tag that decides whether a body carries it.
//
//   const TJsonFields<TThing> &ThingFields()
//   {
//       using F = TJsonFields<TThing>;
//       static const F fields{
//           F::Field(u"id", &TThing::Id, &TThing::SetId, TJsonWrite::Never),
//           F::Field(u"title", &TThing::Title, &TThing::SetTitle, TJsonWrite::Always, u"#base#"),
//           F::TextBoolean(u"is_active", &TThing::IsActive, &TThing::SetIsActive),
//           F::Field(u"parent_id", &TThing::ParentId, &TThing::SetParentId, TJsonWrite::NullWhenNegative),
//       };
//       return fields;
//   }
//
// Read rules follow the value type: 32- and 64-bit integers as ids (-1 when
// missing or unusable), text, JSON booleans (TextBoolean: the text
// "true" in any ASCII case), numbers with "." or "," as separator. Anything
// else (nested entities, dates) is a Custom row. Readers never raise.
#include "core/Core.Common.Json.h"
#include "core/Core.Json.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

enum class TJsonWrite : std::uint8_t {
    Always,
    // Read-only: never written into a body.
    Never,
    // Integers: left out when below 0 (no id).
    OmitWhenNegative,
    // Integers: JSON null when below 0.
    NullWhenNegative,
    // Text: JSON null when empty.
    NullWhenEmpty
};

template <class TModel>
struct TJsonField
{
    QString Key;
    // Written only when the mask holds the tag; an empty tag is always written.
    QString Tag;
    // Reads the member (null when missing) into the model.
    std::function<void(TModel &, const TJsonValue *)> Read;
    // Appends the member to the body object; empty for a read-only row.
    std::function<void(const TModel &, TJsonValue &)> Write;
};

namespace JsonFieldDetail {
// A tag occurs in the mask ("#base#|#data#" holds "#base#"); an empty tag always does.
bool IsInMask(const QString &ATag, const QString &AMask);
bool ReadTextBoolean(const TJsonValue *AValue);

template <class T>
T ReadValue(const TJsonValue *AValue)
{
    if constexpr (std::is_same_v<T, bool>)
        return SafeJsonBoolean(AValue, false);
    else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>)
        return SafeJsonInteger(AValue, T(-1));
    else if constexpr (std::is_same_v<T, double>)
        return SafeJsonNumber(AValue, 0.0);
    else {
        static_assert(std::is_same_v<T, QString>, "a JsonField value is an integer id, text, a boolean or a number");
        return SafeJsonString(AValue);
    }
}

template <class T>
void WriteValue(TJsonValue &AObject, const QString &AKey, const T &AValue, TJsonWrite ARule)
{
    if constexpr (std::is_same_v<T, bool>)
        AddJsonBoolean(AObject, AKey, AValue);
    else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
        if (ARule == TJsonWrite::OmitWhenNegative && AValue < 0)
            return;
        AddJsonInteger(AObject, AKey, AValue, ARule == TJsonWrite::NullWhenNegative && AValue < 0);
    } else if constexpr (std::is_same_v<T, double>)
        AddJsonNumber(AObject, AKey, AValue);
    else
        AddJsonString(AObject, AKey, AValue, ARule == TJsonWrite::NullWhenEmpty && AValue.isEmpty());
}
} // namespace JsonFieldDetail

template <class TModel>
class TJsonFields
{
public:
    using TRow = TJsonField<TModel>;

    TJsonFields(std::initializer_list<TRow> ARows) : FRows(ARows) {}

    // Reads every row; false, with nothing read, when AObject is not a JSON object.
    bool Read(TModel &AModel, const TJsonValue &AObject) const
    {
        if (!AObject.IsObject())
            return false;
        for (const TRow &row : FRows)
            row.Read(AModel, AObject.Find(row.Key));
        return true;
    }

    // The object of the written rows whose tag occurs in AMask.
    TJsonValue Write(const TModel &AModel, const QString &AMask) const
    {
        TJsonValue object = TJsonValue::Object();
        for (const TRow &row : FRows)
            if (row.Write && JsonFieldDetail::IsInMask(row.Tag, AMask))
                row.Write(AModel, object);
        return object;
    }

    // --- Rows ------------------------------------------------------------------------
    // A member read and written by the type of its value (see above). AGet and
    // ASet are the model's accessors (members of a base class too).
    template <class TGet, class TSet>
    static TRow Field(QStringView AKey, TGet AGet, TSet ASet, TJsonWrite AWrite = TJsonWrite::Always,
                      QStringView ATag = {})
    {
        using TValue = std::decay_t<std::invoke_result_t<TGet, const TModel &>>;
        TRow row{AKey.toString(), ATag.toString(), {}, {}};
        row.Read = [ASet](TModel &AModel, const TJsonValue *AValue) {
            std::invoke(ASet, AModel, JsonFieldDetail::ReadValue<TValue>(AValue));
        };
        if (AWrite != TJsonWrite::Never)
            row.Write = [AGet, AWrite, key = row.Key](const TModel &AModel, TJsonValue &AObject) {
                JsonFieldDetail::WriteValue<TValue>(AObject, key, std::invoke(AGet, AModel), AWrite);
            };
        return row;
    }

    // A flag the service sends as text: true when it reads "true" in any
    // ASCII case. Written as a JSON boolean.
    template <class TGet, class TSet>
    static TRow TextBoolean(QStringView AKey, TGet AGet, TSet ASet, TJsonWrite AWrite = TJsonWrite::Always,
                            QStringView ATag = {})
    {
        TRow row = Field(AKey, AGet, ASet, AWrite, ATag);
        row.Read = [ASet](TModel &AModel, const TJsonValue *AValue) {
            std::invoke(ASet, AModel, JsonFieldDetail::ReadTextBoolean(AValue));
        };
        return row;
    }

    // A member with its own reader (nested entities, dates) and writer (none: read-only).
    static TRow Custom(QStringView AKey, std::function<void(TModel &, const TJsonValue *)> ARead,
                       std::function<void(const TModel &, TJsonValue &)> AWrite = {}, QStringView ATag = {})
    {
        return {AKey.toString(), ATag.toString(), std::move(ARead), std::move(AWrite)};
    }

private:
    std::vector<TRow> FRows;
};
