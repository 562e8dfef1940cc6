#include "controllers/structure/Controller.Structure.h"

#include "controllers/Controller.Broker.Status.h"
#include "controllers/typedicts/Controller.TypeDicts.Query.h"
#include "core/Core.Common.h"
#include "core/Core.Exceptions.h"

namespace {

// The name search, the visible-only switch and the sort by name, as the
// generic and "OldV2" lists send them after the tenant and the paging.
QString StructuresSearchQuery(const TFilterStructures &AFilter)
{
    QString query = TFilterListBase::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_name"));
    if (AFilter.Visible())
        query += QStringLiteral("&filter_visible=true");
    return query + TFilterListBase::SortToHttpsParams({{AFilter.IsSortByTitle(), "name"}}, AFilter.IsSortAsc());
}

// An add or update of the screen: the whole record, no field mask.
template <class TTask>
void StartStructureWriteOldV2(TBroker *ABroker, const std::shared_ptr<TStatusStructureOldV2> &AStatus,
                              const TStructure *AStructure)
{
    AssertBrokerStart(ABroker, AStatus.get());
    if (!AStructure)
        throw EAssertionFailed(QStringLiteral("Empty data"));
    StartHttpTaskWaiting<TTask>(ABroker, AStatus, AStructure, QString());
}

} // namespace

QString TStructureEntity::Query(const TFilterStructures &AFilter)
{
    return TypeDictQuery::ClientSystem(AFilter.ClientSystemId()) + AFilter.PagingToHttpsParams()
           + StructuresSearchQuery(AFilter);
}

QString TStructureEntityOldV2::Query(const TFilterStructures &AFilter)
{
    // The tenant (empty without one) and the paging go whatever the filter says.
    return TypeDictQuery::HeldOpening(AFilter.ClientSystemId(), AFilter) + StructuresSearchQuery(AFilter);
}

QString TStructureEntity::HeldListQuery(const TStructuresRetrieveArgs_OLD &AArgs)
{
    return TypeDictQuery::HeldSearch(AArgs);
}

QString TStructureEntity::HeldQueryFields(const TStructure &AStructure, const QString &AMask)
{
    Q_UNUSED(AMask)
    return QStringLiteral("structure[client_system_id]=") + QString::number(AStructure.ClientSystemId())
           + QStringLiteral("&structure[name]=") + PercentEncode(AStructure.Title())
           + QStringLiteral("&structure[visible]=") + (AStructure.Visible() ? u"true" : u"false");
}

// ---- start routines ----

void StartStructuresRetrieve(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TStructures>> &AStatus,
                             const TFilterStructures *AFilter)
{
    StartEntitiesRetrieve<TStructureEntity>(ABroker, AStatus, AFilter);
}

void StartStructuresRetrieveOldV2(TBroker *ABroker, const std::shared_ptr<TStatusStructuresOldV2> &AStatus,
                                  const TFilterStructures *AFilter)
{
    AssertBrokerStart(ABroker, AStatus.get(), AFilter != nullptr);
    StartHttpTaskWaiting<TBrokerTaskStructuresRetrieveOldV2>(ABroker, AStatus, AFilter);
}

void StartStructureAddOldV2(TBroker *ABroker, const std::shared_ptr<TStatusStructureOldV2> &AStatus,
                            const TStructure *AStructure)
{
    StartStructureWriteOldV2<TBrokerTaskStructureAddOldV2>(ABroker, AStatus, AStructure);
}

void StartStructureUpdateOldV2(TBroker *ABroker, const std::shared_ptr<TStatusStructureOldV2> &AStatus,
                               const TStructure *AStructure)
{
    StartStructureWriteOldV2<TBrokerTaskStructureUpdateOldV2>(ABroker, AStatus, AStructure);
}

void StartStructureDeleteOldV2(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> &AStatus,
                               std::int64_t AId)
{
    AssertBrokerStart(ABroker, AStatus.get());
    if (AId < 0)
        throw EAssertionFailed(QStringLiteral("Empty id"));
    StartHttpTaskWaiting<TBrokerTaskStructureDeleteOldV2>(ABroker, AStatus, AId);
}

// ---- the oldest tasks, into the broker's objects ----

void StartStructureAdd_OLD(TBroker &ABroker, const TStructure &AStructure)
{
    StartHeldEntityAdd<TStructureEntity>(ABroker, AStructure);
}

void StartStructureUpdate_OLD(TBroker &ABroker, const TStructure &AStructure)
{
    StartHeldEntityUpdate<TStructureEntity>(ABroker, AStructure);
}

void StartStructureDelete_OLD(TBroker &ABroker, std::int64_t AId)
{
    StartHeldEntityDelete<TStructureEntity>(ABroker, AId);
}

void StartStructureCheck_OLD(TBroker &ABroker, std::int64_t AId)
{
    StartHeldEntityCheck<TStructureEntity>(ABroker, AId);
}

void StartStructuresRetrieve_OLD(TBroker &ABroker, const TStructuresRetrieveArgs_OLD &AArgs)
{
    StartHeldEntitiesRetrieve<TStructureEntity>(ABroker, AArgs);
}
