#pragma once
// Reading tenants (client systems) from the service: the tenant JSON, one
// tenant, a page of tenants or templates for the screens, and the older
// list task that fills the broker's shared TBroker::ClientSystems.
//
//   one      GET "/client_systems/<id>"                       (no locale)
//   list     GET "/client_systems?page=..&count=.." + filter   paged
//            GET "/sign_up/client_system_templates?..."       the sign-up templates
//   older    GET "/client_systems?page=..&count=..[&filter_name=..][&filter_visible=true][&order_by=..]"
//   add      POST "/client_systems"                    {"client_system":{...}}
//            POST "/sign_up/register_client_system"    the sign-up: the tenant, its first
//                                                      company, industry and template
//   change   PUT "/client_systems/<id>"                {"client_system":{...}}
//   delete   DELETE "/client_systems/<id>"
//
// No locale is sent with the tenant operations. A failed sign-up asks for no
// new sign-in (nobody is signed in yet); every other failure does.
//
// Every operation makes one attempt; the outcome table is that of
// Controller.Broker.Task.Generic.h. A list page is merged by id into the
// list it reports into (tenants without an id are skipped), so overlapping
// retrievals into one status object leave the union of their replies.
#include "controllers/Controller.Broker.Entity.h"
#include "controllers/Controller.Broker.Task.Generic.h"
#include "filters/Filter.ClientSystems.h"
#include "models/clientsystems/Model.ClientSystem.h"

#include <cstdint>
#include <memory>

class TJsonValue;

// --- Tenant JSON --------------------------------------------------------------------

// Clears AClientSystem and fills it from a tenant object; a value that is no
// object leaves it cleared. False only without a record.
bool ParseClientSystem(const TJsonValue &AJson, TClientSystem *AClientSystem);
// The members the service takes: "id" (only a set id), "visible",
// "template", "name", "country_id" (null when none), "accreditation_duration"
// (24 when not positive) and the salary dates ("yyyy-mm-dd", null when
// none). An empty object without a record.
TJsonValue MakeClientSystemJson(const TClientSystem *AClientSystem);

// The declaration of the engine: one tenant by id.
struct TClientSystemEntity : TBrokerEntity<TClientSystem, TClientSystems, TFilterClientSystems>
{
    static constexpr char Name[] = "ClientSystem";
    static constexpr char Names[] = "ClientSystems";
    static constexpr char Path[] = "/client_systems";
    static constexpr char Wrapper[] = "client_system";
    static QString ItemTemplate() { return QStringLiteral("/#id#"); }
    static QString AddTemplate() { return {}; }
    // A reply without "data" (or with null) leaves the tenant cleared; any
    // other value but an object cannot be read.
    static bool Read(TClientSystem &AClientSystem, const TJsonValue &AData);
    static TJsonValue Write(const TClientSystem &AClientSystem, const QString &AMask);
};

using TClientSystemStatusPtr = std::shared_ptr<TBrokerTaskStatus<TClientSystem>>;
using TClientSystemsStatusPtr = std::shared_ptr<TBrokerTaskStatus<TClientSystems>>;

using TBrokerTaskClientSystemRetrieve = TBrokerTaskEntityRetrieve<TClientSystemEntity>;

using TBrokerTaskClientSystemUpdate = TBrokerTaskEntityUpdate<TClientSystemEntity>;
using TBrokerTaskClientSystemDelete = TBrokerTaskEntityDelete<TClientSystemEntity>;

// What the sign-up sends beside the tenant: its first company (name and
// type of legal entity), its industry and the template it is made from
// (ids below 0: none, sent as null).
struct TClientSystemRegistration
{
    bool IsRegistration = false;
    QString Company;
    std::int64_t TypePropertyId = -1;
    std::int64_t IndustryId = -1;
    std::int64_t TemplateId = -1;
};

// {"client_system":{<MakeClientSystemJson>}}; in the sign-up followed by
// "companies_attributes":[{"type_property_id","name","visible":true}],
// "industry_id" and "template_id" inside the tenant object.
QByteArray MakeClientSystemBody(const TClientSystem &AClientSystem, const TClientSystemRegistration &ARegistration);

// A new tenant, plainly or as the sign-up; the tenant the service returns
// ("id", "register_structure_id", "register_company_id") lands in the status.
class TBrokerTaskClientSystemAdd : public TBrokerTaskEntityAdd<TClientSystemEntity>
{
    CORVANTA_BROKER_TASK(TBrokerTaskClientSystemAdd)

public:
    TBrokerTaskClientSystemAdd(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                               TClientSystemStatusPtr AStatus, const TClientSystem *AClientSystem,
                               TClientSystemRegistration ARegistration);
    TBrokerTaskClientSystemAdd(const TBrokerTaskClientSystemAdd &ASource) = default;

    const TClientSystemRegistration &Registration() const { return FRegistration; }

protected:
    TBrokerHttpRequest Request() const override;

private:
    TClientSystemRegistration FRegistration;
};

// The narrow changes other screens make to one setting of a tenant: PUT
// "/client_systems/<id>" with {"client_system":{"id":..,<the one member>}}.
// The accreditation default goes as it is (0 too); a date always as
// "yyyy-mm-dd", a missing one as day 0 of the calendar (1899-12-30).
enum class TClientSystemSetting : std::uint8_t { AccreditationDefault, FirstDateSalaryCalc, LastDateSalaryCalc };

class TBrokerTaskClientSystemSettingUpdate : public TBrokerTaskEntityResult<TClientSystemEntity,
                                                                            TBrokerHttpTaskEntity<TClientSystem>>
{
    CORVANTA_BROKER_TASK(TBrokerTaskClientSystemSettingUpdate)

public:
    TBrokerTaskClientSystemSettingUpdate(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                                         TClientSystemStatusPtr AStatus, const TClientSystem *AClientSystem,
                                         TClientSystemSetting ASetting);
    TBrokerTaskClientSystemSettingUpdate(const TBrokerTaskClientSystemSettingUpdate &ASource) = default;

    // The request body of the setting.
    static QByteArray Body(const TClientSystem &AClientSystem, TClientSystemSetting ASetting);

protected:
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Update a entity failed."); }

private:
    TClientSystemSetting FSetting;
};

// The URL of the list for the filter: the base, the path of the list the
// filter asks for, then TFilterClientSystems::Query.
QString ClientSystemsRetrieveUrl(const QString &AUrlBase, const TFilterClientSystems &AFilter);

// A page of tenants for the task's copy of the filter, merged by id into the
// status object's list.
class TBrokerTaskClientSystemsRetrieve : public TBrokerHttpTaskOf<TClientSystems>
{
    CORVANTA_BROKER_TASK(TBrokerTaskClientSystemsRetrieve)

public:
    TBrokerTaskClientSystemsRetrieve(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                                     TStatusPtr AStatus, const TFilterClientSystems *AFilter);
    TBrokerTaskClientSystemsRetrieve(const TBrokerTaskClientSystemsRetrieve &ASource);

    const TFilterClientSystems &Filter() const { return FFilter; }

protected:
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Retrieve the list failed."); }
    void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply) override;

private:
    TFilterClientSystems FFilter;
};

// The arguments of the older list retrieval.
struct TClientSystemsRetrieveArgs
{
    std::int32_t Page = 1;
    std::int32_t Count = 50;
    // Sent as it is (not trimmed) when not empty.
    QString TitleFilter;
    bool VisibleFilter = false;
    // The id wins when both are set.
    bool IsSortById = false;
    bool IsSortByTitle = false;
    bool IsSortAsc = true;
};

// The older list: reads the broker's base URL when it runs and merges the
// page into TBroker::ClientSystems, which also receives its outcome. Only
// TBroker::StartClientSystemsRetrieve queues it.
class TBrokerTaskClientSystemsRetrieve_OLD : public TBrokerHttpBrokerTask
{
    CORVANTA_BROKER_TASK(TBrokerTaskClientSystemsRetrieve_OLD)

public:
    TBrokerTaskClientSystemsRetrieve_OLD(TBrokerThread *AOwner, const QString &ALocale,
                                         const TClientSystemsRetrieveArgs &AArgs);
    TBrokerTaskClientSystemsRetrieve_OLD(const TBrokerTaskClientSystemsRetrieve_OLD &ASource) = default;

    const TClientSystemsRetrieveArgs &Args() const { return FArgs; }
    // The request URL after the base URL.
    QString Path() const;

protected:
    TRemoteData *StatusObject() const override;
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Retrieve the list failed."); }
    void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply) override;

private:
    TClientSystemsRetrieveArgs FArgs;
};

// Start routines (UI thread): check the broker, the status object and the
// filter (EAssertionFailed "Empty broker", "Empty status", "Empty filter"),
// clear the status object, mark it Waiting and queue the operation on the
// HTTP worker, neither unique nor out of turn. The task keeps its own copy
// of the filter.
void StartClientSystemRetrieve(TBroker *ABroker, const TClientSystemStatusPtr &AStatus, std::int64_t AId);
void StartClientSystemsRetrieve(TBroker *ABroker, const TClientSystemsStatusPtr &AStatus,
                                const TFilterClientSystems *AFilter);
// The admin lists pass a default registration (a plain add).
void StartClientSystemAdd(TBroker *ABroker, const TClientSystemStatusPtr &AStatus, const TClientSystem *AClientSystem,
                          const TClientSystemRegistration &ARegistration = {});
// "Empty data" without a tenant.
void StartClientSystemUpdate(TBroker *ABroker, const TClientSystemStatusPtr &AStatus,
                             const TClientSystem *AClientSystem);
void StartClientSystemDelete(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> &AStatus,
                             std::int64_t AId);
// "Empty data" without a tenant.
void StartClientSystemSettingUpdate(TBroker *ABroker, const TClientSystemStatusPtr &AStatus,
                                    const TClientSystem *AClientSystem, TClientSystemSetting ASetting);
