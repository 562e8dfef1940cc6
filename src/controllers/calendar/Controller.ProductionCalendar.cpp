#include "controllers/calendar/Controller.ProductionCalendar.h"

#include "core/Core.Common.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Json.h"

#include <algorithm>

namespace {

TJsonValue CalendarDaysJson(const TProductionCalendarDays &ADays)
{
    TJsonValue array = TJsonValue::Array();
    for (const int day : ADays.ToArray())
        array.Append(TJsonValue::Integer(day));
    return array;
}

// Appends every element of the array AValue (anything else: nothing) to ADays;
// false at the first element that is no whole number.
bool ReadCalendarDays(const TJsonValue *AValue, TProductionCalendarDays &ADays)
{
    if (!AValue || !AValue->IsArray())
        return true;
    for (const TJsonValue &element : AValue->Items()) {
        std::int32_t day = 0;
        if (!element.IsNumber() || !TryStrToInt(element.Text(), day))
            return false;
        ADays.Add(day);
    }
    return true;
}

const TJsonValue *CalendarMember(const TJsonValue &AObject, QAnyStringView AKey, bool AIsObject)
{
    const TJsonValue *value = AObject.IsObject() ? AObject.Find(AKey) : nullptr;
    if (!value)
        return nullptr;
    return (AIsObject ? value->IsObject() : value->IsArray()) ? value : nullptr;
}

} // namespace

TJsonValue MakeProductionCalendarJson(const TProductionCalendar *ACalendar)
{
    TJsonValue json = TJsonValue::Object();
    if (!ACalendar)
        return json;
    if (ACalendar->Id() >= 0)
        json.Add(QStringLiteral("id"), TJsonValue::Integer(ACalendar->Id()));
    json.Add(QStringLiteral("client_system_id"), ACalendar->ClientSystemId() < 0
                                                      ? TJsonValue::Null()
                                                      : TJsonValue::Integer(ACalendar->ClientSystemId()));
    json.Add(QStringLiteral("year"), ACalendar->Year() == 0 ? TJsonValue::Null() : TJsonValue::Integer(ACalendar->Year()));
    std::vector<TProductionCalendarMonth *> months = ACalendar->Months().ToArray();
    if (!months.empty()) {
        std::stable_sort(months.begin(), months.end(),
                         [](const auto *A, const auto *B) { return A->Number() < B->Number(); });
        TJsonValue calendar = TJsonValue::Object();
        for (const TProductionCalendarMonth *month : months) {
            TJsonValue item = TJsonValue::Object();
            item.Add(QStringLiteral("weekend"), CalendarDaysJson(month->Weekends()));
            item.Add(QStringLiteral("holidays"), CalendarDaysJson(month->Holidays()));
            // Under the month's own number: its position says nothing.
            calendar.Set(QString::number(month->Number()), std::move(item));
        }
        json.Add(QStringLiteral("calendar"), std::move(calendar));
    }
    TJsonValue settings = TJsonValue::Object();
    const int firstWeekDay = ACalendar->FirstWeekDay();
    settings.Add(QStringLiteral("week_start_day"), firstWeekDay <= 0 ? TJsonValue::Null() : TJsonValue::Integer(firstWeekDay));
    settings.Add(QStringLiteral("weekend"), CalendarDaysJson(ACalendar->Weekends()));
    json.Add(QStringLiteral("settings"), std::move(settings));
    return json;
}

QByteArray MakeProductionCalendarBody(const TProductionCalendar *ACalendar)
{
    TJsonValue body = TJsonValue::Object();
    body.Add(QStringLiteral("production_calendar"), MakeProductionCalendarJson(ACalendar));
    return body.ToJson();
}

bool ParseProductionCalendar(const TJsonValue &AValue, TProductionCalendar *ACalendar)
{
    if (!ACalendar)
        return false;
    ACalendar->Clear();
    if (!AValue.IsObject())
        return true;
    ACalendar->SetId(SafeJsonInteger(AValue.Find(u"id"), std::int32_t{-1}));
    ACalendar->SetClientSystemId(SafeJsonInteger(AValue.Find(u"client_system_id"), std::int32_t{-1}));
    ACalendar->SetYear(static_cast<std::uint16_t>(SafeJsonInteger(AValue.Find(u"year"), std::int32_t{0})));
    if (const TJsonValue *settings = CalendarMember(AValue, u"settings", true)) {
        ACalendar->SetFirstWeekDay(SafeJsonInteger(settings->Find(u"week_start_day"), std::int32_t{1}));
        if (!ReadCalendarDays(CalendarMember(*settings, u"weekend", false), ACalendar->Weekends()))
            return false;
    }
    TProductionCalendarMonths &months = ACalendar->Months();
    if (const TJsonValue *calendar = CalendarMember(AValue, u"calendar", true))
        for (const TJsonMember &member : calendar->Members()) {
            std::int32_t number = 0;
            // Only the twelve months of a year are read.
            if (!TryStrToInt(member.Key.ToString(), number) || number < 1 || number > 12)
                continue;
            TProductionCalendarMonth *month = months.FindByNumber(number);
            if (!month) {
                months.Add(number);
                months.SortByNumber(true);
                month = months.FindByNumber(number);
            }
            if (!ReadCalendarDays(CalendarMember(member.Value, u"weekend", false), month->Weekends())
                || !ReadCalendarDays(CalendarMember(member.Value, u"holidays", false), month->Holidays()))
                return false;
        }
    if (const TJsonValue *editable = CalendarMember(AValue, u"editable_months", false))
        for (const TJsonValue &element : editable->Items()) {
            std::int32_t number = 0;
            if (element.IsNumber() && TryStrToInt(element.Text(), number))
                if (TProductionCalendarMonth *month = months.FindByNumber(number))
                    month->SetIsEditable(true);
        }
    return true;
}

bool TProductionCalendarEntity::Read(TProductionCalendar &ACalendar, const TJsonValue &AData)
{
    return ParseProductionCalendar(AData, &ACalendar);
}

TJsonValue TProductionCalendarEntity::Write(const TProductionCalendar &ACalendar, const QString &)
{
    return MakeProductionCalendarJson(&ACalendar);
}

// --- The retrieve ---------------------------------------------------------------------

TBrokerHttpRequest TBrokerTaskProductionCalendarRetrieve::Request() const
{
    TBrokerHttpRequest request;
    request.Url = TBrokerUrl(UrlBase(), QStringLiteral("/production_calendars?client_system_id=#client_system#&year=#year#"))
                      .SetId(QStringLiteral("client_system"), Entity().ClientSystemId())
                      .SetNumber(QStringLiteral("year"), QString(), Entity().Year())
                      .Text();
    return request;
}

void TBrokerTaskProductionCalendarRetrieve::Attempt(TBrokerHttpThread &AWorker)
{
    // No year, no question: the run ends as after an empty reply.
    if (Entity().Year() == 0) {
        SetRetryCount(-1);
        return;
    }
    TBrokerHttpTaskEntity::Attempt(AWorker);
}

void TBrokerTaskProductionCalendarRetrieve::AfterFailure()
{
    // Nothing was asked of the service: the session is not in doubt.
    if (Entity().Year() != 0)
        TBrokerHttpTaskEntity::AfterFailure();
}

void TBrokerTaskProductionCalendarRetrieve::TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &)
{
    TProductionCalendar calendar;
    if (!ParseProductionCalendar(AEnvelope[u"data"], &calendar))
        FailTakeOver(QStringLiteral("Parse answer failed."));
    TakeOverResult(calendar);
}

// --- Start routines ---------------------------------------------------------------------

void StartProductionCalendarRetrieve(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TProductionCalendar>> &AStatus,
                                     const TProductionCalendar *ACalendar)
{
    AssertBrokerStart(ABroker, AStatus.get());
    if (!ACalendar)
        throw EAssertionFailed(QStringLiteral("Empty data"));
    StartHttpTaskOf<TBrokerTaskProductionCalendarRetrieve>(ABroker, AStatus, ACalendar);
}

void StartProductionCalendarUpdate(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TProductionCalendar>> &AStatus,
                                   const TProductionCalendar *ACalendar)
{
    AssertBrokerStart(ABroker, AStatus.get());
    if (!ACalendar)
        throw EAssertionFailed(QStringLiteral("Empty data"));
    StartHttpTaskOf<TBrokerTaskProductionCalendarUpdate>(ABroker, AStatus, ACalendar, QString());
}
