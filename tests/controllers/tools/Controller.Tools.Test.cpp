// The merge and import tasks against the stand-in: the exact bodies, the
// outcomes a reply gives, and an import whose file is gone sending nothing.
#include "controllers/tools/Controller.Tools.h"
#include "fake_service/FakeService.Tools.h"
#include "support/BrokerQueueRun.h"
#include "support/BrokerServiceFixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class ToolTasksTest : public BrokerServiceFixture
{
protected:
    ToolTasksTest() { AddFakeTools(Service); }

    // Sign-ins asked for by the run.
    int RunQueue() { return RunBrokerQueue(Broker); }

    QString WriteFile(const QString &AName, const QByteArray &AContent)
    {
        const QString path = FDir.filePath(AName);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(AContent);
        return path;
    }

    TStatusToolPtr FStatus = std::make_shared<TStatusTool>();
    QTemporaryDir FDir;
};

TEST_F(ToolTasksTest, MergeSendsTheRecordThatStaysAndTheOthers)
{
    const struct
    {
        const char *Name;
        std::int64_t ClientSystemId;
        const char *IDs;
        const char *Body;
    } cases[] = {
        {"tenant and two others", 7, "12,3",
         R"({"record_combiner":{"client_system_id":7,"entity_name":"Компания","to_id":5,"from_ids":[12,3]}})"},
        {"no tenant", -1, "4",
         R"({"record_combiner":{"entity_name":"Компания","to_id":5,"from_ids":[4]}})"},
        {"an id that is no number: nothing to merge", 7, "4,x", ""},
    };
    for (const auto &c : cases) {
        Service.ClearJournal();
        StartToolCombine(&Broker, FStatus, QStringLiteral("Компания"), c.ClientSystemId, 5, QLatin1String(c.IDs));
        RunQueue();
        const auto sent = Service.Requests("POST", "/tools/record_combiners");
        ASSERT_EQ(sent.size(), 1u) << c.Name;
        EXPECT_EQ(sent[0].QueryString, "locale=ru") << c.Name;
        EXPECT_EQ(sent[0].Body, c.Body) << c.Name;
        EXPECT_EQ(FStatus->State(), *c.Body ? TDataState::Success : TDataState::Failed) << c.Name;
    }
    EXPECT_THROW(StartToolCombine(&Broker, FStatus, QStringLiteral("client_company"), -1, 5, QString()),
                 EAssertionFailed);
    EXPECT_THROW(StartToolCombine(&Broker, FStatus, QString(), -1, 5, QStringLiteral("4")), EAssertionFailed);
    EXPECT_THROW(StartToolCombine(&Broker, FStatus, QStringLiteral("client_company"), -1, -1, QStringLiteral("4")),
                 EAssertionFailed);
}

TEST_F(ToolTasksTest, ImportSendsRowsSettingsAndTheFileItsOwnCopies)
{
    const QString file = WriteFile(QStringLiteral("book.xlsx"), "PK");
    auto data = std::make_unique<TJsonValue>(TJsonValue::Parse(R"({"client_company":[{"inn":"77","cash_box_id":3}]})"));
    auto settings = std::make_unique<TJsonValue>(TJsonValue::Parse(R"({"first_row":2,"last_row":9,"inn":"B"})"));
    StartToolImportFromExcel(&Broker, FStatus, QStringLiteral("client_company"), 1, data.get(), settings.get(), file);
    // The caller frees its objects at once; the queued task has its own.
    data.reset();
    settings.reset();
    EXPECT_EQ(FStatus->State(), TDataState::Waiting);
    EXPECT_EQ(RunQueue(), 0);
    EXPECT_EQ(FStatus->State(), TDataState::Success);
    const auto sent = Service.Requests("POST", "/tools/batch_imports");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].QueryString, "locale=ru");
    EXPECT_EQ(sent[0].Body,
              R"({"batch_import":{"client_system_id":1,"entity_name":"client_company","data":{"client_company":)"
              R"([{"inn":"77","cash_box_id":3}],"settings":{"first_row":2,"last_row":9,"inn":"B"}},)"
              R"("file_data_uri":"data:file/vnd.openxmlformats-officedocument.spreadsheetml.sheet;base64,UEs="}})");
    EXPECT_THROW(StartToolImportFromExcel(&Broker, FStatus, QStringLiteral("x"), 1, nullptr, nullptr, file),
                 EAssertionFailed);
}

TEST_F(ToolTasksTest, AnImportWhoseFileIsGoneSendsNothingAndFails)
{
    const TJsonValue data = TJsonValue::Parse(R"({"x":[]})");
    const QString empty = WriteFile(QStringLiteral("empty.xls"), QByteArray());
    for (const QString &gone : {empty, FDir.filePath(QStringLiteral("missing.xlsx"))}) {
        StartToolImportFromExcel(&Broker, FStatus, QStringLiteral("x"), -1, &data, nullptr, gone);
        EXPECT_EQ(RunQueue(), 0) << "the service was never asked, so no new sign-in";
        EXPECT_EQ(FStatus->State(), TDataState::Failed);
        EXPECT_NE(FStatus->RemoteState(), TRemoteDataState::Success);
    }
    EXPECT_TRUE(Service.Requests("POST", "/tools/batch_imports").empty());
    EXPECT_EQ(MakeImportFromExcelBody(QStringLiteral("x"), -1, data, TJsonValue(), empty),
              QByteArray(R"({"batch_import":{"entity_name":"x","data":{"x":[],"settings":{}}}})"));
}

TEST_F(ToolTasksTest, OutcomesOfTheReplies)
{
    const struct
    {
        const char *Name;
        FakeFault Fault;
        TDataState State;
        TRemoteDataState RemoteState;
        const char *Error;
    } cases[] = {
        {"\"TRUE\" in capitals", Answer(200, R"({"success":"TRUE"})"), TDataState::Success,
         TRemoteDataState::Success, ""},
        {"refused", Answer(422, R"({"success":false})"), TDataState::Failed, TRemoteDataState::Success, "422"},
        {"empty reply", Answer(200, ""), TDataState::Failed, TRemoteDataState::ParseFailed, ""},
        {"not JSON", Answer(200, "<html>"), TDataState::Failed, TRemoteDataState::ParseFailed, ""},
        {"no reply at all", FakeFault::Drop(), TDataState::Failed, TRemoteDataState::ParseFailed, ""},
    };
    for (const auto &c : cases) {
        Service.ClearFaults();
        Service.AddFault("POST", "/tools/record_combiners", c.Fault);
        StartToolCombine(&Broker, FStatus, QStringLiteral("contractor"), 2, 1, QStringLiteral("2,3"));
        const int signIns = RunQueue();
        EXPECT_EQ(FStatus->State(), c.State) << c.Name;
        EXPECT_EQ(FStatus->RemoteState(), c.RemoteState) << c.Name;
        EXPECT_EQ(FStatus->RemoteError(), QLatin1String(c.Error)) << c.Name;
        EXPECT_EQ(signIns, c.State == TDataState::Success ? 0 : 1) << c.Name;
    }
}

} // namespace
