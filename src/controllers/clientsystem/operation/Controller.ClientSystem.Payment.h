#pragma once
// The two lists of a tenant's balance on the engine:
//   operations  GET "/client_system_operations?locale=..&page=..&count=.."
//   write-offs  GET "/client_system_operations/credit_details?..."
// each followed by "&filter_client_system=<id>" for a tenant (0 included) and
// "&order_by=operation_datetime&sort_direction=ASC|DESC" when sorted by the
// moment. A page is merged by id into the status object's list (records that
// share an id collapse into the last of them); a "data" that is missing or no
// array is an empty page. The "Total-Count" header is not kept.
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.ClientSystem.Payments.h"
#include "filters/Filter.ClientSystem.WriteOffs.h"
#include "models/clientsystems/Model.ClientSystem.Payment.h"
#include "models/clientsystems/Model.ClientSystem.WriteOff.h"

#include <memory>

// "&filter_client_system=..", then the order; shared by both filters.
template <class TFilter>
QString ClientSystemOperationsQuery(const TFilter &AFilter)
{
    QString query;
    if (AFilter.ClientSystemId() >= 0)
        query += QStringLiteral("&filter_client_system=") + QString::number(AFilter.ClientSystemId());
    if (AFilter.IsSortByDateTime())
        query += QStringLiteral("&order_by=operation_datetime&sort_direction=") +
                 (AFilter.IsSortAsc() ? QStringLiteral("ASC") : QStringLiteral("DESC"));
    return query;
}

template <class TEntityClass, class TListClass, class TFilterClass>
struct TClientSystemOperationEntity : TBrokerEntity<TEntityClass, TListClass, TFilterClass>
{
    static constexpr char Path[] = "/client_system_operations";
    static constexpr char Wrapper[] = "client_system_operation";
    static constexpr TBrokerListTakeOver ListTakeOver = TBrokerListTakeOver::MergeById;
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static const TJsonFields<TEntityClass> &Fields() { return TEntityClass::Fields(); }
    static QString Query(const TFilterClass &AFilter) { return ClientSystemOperationsQuery(AFilter); }
};

struct TClientSystemPaymentEntity
    : TClientSystemOperationEntity<TClientSystemPayment, TClientSystemPayments, TFilterClientSystemPayments>
{
    static constexpr char Name[] = "ClientSystemPayment";
    static constexpr char Names[] = "ClientSystemPayments";
};

struct TClientSystemWriteOffEntity
    : TClientSystemOperationEntity<TClientSystemWriteOff, TClientSystemWriteOffs, TFilterClientSystemWriteOffs>
{
    static constexpr char Name[] = "ClientSystemWriteOff";
    static constexpr char Names[] = "ClientSystemWriteOffs";
    static QString ListPath(const TFilterClientSystemWriteOffs &)
    {
        return QStringLiteral("/client_system_operations/credit_details");
    }
};

using TBrokerTaskClientSystemPaymentsRetrieve = TBrokerTaskEntitiesRetrieve<TClientSystemPaymentEntity>;
using TBrokerTaskClientSystemWriteOffsRetrieve = TBrokerTaskEntitiesRetrieve<TClientSystemWriteOffEntity>;

// Start routines (UI thread): "Empty broker", "Empty status", "Empty filter";
// the status object is cleared, the task keeps a copy of the filter.
void StartClientSystemPaymentsRetrieve(TBroker *ABroker,
                                       const std::shared_ptr<TBrokerTaskStatus<TClientSystemPayments>> &AStatus,
                                       const TFilterClientSystemPayments *AFilter);
void StartClientSystemWriteOffsRetrieve(TBroker *ABroker,
                                        const std::shared_ptr<TBrokerTaskStatus<TClientSystemWriteOffs>> &AStatus,
                                        const TFilterClientSystemWriteOffs *AFilter);
