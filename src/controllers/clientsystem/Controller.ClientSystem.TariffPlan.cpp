#include "controllers/clientsystem/Controller.ClientSystem.TariffPlan.h"

#include "core/Core.Exceptions.h"

bool TClientSystemTariffPlanEntity::Read(TClientSystemTariffPlan &AState, const TJsonValue &AData)
{
    AState.Clear();
    if (AData.IsObject())
        TClientSystemTariffPlan::Fields().Read(AState, AData);
    return true;
}

QByteArray MakeSelectBody(std::int64_t AOptionId, std::int32_t AUsers)
{
    TJsonValue select = TJsonValue::Object();
    JsonFieldDetail::WriteInteger(select, QStringLiteral("variant_id"), AOptionId, TJsonWrite::NullWhenNegative);
    JsonFieldDetail::WriteInteger(select, QStringLiteral("user_count"), AUsers, TJsonWrite::Always);
    TJsonValue body = TJsonValue::Object();
    body.Add(QStringLiteral("select_tariff_plan"), std::move(select));
    return body.ToJson();
}

TBrokerClientSystemTaskTariffPlanSelect::TBrokerClientSystemTaskTariffPlanSelect(
    TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase, TClientSystemTariffPlanStatusPtr AStatus,
    std::int64_t AClientSystemId, std::int64_t ATariffPlanId, std::int64_t AOptionId, std::int32_t AUsers)
    : TBase(AOwner, ALocale, AUrlBase, std::move(AStatus)), FClientSystemId(AClientSystemId),
      FTariffPlanId(ATariffPlanId), FOptionId(AOptionId), FUsers(AUsers)
{
}

TBrokerHttpRequest TBrokerClientSystemTaskTariffPlanSelect::Request() const
{
    const QString url = TBrokerUrl(UrlBase(), QStringLiteral("/tariff_plans/#id#/select?#locale#&#client_system#"))
                            .SetId(QStringLiteral("id"), FTariffPlanId)
                            .SetLocale(Locale())
                            .SetNumber(QStringLiteral("client_system"), QStringLiteral("client_system_id="),
                                       FClientSystemId)
                            .Text();
    return TBrokerHttpRequest::Json(TBrokerHttpVerb::Post, url, MakeSelectBody(FOptionId, FUsers));
}

namespace {

void AssertClientSystemTariffStart(const TBroker *ABroker, const TData *AStatus, std::int64_t AClientSystemId)
{
    AssertBrokerStart(ABroker, AStatus);
    if (AClientSystemId < 0)
        throw EAssertionFailed(QStringLiteral("Empty client system id"));
}

} // namespace

void StartClientSystemTariffPlanRetrieve(TBroker *ABroker, const TClientSystemTariffPlanStatusPtr &AStatus,
                                         std::int64_t AClientSystemId)
{
    AssertClientSystemTariffStart(ABroker, AStatus.get(), AClientSystemId);
    StartEntityRetrieve<TClientSystemTariffPlanEntity>(ABroker, AStatus, AClientSystemId);
}

void StartClientSystemTariffPlanSelect(TBroker *ABroker, const TClientSystemTariffPlanStatusPtr &AStatus,
                                       std::int64_t AClientSystemId, std::int64_t ATariffPlanId,
                                       std::int64_t AOptionId, std::int32_t AUsers)
{
    AssertClientSystemTariffStart(ABroker, AStatus.get(), AClientSystemId);
    if (ATariffPlanId < 0)
        throw EAssertionFailed(QStringLiteral("Empty tariff plan id"));
    StartHttpTaskOf<TBrokerClientSystemTaskTariffPlanSelect>(ABroker, AStatus, AClientSystemId, ATariffPlanId,
                                                             AOptionId, AUsers);
}
