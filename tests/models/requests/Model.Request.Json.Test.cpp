// A request's JSON: the body every request task sends, the reply's request
// object with its steps, and a request that goes read → copied through a
// status object → written → read again without losing anything.
#include "core/Core.Common.h"
#include "core/Core.DateTime.h"
#include "models/requests/Model.Request.Json.h"
#include "support/JsonHelpers.h"
#include "support/RequestSampleKind.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Compact(const TJsonValue &AValue)
{
    return QString::fromUtf8(AValue.ToJson());
}

TEST(RequestJsonTest, TheBodyOfANewAndOfAStoredRequest)
{
    TRequestSample request;
    request.SetClientSystemId(7);
    EXPECT_EQ(QString::fromUtf8(MakeRequestBody(&request)),
              QStringLiteral(R"({"request":{"push":true,"name":null,"client_system_id":7,"kind":"sample",)"
                             R"("times":{"approval_total_time":null,"approval_time":null,"execute_total_time":null,)"
                             R"("execute_time":null,"review_total_time":null,"review_time":null},)"
                             R"("data":{"reason":null,"days":null}}})"));

    // Stored: no kind; executor 0 is an id; times at 0 or below go as null;
    // a stored attachment and a picked file that is gone are not sent.
    request.SetId(12);
    request.SetTitle(QStringLiteral("Заявка"));
    request.SetClientSystemId(-1);
    request.SetExecutorId(0);
    request.SetDays(3);
    request.Times().SetApprovalTotalTime(2);
    request.Times().SetApprovalTime(0);
    request.Times().SetExecuteTime(-5);
    TFileAttachment stored;
    stored.SetId(4);
    stored.SetUrl(QStringLiteral("https://f/a.pdf"));
    request.FileAttachments().Add(&stored);
    TFileAttachment gone;
    gone.SetLocalFileName(QStringLiteral("/nonexistent/scan.pdf"));
    request.FileAttachments().Add(&gone);
    EXPECT_EQ(Compact(MakeRequestJson(&request, true, true)),
              QStringLiteral(R"({"push":true,"name":"Заявка","client_system_id":null,"executor_id":0,)"
                             R"("times":{"approval_total_time":2,"approval_time":null,"execute_total_time":null,)"
                             R"("execute_time":null,"review_total_time":null,"review_time":null},)"
                             R"("data":{"reason":null,"days":3}})"));
    EXPECT_EQ(Compact(MakeRequestJson(&request, false, false)),
              QStringLiteral(R"({"push":true,"name":"Заявка","client_system_id":null,"executor_id":0,)"
                             R"("data":{"reason":null,"days":3}})"));
    EXPECT_EQ(MakeRequestJson(nullptr, true, true), TJsonValue::Object());
    EXPECT_EQ(QString::fromUtf8(MakeRequestBody(nullptr)), QStringLiteral(R"({"request":{}})"));
}

TEST(RequestJsonTest, TheRepliesRequestObjectMemberByMember)
{
    const TJsonValue reply = Json(R"({
        "kind": "dismiss", "id": "31", "created_at": "2024-03-05T10:20:30Z", "client_system_id": 7,
        "setup_process_id": 4, "current_user_rights": "Head_Leader", "number": " З-12 ", "name": "<b>Отпуск</b>",
        "current_user_viewed": true,
        "project": {"id": 9, "status": "active", "number": "П-1", "name": "Проект",
                    "type_project": {"id": 2, "name": "Тип"}},
        "office_month_id": 6, "amount": "1250,5", "status_state": "On_Approved", "status_at": null,
        "author_id": 10, "author": {"surname": "Петров", "patronymic": "Сергеевич", "avatar_small_url": "a.png"},
        "executor": "nobody",
        "current_signer_user": {"id": 20, "surname": "Иванов", "name": "Иван"},
        "current_signer": {"avatar_small_url": "s.png", "user": {"id": 21}},
        "structure_id": 3, "structure": {"name": "Отдел"}, "company": {"name": "ООО"},
        "contractorable": {"id": 5, "company_name": "Подрядчик"},
        "blocked_request_id": 2147483648, "blocked_request": {"kind": "payment"},
        "data": {"reason": "семья", "days": 4}
    })");
    TRequestSample request;
    ASSERT_TRUE(ParseRequest(&reply, &request, -1));
    EXPECT_EQ(request.RequestType(), QStringLiteral("sample"));
    EXPECT_EQ(request.Id(), 31);
    EXPECT_EQ(request.Created(), UtcToLocal(EncodeDateTime(2024, 3, 5, 10, 20, 30, 0)));
    EXPECT_EQ(request.Updated(), 0);
    EXPECT_EQ(request.ClientSystemId(), 7);
    EXPECT_EQ(request.SystemProcessConfigId(), 4);
    EXPECT_EQ(request.CurrentUserRights(), TRequestUserRights::HeaderLeader);
    EXPECT_EQ(request.Number(), QStringLiteral(" З-12 "));
    EXPECT_EQ(request.Title(), QStringLiteral("<b>Отпуск</b>"));
    EXPECT_FALSE(request.IsUnviewed());
    EXPECT_EQ(request.ProjectId(), 9);
    EXPECT_EQ(request.ProjectStatusRaw(), QStringLiteral("active"));
    EXPECT_EQ(request.ProjectTitle(), QStringLiteral("Проект"));
    EXPECT_EQ(request.TypeProjectId(), 2);
    EXPECT_EQ(request.TypeProject(), QStringLiteral("Тип"));
    EXPECT_EQ(request.MonthId(), 6);
    EXPECT_EQ(request.Amount(), 1250.5);
    EXPECT_EQ(request.Status(), TRequestStatus::WaitingApproval);
    EXPECT_EQ(request.Author(), QStringLiteral("Петров  Сергеевич"));
    EXPECT_EQ(request.AuthorPhotoUrl(), QStringLiteral("a.png"));
    EXPECT_EQ(request.ExecutorId(), -1);
    EXPECT_EQ(request.Executor(), QString());
    EXPECT_EQ(request.SignerId(), 20);
    EXPECT_EQ(request.Signer(), QStringLiteral("Иванов Иван"));
    EXPECT_EQ(request.SignerPhotoUrl(), QStringLiteral("s.png"));
    EXPECT_EQ(request.StructureId(), 3);
    EXPECT_EQ(request.Structure(), QStringLiteral("Отдел"));
    EXPECT_EQ(request.CompanyId(), -1);
    EXPECT_EQ(request.Company(), QStringLiteral("ООО"));
    EXPECT_EQ(request.PartnerId(), 5);
    EXPECT_EQ(request.PartnerStructure(), QString());
    EXPECT_EQ(request.PartnerCompany(), QStringLiteral("Подрядчик"));
    EXPECT_EQ(request.BlockedRequestId(), -1);
    EXPECT_EQ(request.BlockedRequestType(), QStringLiteral("payment"));
    EXPECT_EQ(request.Reason(), QStringLiteral("семья"));
    EXPECT_EQ(request.Days(), 4);
}

TEST(RequestJsonTest, MembersThatDependOnOthersOrAreMissing)
{
    const struct
    {
        const char *Name;
        const char *Json;
        std::function<void(const TRequest &)> Check;
    } cases[] = {
        {"no viewed mark: unviewed", R"({"id": 1})",
         [](const TRequest &R) {
             EXPECT_TRUE(R.IsUnviewed());
             EXPECT_EQ(R.Amount(), -1.0);
         }},
        {"finished: no current signer", R"({"status_state": "completed", "current_signer_user": {"id": 20}})",
         [](const TRequest &R) {
             EXPECT_EQ(R.SignerId(), -1);
             EXPECT_EQ(R.Signer(), QString());
         }},
        {"the signer from current_signer's user",
         R"({"status_state": "verified", "current_signer": {"avatar_small_url": "s.png",
             "user": {"id": "21", "surname": "Сидоров", "avatar_small_url": "u.png"}}})",
         [](const TRequest &R) {
             EXPECT_EQ(R.SignerId(), 21);
             EXPECT_EQ(R.Signer(), QStringLiteral("Сидоров"));
             EXPECT_EQ(R.SignerPhotoUrl(), QStringLiteral("u.png"));
         }},
        {"null and mistyped nested members", R"({"contractorable": null, "project": [1], "id": 12.5})",
         [](const TRequest &R) {
             EXPECT_EQ(R.PartnerId(), -1);
             EXPECT_EQ(R.ProjectId(), -1);
             EXPECT_EQ(R.Id(), -1);
         }},
        {"a project without a type", R"({"project": {"id": 4, "type_project": "x"}})",
         [](const TRequest &R) {
             EXPECT_EQ(R.ProjectId(), 4);
             EXPECT_EQ(R.TypeProjectId(), -1);
         }},
        {"a time that is missing stays empty", R"({"times": {"execute_time": 30, "approval_time": "x"}})",
         [](const TRequest &R) {
             EXPECT_EQ(R.Times().ExecuteTime(), 30);
             EXPECT_TRUE(R.Times().ConfirmationTime().IsEmpty());
             EXPECT_TRUE(R.Times().ApprovalTime().IsEmpty());
         }},
        {"a reply that is no object", R"([{"id": 3}])",
         [](const TRequest &R) {
             EXPECT_EQ(R.Id(), -1);
             EXPECT_FALSE(R.IsUnviewed());
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const TJsonValue reply = Json(c.Json);
        TRequest request;
        request.SetTitle(QStringLiteral("left over"));
        ASSERT_TRUE(ParseRequest(&reply, &request, -1));
        EXPECT_EQ(request.Title(), QString());
        c.Check(request);
    }
    EXPECT_FALSE(ParseRequest(nullptr, nullptr, -1));
}

TEST(RequestJsonTest, StepsAreReadWithWhoseTurnItIs)
{
    const TJsonValue reply = Json(R"({"signatures": [
        {"kind": "COORDINATOR", "id": 1, "user_id": 8, "user": {"surname": "Орлов", "avatar_small_url": "o.png"},
         "status_state": "AGREED", "date_agreement": "2024-03-05T10:20:30Z", "description": "да<br>согласен"},
        {"kind": "auditor", "id": 2, "status_state": "for_approval"},
        "coordinator",
        {"kind": "executor", "id": 3, "user_id": 42, "status_state": "for_approval", "date_dead_line": "2024-03-07T00:00:00Z"},
        {"kind": "checking", "id": 4, "user_id": 42, "sign_id": 9, "sign": {"name": "Вера"}, "status_state": "rejected"},
        {"kind": "checking", "id": 5, "user_id": 42, "status_state": "waiting"}
    ]})");
    const struct
    {
        std::int64_t User;
        TRequestActivityStatus Third;
    } users[] = {{42, TRequestActivityStatus::Action}, {-1, TRequestActivityStatus::WaitingAction}};
    for (const auto &u : users) {
        TRequest request;
        ASSERT_TRUE(ParseRequest(&reply, &request, u.User));
        const TRequestActivities &steps = request.Activities();
        ASSERT_EQ(steps.Count(), 4) << u.User;
        const TRequestActivity &signed_ = steps.GetItem(0);
        EXPECT_EQ(signed_.ActivityType(), TRequestActivityType::Approval);
        EXPECT_EQ(signed_.Status(), TRequestActivityStatus::Signed);
        EXPECT_EQ(signed_.SignerId(), 8);
        EXPECT_EQ(signed_.SignerTitle(), QStringLiteral("Орлов"));
        EXPECT_EQ(signed_.SignerPhoto(), QStringLiteral("o.png"));
        EXPECT_EQ(signed_.StatusChanged(), UtcToLocal(EncodeDateTime(2024, 3, 5, 10, 20, 30, 0)));
        EXPECT_EQ(signed_.Comment(), QStringLiteral("да<br>согласен"));
        EXPECT_EQ(steps.GetItem(1).Id(), 3);
        EXPECT_EQ(steps.GetItem(1).Status(), u.Third);
        EXPECT_EQ(steps.GetItem(1).Deadline(), UtcToLocal(EncodeDateTime(2024, 3, 7, 0, 0, 0, 0)));
        EXPECT_EQ(steps.GetItem(2).SignerId(), 9);
        EXPECT_EQ(steps.GetItem(2).SignerTitle(), QStringLiteral("Вера"));
        EXPECT_EQ(steps.GetItem(3).Status(), TRequestActivityStatus::WaitingQueue);
        EXPECT_EQ(request.CurrentActivityId(false), u.User < 0 ? -1 : 3);
    }
}

TEST(RequestJsonTest, ARequestSurvivesReadCopyWriteAndReadAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString scan = dir.filePath(QStringLiteral("scan.txt"));
    QFile file(scan);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("hello");
    file.close();

    const TJsonValue reply = Json(R"({"kind": "sample", "id": 31, "name": "Отпуск", "client_system_id": 7,
        "status_state": "rejected", "executor_id": 5, "current_user_viewed": false,
        "file_attachments": [{"id": 70, "kind": "scan", "file_url": "https://f/70.pdf"}],
        "times": {"approval_total_time": 3, "approval_time": 90, "execute_total_time": 5, "execute_time": 120,
                  "review_total_time": 1, "review_time": 30},
        "signatures": [{"kind": "coordinator", "id": 1, "user_id": 8, "status_state": "agreed"},
                       {"kind": "executor", "id": 2, "user_id": 42, "status_state": "for_approval"},
                       {"kind": "checking", "id": 3, "user_id": 8, "status_state": "waiting"}],
        "data": {"reason": "семья", "days": 4}})");
    TRequestSample read;
    ASSERT_TRUE(ParseRequest(&reply, &read, 42));
    TFileAttachment picked;
    picked.SetLocalFileName(scan);
    picked.SetContent(QStringLiteral("scan"));
    picked.SetAuthorId(42);
    ASSERT_EQ(read.FileAttachments().Add(&picked), 0);
    const QString body = QString::fromUtf8(MakeRequestBody(&read));

    // Through the plain request a status object holds, into a card's kind object.
    TRequest status;
    ASSERT_EQ(status.Assign(&read), 0);
    std::unique_ptr<TRequest> card = read.CreateSameKind();
    ASSERT_EQ(card->Assign(&status), 0);
    EXPECT_EQ(QString::fromUtf8(MakeRequestBody(card.get())), body);
    EXPECT_EQ(card->Activities().Count(), 3);
    EXPECT_EQ(card->CurrentActivityId(false), 2);
    EXPECT_EQ(card->FileAttachments().Count(), 2);
    EXPECT_TRUE(card->IsUnviewed());

    const TJsonValue written = TJsonValue::Parse(body.toUtf8())[u"request"];
    EXPECT_EQ(Compact(written[u"file_attachments"]),
              QStringLiteral(R"([{"file":"data:file/txt;base64,aGVsbG8=","kind":"scan","description":null,)"
                             R"("author_id":42}])"));
    EXPECT_EQ(Compact(written[u"times"]), Compact(reply[u"times"]));
    EXPECT_EQ(written[u"executor_id"].Text(), QStringLiteral("5"));
    EXPECT_FALSE(written.Contains(u"kind"));

    // What was written reads back into the same times and payload.
    TRequestTimes times;
    ParseRequestTimes(written.Find(u"times"), &times);
    EXPECT_EQ(Compact(TRequestTimes::Fields().WriteEvery(times)), Compact(reply[u"times"]));
    TRequestSample again;
    again.SetData(written.Find(u"data"));
    EXPECT_EQ(again.Reason(), QStringLiteral("семья"));
    EXPECT_EQ(again.Days(), 4);
}

} // namespace
