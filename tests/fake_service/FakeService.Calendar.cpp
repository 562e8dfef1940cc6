#include "fake_service/FakeService.Calendar.h"

#include <QDate>

#include <map>
#include <memory>
#include <mutex>

class FakeCalendarStore
{
public:
    std::mutex Mutex;
    std::string EditableMonths;
    std::map<std::pair<std::string, std::string>, std::string> Calendars; // (tenant, year) -> raw object
    std::map<std::string, std::string> LocaleTables;
    std::int64_t NextId = 1;
};

namespace {

std::string FakeEmptyCalendar(const std::string &tenant, const std::string &year)
{
    std::string months;
    for (int month = 1; month <= 12; ++month)
        months += (month > 1 ? "," : "") + JsonQuote(std::to_string(month)) + R"(:{"weekend":[],"holidays":[]})";
    return R"({"client_system_id":)" + (tenant.empty() ? std::string("null") : tenant) + R"(,"year":)" + year
           + R"(,"calendar":{)" + months + R"(},"settings":{"week_start_day":1,"weekend":[]}})";
}

} // namespace

FakeCalendars AddFakeProductionCalendars(FakeService &service, const std::string &editableMonths)
{
    auto store = std::make_shared<FakeCalendarStore>();
    store->EditableMonths = editableMonths;
    service.On("GET", "/production_calendars", [store](const FakeRequest &request) {
        std::lock_guard lock(store->Mutex);
        const auto key = std::pair{request.Param("client_system_id"), request.Param("year")};
        auto found = store->Calendars.find(key);
        FakeObject calendar = *FakeObject::Parse(found != store->Calendars.end() ? found->second
                                                                                  : FakeEmptyCalendar(key.first, key.second));
        if (!calendar.Find("editable_months"))
            calendar.Set("editable_months", store->EditableMonths);
        return FakeReply::Success(calendar.ToJson());
    });
    service.On("PUT", "/production_calendars/**", [store](const FakeRequest &request) {
        const auto body = FakeObject::Parse(request.Body);
        const std::string *inner = body ? body->Find("production_calendar") : nullptr;
        auto calendar = inner ? FakeObject::Parse(*inner) : std::nullopt;
        if (!calendar)
            return FakeReply::Failure(422);
        std::lock_guard lock(store->Mutex);
        if (!calendar->Find("id"))
            calendar->Set("id", std::to_string(store->NextId++));
        calendar->Set("editable_months", store->EditableMonths);
        store->Calendars[{calendar->Text("client_system_id"), calendar->Text("year")}] = calendar->ToJson();
        return FakeReply::Success(calendar->ToJson());
    });
    return FakeCalendars(store);
}

void FakeCalendars::Seed(std::int64_t clientSystemId, int year, const std::string &rawCalendar) const
{
    std::lock_guard lock(FStore->Mutex);
    FStore->Calendars[{std::to_string(clientSystemId), std::to_string(year)}] = rawCalendar;
}

FakeCalendars AddFakeSystemLocales(FakeService &service)
{
    auto store = std::make_shared<FakeCalendarStore>();
    service.AddCollection("/system_locales", "system_locale");
    service.SetListFilter("/system_locales", [](const FakeObject &record, const FakeRequest &request) {
        const std::string category = request.Param("filter_category");
        const std::string code = request.Param("filter_code");
        return (category.empty() || record.Text("category") == category) && (code.empty() || record.Text("code") == code);
    });
    service.On("GET", "/locales", [store](const FakeRequest &request) {
        std::lock_guard lock(store->Mutex);
        const auto found = store->LocaleTables.find(request.Param("locale"));
        if (found == store->LocaleTables.end())
            return FakeReply::Failure(404);
        FakeReply reply;
        reply.Body = found->second;
        reply.ContentType = "text/plain; charset=utf-8";
        return reply;
    });
    service.On("POST", "/system_locales/import_from_file", [](const FakeRequest &request) {
        const auto body = FakeObject::Parse(request.Body);
        const std::string *inner = body ? body->Find("system_locale") : nullptr;
        const auto locale = inner ? FakeObject::Parse(*inner) : std::nullopt;
        if (!locale || locale->Text("file_data_uri").empty())
            return FakeReply::Failure(422);
        return FakeReply::Success();
    });
    return FakeCalendars(store);
}

void FakeCalendars::SetLocaleTable(const std::string &locale, std::string text) const
{
    std::lock_guard lock(FStore->Mutex);
    FStore->LocaleTables[locale] = std::move(text);
}

std::string FakeFiveDayCalendar(std::int64_t clientSystemId, int year)
{
    std::string months;
    for (int month = 1; month <= 12; ++month) {
        std::string weekend;
        const QDate first(year, month, 1);
        for (QDate date = first; date.month() == month; date = date.addDays(1))
            if (date.dayOfWeek() >= 6)
                weekend += (weekend.empty() ? "" : ",") + std::to_string(date.day());
        months += (month > 1 ? "," : "") + JsonQuote(std::to_string(month)) + R"(:{"weekend":[)" + weekend
                  + R"(],"holidays":[)" + (month == 1 ? "1,2,3,4,5,6,7,8" : "") + "]}";
    }
    return R"({"id":)" + std::to_string(year) + R"(,"client_system_id":)" + std::to_string(clientSystemId)
           + R"(,"year":)" + std::to_string(year) + R"(,"calendar":{)" + months
           + R"(},"settings":{"week_start_day":1,"weekend":[6,7]}})";
}
