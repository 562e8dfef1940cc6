#include "models/motivation/Model.TypeMotivation.h"

#include "core/Core.Common.Json.h"
#include "core/Core.Common.h"
#include "core/Core.Strings.h"

namespace {

using P = TTypeMotivationPart;
using S = TTypeMotivationScale;

// The wire keys of a component object, in the order they are written.
constexpr char KeyFixed[] = "fixed_precent";
constexpr char KeyPercent[] = "precent";
constexpr char KeyLeader[] = "customizable_leader_project";
constexpr char KeyFloat[] = "float_project_type_size_profit";
constexpr char KeySatisfaction[] = "customer_satisfaction";
constexpr char KeyDeadline[] = "project_completion_deadlines";

// The switches of "data", in the order they are written.
struct TSwitchDef
{
    const char *Key;
    bool (TTypeMotivation::*Get)() const;
    void (TTypeMotivation::*Set)(const bool &);
};
constexpr TSwitchDef Switches[] = {
    {"monthly_kpi", &TTypeMotivation::IsMonthlyKPI, &TTypeMotivation::SetIsMonthlyKPI},
    {"quarterly_kpi", &TTypeMotivation::IsQuarterlyKPI, &TTypeMotivation::SetIsQuarterlyKPI},
    {"annual_kpi", &TTypeMotivation::IsAnnualKPI, &TTypeMotivation::SetIsAnnualKPI},
    {"motivation_deadlines", &TTypeMotivation::IsDeadline, &TTypeMotivation::SetIsDeadline},
    {"headhunt_and_implementation_project", &TTypeMotivation::IsDisableComplexBonus,
     &TTypeMotivation::SetIsDisableComplexBonus},
};

std::size_t Index(P APart) { return static_cast<std::size_t>(APart); }
std::size_t Index(S AScale) { return static_cast<std::size_t>(AScale); }

// A flag the service may send as text ("TRUE", "on", "1") or as a JSON boolean.
bool ReadFlag(const TJsonValue &AObject, const char *AKey)
{
    return TextToBoolean(SafeJsonString(AObject.Find(QLatin1StringView(AKey)), QStringLiteral("FALSE")));
}

// The first component row that takes an element called AName: its wire name
// with ASCII case ignored, or its alias exactly; null for none.
const TTypeMotivationComponentDef *MatchComponent(const QString &AName)
{
    for (const TTypeMotivationComponentDef &def : TypeMotivationComponents())
        if (SameText(AName, QLatin1StringView(def.WireName))
            || (def.Alias && AName == QLatin1StringView(def.Alias)))
            return &def;
    return nullptr;
}

// Entries of a "structures" or "companies" array; those without an id are left out.
void ReadItems(TSimpleItems &AItems, const TJsonValue *AValue)
{
    AItems.Clear();
    if (!AValue || !AValue->IsArray())
        return;
    for (const TJsonValue &element : AValue->Items()) {
        const std::int64_t id = SafeJsonInteger(element.Find(u"id"), std::int32_t{-1});
        if (id >= 0)
            AItems.Add(id, SafeJsonString(element.Find(u"name")));
    }
}

// A copy of the given items; none empties the list.
void AssignItems(TSimpleItems &ATarget, const TSimpleItems *ASource)
{
    if (ASource)
        ATarget.Assign(ASource);
    else
        ATarget.Clear();
}

TJsonValue WriteItems(const TSimpleItems &AItems)
{
    TJsonValue array = TJsonValue::Array();
    for (const TSimpleItem *item : AItems.ToArray()) {
        TJsonValue object = TJsonValue::Object();
        AddJsonInteger(object, QStringLiteral("id"), item->Id(), item->Id() < 0);
        AddJsonString(object, QStringLiteral("name"), item->Title());
        array.Append(std::move(object));
    }
    return array;
}

void ReadComponents(TTypeMotivation &AType, const TJsonValue *AValue)
{
    if (!AValue || !AValue->IsArray())
        return;
    for (const TJsonValue &element : AValue->Items()) {
        if (!element.IsObject())
            continue;
        const TTypeMotivationComponentDef *def = MatchComponent(Trim(SafeJsonString(element.Find(u"name"))));
        if (!def)
            continue;
        TTypeMotivationComponent value;
        value.IsFixedPercent = ReadFlag(element, KeyFixed);
        value.Percent = SafeJsonNumber(element.Find(QLatin1StringView(KeyPercent)), 0.0);
        if (!def->IsShort) {
            value.IsLeaderPercent = ReadFlag(element, KeyLeader);
            value.IsFloatPercent = ReadFlag(element, KeyFloat);
        }
        value.IsSatisfaction = ReadFlag(element, KeySatisfaction);
        value.IsDeadline = ReadFlag(element, KeyDeadline);
        AType.SetComponent(def->Part, value);
    }
}

void ReadScale(TTypeMotivation &AType, const TTypeMotivationScaleDef &ADef, const TJsonValue *AValue)
{
    if (!AValue || !AValue->IsArray())
        return;
    for (const TJsonValue &element : AValue->Items()) {
        if (!element.IsObject())
            continue;
        const int index = ADef.IndexOfStep(SafeJsonInteger(element.Find(QLatin1StringView(ADef.StepKey)), -1));
        if (index >= 0)
            AType.SetScaleValue(ADef.Scale, static_cast<std::size_t>(index),
                                SafeJsonNumber(element.Find(u"percent_settlement_bonus"), 0.0));
    }
}

TJsonValue WriteComponent(const TTypeMotivationComponentDef &ADef, const TTypeMotivationComponent &AValue)
{
    TJsonValue object = TJsonValue::Object();
    AddJsonString(object, QStringLiteral("name"), QString::fromLatin1(ADef.WireName));
    AddJsonBoolean(object, QString::fromLatin1(KeyFixed), AValue.IsFixedPercent);
    AddJsonNumber(object, QString::fromLatin1(KeyPercent), AValue.Percent);
    AddJsonBoolean(object, QString::fromLatin1(KeyLeader), !ADef.IsShort && AValue.IsLeaderPercent);
    AddJsonBoolean(object, QString::fromLatin1(KeyFloat), !ADef.IsShort && AValue.IsFloatPercent);
    AddJsonBoolean(object, QString::fromLatin1(KeySatisfaction), AValue.IsSatisfaction);
    AddJsonBoolean(object, QString::fromLatin1(KeyDeadline), AValue.IsDeadline);
    return object;
}

TJsonValue WriteScale(const TTypeMotivationScaleDef &ADef, const TTypeMotivationScaleValues &AValues)
{
    TJsonValue array = TJsonValue::Array();
    for (std::size_t i = 0; i < AValues.size(); ++i) {
        TJsonValue object = TJsonValue::Object();
        // The step goes as text, the value as a number.
        AddJsonString(object, QString::fromLatin1(ADef.StepKey), QString::number(ADef.Step(i)));
        AddJsonNumber(object, QStringLiteral("percent_settlement_bonus"), AValues[i]);
        array.Append(std::move(object));
    }
    return array;
}

} // namespace

const std::array<TTypeMotivationComponentDef, TypeMotivationPartCount> &TypeMotivationComponents()
{
    static const std::array<TTypeMotivationComponentDef, TypeMotivationPartCount> defs{{
        {P::TM1, "TM1", "percent_project_profit_of_implemented_project", "1", false,
         "% от проектной прибыли реализованного проекта"},
        {P::TM2, "TM2", "percent_clear_profit_of_implemented_project", "2", false,
         "% от чистой прибыли реализованного проекта"},
        {P::TM3, "TM3", "percent_planned_project_profit_of_attracted_client", "3", false,
         "% от плановой проектной прибыли привлечённого клиента"},
        {P::TM4, "TM4", "percent_fact_project_profit_of_attracted_client", "4", false,
         "% от фактической проектной прибыли привлечённого клиента"},
        {P::TM5, "TM5", "percent_clear_profit_of_attracted_client", "5", false,
         "% от фактической чистой прибыли привлечённого клиента"},
        {P::TM6, "TM6", "director_percent_planned_project_profit_of_company_or_department", "6", true,
         "Директорский бонус. % от  плановой проектной прибыли компании/отдела"},
        {P::TM7, "TM7", "director_percent_planned_clear_profit_of_company_or_department", "7", true,
         "Директорский бонус. % от плановой чистой прибыли компании/отдела"},
        {P::TM11, "TM11", "director_percent_fact_project_profit_of_company_or_department", nullptr, true,
         "Директорский бонус. % от  фактической проектной прибыли компании/отдела"},
        {P::TM12, "TM12", "director_percent_fact_clear_profit_of_company_or_department", nullptr, true,
         "Директорский бонус. % от фактической чистой прибыли компании/отдела"},
        {P::TM13, "TM13", "percentage_of_actual_turnover_without_vat", nullptr, false,
         "% от фактического оборота без НДС за привлеченного клиента"},
        {P::TM14, "TM14", "percentage_of_actual_turnover_without_vat_by_project", nullptr, false,
         "% от фактического оборота без НДС за реализацию проекта"},
    }};
    return defs;
}

const TTypeMotivationComponentDef &TypeMotivationComponentDef(TTypeMotivationPart APart)
{
    return TypeMotivationComponents().at(Index(APart));
}

const std::array<TTypeMotivationScaleDef, TypeMotivationScaleCount> &TypeMotivationScales()
{
    static const std::array<TTypeMotivationScaleDef, TypeMotivationScaleCount> defs{{
        {S::Satisfaction, "TM8", "percent_customer_satisfaction", "percent", 10, 10,
         "Таблица корректировки расчётного бонуса в зависимости от удовлетворённости клиента",
         "% удовлетворённости клиента"},
        {S::Delay, "TM9", "completion_deadlines", "fail_months", 1, 1,
         "Таблица корректировки расчётного бонуса в зависимости от сроков завершения проектов",
         "Просрочка завершения проекта не по вине менеджера (мес)"},
        {S::Tenure, "TM10", "customer_acquisition", "start_coop_months", 6, 6,
         "Таблица корректировки размеров клиентского бонуса в зависимости от времени, прошедшего с момента "
         "привлечения клиента",
         "Срок с момента начала сотрудничества с клиентом (мес)"},
    }};
    return defs;
}

const TTypeMotivationScaleDef &TypeMotivationScaleDef(TTypeMotivationScale AScale)
{
    return TypeMotivationScales().at(Index(AScale));
}

int TTypeMotivationScaleDef::IndexOfStep(int AStep) const
{
    for (std::size_t i = 0; i < TypeMotivationScaleSteps; ++i)
        if (Step(i) == AStep)
            return static_cast<int>(i);
    return -1;
}

// ---- TTypeMotivation ----

TTypeMotivation::TTypeMotivation()
    : FStructures(std::make_unique<TSimpleItems>()), FCompanies(std::make_unique<TSimpleItems>())
{
}

TTypeMotivation::~TTypeMotivation() = default;

TTypeMotivationComponent TTypeMotivation::Component(TTypeMotivationPart APart) const
{
    return LockedRead(FComponents.at(Index(APart)));
}

void TTypeMotivation::SetComponent(TTypeMotivationPart APart, const TTypeMotivationComponent &AValue)
{
    LockedWrite(FComponents.at(Index(APart)), AValue);
}

TTypeMotivationScaleValues TTypeMotivation::Scale(TTypeMotivationScale AScale) const
{
    return LockedRead(FScales.at(Index(AScale)));
}

void TTypeMotivation::SetScale(TTypeMotivationScale AScale, const TTypeMotivationScaleValues &AValue)
{
    LockedWrite(FScales.at(Index(AScale)), AValue);
}

double TTypeMotivation::ScaleValue(TTypeMotivationScale AScale, std::size_t AIndex) const
{
    return AIndex < TypeMotivationScaleSteps ? LockedRead(FScales.at(Index(AScale))[AIndex], 0.0) : 0.0;
}

void TTypeMotivation::SetScaleValue(TTypeMotivationScale AScale, std::size_t AIndex, double AValue)
{
    if (AIndex < TypeMotivationScaleSteps)
        LockedWrite(FScales.at(Index(AScale))[AIndex], AValue);
}

void TTypeMotivation::SetStructures(const TSimpleItems *AValue) { AssignItems(*FStructures, AValue); }

void TTypeMotivation::SetCompanies(const TSimpleItems *AValue) { AssignItems(*FCompanies, AValue); }

const TJsonFields<TTypeMotivation> &TTypeMotivation::Fields()
{
    using F = TJsonFields<TTypeMotivation>;
    using T = TTypeMotivation;
    const auto setup = [] {
        F::TRow row;
        row.Key = QStringLiteral("setup_motivation");
        row.Read = [](T &AType, const TJsonValue *AValue) { ReadSetup(AType, AValue); };
        return row;
    };
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int32Id, TJsonWrite::OmitWhenNegative),
        F::Field(u"client_system_id", &T::FClientSystemId, TJsonRead::Int32Id, TJsonWrite::NullWhenNegative),
        F::Field(u"name", &T::FTitle, TJsonRead::Text, TJsonWrite::NullWhenEmpty),
        F::Field(u"visible", &T::FVisible, TJsonRead::TextBoolean),
        // The settings record travels in a body of its own (WriteSetup).
        F::Stored(&T::FExtendedId),
        F::Stored(&T::FIsDisableComplexBonus),
        F::Stored(&T::FIsMonthlyKPI),
        F::Stored(&T::FIsQuarterlyKPI),
        F::Stored(&T::FIsAnnualKPI),
        F::Stored(&T::FIsDeadline),
        F::Stored(&T::FComponents),
        F::Stored(&T::FScales),
        F::Owned(&T::FStructures),
        F::Owned(&T::FCompanies),
        setup(),
    };
    return fields;
}

void TTypeMotivation::ReadSetup(TTypeMotivation &AType, const TJsonValue *AValue)
{
    if (!AValue || !AValue->IsObject())
        return;
    TObjectLock lock(AType);
    if (!lock)
        return;
    AType.SetExtendedId(SafeJsonInteger(AValue->Find(u"id"), std::int32_t{-1}));
    if (AType.ExtendedId() < 0)
        return;
    ReadItems(*AType.FStructures, AValue->Find(u"structures"));
    ReadItems(*AType.FCompanies, AValue->Find(u"companies"));
    const TJsonValue *data = AValue->Find(u"data");
    if (!data || !data->IsObject())
        return;
    ReadComponents(AType, data->Find(u"type_motivations"));
    for (const TTypeMotivationScaleDef &def : TypeMotivationScales())
        ReadScale(AType, def, data->Find(QLatin1StringView(def.ArrayKey)));
    for (const TSwitchDef &flag : Switches)
        (AType.*flag.Set)(ReadFlag(*data, flag.Key));
}

TJsonValue TTypeMotivation::WriteSetup(const TTypeMotivation &AType)
{
    TObjectLock lock(AType);
    if (!lock)
        throw ELockError(AType.ClassName() + QStringLiteral(" lock not entered."));
    TJsonValue setup = TJsonValue::Object();
    AddJsonInteger(setup, QStringLiteral("type_motivation_id"), AType.Id(), AType.Id() < 0);
    setup.Add(QStringLiteral("structures"), WriteItems(*AType.FStructures));
    setup.Add(QStringLiteral("companies"), WriteItems(*AType.FCompanies));
    TJsonValue data = TJsonValue::Object();
    TJsonValue components = TJsonValue::Array();
    for (const TTypeMotivationComponentDef &def : TypeMotivationComponents())
        components.Append(WriteComponent(def, AType.Component(def.Part)));
    data.Add(QStringLiteral("type_motivations"), std::move(components));
    for (const TTypeMotivationScaleDef &def : TypeMotivationScales())
        data.Add(QString::fromLatin1(def.ArrayKey), WriteScale(def, AType.Scale(def.Scale)));
    for (const TSwitchDef &flag : Switches)
        AddJsonBoolean(data, QString::fromLatin1(flag.Key), (AType.*flag.Get)());
    setup.Add(QStringLiteral("data"), std::move(data));
    return setup;
}
