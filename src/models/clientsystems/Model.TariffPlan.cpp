#include "models/clientsystems/Model.TariffPlan.h"

#include "core/Core.Strings.h"

#include <algorithm>
#include <array>
#include <functional>
#include <type_traits>

namespace {

constexpr std::array<const char *, 3> TariffPlanTypeTexts{"", "flexible", "fixed"};
constexpr std::array<const char *, 3> TariffPlanServiceTypeTexts{"none", "bold", "marked"};

// The text of "<AKey>" parsed by AParse; the parser's answer to "" when missing.
template <class TEnum>
std::function<TEnum(const TJsonValue *)> TariffEnumReader(TEnum (*AParse)(const QString &))
{
    return [AParse](const TJsonValue *AValue) { return AParse(JsonFieldDetail::ReadText(AValue)); };
}

// Reads the objects of an array into AList with the item's table; elements
// that are no objects are skipped, and with AIsIdRequired so are records
// without an id.
template <class TList>
void ReadTariffArray(TList &AList, const TJsonValue *AValue, bool AIsIdRequired)
{
    AList.Clear();
    if (!AValue || !AValue->IsArray())
        return;
    using TItem = std::remove_reference_t<decltype(AList.GetItem(0))>;
    for (const TJsonValue &element : AValue->Items()) {
        if (!element.IsObject())
            continue;
        TItem item;
        TItem::Fields().Read(item, element);
        if constexpr (requires { item.Id(); })
            if (AIsIdRequired && item.Id() < 0)
                continue;
        AList.Add(&item);
    }
}

// Storage sizes: 0 when missing or unusable.
std::int64_t ReadTariffStorage(const TJsonValue *AValue)
{
    return std::max<std::int64_t>(JsonFieldDetail::ReadInteger(TJsonRead::Int32Id, AValue), 0);
}

} // namespace

QString TTariffPlanTypeHelper::ToString(TTariffPlanType AValue)
{
    return QString::fromLatin1(TariffPlanTypeTexts.at(static_cast<std::size_t>(AValue)));
}

TTariffPlanType TTariffPlanTypeHelper::Parse(const QString &AText)
{
    return ParseTariffWireText(AText, TariffPlanTypeTexts, TTariffPlanType::Unknow);
}

QString TTariffPlanServiceTypeHelper::ToString(TTariffPlanServiceType AValue)
{
    return QString::fromLatin1(TariffPlanServiceTypeTexts.at(static_cast<std::size_t>(AValue)));
}

TTariffPlanServiceType TTariffPlanServiceTypeHelper::Parse(const QString &AText)
{
    return ParseTariffWireText(AText, TariffPlanServiceTypeTexts, TTariffPlanServiceType::None);
}

const TJsonFields<TTariffPlanOption> &TTariffPlanOption::Fields()
{
    using F = TJsonFields<TTariffPlanOption>;
    using T = TTariffPlanOption;
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Field(u"month_count_description", &T::MonthsTitle, &T::SetMonthsTitle, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"month_count", &T::FMonths, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Field(u"user_count_description", &T::UsersTitle, &T::SetUsersTitle, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"user_count", &T::FUsers, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Field(u"price_by_user", &T::FUserPrice, TJsonRead::Number, TJsonWrite::Never),
    };
    return fields;
}

const TJsonFields<TTariffPlanService> &TTariffPlanService::Fields()
{
    using F = TJsonFields<TTariffPlanService>;
    using T = TTariffPlanService;
    static const F fields{
        F::Nested(u"kind", &T::FServiceType, TariffEnumReader(&TTariffPlanServiceTypeHelper::Parse)),
        F::Field(u"text", &T::FTitle, TJsonRead::Text, TJsonWrite::Never),
    };
    return fields;
}

int TTariffPlanServices::Add(TTariffPlanServiceType AType, const QString &ATitle)
{
    TTariffPlanService service;
    service.SetServiceType(AType);
    service.SetTitle(ATitle);
    return Add(&service);
}

TTariffPlan::TTariffPlan()
    : FServices(std::make_unique<TTariffPlanServices>()), FOptions(std::make_unique<TTariffPlanOptions>())
{
}

TTariffPlan::~TTariffPlan() = default;

void TTariffPlan::SetServices(const TTariffPlanServices *AValue)
{
    if (AValue)
        FServices->Assign(AValue);
    else
        FServices->Clear();
}

void TTariffPlan::SetOptions(const TTariffPlanOptions *AValue)
{
    if (AValue)
        FOptions->Assign(AValue);
    else
        FOptions->Clear();
}

const TJsonFields<TTariffPlan> &TTariffPlan::Fields()
{
    using F = TJsonFields<TTariffPlan>;
    using T = TTariffPlan;
    const auto services = [] {
        F::TRow row = F::Owned(&T::FServices);
        row.Key = QStringLiteral("services_in_tariff");
        row.Read = [](T &APlan, const TJsonValue *AValue) { ReadTariffArray(*APlan.FServices, AValue, false); };
        return row;
    };
    const auto options = [] {
        F::TRow row = F::Owned(&T::FOptions);
        row.Key = QStringLiteral("variants");
        row.Read = [](T &APlan, const TJsonValue *AValue) { ReadTariffArray(*APlan.FOptions, AValue, true); };
        return row;
    };
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Field(u"name", &T::FTitle, TJsonRead::Text, TJsonWrite::Never),
        F::Nested(u"plan_type", &T::FTariffPlanType, TariffEnumReader(&TTariffPlanTypeHelper::Parse)),
        F::Field(u"position", &T::FOrder, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Field(u"currency", &T::FCurrencyCode, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"is_visible", &T::FVisible, TJsonRead::JsonBoolean),
        F::Field(u"is_default", &T::FIsDefault, TJsonRead::JsonBoolean),
        F::Field(u"priority_support", &T::FIsSupportPriority, TJsonRead::JsonBoolean),
        F::Field(u"call_center_hotline", &T::FIsSupportByPhone, TJsonRead::JsonBoolean),
        F::Field(u"support_by_mail", &T::FIsSupportByEmail, TJsonRead::JsonBoolean),
        F::Nested(u"free_storage", &T::FStorageFree, ReadTariffStorage),
        F::Nested(u"additional_storage", &T::FStorageAdditional, ReadTariffStorage),
        F::Field(u"additional_storage_price", &T::FStorageAdditionalAmount, TJsonRead::Number, TJsonWrite::Never),
        services(),
        options(),
    };
    return fields;
}
