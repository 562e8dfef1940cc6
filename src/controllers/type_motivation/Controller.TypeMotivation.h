#pragma once
// Motivation types on the service. A type is two records there: the type
// itself and its settings record, nested in every reply as "setup_motivation"
// (Model.TypeMotivation.h). The list screen changes only the type, the card
// only the settings; both go through the one update operation:
//
//   list      GET    /type_motivations?locale=..&filter_client_system=..&page=..&count=..
//                    [&filter_name=..][&filter_visible=true][&order_by=name&sort_direction=ASC|DESC]
//   one       GET    /type_motivations/<id>?locale=..&client_system_id=..
//   add       POST   /type_motivations?locale=..                         {"type_motivation": {...}}
//   update    PUT    /type_motivations/<id>?locale=..&filter_client_system=..   the type step
//             POST   /setup_motivations?locale=..&filter_client_system=..       the settings step, no record yet
//             PUT    /setup_motivations/<ExtendedId>?locale=..&filter_client_system=..   ... once it has one
//                                                                        {"setup_motivation": {...}}
//   delete    DELETE /type_motivations/<id>?locale=..&client_system_id=..
//
// The tenant is sent with an empty value when the record or filter has none.
// A type without an id is never read, changed or deleted (the URL would name
// the whole resource), and an add answered without an id has failed. Nothing
// checks whether a type is in use before a delete: the service decides.
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.TypeMotivations.h"
#include "models/motivation/Model.TypeMotivation.h"

#include <memory>

struct TTypeMotivationEntity : TBrokerEntity<TTypeMotivation, TTypeMotivations, TFilterTypeMotivations>
{
    static constexpr char Name[] = "TypeMotivation";
    static constexpr char Names[] = "TypeMotivations";
    static constexpr char Path[] = "/type_motivations";
    static constexpr char Wrapper[] = "type_motivation";
    // A reply without an array is an empty page; records without an id are left out.
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static constexpr bool IsListWithIdsOnly = true;
    static constexpr TBrokerListTakeOver ListTakeOver = TBrokerListTakeOver::MergeById;
    static constexpr bool IsIdRequired = true;
    static const TJsonFields<TTypeMotivation> &Fields() { return TTypeMotivation::Fields(); }
    // The tenant comes before the paging, so the query states both.
    static QString ListTemplate() { return QStringLiteral("?#locale#"); }
    static QString Query(const TFilterTypeMotivations &AFilter);
    // A read and a delete name the tenant as "client_system_id", a change as
    // "filter_client_system": the service takes them so.
    static QString ReadQuery(const TTypeMotivation &AType);
    static QString ItemQuery(const TTypeMotivation &AType);
    static QString DeleteQuery(const TTypeMotivation &AType) { return ReadQuery(AType); }
};

// The settings record: created by a POST while the type has none (ExtendedId
// below 0), saved by a PUT to its own id afterwards. The service answers
// with the type, its settings nested.
struct TSetupMotivationEntity : TBrokerEntity<TTypeMotivation, TTypeMotivations, TFilterTypeMotivations>
{
    static constexpr char Name[] = "SetupMotivation";
    static constexpr char Names[] = "SetupMotivations";
    static constexpr char Path[] = "/setup_motivations";
    static constexpr char Wrapper[] = "setup_motivation";
    static bool Read(TTypeMotivation &AType, const TJsonValue &AData)
    {
        return TTypeMotivation::Fields().Read(AType, AData);
    }
    static TJsonValue Write(const TTypeMotivation &AType, const QString &) { return TTypeMotivation::WriteSetup(AType); }
    static QString ItemQuery(const TTypeMotivation &AType) { return TTypeMotivationEntity::ItemQuery(AType); }
    static TBrokerHttpRequest SaveRequest(const QString &AUrlBase, const QString &ALocale, const TTypeMotivation &AType);
};

using TBrokerTaskTypeMotivationsRetrieve = TBrokerTaskEntitiesRetrieve<TTypeMotivationEntity>;
using TBrokerTaskTypeMotivationRetrieve = TBrokerTaskEntityRetrieve<TTypeMotivationEntity>;
using TBrokerTaskTypeMotivationAdd = TBrokerTaskEntityAdd<TTypeMotivationEntity>;
using TBrokerTaskTypeMotivationDelete = TBrokerTaskEntityDelete<TTypeMotivationEntity>;

// The change of a type: the type step (its name and visibility) and/or the
// settings step, in that order within one attempt; the settings step runs
// only once the type step, when asked for, was accepted. Each accepted step
// leaves the type the service answered in the status object. With neither
// step, or a type step for a type without an id, nothing is sent and the
// task fails.
class TBrokerTaskTypeMotivationUpdate
    : public TBrokerTaskEntityResult<TTypeMotivationEntity, TBrokerHttpTaskEntity<TTypeMotivation>>
{
    using TDecl = TTypeMotivationEntity;
    CORVANTA_ENTITY_TASK(TBrokerTaskTypeMotivationUpdate, "Update", false)
    using TBase = TBrokerTaskEntityResult<TTypeMotivationEntity, TBrokerHttpTaskEntity<TTypeMotivation>>;

public:
    TBrokerTaskTypeMotivationUpdate(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                                    TEntityStatusPtr<TTypeMotivationEntity> AStatus, const TTypeMotivation *AType,
                                    bool AIsPrimaryUpdate, bool AIsExtendedUpdate);
    TBrokerTaskTypeMotivationUpdate(const TBrokerTaskTypeMotivationUpdate &ASource) = default;

    bool IsPrimaryUpdate() const { return FIsPrimaryUpdate; }
    bool IsExtendedUpdate() const { return FIsExtendedUpdate; }

protected:
    // The first step's request.
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Update a entity failed."); }
    bool IsRequestable() const override;
    void Attempt(TBrokerHttpThread &AWorker) override;

private:
    TBrokerHttpRequest TypeRequest() const;
    // True when the service accepted the request and its type was taken over.
    bool Step(TBrokerHttpThread &AWorker, const TBrokerHttpRequest &ARequest);

    bool FIsPrimaryUpdate = false;
    bool FIsExtendedUpdate = false;
};

// Start routines (UI thread): each checks its arguments ("Empty broker",
// "Empty status", "Empty filter" / "Empty data"), clears the status object
// and queues the task with a copy of the filter or type.
void StartTypeMotivationsRetrieve(TBroker *ABroker, const TEntitiesStatusPtr<TTypeMotivationEntity> &AStatus,
                                  const TFilterTypeMotivations *AFilter);
// Id and ClientSystemId of AType are used.
void StartTypeMotivationRetrieve(TBroker *ABroker, const TEntityStatusPtr<TTypeMotivationEntity> &AStatus,
                                 const TTypeMotivation *AType);
void StartTypeMotivationAdd(TBroker *ABroker, const TEntityStatusPtr<TTypeMotivationEntity> &AStatus,
                            const TTypeMotivation *AType);
void StartTypeMotivationUpdate(TBroker *ABroker, const TEntityStatusPtr<TTypeMotivationEntity> &AStatus,
                               const TTypeMotivation *AType, bool AIsPrimaryUpdate, bool AIsExtendedUpdate);
// Id and ClientSystemId of AType are used; only the outcome is reported.
void StartTypeMotivationDelete(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> &AStatus,
                               const TTypeMotivation *AType);
