#include "models/clientsystems/Model.ClientSystem.WriteOff.h"

#include "core/Core.Common.Json.h"
#include "core/Core.Strings.h"
#include "models/clientsystems/Model.ClientSystem.Operation.h"

namespace {

// The plan's id: -1 when "tariff_plan" is no object or has no usable id.
std::int64_t WriteOffTariffPlanId(const TJsonValue *AValue)
{
    return AValue && AValue->IsObject() ? JsonFieldDetail::ReadInteger(TJsonRead::Int64Id, AValue->Find(u"id")) : -1;
}

std::int64_t WriteOffStorage(const TJsonValue *AValue)
{
    return SafeJsonInteger(AValue, std::int32_t{0});
}

std::int32_t WriteOffCount(const TJsonValue *AValue)
{
    return SafeJsonInteger(AValue, std::int32_t{0});
}

} // namespace

const TJsonFields<TClientSystemWriteOff> &TClientSystemWriteOff::Fields()
{
    using F = TJsonFields<TClientSystemWriteOff>;
    using T = TClientSystemWriteOff;
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Field(u"client_system_id", &T::FClientSystemId, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Nested(u"status_state", &T::FStatus,
                  [](const TJsonValue *AValue) {
                      return TClientSystemWriteOffStatusHelper::Parse(SafeJsonString(AValue));
                  }),
        F::Field(u"reporting_date_begin", &T::FDateBegin, TJsonRead::UtcDateTime, TJsonWrite::Never),
        F::Field(u"reporting_date_end", &T::FDateEnd, TJsonRead::UtcDateTime, TJsonWrite::Never),
        F::Field(u"operation_datetime", &T::FDateTime, TJsonRead::UtcDateTime, TJsonWrite::Never),
        F::Field(u"total_amount", &T::FTotalAmount, TJsonRead::Number, TJsonWrite::Never),
        F::Field(u"currency", &T::FCurrencyCode, TJsonRead::Text, TJsonWrite::Never),
        F::Nested(u"tariff_plan", &T::FTariffPlanId, &WriteOffTariffPlanId),
        F::Nested(u"tariff_plan", &T::FTariffPlan, [](const TJsonValue *AValue) { return Trim(JsonNestedTitle(AValue)); }),
        F::Field(u"tariff_plan_price", &T::FTariffPlanPrice, TJsonRead::Number, TJsonWrite::Never),
        F::Nested(u"max_user_count", &T::FMaxUserCount, &WriteOffCount),
        F::Nested(u"fact_user_count", &T::FUserCount, &WriteOffCount),
        F::Field(u"surcharge_for_users", &T::FUsersSurcharge, TJsonRead::Number, TJsonWrite::Never),
        F::Nested(u"used_storage_space", &T::FStorage, &WriteOffStorage),
        F::Field(u"surcharge_for_storage", &T::FStorageSurcharge, TJsonRead::Number, TJsonWrite::Never),
        F::Field(u"additional_services_sum", &T::FServicesSurcharge, TJsonRead::Number, TJsonWrite::Never),
    };
    return fields;
}

void TClientSystemWriteOffs::SortByDateTime(bool AIsByAsc)
{
    SortByKey(AIsByAsc, [](const TClientSystemWriteOff &AItem) { return OperationSortKey(AItem.DateTime()); });
}

void TClientSystemWriteOffs::SortByTotalAmount(bool AIsByAsc)
{
    SortByKey(AIsByAsc, [](const TClientSystemWriteOff &AItem) { return OperationSortKey(AItem.TotalAmount()); });
}
