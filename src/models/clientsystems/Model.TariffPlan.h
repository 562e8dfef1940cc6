#pragma once
// The service's catalogue of tariff plans, as the tariff screen reads it: a
// plan (flexible or fixed), its purchasable options (months, users, price
// per user) and the service lines its card lists. The client only reads
// plans; the arithmetic of a price is the tariff card's.
//
//   {"id":3,"name":"Бизнес","plan_type":"flexible","position":1,"currency":"rub",
//    "variants":[{"id":31,"month_count":3,"month_count_description":"3 мес.",
//                 "user_count":1,"user_count_description":"1","price_by_user":50}],
//    "services_in_tariff":[{"kind":"marked","text":"Проекты"}]}
#include "core/Core.Strings.h"
#include "core/Model.BaseList.h"
#include "core/Model.Record.Trimmed.h"
#include "core/Model.Record.h"

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

CORVANTA_DECLARE_EXCEPTION(ETariffPlanError, Exception)
CORVANTA_DECLARE_EXCEPTION(ETariffPlanOptionError, Exception)
CORVANTA_DECLARE_EXCEPTION(ETariffPlanOptionsError, Exception)
CORVANTA_DECLARE_EXCEPTION(ETariffPlanServiceError, Exception)
CORVANTA_DECLARE_EXCEPTION(ETariffPlanServicesError, Exception)
CORVANTA_DECLARE_EXCEPTION(ETariffPlansError, Exception)

// Wire texts: "" (Unknow), "flexible", "fixed".
enum class TTariffPlanType : std::uint8_t { Unknow, Flexible, Fixed };
// Wire texts: "none", "bold" (the value style), "marked" (a check mark).
enum class TTariffPlanServiceType : std::uint8_t { None, Bold, Marked };

// The value whose wire text (AText[i] for the value of ordinal i) equals
// AText, ASCII case ignored; AMissing when none does.
template <class TEnum, std::size_t N>
TEnum ParseTariffWireText(const QString &AText, const std::array<const char *, N> &ATexts, TEnum AMissing)
{
    for (std::size_t i = 0; i < N; ++i)
        if (SameText(AText, QString::fromLatin1(ATexts[i])))
            return static_cast<TEnum>(i);
    return AMissing;
}

struct TTariffPlanTypeHelper
{
    static int ToInteger(TTariffPlanType AValue) { return static_cast<int>(AValue); }
    static QString ToString(TTariffPlanType AValue);
    // ASCII case ignored; anything else (a blank too) is Unknow.
    static TTariffPlanType Parse(const QString &AText);
};

struct TTariffPlanServiceTypeHelper
{
    static int ToInteger(TTariffPlanServiceType AValue) { return static_cast<int>(AValue); }
    static QString ToString(TTariffPlanServiceType AValue);
    // ASCII case ignored; anything else is None.
    static TTariffPlanServiceType Parse(const QString &AText);
};

// What a tenant can buy of a plan: a flexible plan's option fixes the
// months (the user count is chosen), a fixed plan's the users.
class TTariffPlanOption : public TRecordOf<TTariffPlanOption>
{
    CORVANTA_DATA_CLASS(TTariffPlanOption)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_TRIMMED_FIELD(MonthsTitle)
    CORVANTA_FIELD(std::int32_t, Months, -1)
    CORVANTA_TRIMMED_FIELD(UsersTitle)
    CORVANTA_FIELD(std::int32_t, Users, -1)
    CORVANTA_FIELD(double, UserPrice, 0)

public:
    // Options without an id (below 0) are dropped by the plan's reader.
    static const TJsonFields<TTariffPlanOption> &Fields();
};

class TTariffPlanOptions : public TBaseListOf<TTariffPlanOption, ETariffPlanOptionsError>
{
    CORVANTA_DATA_CLASS(TTariffPlanOptions)

public:
    void SortByMonths(bool AIsByAsc) { SortByKey(AIsByAsc, &TTariffPlanOption::Months); }
};

class TTariffPlanService : public TRecordOf<TTariffPlanService>
{
    CORVANTA_DATA_CLASS(TTariffPlanService)
    CORVANTA_FIELD(TTariffPlanServiceType, ServiceType, TTariffPlanServiceType::None)
    CORVANTA_FIELD(QString, Title, QString())

public:
    static const TJsonFields<TTariffPlanService> &Fields();
};

class TTariffPlanServices : public TBaseListOf<TTariffPlanService, ETariffPlanServicesError>
{
    CORVANTA_DATA_CLASS(TTariffPlanServices)

public:
    int Add(TTariffPlanServiceType AType, const QString &ATitle);
    using TBaseListOf<TTariffPlanService, ETariffPlanServicesError>::Add;
};

class TTariffPlan : public TRecordOf<TTariffPlan>
{
    CORVANTA_DATA_CLASS(TTariffPlan)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(QString, Title, QString())
    // A new plan is flexible; a reply without a known type gives Unknow.
    CORVANTA_FIELD(TTariffPlanType, TariffPlanType, TTariffPlanType::Flexible)
    CORVANTA_FIELD(std::int32_t, Order, -1)
    CORVANTA_FIELD(QString, CurrencyCode, QString())
    CORVANTA_FIELD(bool, Visible, false)
    CORVANTA_FIELD(bool, IsDefault, false)
    CORVANTA_FIELD(bool, IsSupportPriority, false)
    CORVANTA_FIELD(bool, IsSupportByPhone, false)
    CORVANTA_FIELD(bool, IsSupportByEmail, false)
    // Carried as received: their units are the service's.
    CORVANTA_FIELD(std::int64_t, StorageFree, 0)
    CORVANTA_FIELD(std::int64_t, StorageAdditional, 0)
    CORVANTA_FIELD(double, StorageAdditionalAmount, 0)

public:
    TTariffPlan();
    ~TTariffPlan() override;

    // The owned lists; writing copies AValue in (null empties the list).
    TTariffPlanServices &Services() const { return *FServices; }
    void SetServices(const TTariffPlanServices *AValue);
    TTariffPlanOptions &Options() const { return *FOptions; }
    void SetOptions(const TTariffPlanOptions *AValue);

    static const TJsonFields<TTariffPlan> &Fields();

private:
    const std::unique_ptr<TTariffPlanServices> FServices;
    const std::unique_ptr<TTariffPlanOptions> FOptions;
};

class TTariffPlans : public TBaseListOf<TTariffPlan, ETariffPlansError>
{
    CORVANTA_DATA_CLASS(TTariffPlans)
};
