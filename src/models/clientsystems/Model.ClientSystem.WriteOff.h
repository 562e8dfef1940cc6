#pragma once
// The charges of a tenant's balance: TClientSystemWriteOff, the charge of one
// reporting period for the tariff plan in force (the plan's price and its
// surcharges for users, storage and services) with its payment state, and
// TClientSystemWriteOffs, a page of them. Only read, like the operations.
#include "core/Core.DateTime.h"
#include "core/Model.BaseList.h"
#include "core/Model.Record.Trimmed.h"
#include "models/common/Model.EnumText.h"

#include <QString>
#include <array>
#include <cstdint>

enum class TClientSystemWriteOffStatus : std::uint8_t { Unknow, Expected, Payed, PartialPayed };
inline constexpr std::array<QStringView, 4> ClientSystemWriteOffStatusTexts = {u"", u"expected_payment", u"paid",
                                                                               u"partial_paid"};
struct TClientSystemWriteOffStatusHelper
    : TEnumTextHelper<TClientSystemWriteOffStatus, ClientSystemWriteOffStatusTexts, false>
{
};

CORVANTA_DECLARE_EXCEPTION(EClientSystemWriteOffError, Exception)
CORVANTA_DECLARE_EXCEPTION(EClientSystemWriteOffsError, Exception)

class TClientSystemWriteOff : public TRecordOf<TClientSystemWriteOff>
{
    CORVANTA_DATA_CLASS(TClientSystemWriteOff)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FIELD(TClientSystemWriteOffStatus, Status, TClientSystemWriteOffStatus::Unknow)
    // The reporting period and the moment of the charge, local time (the
    // service's bare dates arrive as midnight UTC).
    CORVANTA_FIELD(TDateTime, DateBegin, 0)
    CORVANTA_FIELD(TDateTime, DateEnd, 0)
    CORVANTA_FIELD(TDateTime, DateTime, 0)
    CORVANTA_FIELD(double, TotalAmount, 0)
    CORVANTA_FIELD(QString, CurrencyCode, QString())
    CORVANTA_FIELD(std::int64_t, TariffPlanId, -1)
    CORVANTA_TRIMMED_FIELD(TariffPlan)
    CORVANTA_FIELD(double, TariffPlanPrice, 0)
    CORVANTA_FIELD(std::int32_t, MaxUserCount, 0)
    CORVANTA_FIELD(std::int32_t, UserCount, 0)
    CORVANTA_FIELD(double, UsersSurcharge, 0)
    // The service's "used_storage_space", kept as it comes.
    CORVANTA_FIELD(std::int64_t, Storage, 0)
    CORVANTA_FIELD(double, StorageSurcharge, 0)
    CORVANTA_FIELD(double, ServicesSurcharge, 0)

public:
    // The elements of "/client_system_operations/credit_details"; the plan
    // comes as "tariff_plan": {"id", "name"}.
    static const TJsonFields<TClientSystemWriteOff> &Fields();
};

class TClientSystemWriteOffs
    : public TBaseListOf<TClientSystemWriteOff, EClientSystemWriteOffsError, EClientSystemWriteOffsError>
{
    CORVANTA_DATA_CLASS(TClientSystemWriteOffs)

public:
    void SortByDateTime(bool AIsByAsc);
    void SortByTotalAmount(bool AIsByAsc);
};
