#pragma once
// A tenant's production calendar on the service; no locale travels:
//
//   retrieve  GET  /production_calendars?client_system_id=<tenant>&year=<year>
//   update    PUT  /production_calendars/<id>   {"production_calendar": {...}}
//
// Both answer the stored calendar in "data". The JSON of a calendar:
//
//   {"id": 4, "client_system_id": 7, "year": 2025,
//    "calendar": {"1": {"weekend": [4, 5], "holidays": [1, 2]}, ... "12": {...}},
//    "settings": {"week_start_day": 1, "weekend": [6, 7]},
//    "editable_months": [5, 6]}            (read only: the service decides)
//
// Months travel under their own number, so a reply with months 1 and 3 keeps
// month 3 where it belongs.
#include "controllers/Controller.Broker.Entity.h"
#include "models/calendar/Model.ProductionCalendar.h"

#include <memory>

class TBroker;

struct TProductionCalendarEntity : TBrokerEntity<TProductionCalendar, TProductionCalendarMonths>
{
    static constexpr char Name[] = "ProductionCalendar";
    static constexpr char Names[] = "ProductionCalendars";
    static constexpr char Path[] = "/production_calendars";
    static constexpr char Wrapper[] = "production_calendar";
    static QString ItemTemplate() { return QStringLiteral("/#id#"); }
    static bool Read(TProductionCalendar &ACalendar, const TJsonValue &AData);
    static TJsonValue Write(const TProductionCalendar &ACalendar, const QString &AMask);
};

// The calendar as the service takes it (an object, also for a null calendar).
TJsonValue MakeProductionCalendarJson(const TProductionCalendar *ACalendar);
// {"production_calendar": <calendar>} as UTF-8.
QByteArray MakeProductionCalendarBody(const TProductionCalendar *ACalendar);
// Clears ACalendar and reads AValue into it (a missing or mistyped member
// keeps the cleared value). False without a calendar, or when a day list
// holds something that is no whole number.
bool ParseProductionCalendar(const TJsonValue &AValue, TProductionCalendar *ACalendar);

// The calendar of the task's tenant and year. A calendar without a year
// asks nothing: the run fails at once and no new sign-in follows.
class TBrokerTaskProductionCalendarRetrieve : public TBrokerHttpTaskEntity<TProductionCalendar>
{
    CORVANTA_BROKER_TASK(TBrokerTaskProductionCalendarRetrieve)

public:
    using TBrokerHttpTaskEntity::TBrokerHttpTaskEntity;
    TBrokerTaskProductionCalendarRetrieve(const TBrokerTaskProductionCalendarRetrieve &ASource) = default;

protected:
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Retrieve a entity failed."); }
    void Attempt(TBrokerHttpThread &AWorker) override;
    void AfterFailure() override;
    void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply) override;
};

using TBrokerTaskProductionCalendarUpdate = TBrokerTaskEntityUpdate<TProductionCalendarEntity>;

// Clear AStatus (left Idle until the task reports) and queue the task with a
// copy of ACalendar. EAssertionFailed "Empty broker", "Empty status", "Empty data".
void StartProductionCalendarRetrieve(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TProductionCalendar>> &AStatus,
                                     const TProductionCalendar *ACalendar);
void StartProductionCalendarUpdate(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TProductionCalendar>> &AStatus,
                                   const TProductionCalendar *ACalendar);
