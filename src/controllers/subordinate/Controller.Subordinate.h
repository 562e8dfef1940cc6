#pragma once
// The signed-in user's subordinates on the service, through the generic
// tasks (into status objects the screen owns):
//
//   list      GET  /subordinates?filter_client_system=[..]&page=..&count=..
//                  [&filter_id=..][&filter_name=..][&filter_job=..][&filter_grade=..]
//                  [&filter_structure=..][&filter_company=..][&filter_leader_fio=..]
//                  [&filter_birthday_begin=MMDD][&filter_birthday_end=MMDD]
//                  [&order_by=..]...[&sort_direction=ASC|DESC]
//   transfer  GET  /subordinates/<id>/transfer_power
//   withdraw  GET  /subordinates/<id>/down_power
//
// No locale is sent. A page is merged by id into the status object's list
// (records without an id are skipped) and the preview photos are fetched into
// the download cache. The power tasks leave in the status object the record
// the service returned; a reply without "data" changes nothing there.
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.Subordinates.h"
#include "models/subordinate/Model.Subordinate.h"

#include <cstdint>
#include <memory>

using TStatusSubordinate = TBrokerTaskStatus<TSubordinate>;
using TStatusSubordinates = TBrokerTaskStatus<TSubordinates>;

struct TSubordinateEntity : TBrokerEntity<TSubordinate, TSubordinates, TFilterSubordinates>
{
    static constexpr char Name[] = "Subordinate";
    static constexpr char Names[] = "Subordinates";
    static constexpr char Path[] = "/subordinates";
    static constexpr char Wrapper[] = "subordinate";
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static constexpr TBrokerListTakeOver ListTakeOver = TBrokerListTakeOver::MergeById;
    static constexpr bool IsListWithIdsOnly = true;

    static const TJsonFields<TSubordinate> &Fields() { return TSubordinate::Fields(); }
    // The tenant goes first, even when there is none ("filter_client_system=").
    static QString ListPath(const TFilterSubordinates &AFilter);
    static QString ListTemplate() { return QStringLiteral("&#page#&#count#"); }
    static QString Query(const TFilterSubordinates &AFilter);
    static QStringList DownloadUrls(const TSubordinate &AItem) { return {AItem.PreviewPhotoUrl()}; }
};

using TBrokerTaskSubordinatesRetrieve = TBrokerTaskEntitiesRetrieve<TSubordinateEntity>;

// GET /subordinates/<id>/<action>: the powers of one subordinate.
class TBrokerTaskSubordinatePower : public TBrokerHttpTaskId<TSubordinate>
{
public:
    TBrokerTaskSubordinatePower(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                                TStatusPtr AStatus, std::int64_t AUserId)
        : TBrokerHttpTaskId(AOwner, ALocale, AUrlBase, std::move(AStatus), AUserId)
    {
    }

protected:
    TBrokerTaskSubordinatePower(const TBrokerTaskSubordinatePower &ASource) = default;

    virtual QString Action() const = 0;
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("GET failed."); }
    void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply) override;
};

// Transfers the user's powers to the subordinate.
class TBrokerTaskSubordinateDelegate : public TBrokerTaskSubordinatePower
{
    CORVANTA_BROKER_TASK(TBrokerTaskSubordinateDelegate)

public:
    using TBrokerTaskSubordinatePower::TBrokerTaskSubordinatePower;
    TBrokerTaskSubordinateDelegate(const TBrokerTaskSubordinateDelegate &ASource) = default;

protected:
    QString Action() const override { return QStringLiteral("transfer_power"); }
};

// Takes the transferred powers back.
class TBrokerTaskSubordinateUnDelegate : public TBrokerTaskSubordinatePower
{
    CORVANTA_BROKER_TASK(TBrokerTaskSubordinateUnDelegate)

public:
    using TBrokerTaskSubordinatePower::TBrokerTaskSubordinatePower;
    TBrokerTaskSubordinateUnDelegate(const TBrokerTaskSubordinateUnDelegate &ASource) = default;

protected:
    QString Action() const override { return QStringLiteral("down_power"); }
};

// --- Start routines (UI thread) ------------------------------------------------------
// EAssertionFailed "Empty broker", "Empty status", "Empty filter" or "Empty
// user id" (negative) for a missing argument. The status object is cleared
// and Waiting when the routine returns.

void StartSubordinatesRetrieve(TBroker *ABroker, const std::shared_ptr<TStatusSubordinates> &AStatus,
                               const TFilterSubordinates *AFilter);
void StartSubordinateDelegate(TBroker *ABroker, const std::shared_ptr<TStatusSubordinate> &AStatus,
                              std::int64_t AUserId);
void StartSubordinateUnDelegate(TBroker *ABroker, const std::shared_ptr<TStatusSubordinate> &AStatus,
                                std::int64_t AUserId);
