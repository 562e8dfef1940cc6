#include "models/motivation/Model.TypeMotivation.h"
#include "core/Core.Common.Json.h"
#include "support/JsonHelpers.h"

#include <QStringList>
#include <tuple>

#include <gtest/gtest.h>

namespace {

using P = TTypeMotivationPart;
using S = TTypeMotivationScale;

// Reads a type object whose settings carry AData as "data".
void ReadWithData(TTypeMotivation &AType, const QString &AData)
{
    const QByteArray text =
        (QStringLiteral(R"({"id": 5, "setup_motivation": {"id": 9, "data": )") + AData + QStringLiteral("}}")).toUtf8();
    EXPECT_TRUE(TTypeMotivation::Fields().Read(AType, Json(text.constData())));
}

TTypeMotivationComponent Full(double APercent)
{
    return {true, APercent, true, true, true, true};
}

} // namespace

TEST(TypeMotivation, ComponentsMatchByWireNameOrAlias)
{
    const TTypeMotivationComponent set{true, 7.5, true, false, true, false};
    const TTypeMotivationComponent none{};
    struct TCase
    {
        const char *Element;
        P Part;
        TTypeMotivationComponent Expected;
    } cases[] = {
        {R"({"name": "1", "fixed_precent": "TRUE", "precent": "7,5", "customizable_leader_project": "on",
             "customer_satisfaction": "1"})", P::TM1, set},
        {R"({"name": " PERCENT_PROJECT_PROFIT_OF_IMPLEMENTED_PROJECT ", "fixed_precent": true, "precent": 7.5,
             "customizable_leader_project": true, "customer_satisfaction": true})", P::TM1, set},
        // Aliases are exact, and only the first seven components have one.
        {R"({"name": "8", "fixed_precent": true})", P::TM1, none},
        {R"({"name": "11", "fixed_precent": true})", P::TM11, none},
        // A short component has no leader or floating mode, whatever is sent.
        {R"({"name": "director_percent_fact_project_profit_of_company_or_department", "fixed_precent": "true",
             "precent": 3, "customizable_leader_project": true, "float_project_type_size_profit": true,
             "project_completion_deadlines": "yes"})", P::TM11, {true, 3, false, false, false, false}},
    };
    for (const TCase &c : cases) {
        TTypeMotivation type;
        ReadWithData(type, QStringLiteral(R"({"type_motivations": [null, )") + QString::fromUtf8(c.Element) + u"]}");
        EXPECT_EQ(type.Component(c.Part), c.Expected) << c.Element;
        for (const TTypeMotivationComponentDef &def : TypeMotivationComponents()) {
            if (def.Part != c.Part) {
                EXPECT_EQ(type.Component(def.Part), none) << c.Element << " also filled " << def.Code;
            }
        }
    }

    // Two elements for one component: the later wins.
    TTypeMotivation twice;
    ReadWithData(twice,
        R"({"type_motivations": [{"name": "2", "precent": 1}, {"name": "percent_clear_profit_of_implemented_project",
            "precent": 2}]})");
    EXPECT_EQ(twice.Component(P::TM2).Percent, 2);
}

TEST(TypeMotivation, ScalesTakeOnlyTheirOwnSteps)
{
    TTypeMotivation type;
    ReadWithData(type, R"({
        "percent_customer_satisfaction": [{"percent": "30", "percent_settlement_bonus": "80"},
                                          {"percent": 15, "percent_settlement_bonus": 99},
                                          {"percent": 100, "percent_settlement_bonus": 120.5}],
        "completion_deadlines": [{"fail_months": 1, "percent_settlement_bonus": 90},
                                 {"fail_months": "11", "percent_settlement_bonus": 5}],
        "customer_acquisition": [{"start_coop_months": "60", "percent_settlement_bonus": 40},
                                 {"start_coop_months": "7", "percent_settlement_bonus": 5},
                                 {"percent": "6", "percent_settlement_bonus": 5}]})");
    TTypeMotivationScaleValues satisfaction{};
    satisfaction[2] = 80;
    satisfaction[9] = 120.5;
    EXPECT_EQ(type.Scale(S::Satisfaction), satisfaction);
    TTypeMotivationScaleValues delay{};
    delay[0] = 90;
    EXPECT_EQ(type.Scale(S::Delay), delay);
    TTypeMotivationScaleValues tenure{};
    tenure[9] = 40;
    EXPECT_EQ(type.Scale(S::Tenure), tenure);
}

TEST(TypeMotivation, ReadsTheTypeAndItsSettings)
{
    TTypeMotivation type;
    ASSERT_TRUE(TTypeMotivation::Fields().Read(type, Json(R"({"id": 5, "client_system_id": "12", "name": "Базовая",
        "visible": true, "setup_motivation": {"id": 9,
            "structures": [{"id": -3, "name": "Нет"}, {"id": 4}, {"id": "6", "name": "Отдел"}],
            "companies": [{"id": 2, "name": "ООО Ромашка"}],
            "data": {"monthly_kpi": "On", "quarterly_kpi": true, "annual_kpi": "yes", "motivation_deadlines": "1",
                     "headhunt_and_implementation_project": "TRUE"}}})")));
    EXPECT_EQ(type.Id(), 5);
    EXPECT_EQ(type.ClientSystemId(), 12);
    EXPECT_EQ(type.Title(), "Базовая");
    EXPECT_TRUE(type.Visible());
    EXPECT_EQ(type.ExtendedId(), 9);
    ASSERT_EQ(type.Structures().Count(), 2);
    EXPECT_EQ(type.Structures().GetItem(0).Id(), 4);
    EXPECT_EQ(type.Structures().GetItem(0).Title(), "");
    EXPECT_EQ(type.Structures().GetItem(1).Title(), "Отдел");
    ASSERT_EQ(type.Companies().Count(), 1);
    EXPECT_EQ(type.Companies().GetItem(0).Title(), "ООО Ромашка");
    EXPECT_TRUE(type.IsMonthlyKPI());
    EXPECT_TRUE(type.IsQuarterlyKPI());
    EXPECT_FALSE(type.IsAnnualKPI());
    EXPECT_TRUE(type.IsDeadline());
    EXPECT_TRUE(type.IsDisableComplexBonus());

    // Settings without an id of their own are no settings: nothing else of them is read.
    for (const char *setup : {R"({"id": -1, "structures": [{"id": 4}], "data": {"monthly_kpi": true}})",
                              R"({"structures": [{"id": 4}], "data": {"monthly_kpi": true}})", "null"}) {
        TTypeMotivation plain;
        const QByteArray text = QByteArray(R"({"id": 5, "setup_motivation": )") + setup + "}";
        ASSERT_TRUE(TTypeMotivation::Fields().Read(plain, Json(text.constData())));
        EXPECT_EQ(plain.ExtendedId(), -1) << setup;
        EXPECT_EQ(plain.Structures().Count(), 0) << setup;
        EXPECT_FALSE(plain.IsMonthlyKPI()) << setup;
    }
}

TEST(TypeMotivation, WritesTheTypeBodyWithoutItsSettings)
{
    TTypeMotivation type;
    type.SetClientSystemId(12);
    type.SetExtendedId(9);
    type.SetIsMonthlyKPI(true);
    EXPECT_EQ(TTypeMotivation::Fields().WriteEvery(type).ToJson(),
              R"({"client_system_id":12,"name":null,"visible":false})");
    type.SetId(5);
    type.SetClientSystemId(-1);
    type.SetTitle("Базовая");
    type.SetVisible(true);
    EXPECT_EQ(TTypeMotivation::Fields().WriteEvery(type).ToJson(),
              R"({"id":5,"client_system_id":null,"name":"Базовая","visible":true})");
}

TEST(TypeMotivation, WritesEveryComponentAndStepOfTheSettings)
{
    TTypeMotivation type;
    type.SetId(5);
    type.SetComponent(P::TM1, Full(12.5));
    // A director's share never sends the modes it does not have.
    type.SetComponent(P::TM6, Full(4));
    type.SetScaleValue(S::Tenure, 1, 75);
    type.SetIsAnnualKPI(true);
    type.Structures().Add(4, "Отдел");
    type.Structures().Add(-1, "Без id");

    const TJsonValue setup = TTypeMotivation::WriteSetup(type);
    EXPECT_EQ(setup[u"type_motivation_id"].ToJson(), "5");
    EXPECT_EQ(setup[u"structures"].ToJson(), R"([{"id":4,"name":"Отдел"},{"id":null,"name":"Без id"}])");
    EXPECT_EQ(setup[u"companies"].ToJson(), "[]");
    const TJsonValue &data = setup[u"data"];
    QStringList keys;
    for (const TJsonMember &member : data.Members())
        keys << member.Key.ToString();
    EXPECT_EQ(keys, QStringList({"type_motivations", "percent_customer_satisfaction", "completion_deadlines",
                                 "customer_acquisition", "monthly_kpi", "quarterly_kpi", "annual_kpi",
                                 "motivation_deadlines", "headhunt_and_implementation_project"}));
    EXPECT_EQ(data[u"annual_kpi"].ToJson(), "true");

    const TJsonValue &components = data[u"type_motivations"];
    ASSERT_EQ(components.Count(), 11);
    for (qsizetype i = 0; i < components.Count(); ++i)
        EXPECT_EQ(SafeJsonString(components.At(i).Find(u"name")),
                  QString::fromLatin1(TypeMotivationComponents()[static_cast<std::size_t>(i)].WireName));
    EXPECT_EQ(components.At(0).ToJson(),
              R"({"name":"percent_project_profit_of_implemented_project","fixed_precent":true,"precent":12.5,)"
              R"("customizable_leader_project":true,"float_project_type_size_profit":true,)"
              R"("customer_satisfaction":true,"project_completion_deadlines":true})");
    EXPECT_EQ(components.At(5).ToJson(),
              R"({"name":"director_percent_planned_project_profit_of_company_or_department","fixed_precent":true,)"
              R"("precent":4.0,"customizable_leader_project":false,"float_project_type_size_profit":false,)"
              R"("customer_satisfaction":true,"project_completion_deadlines":true})");

    for (const auto &[key, stepKey, first, last] :
         {std::tuple{"percent_customer_satisfaction", "percent", "10", "100"},
          {"completion_deadlines", "fail_months", "1", "10"},
          {"customer_acquisition", "start_coop_months", "6", "60"}}) {
        const TJsonValue &steps = data[QLatin1StringView(key)];
        ASSERT_EQ(steps.Count(), 10) << key;
        const TJsonValue *step = steps.At(0).Find(QLatin1StringView(stepKey));
        ASSERT_TRUE(step && step->IsString()) << key;
        EXPECT_EQ(step->Text(), first) << key;
        EXPECT_EQ(SafeJsonString(steps.At(9).Find(QLatin1StringView(stepKey))), last) << key;
    }
    EXPECT_EQ(data[u"customer_acquisition"].At(1).ToJson(), R"({"start_coop_months":"12","percent_settlement_bonus":75.0})");

    // What is written reads back the same.
    TTypeMotivation back;
    TJsonValue object = TJsonValue::Object();
    object.Add(QStringLiteral("id"), TJsonValue::Integer(5));
    TJsonValue withId = setup;
    withId.Set(QStringLiteral("id"), TJsonValue::Integer(9));
    object.Add(QStringLiteral("setup_motivation"), std::move(withId));
    ASSERT_TRUE(TTypeMotivation::Fields().Read(back, object));
    EXPECT_EQ(back.Component(P::TM1), Full(12.5));
    EXPECT_EQ(back.Component(P::TM6), (TTypeMotivationComponent{true, 4, false, false, true, true}));
    EXPECT_EQ(back.Scale(S::Tenure), type.Scale(S::Tenure));
    EXPECT_TRUE(back.IsAnnualKPI());
    EXPECT_EQ(back.Structures().Count(), 1);
}

TEST(TypeMotivation, AssignCopiesTheSettingsAndOwnsItsLists)
{
    TTypeMotivation source;
    source.SetId(5);
    source.SetExtendedId(9);
    source.SetComponent(P::TM14, Full(1));
    source.SetScaleValue(S::Delay, 3, 50);
    source.Structures().Add(1, "A");
    source.Structures().Add(2, "B");
    source.Companies().Add(3, "C");

    TTypeMotivation copy;
    TSimpleItems *structures = &copy.Structures();
    ASSERT_EQ(copy.Assign(&source), 0);
    source.Structures().Clear();
    source.Companies().Add(4, "D");
    EXPECT_EQ(copy.ExtendedId(), 9);
    EXPECT_EQ(copy.Component(P::TM14), Full(1));
    EXPECT_EQ(copy.ScaleValue(S::Delay, 3), 50);
    EXPECT_EQ(copy.Structures().Count(), 2);
    EXPECT_EQ(copy.Companies().Count(), 1);

    copy.SetStructures(nullptr);
    EXPECT_EQ(&copy.Structures(), structures);
    EXPECT_EQ(copy.Structures().Count(), 0);

    // Anything but a type leaves a new record.
    TTypeMotivations list;
    ASSERT_EQ(copy.Assign(&list), 0);
    EXPECT_EQ(copy.Id(), -1);
    EXPECT_EQ(copy.ExtendedId(), -1);
    EXPECT_EQ(copy.Component(P::TM14), TTypeMotivationComponent{});
    EXPECT_EQ(copy.Companies().Count(), 0);
}
