#pragma once
// The service's production calendars and translation tables.
//
//   GET  /production_calendars?client_system_id=&year=   the calendar of a tenant and year
//                                                        (a new one of twelve empty months when none is stored)
//   PUT  /production_calendars/<id>                      stores {"production_calendar": {...}}
//   "/system_locales" collection (wrapper "system_locale") with "filter_category" and "filter_code"
//   GET  /locales?locale=<code>                          a locale's table as text lines "key=text"
//   POST /system_locales/import_from_file                takes {"system_locale": {"locale", "file_data_uri"}}
#include "fake_service/FakeService.h"

#include <cstdint>
#include <memory>
#include <string>

// What the stand-in holds for these endpoints; tests seed it through the handle.
class FakeCalendarStore;
class FakeCalendars
{
public:
    explicit FakeCalendars(std::shared_ptr<FakeCalendarStore> store) : FStore(std::move(store)) {}
    // Stores the calendar of a tenant and year as it will be answered (raw JSON of the object).
    void Seed(std::int64_t clientSystemId, int year, const std::string &rawCalendar) const;
    // The text answered for a locale's table.
    void SetLocaleTable(const std::string &locale, std::string text) const;

private:
    std::shared_ptr<FakeCalendarStore> FStore;
};

// editableMonths: the "editable_months" every calendar is answered with, as JSON.
FakeCalendars AddFakeProductionCalendars(FakeService &service,
                                         const std::string &editableMonths = "[1,2,3,4,5,6,7,8,9,10,11,12]");
FakeCalendars AddFakeSystemLocales(FakeService &service);
// A calendar of the year with Saturdays and Sundays off and the first eight days of January as holidays.
std::string FakeFiveDayCalendar(std::int64_t clientSystemId, int year);
