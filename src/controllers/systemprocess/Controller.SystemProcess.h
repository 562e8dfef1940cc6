#pragma once
// System processes on the service: their JSON and their operations.
//
//   list      GET "/setup_processes?locale=&filter_client_system_id=&page=&count=&filter_name=&order_by=name&sort_direction="
//   one       GET "/setup_processes/<configuration id>?locale="
//   by kind   GET "/setup_processes/by_kind?locale=&kind=<kind>&client_system_id="
//   update    PUT "/setup_processes/<configuration id>?locale="  body {"setup_process": {...}}
//
// A process is addressed by the id of its configuration, not its own. A
// retrieve or update without one (below 0) fails without a request.
// "success" is the JSON literal. The request card, the client-request card
// and the tender block read the process of their kind with the by-kind
// StartSystemProcessRetrieve and then its Config().
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.SystemProcesses.h"
#include "models/systemprocess/Model.SystemProcess.h"

#include <QByteArray>
#include <cstdint>
#include <memory>

class TBroker;

// --- JSON ---------------------------------------------------------------------------
// The readers clear their target first; false only without one. Wrong types
// read as missing; only the assignees of the block's own algorithm are read,
// and company and user rows without their id are dropped.
bool ParseSystemProcessBlock(const TJsonValue &AValue, TSystemProcessConfigBlock *ABlock);
// A configuration object with its process and its three blocks.
bool ParseSystemProcess(const TJsonValue &AValue, TSystemProcess *AProcess);
// An array of configuration objects without their blocks. A row without a
// process id or a configuration id empties the whole list (the reply is
// then taken as empty).
bool ParseSystemProcesses(const TJsonValue &AValue, TSystemProcesses *AList);
// A block as the update sends it: only the assignees of its algorithm.
TJsonValue MakeSystemProcessBlockJson(const TSystemProcessConfigBlock &ABlock);
// {"setup_process": {"status" (not for a basic process), the three blocks}} as UTF-8.
QByteArray MakeSystemProcessUpdateBody(const TSystemProcess &AProcess);

// --- Operations ---------------------------------------------------------------------

struct TSystemProcessEntity : TBrokerEntity<TSystemProcess, TSystemProcesses, TFilterSystemProcesses>
{
    static constexpr char Name[] = "SystemProcess";
    static constexpr char Names[] = "SystemProcesses";
    static constexpr char Path[] = "/setup_processes";
    static constexpr char Wrapper[] = "setup_process";
    static constexpr TBrokerSuccessTest SuccessTest = TBrokerSuccessTest::Boolean;
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static constexpr bool IsIdRequired = true;

    static bool Read(TSystemProcess &AEntity, const TJsonValue &AData) { return ParseSystemProcess(AData, &AEntity); }
    static bool ReadListData(const TJsonValue &AData, TSystemProcesses &AList)
    {
        return ParseSystemProcesses(AData, &AList);
    }
    static QByteArray Body(const TSystemProcess &AEntity, const QString &) { return MakeSystemProcessUpdateBody(AEntity); }
    static std::int64_t ItemId(const TSystemProcess &AEntity) { return AEntity.Config().Id(); }
    // The tenant, the paging and the name come in this order.
    static QString ListTemplate() { return QStringLiteral("?#locale#"); }
    static QString Query(const TFilterSystemProcesses &AFilter);
};

using TSystemProcessStatusPtr = TEntityStatusPtr<TSystemProcessEntity>;
using TSystemProcessesStatusPtr = TEntitiesStatusPtr<TSystemProcessEntity>;

// The process of a request kind in a tenant (below 0: the user's own).
class TBrokerTaskSystemProcessRetrieveByKind
    : public TBrokerTaskEntityResult<TSystemProcessEntity, TBrokerHttpTaskOf<TSystemProcess>>
{
    CORVANTA_BROKER_TASK(TBrokerTaskSystemProcessRetrieveByKind)
    using TBase = TBrokerTaskEntityResult<TSystemProcessEntity, TBrokerHttpTaskOf<TSystemProcess>>;

public:
    TBrokerTaskSystemProcessRetrieveByKind(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                                           TSystemProcessStatusPtr AStatus, std::int64_t AClientSystemId,
                                           const QString &AKind);
    TBrokerTaskSystemProcessRetrieveByKind(const TBrokerTaskSystemProcessRetrieveByKind &ASource) = default;

protected:
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Retrieve a entity failed."); }

private:
    std::int64_t FClientSystemId;
    QString FSystemProcessType;
};

// By the process's configuration id ("Empty data" without a process).
void StartSystemProcessRetrieve(TBroker *ABroker, const TSystemProcessStatusPtr &AStatus,
                                const TSystemProcess *AProcess);
// By request kind ("Empty type" for an empty kind).
void StartSystemProcessRetrieve(TBroker *ABroker, const TSystemProcessStatusPtr &AStatus, std::int64_t AClientSystemId,
                                const QString &AKind);
void StartSystemProcessesRetrieve(TBroker *ABroker, const TSystemProcessesStatusPtr &AStatus,
                                  const TFilterSystemProcesses *AFilter);
// Saves the configuration's blocks (and its status unless it is basic).
void StartSystemProcessUpdate(TBroker *ABroker, const TSystemProcessStatusPtr &AStatus,
                              const TSystemProcess *AProcess);
