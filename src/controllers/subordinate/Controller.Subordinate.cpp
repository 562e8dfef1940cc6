#include "controllers/subordinate/Controller.Subordinate.h"

#include "controllers/Controller.Broker.Task.Url.h"
#include "core/Core.Common.h"
#include "core/Core.Json.h"

namespace {

// "&<name>=MMDD" of a day of the year; nothing without a date.
QString SubordinateBirthdayParam(TDateTime ADate, const char *AName)
{
    if (DateOf(ADate) <= 0)
        return {};
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(ADate, year, month, day);
    return QStringLiteral("&%1=%2%3")
        .arg(QLatin1StringView(AName))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

void AssertSubordinateUserId(std::int64_t AUserId)
{
    if (AUserId < 0)
        throw EAssertionFailed(QStringLiteral("Empty user id"));
}

template <class TTask>
void StartSubordinatePower(TBroker *ABroker, const std::shared_ptr<TStatusSubordinate> &AStatus, std::int64_t AUserId)
{
    AssertBrokerStart(ABroker, AStatus.get());
    AssertSubordinateUserId(AUserId);
    StartHttpTaskWaiting<TTask>(ABroker, AStatus, AUserId);
}

} // namespace

QString TSubordinateEntity::ListPath(const TFilterSubordinates &AFilter)
{
    return QStringLiteral("/subordinates?filter_client_system=") + IdToStr(AFilter.ClientSystemId());
}

QString TSubordinateEntity::Query(const TFilterSubordinates &AFilter)
{
    using F = TFilterListBase;
    QString query = F::TextToHttpsParam(AFilter.Number(), QStringLiteral("filter_id")) +
                    F::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_name")) +
                    F::TextToHttpsParam(AFilter.Job(), QStringLiteral("filter_job")) +
                    F::TextToHttpsParam(AFilter.Grade(), QStringLiteral("filter_grade")) +
                    F::TextToHttpsParam(AFilter.Structure(), QStringLiteral("filter_structure")) +
                    F::TextToHttpsParam(AFilter.Company(), QStringLiteral("filter_company")) +
                    F::TextToHttpsParam(AFilter.Leader(), QStringLiteral("filter_leader_fio")) +
                    SubordinateBirthdayParam(AFilter.BirthdayStart(), "filter_birthday_begin") +
                    SubordinateBirthdayParam(AFilter.BirthdayEnd(), "filter_birthday_end");
    // Every set key is sent, in this order, under one direction.
    const std::pair<bool, const char *> sorts[] = {
        {AFilter.IsSortByNumber(), "id"},
        {AFilter.IsSortByTitle(), "name"},
        {AFilter.IsSortByActived(), "last_seen"},
        {AFilter.IsSortByJob(), "job"},
        {AFilter.IsSortByGrade(), "grade"},
        {AFilter.IsSortByStructure(), "structure"},
        {AFilter.IsSortByCompany(), "company"},
        {AFilter.IsSortByLeader(), "leader_fio"},
        {AFilter.IsSortByActiveAssignments(), "count_requests_active"},
        {AFilter.IsSortByExpiredAssignments(), "count_requests_overdue"},
        {AFilter.IsSortByBirthday(), "birthday"},
    };
    QString order;
    for (const auto &[isSet, key] : sorts)
        if (isSet)
            order += QStringLiteral("&order_by=") + QLatin1StringView(key);
    if (!order.isEmpty())
        query += order + QStringLiteral("&sort_direction=") +
                 (AFilter.IsSortAsc() ? QStringLiteral("ASC") : QStringLiteral("DESC"));
    return query;
}

TBrokerHttpRequest TBrokerTaskSubordinatePower::Request() const
{
    TBrokerHttpRequest request;
    request.Url = TBrokerUrl(UrlBase(), QStringLiteral("/subordinates/#id#/") + Action()).SetId(QStringLiteral("id"), Id()).Text();
    return request;
}

void TBrokerTaskSubordinatePower::TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &)
{
    const TJsonValue *data = AEnvelope.Find(u"data");
    if (!data)
        return;
    TSubordinate subordinate;
    ParseRecord<TSubordinateEntity>(*data, &subordinate);
    TakeOverResult(subordinate);
}

void StartSubordinatesRetrieve(TBroker *ABroker, const std::shared_ptr<TStatusSubordinates> &AStatus,
                               const TFilterSubordinates *AFilter)
{
    AssertBrokerStart(ABroker, AStatus.get(), AFilter != nullptr);
    StartHttpTaskWaiting<TBrokerTaskSubordinatesRetrieve>(ABroker, AStatus, AFilter);
}

void StartSubordinateDelegate(TBroker *ABroker, const std::shared_ptr<TStatusSubordinate> &AStatus,
                              std::int64_t AUserId)
{
    StartSubordinatePower<TBrokerTaskSubordinateDelegate>(ABroker, AStatus, AUserId);
}

void StartSubordinateUnDelegate(TBroker *ABroker, const std::shared_ptr<TStatusSubordinate> &AStatus,
                                std::int64_t AUserId)
{
    StartSubordinatePower<TBrokerTaskSubordinateUnDelegate>(ABroker, AStatus, AUserId);
}
