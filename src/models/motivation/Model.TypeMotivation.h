#pragma once
// Motivation types: a tenant's template of how an employee is rewarded. The
// service keeps a type as two records: the type itself ("/type_motivations":
// id, tenant, name, visibility) and its settings record ("/setup_motivations",
// nested in the type's replies as "setup_motivation"), whose id the record
// keeps as ExtendedId (-1 until the first save of the settings creates it).
//
// The settings: eleven percent components (seven full ones, four short
// director's shares without the leader and floating modes), three correction
// scales of ten steps each, four on/off motivations, the complex-bonus switch,
// and the structures and own legal entities a director's bonus is computed
// over. Components and scales are tables (TypeMotivationComponents,
// TypeMotivationScales) with the values kept per row, so the card's grids and
// the JSON walk the same rows. The record keeps whatever it is given: the
// card, not the record, makes the percent modes exclude each other.
#include "core/Core.Item.h"
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

CORVANTA_DECLARE_EXCEPTION(ETypeMotivationError, Exception)
CORVANTA_DECLARE_EXCEPTION(ETypeMotivationsError, Exception)

// The components in the order the settings body lists them.
enum class TTypeMotivationPart : std::uint8_t { TM1, TM2, TM3, TM4, TM5, TM6, TM7, TM11, TM12, TM13, TM14 };
inline constexpr std::size_t TypeMotivationPartCount = 11;

// One component's settings. A short component keeps IsLeaderPercent and
// IsFloatPercent false on the wire.
struct TTypeMotivationComponent
{
    bool IsFixedPercent = false;
    // In percent units.
    double Percent = 0;
    bool IsLeaderPercent = false;
    bool IsFloatPercent = false;
    bool IsSatisfaction = false;
    bool IsDeadline = false;

    friend bool operator==(const TTypeMotivationComponent &, const TTypeMotivationComponent &) = default;
};

struct TTypeMotivationComponentDef
{
    TTypeMotivationPart Part;
    // "TM1".
    const char *Code;
    // Written as "name"; read back ignoring ASCII case.
    const char *WireName;
    // Also accepted when read, exactly ("1".."7"); null for none.
    const char *Alias;
    // A director's share: fixed percent, percent, satisfaction and deadline only.
    bool IsShort;
    // The card's row caption.
    const char *Caption;
};
const std::array<TTypeMotivationComponentDef, TypeMotivationPartCount> &TypeMotivationComponents();
const TTypeMotivationComponentDef &TypeMotivationComponentDef(TTypeMotivationPart APart);

// The correction scales: by customer satisfaction (TM8, 10..100 %), by
// completion delay (TM9, 1..10 months) and by client tenure (TM10, 6..60 months).
enum class TTypeMotivationScale : std::uint8_t { Satisfaction, Delay, Tenure };
inline constexpr std::size_t TypeMotivationScaleCount = 3;
inline constexpr std::size_t TypeMotivationScaleSteps = 10;
using TTypeMotivationScaleValues = std::array<double, TypeMotivationScaleSteps>;

struct TTypeMotivationScaleDef
{
    TTypeMotivationScale Scale;
    const char *Code;
    // The array of "data" and the step member of its objects.
    const char *ArrayKey;
    const char *StepKey;
    // Step i is FirstStep + i * StepSize.
    int FirstStep;
    int StepSize;
    // The card's table caption and point caption.
    const char *Caption;
    const char *PointCaption;

    int Step(std::size_t AIndex) const { return FirstStep + static_cast<int>(AIndex) * StepSize; }
    // The index of a step of this scale; -1 for any other value.
    int IndexOfStep(int AStep) const;
};
const std::array<TTypeMotivationScaleDef, TypeMotivationScaleCount> &TypeMotivationScales();
const TTypeMotivationScaleDef &TypeMotivationScaleDef(TTypeMotivationScale AScale);

class TTypeMotivation : public TRecordOf<TTypeMotivation>
{
    CORVANTA_DATA_CLASS(TTypeMotivation)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FIELD(QString, Title, QString())
    CORVANTA_FIELD(bool, Visible, false)
    // The settings record's id; -1 while the type has none.
    CORVANTA_FIELD(std::int64_t, ExtendedId, -1)
    // The attracted-client and implementation bonuses are not paid together
    // for one project; the larger one is.
    CORVANTA_FIELD(bool, IsDisableComplexBonus, false)
    CORVANTA_FIELD(bool, IsMonthlyKPI, false)
    CORVANTA_FIELD(bool, IsQuarterlyKPI, false)
    CORVANTA_FIELD(bool, IsAnnualKPI, false)
    // Motivation by task completion deadlines.
    CORVANTA_FIELD(bool, IsDeadline, false)

public:
    using TComponents = std::array<TTypeMotivationComponent, TypeMotivationPartCount>;
    using TScales = std::array<TTypeMotivationScaleValues, TypeMotivationScaleCount>;

    TTypeMotivation();
    ~TTypeMotivation() override;

    TTypeMotivationComponent Component(TTypeMotivationPart APart) const;
    void SetComponent(TTypeMotivationPart APart, const TTypeMotivationComponent &AValue);
    TTypeMotivationScaleValues Scale(TTypeMotivationScale AScale) const;
    void SetScale(TTypeMotivationScale AScale, const TTypeMotivationScaleValues &AValue);
    // The value at step index AIndex (0..9) of a scale; 0 outside.
    double ScaleValue(TTypeMotivationScale AScale, std::size_t AIndex) const;
    void SetScaleValue(TTypeMotivationScale AScale, std::size_t AIndex, double AValue);

    // The owned lists (the same objects for the record's whole life): the
    // org structures and the own legal entities of a director's bonus.
    // Callers fill them in place; the setters copy, null empties.
    TSimpleItems &Structures() const { return *FStructures; }
    void SetStructures(const TSimpleItems *AValue);
    TSimpleItems &Companies() const { return *FCompanies; }
    void SetCompanies(const TSimpleItems *AValue);

    // The type object: "id" (left out below 0), "client_system_id" (null
    // below 0), "name" (null when empty), "visible"; ids read as 32-bit
    // numbers. Reading also takes "setup_motivation" (ReadSetup); writing
    // never sends it.
    static const TJsonFields<TTypeMotivation> &Fields();
    // The settings object: "id" into ExtendedId (nothing else is read when it
    // is below 0), "structures", "companies" and "data" (the components matched
    // by wire name or alias, the scales by step, the five switches as flag
    // texts). A missing member keeps its cleared value; AValue that is no
    // object reads nothing.
    static void ReadSetup(TTypeMotivation &AType, const TJsonValue *AValue);
    // The settings object as the service takes it: "type_motivation_id", the
    // two lists and "data" with every component and every scale step.
    static TJsonValue WriteSetup(const TTypeMotivation &AType);

private:
    TComponents FComponents{};
    TScales FScales{};
    std::unique_ptr<TSimpleItems> FStructures;
    std::unique_ptr<TSimpleItems> FCompanies;
};

class TTypeMotivations : public TBaseListOf<TTypeMotivation, ETypeMotivationsError, ETypeMotivationError>
{
    CORVANTA_DATA_CLASS(TTypeMotivations)
};
