// Motivation types on the stand-in: what each operation sends, how the type
// and its settings record travel together, and the requests that are never
// sent for a type without an id.
#include "controllers/type_motivation/Controller.TypeMotivation.h"
#include "fake_service/FakeService.MotivationTypes.h"
#include "support/BrokerServiceFixture.h"

#include <gtest/gtest.h>

namespace {

using P = TTypeMotivationPart;
using S = TTypeMotivationScale;
using TTypeStatus = TBrokerTaskStatus<TTypeMotivation>;
using TTypesStatus = TBrokerTaskStatus<TTypeMotivations>;

class TypeMotivationTasks : public BrokerServiceFixture
{
protected:
    TypeMotivationTasks() : Types(AddFakeMotivationTypes(Service)) {}

    // Runs the task queued last by a start routine on this thread.
    void RunQueued()
    {
        std::unique_ptr<TBrokerTask> task;
        {
            TLockScope lock(*Broker.HttpThread());
            task = Broker.HttpThread()->Tasks().TakeFirstClone();
        }
        ASSERT_NE(task, nullptr);
        task->TaskExecute();
    }

    FakeMotivationTypes Types;
};

// A type with its id and tenant (records cannot be copied, only assigned).
std::unique_ptr<TTypeMotivation> TypeOf(std::int64_t AId, std::int64_t AClientSystemId)
{
    auto type = std::make_unique<TTypeMotivation>();
    type->SetId(AId);
    type->SetClientSystemId(AClientSystemId);
    return type;
}

} // namespace

TEST_F(TypeMotivationTasks, EveryOperationSendsItsRequest)
{
    const auto types = std::make_shared<TTypesStatus>();
    const auto type = std::make_shared<TTypeStatus>();
    const auto outcome = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
    Service.AddRecord("/type_motivations", R"({"id":5,"client_system_id":12,"name":"Базовая","visible":true})");

    TFilterTypeMotivations plain;
    plain.SetClientSystemId(12);
    TFilterTypeMotivations searched = plain;
    searched.SetTitle(" a b ");
    searched.SetVisible(true);
    searched.SetIsSortByTitle(true);
    TFilterTypeMotivations blank;
    blank.SetTitle("   ");
    blank.SetIsSortAsc(true);

    const auto fresh = TypeOf(-1, 12);
    const auto renamed = TypeOf(5, 12);
    renamed->SetTitle("Базовая");
    const auto noTenant = TypeOf(5, -1);
    const auto unsaved = TypeOf(5, 12);
    unsaved->SetComponent(P::TM2, {true, 5, false, false, false, false});
    const auto saved = TypeOf(-1, -1);
    saved->Assign(unsaved.get());
    saved->SetExtendedId(8);
    const auto settings = [](const TTypeMotivation &AType) {
        return QString::fromUtf8(TTypeMotivation::WriteSetup(AType).ToJson());
    };

    struct TCase
    {
        const char *Name;
        std::function<std::unique_ptr<TBrokerTask>()> Make;
        QString Expected;
    } cases[] = {
        {"list", Task<TBrokerTaskTypeMotivationsRetrieve>(types, &plain),
         "GET /type_motivations?locale=ru&filter_client_system=12&page=1&count=50"},
        {"list, searched", Task<TBrokerTaskTypeMotivationsRetrieve>(types, &searched),
         "GET /type_motivations?locale=ru&filter_client_system=12&page=1&count=50&filter_name=a%20b"
         "&filter_visible=true&order_by=name&sort_direction=DESC"},
        {"list, no tenant, blank name", Task<TBrokerTaskTypeMotivationsRetrieve>(types, &blank),
         "GET /type_motivations?locale=ru&filter_client_system=&page=1&count=50"},
        {"one", Task<TBrokerTaskTypeMotivationRetrieve>(type, std::int64_t{5}, TTypeMotivationEntity::ReadQuery(*noTenant)),
         "GET /type_motivations/5?locale=ru&client_system_id="},
        {"add", Task<TBrokerTaskTypeMotivationAdd>(type, fresh.get(), QString()),
         R"(POST /type_motivations?locale=ru {"type_motivation":{"client_system_id":12,"name":null,"visible":false}})"},
        {"type step", Task<TBrokerTaskTypeMotivationUpdate>(type, renamed.get(), true, false),
         R"(PUT /type_motivations/5?locale=ru&filter_client_system=12 )"
         R"({"type_motivation":{"id":5,"client_system_id":12,"name":"Базовая","visible":false}})"},
        {"first settings save", Task<TBrokerTaskTypeMotivationUpdate>(type, unsaved.get(), false, true),
         "POST /setup_motivations?locale=ru&filter_client_system=12 {\"setup_motivation\":" + settings(*unsaved) + "}"},
        {"later settings save", Task<TBrokerTaskTypeMotivationUpdate>(type, saved.get(), false, true),
         "PUT /setup_motivations/8?locale=ru&filter_client_system=12 {\"setup_motivation\":" + settings(*saved) + "}"},
        {"delete", Task<TBrokerTaskTypeMotivationDelete>(outcome, std::int64_t{5}, TTypeMotivationEntity::DeleteQuery(*renamed)),
         "DELETE /type_motivations/5?locale=ru&client_system_id=12"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(Sent(c.Make).toStdString(), c.Expected.toStdString()) << c.Name;
    EXPECT_EQ(TBrokerTaskTypeMotivationUpdate(nullptr, "ru", {}, type, fresh.get(), true, false).ClassName(),
              "TBrokerTaskTypeMotivationUpdate");
}

// The card's course: a new type has no settings record until its first save
// creates one; later saves change that record, and every reply brings the
// type with its settings back.
TEST_F(TypeMotivationTasks, TheSettingsRecordIsCreatedOnceThenSaved)
{
    const auto status = std::make_shared<TTypeStatus>();
    const auto owned = TypeOf(-1, 12);
    TTypeMotivation &type = *owned;
    StartTypeMotivationAdd(&Broker, status, &type);
    RunQueued();
    ASSERT_EQ(status->State(), TDataState::Success);
    type.Assign(&status->Entity());
    ASSERT_GE(type.Id(), 0);
    EXPECT_EQ(type.ExtendedId(), -1);

    type.SetComponent(P::TM13, {true, 2.5, true, false, true, false});
    type.SetScaleValue(S::Delay, 9, 40);
    type.SetIsQuarterlyKPI(true);
    type.Companies().Add(3, "ООО Ромашка");
    StartTypeMotivationUpdate(&Broker, status, &type, false, true);
    RunQueued();
    ASSERT_EQ(status->State(), TDataState::Success);
    const std::int64_t setupId = status->Entity().ExtendedId();
    EXPECT_GE(setupId, 0);
    ASSERT_TRUE(Types.Setup(type.Id()));

    type.Assign(&status->Entity());
    type.SetIsQuarterlyKPI(false);
    type.SetTitle("Не отправляется");
    StartTypeMotivationUpdate(&Broker, status, &type, false, true);
    RunQueued();
    ASSERT_EQ(status->State(), TDataState::Success);
    EXPECT_EQ(Service.Requests("POST", "/setup_motivations").size(), 1u);
    EXPECT_EQ(Service.Requests("PUT", "/setup_motivations/*").size(), 1u);
    EXPECT_TRUE(Service.Requests("PUT", "/type_motivations/*").empty()) << "the card changes the settings only";

    StartTypeMotivationRetrieve(&Broker, status, &type);
    RunQueued();
    ASSERT_EQ(status->State(), TDataState::Success);
    const TTypeMotivation &read = status->Entity();
    EXPECT_EQ(read.ExtendedId(), setupId);
    EXPECT_EQ(read.Title(), "");
    EXPECT_EQ(read.Component(P::TM13), (TTypeMotivationComponent{true, 2.5, true, false, true, false}));
    EXPECT_EQ(read.ScaleValue(S::Delay, 9), 40);
    EXPECT_FALSE(read.IsQuarterlyKPI());
    ASSERT_EQ(read.Companies().Count(), 1);
    EXPECT_EQ(read.Companies().GetItem(0).Title(), "ООО Ромашка");
}

TEST_F(TypeMotivationTasks, BothStepsRunInOrderAndARefusedTypeStepStopsTheSettings)
{
    Service.AddRecord("/type_motivations", R"({"id":5,"client_system_id":12,"name":"Старое","visible":false})");
    const auto status = std::make_shared<TTypeStatus>();
    const auto owned = TypeOf(5, 12);
    TTypeMotivation &type = *owned;
    type.SetTitle("Новое");
    type.SetIsAnnualKPI(true);

    Service.AddFault("PUT", "/type_motivations/5", FakeFault::Refuse(403), 1);
    StartTypeMotivationUpdate(&Broker, status, &type, true, true);
    RunQueued();
    EXPECT_EQ(status->State(), TDataState::Failed);
    EXPECT_EQ(status->RemoteError(), "403");
    EXPECT_TRUE(Service.Requests("POST", "/setup_motivations").empty());
    ClearHttpQueue(); // the new sign-in a refusal asks for

    StartTypeMotivationUpdate(&Broker, status, &type, true, true);
    RunQueued();
    ASSERT_EQ(status->State(), TDataState::Success);
    QStringList road;
    for (const FakeJournalEntry &entry : Service.Journal())
        road << Text(entry.Method + ' ' + entry.Path + ' ' + std::to_string(entry.Status));
    EXPECT_EQ(road, QStringList({"PUT /type_motivations/5 403", "PUT /type_motivations/5 200",
                                 "POST /setup_motivations 200"}));
    EXPECT_EQ(status->Entity().Title(), "Новое");
    EXPECT_TRUE(status->Entity().IsAnnualKPI());
}

// Without an id the URL would name the whole resource; a type without one is
// never read, changed or deleted, and an add answered without one failed.
TEST_F(TypeMotivationTasks, ATypeWithoutAnIdIsNeverSent)
{
    const auto status = std::make_shared<TTypeStatus>();
    const auto outcome = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
    const auto owned = TypeOf(-1, 12);
    const TTypeMotivation &none = *owned;
    const std::function<void()> starts[] = {
        [&] { StartTypeMotivationRetrieve(&Broker, status, &none); },
        [&] { StartTypeMotivationUpdate(&Broker, status, &none, true, false); },
        [&] { StartTypeMotivationUpdate(&Broker, status, &none, false, false); },
        [&] { StartTypeMotivationDelete(&Broker, outcome, &none); },
    };
    for (const auto &start : starts) {
        start();
        RunQueued();
    }
    EXPECT_EQ(status->State(), TDataState::Failed);
    EXPECT_EQ(outcome->State(), TDataState::Failed);
    EXPECT_TRUE(Service.Journal().empty());
    EXPECT_EQ(QueuedSignIns(), 0);

    Service.AddFault("POST", "/type_motivations", FakeFault::UnreadableData(R"({"client_system_id":12})"), 1);
    StartTypeMotivationAdd(&Broker, status, &none);
    RunQueued();
    EXPECT_EQ(status->State(), TDataState::Failed);
    EXPECT_EQ(status->RemoteState(), TRemoteDataState::Success);
}

TEST_F(TypeMotivationTasks, ListsKeepTypesWithIdsAndPageCountersOfAFullPage)
{
    const auto status = std::make_shared<TTypesStatus>();
    TFilterTypeMotivations filter;
    filter.SetClientSystemId(12);
    struct TCase
    {
        const char *Name;
        std::string Data;
        QStringList Titles;
        int Pages;
    } cases[] = {
        {"ids only, duplicates joined",
         R"([{"id":1,"name":"A"},null,{"name":"no id"},{"id":-1,"name":"B"},{"id":2147483648,"name":"C"},)"
         R"({"id":1,"name":"A again"},{"id":"2","name":"D"}])",
         {"A again", "D"}, 3},
        {"empty", "[]", {}, 0},
        {"no array", R"({"id":1})", {}, 0},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Service.AddFault("GET", "/type_motivations",
                         Answer(200, R"({"success":true,"data":)" + c.Data + "}",
                                {{"Total-Pages", "3"}, {"Current-Page", "2"}}),
                         1);
        StartTypeMotivationsRetrieve(&Broker, status, &filter);
        RunQueued();
        ASSERT_EQ(status->State(), TDataState::Success);
        QStringList titles;
        for (const TTypeMotivation *item : status->Entity().ToArray())
            titles << item->Title();
        EXPECT_EQ(titles, c.Titles);
        EXPECT_EQ(status->Entity().TotalPages(), c.Pages);
    }
}
