#include "models/clientsystems/Model.ClientSystem.Payment.h"

#include "core/Core.Common.Json.h"
#include "models/clientsystems/Model.ClientSystem.Operation.h"

const TJsonFields<TClientSystemPayment> &TClientSystemPayment::Fields()
{
    using F = TJsonFields<TClientSystemPayment>;
    using T = TClientSystemPayment;
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Field(u"client_system_id", &T::FClientSystemId, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Nested(u"payment_system", &T::FPaymentSystem,
                  [](const TJsonValue *AValue) {
                      return TClientSystemPaymentSystemHelper::Parse(SafeJsonString(AValue));
                  }),
        F::Nested(u"operation_type", &T::FPaymentType,
                  [](const TJsonValue *AValue) {
                      return TClientSystemPaymentTypeHelper::Parse(SafeJsonString(AValue));
                  }),
        F::Field(u"operation_datetime", &T::FDateTime, TJsonRead::UtcDateTime, TJsonWrite::Never),
        F::Field(u"amount", &T::FAmount, TJsonRead::Number, TJsonWrite::Never),
        F::Field(u"balance", &T::FBalance, TJsonRead::Number, TJsonWrite::Never),
        F::Field(u"currency", &T::FCurrencyCode, TJsonRead::Text, TJsonWrite::Never),
    };
    return fields;
}

void TClientSystemPayments::SortByDateTime(bool AIsByAsc)
{
    SortByKey(AIsByAsc, [](const TClientSystemPayment &AItem) { return OperationSortKey(AItem.DateTime()); });
}

void TClientSystemPayments::SortByAmount(bool AIsByAsc)
{
    SortByKey(AIsByAsc, [](const TClientSystemPayment &AItem) { return OperationSortKey(AItem.Amount()); });
}
