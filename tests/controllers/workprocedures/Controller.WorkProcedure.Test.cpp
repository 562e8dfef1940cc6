// Work procedures on the stand-in through both generations of the engine:
// what each operation sends, the document's Base64 round trip, the use
// check, and the requests that must never leave: a procedure without an id,
// an add answered without one, a body that could not be built.
#include "controllers/workprocedures/Controller.WorkProcedure.h"
#include "fake_service/FakeService.WorkProcedures.h"
#include "support/BrokerServiceFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class WorkProcedureTasks : public BrokerServiceFixture
{
protected:
    WorkProcedureTasks() { AddFakeWorkProcedures(Service); }

    static void Fill(TWorkProcedure &AProcedure, std::int64_t AId, std::int64_t AClientSystemId, const QString &ATitle)
    {
        AProcedure.SetId(AId);
        AProcedure.SetClientSystemId(AClientSystemId);
        AProcedure.SetTitle(ATitle);
    }
};

TEST_F(WorkProcedureTasks, EveryOperationSendsItsRequestInBothGenerations)
{
    TFilterWorkProcedures searched;
    searched.SetClientSystemId(12);
    searched.SetVisible(true);
    searched.SetTitle(QStringLiteral(" a b "));
    searched.SetIsSortByTitle(true);
    searched.SetIsSortAsc(true);
    TFilterWorkProcedures blank;
    blank.SetPage(3);
    blank.SetCount(10);
    blank.SetTitle(QStringLiteral("   "));
    blank.SetIsSortByTitle(true);
    const TWorkProcedure fresh;
    TWorkProcedure stored;
    Fill(stored, 42, 7, QStringLiteral("Ab"));
    stored.SetDocument(QStringLiteral("{\\rtf1 x}"));
    stored.SetVisible(true);
    const std::int64_t id = 42;
    const auto listStatus = std::make_shared<TBrokerTaskStatus<TWorkProcedures>>();
    const auto entityStatus = std::make_shared<TBrokerTaskStatus<TWorkProcedure>>();
    const auto deleteStatus = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
    const auto checkStatus = std::make_shared<TBrokerTaskStatus<TEntityCheck>>();
    using E = TWorkProcedureEntity;

    const QString searchedPath = QStringLiteral(
        "GET /work_procedures?client_system_id=12&page=1&count=50&filter_visible=true&filter_name=a%20b"
        "&order_by=name&sort_direction=ASC");
    const QString addBody = QStringLiteral(
        R"(POST /work_procedures {"work_procedure":{"client_system_id":null,"name":"","description":"","visible":false}})");
    const QString updateBody = QStringLiteral(
        R"(PUT /work_procedures/42 {"work_procedure":{"id":42,"client_system_id":7,"name":"Ab",)"
        R"("description":"e1xydGYxIHh9","visible":true}})");
    struct TCase
    {
        const char *Name;
        std::function<std::unique_ptr<TBrokerTask>()> Make;
        QString Expected;
    } cases[] = {
        {"held list", Held<TBrokerTaskWorkProceduresRetrieve>(searched), searchedPath},
        {"held list: no tenant, blank title", Held<TBrokerTaskWorkProceduresRetrieve>(blank),
         "GET /work_procedures?client_system_id=&page=3&count=10&order_by=name&sort_direction=DESC"},
        {"held add", Held<TBrokerTaskWorkProcedureAdd>(fresh), addBody},
        {"held update", Held<TBrokerTaskWorkProcedureUpdate>(stored), updateBody},
        {"held delete", Held<TBrokerTaskWorkProcedureDelete>(id), "DELETE /work_procedures/42?id=42"},
        {"held check", Held<TBrokerTaskWorkProcedureCheck>(id), "GET /work_procedures/entity_link_check?id=42"},
        {"list", Task<TBrokerTaskEntitiesRetrieve<E>>(listStatus, &searched), searchedPath},
        {"add", Task<TBrokerTaskEntityAdd<E>>(entityStatus, &fresh, QString()), addBody},
        {"update", Task<TBrokerTaskEntityUpdate<E>>(entityStatus, &stored, QString()), updateBody},
        {"delete", Task<TBrokerTaskEntityDelete<E>>(deleteStatus, id, E::DeleteQuery(stored)),
         "DELETE /work_procedures/42?id=42"},
        {"check", Task<TBrokerTaskEntityCheck<E>>(checkStatus, id), "GET /work_procedures/entity_link_check?id=42"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(Sent(c.Make).toStdString(), c.Expected.toStdString()) << c.Name;
}

// The document travels as Base64 of its UTF-8 text and comes back whole,
// from the add's answer and from a page; a page keeps what the broker's list
// held and leaves out elements without a usable id.
TEST_F(WorkProcedureTasks, TheDocumentRoundTripsAndPagesMergeIntoTheBrokersList)
{
    const QString rtf = QStringLiteral("{\\rtf1\\ansi {\\b \\u1056?\\u1091?}\\par «ёЁ»}");
    TWorkProcedure procedure;
    Fill(procedure, -1, 7, QStringLiteral("Приемка"));
    procedure.SetDocument(rtf);
    Held<TBrokerTaskWorkProcedureAdd>(procedure)()->TaskExecute();
    ASSERT_EQ(OutcomeOf(Broker.StatusWorkProcedureAdd()), Succeeded);
    const TWorkProcedure &added = Broker.StatusWorkProcedureAdd().WorkProcedure();
    EXPECT_GT(added.Id(), 0);
    EXPECT_EQ(added.Document(), rtf);
    const auto stored = FakeObject::Parse(*Service.Record("/work_procedures", added.Id()));
    EXPECT_EQ(Text(stored->Text("description")), QString::fromLatin1(rtf.toUtf8().toBase64()));

    {
        TWorkProcedure earlier;
        TObjectLock lock(Broker.WorkProcedures());
        Fill(earlier, 9, 7, QStringLiteral("девять"));
        Broker.WorkProcedures().Add(&earlier);
        Fill(earlier, 3, 7, QStringLiteral("старое"));
        Broker.WorkProcedures().Add(&earlier);
    }
    const std::string base64 = rtf.toUtf8().toBase64().toStdString();
    Service.AddFault("GET", "/work_procedures",
                     Answer(200,
                            R"({"success":true,"data":[{"id":5000000000,"name":"beyond 32 bits"},{"name":"no id"},)"
                            R"({"id":3,"name":"новое","description":")" + base64 + R"("},{"id":4,"name":"четыре"}]})",
                            {{"Total-Pages", "2"}, {"Current-Page", "1"}}),
                     1);
    TFilterWorkProcedures filter;
    filter.SetClientSystemId(7);
    Held<TBrokerTaskWorkProceduresRetrieve>(filter)()->TaskExecute();
    ASSERT_EQ(OutcomeOf(Broker.WorkProcedures()), Succeeded);
    QStringList titles;
    for (int i = 0; i < Broker.WorkProcedures().Count(); ++i)
        titles << Broker.WorkProcedures().GetItem(i).Title();
    EXPECT_EQ(titles, (QStringList{"девять", "новое", "четыре"}));
    EXPECT_EQ(Broker.WorkProcedures().GetItem(1).Document(), rtf);
    EXPECT_EQ(Broker.WorkProcedures().TotalPages(), 2);
}

// "success" "false" of the check means still used, "true" free; anything
// else is a refusal with the status code.
TEST_F(WorkProcedureTasks, TheCheckTellsUsedFreeOrRefused)
{
    const std::int64_t used = AddFakeWorkProcedure(Service, 7, "Используется", "", true);
    const std::int64_t free = AddFakeWorkProcedure(Service, 7, "Свободен", "", true);
    Service.MarkInUse("/work_procedures", used);
    struct TCase
    {
        std::int64_t Id;
        std::optional<FakeFault> Fault;
        TOutcome Outcome;
        bool IsUsed;
    } cases[] = {
        {used, {}, Succeeded, true},
        {free, {}, Succeeded, false},
        {free, Answer(200, R"({"success":"maybe"})"), {TDataState::Failed, TRemoteDataState::Success, "200"}, false},
        {free, Answer(403, R"({"success":false})"), {TDataState::Failed, TRemoteDataState::Success, "403"}, false},
    };
    for (const TCase &c : cases) {
        Service.ClearFaults();
        if (c.Fault)
            Service.AddFault("GET", "/work_procedures/entity_link_check", *c.Fault);
        Held<TBrokerTaskWorkProcedureCheck>(c.Id)()->TaskExecute();
        EXPECT_EQ(OutcomeOf(Broker.StatusWorkProcedureCheck()), c.Outcome) << c.Id;
        EXPECT_EQ(Broker.StatusWorkProcedureCheck().IsUsed(), c.IsUsed) << c.Id;
    }
}

// Declared to fail writing its body.
struct TUnwritableWorkProcedureEntity : TWorkProcedureEntity
{
    static QByteArray Body(const TWorkProcedure &, const QString &)
    {
        throw EConvertError(QStringLiteral("cannot encode"));
    }
};

// Nothing leaves for a procedure without an id, nor a body that could not
// be built; an add whose answer names no id fails. None asks for a new sign-in.
TEST_F(WorkProcedureTasks, NothingLeavesWithoutAnIdOrABody)
{
    TWorkProcedure unsaved;
    Fill(unsaved, -1, 7, QStringLiteral("x"));
    TWorkProcedure saved;
    Fill(saved, 42, 7, QStringLiteral("x"));
    const std::int64_t noId = -1;
    const auto entityStatus = std::make_shared<TBrokerTaskStatus<TWorkProcedure>>();
    const auto deleteStatus = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
    const TOutcome unsent{TDataState::Failed, TRemoteDataState::ConnectFailed, ""};
    struct TCase
    {
        const char *Name;
        std::function<std::unique_ptr<TBrokerTask>()> Make;
        const TRemoteData *Status;
    } cases[] = {
        {"held update", Held<TBrokerTaskWorkProcedureUpdate>(unsaved), &Broker.StatusWorkProcedureUpdate()},
        {"held delete", Held<TBrokerTaskWorkProcedureDelete>(noId), &Broker.StatusWorkProcedureDelete()},
        {"held check", Held<TBrokerTaskWorkProcedureCheck>(noId), &Broker.StatusWorkProcedureCheck()},
        {"update", Task<TBrokerTaskEntityUpdate<TWorkProcedureEntity>>(entityStatus, &unsaved, QString()),
         entityStatus.get()},
        {"delete", Task<TBrokerTaskEntityDelete<TWorkProcedureEntity>>(deleteStatus, noId, QString()),
         deleteStatus.get()},
    };
    for (const TCase &c : cases) {
        EXPECT_EQ(Sent(c.Make).toStdString(), "0 requests") << c.Name;
        EXPECT_EQ(OutcomeOf(*c.Status), unsent) << c.Name;
    }
    EXPECT_EQ(QueuedSignIns(), 0);

    EXPECT_EQ(Sent(Held<TBrokerTaskHeldEntityUpdate<TUnwritableWorkProcedureEntity>>(saved)).toStdString(),
              "0 requests");
    EXPECT_EQ(OutcomeOf(Broker.StatusWorkProcedureUpdate()), unsent);

    Service.AddFault("POST", "/work_procedures", Answer(200, R"({"success":true,"data":{"name":"x"}})"));
    Held<TBrokerTaskWorkProcedureAdd>(unsaved)()->TaskExecute();
    EXPECT_EQ(OutcomeOf(Broker.StatusWorkProcedureAdd()),
              (TOutcome{TDataState::Failed, TRemoteDataState::Success, ""}));
}

} // namespace
