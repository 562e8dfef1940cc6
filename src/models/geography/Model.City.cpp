#include "models/geography/Model.City.h"

#include "core/Core.Common.Json.h"
#include "core/Core.Strings.h"

#include <QStringList>

namespace {

const TJsonValue *CityCountry(const TJsonValue *AState)
{
    return AState && AState->IsObject() ? AState->Find(u"country") : nullptr;
}

// The country's Russian name unless it is missing, null or "" (tested
// before trimming: a name of blanks stays the name), trimmed.
QString CityCountryName(const TJsonValue *AState)
{
    const TJsonValue *country = CityCountry(AState);
    if (!country || !country->IsObject())
        return {};
    const QString russian = SafeJsonString(country->Find(u"name_ru"));
    return Trim(russian.isEmpty() ? SafeJsonString(country->Find(u"name_en")) : russian);
}

} // namespace

const TJsonFields<TCity> &TCity::Fields()
{
    using F = TJsonFields<TCity>;
    static const QStringList names{QStringLiteral("name_ru"), QStringLiteral("name_en")};
    static const F fields{
        F::Field(u"id", &TCity::FId, TJsonRead::Int32Id, TJsonWrite::Never),
        F::FirstText({u"name_ru", u"name_en"}, &TCity::FTitle),
        F::Nested(u"state", &TCity::FRegion, [](const TJsonValue *AState) { return JsonFirstText(AState, names); }),
        F::Nested(u"state", &TCity::FCountryId,
                  [](const TJsonValue *AState) {
                      const TJsonValue *country = CityCountry(AState);
                      return static_cast<std::int64_t>(
                          country && country->IsObject() ? SafeJsonInteger(country->Find(u"id"), std::int32_t{-1})
                                                         : -1);
                  }),
        F::Nested(u"state", &TCity::FCountry, &CityCountryName),
        F::Stored(&TCity::FVisible),
    };
    return fields;
}

QString TCities::Titles() const
{
    QStringList titles;
    TObjectLock lock(*this);
    if (!lock)
        return {};
    for (const TCity *city : ToArray())
        titles << city->Title();
    return titles.join(QStringLiteral(", "));
}
