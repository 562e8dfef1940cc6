// The request shared by every kind: its wire texts, the rules the cards act
// on (whose turn it is, who may edit), copying between kinds, the kinds by
// code, and the list's finds at the edges of its binary search.
#include "models/requests/Model.Request.Kinds.h"
#include "models/requests/Model.Request.h"
#include "support/JsonHelpers.h"
#include "support/RequestSampleKind.h"

#include <gtest/gtest.h>

namespace {

using TStatus = TRequestActivityStatus;

struct TStep
{
    std::int64_t Id;
    TStatus Status;
    std::int64_t PlannedSignerId = -1;
};

void AddSteps(TRequest &ARequest, std::initializer_list<TStep> ASteps)
{
    TRequestActivities &activities = ARequest.Activities();
    for (const TStep &step : ASteps) {
        ASSERT_EQ(activities.Add(step.Id, TRequestActivityType::Approval), 0);
        TRequestActivity &activity = activities.GetItem(activities.Last());
        activity.SetStatus(step.Status);
        activity.SetPlannedSignerId(step.PlannedSignerId);
    }
}

TEST(RequestTest, WireTextsReadWithAsciiCaseFoldedAndUnknownTextsGiveTheFirstValue)
{
    EXPECT_EQ(TRequestStatusHelper::Parse(QStringLiteral("ON_APPROVED")), TRequestStatus::WaitingApproval);
    EXPECT_EQ(TRequestStatusHelper::Parse(QStringLiteral("AGREED")), TRequestStatus::Unknow);
    EXPECT_EQ(TRequestStatusHelper::Parse(QString()), TRequestStatus::Unknow);
    EXPECT_EQ(TRequestStatusHelper::Parse(QStringLiteral("completed ")), TRequestStatus::Unknow);
    EXPECT_EQ(TRequestStatusHelper::ToString(TRequestStatus::Deleted), QStringLiteral("removed"));
    EXPECT_EQ(TRequestUserRightsHelper::Parse(QStringLiteral("Member")), TRequestUserRights::Signer);
    EXPECT_EQ(TRequestUserRightsHelper::Parse(QStringLiteral("head")), TRequestUserRights::None);

    EXPECT_EQ(TRequestActivityStatusHelper::Parse(QStringLiteral("AGREED")), TStatus::Signed);
    EXPECT_EQ(TRequestActivityStatusHelper::Parse(QStringLiteral("new")), TStatus::Unknow);
    EXPECT_EQ(TRequestActivityStatusHelper::Parse(QString()), TStatus::Unknow);
    EXPECT_EQ(TRequestActivityStatusHelper::ToString(TStatus::Action), QString());
    EXPECT_EQ(TRequestActivityTypeHelper::Parse(QStringLiteral("Checking")), TRequestActivityType::Confirmation);
    EXPECT_EQ(TRequestActivityTypeHelper::Parse(QString()), TRequestActivityType::Other);
}

TEST(RequestTest, ANewRequestOfAnyKindIsClearedAndAKindKeepsItsCode)
{
    TRequest request;
    EXPECT_EQ(request.Id(), -1);
    EXPECT_EQ(request.Amount(), -1.0);
    EXPECT_EQ(request.Status(), TRequestStatus::Unknow);
    EXPECT_EQ(request.CurrentUserRights(), TRequestUserRights::None);
    EXPECT_EQ(request.RequestType(), QString());
    EXPECT_TRUE(request.Times().ApprovalTime().IsEmpty());
    EXPECT_TRUE(request.Times().ConfirmationTotalTime().IsEmpty());
    EXPECT_EQ(request.Activities().Count(), 0);
    EXPECT_FALSE(request.IsProject());
    request.SetProjectId(0);
    EXPECT_TRUE(request.IsProject());

    TRequestSample sample;
    EXPECT_EQ(sample.RequestType(), QStringLiteral("sample"));
    sample.SetRequestType(QStringLiteral("dismiss"));
    sample.Clear();
    EXPECT_EQ(sample.RequestType(), QStringLiteral("sample"));
    EXPECT_EQ(sample.Days(), -1);
}

TEST(RequestTest, TheCurrentStepIsTheUsersOwnOrForAPrivilegedUserTheFirstWaitingOne)
{
    TRequest request;
    EXPECT_EQ(request.CurrentActivityId(false), -1);
    EXPECT_EQ(request.CurrentActivityId(true), -1);
    EXPECT_FALSE(request.IsActionEnabled(true));

    AddSteps(request, {{3, TStatus::Signed}, {5, TStatus::WaitingAction}, {7, TStatus::Action}, {9, TStatus::Action}});
    EXPECT_EQ(request.CurrentActivityId(false), 7);
    EXPECT_EQ(request.CurrentActivityId(true), 5);
    EXPECT_TRUE(request.IsActionEnabled(false));

    TRequest waiting;
    AddSteps(waiting, {{5, TStatus::WaitingAction}, {6, TStatus::WaitingQueue}});
    EXPECT_FALSE(waiting.IsActionEnabled(false));
    EXPECT_TRUE(waiting.IsActionEnabled(true));
}

TEST(RequestTest, WhoMayEditFollowsTheStatusTheRightsAndTheCurrentStep)
{
    constexpr std::int64_t author = 10;
    constexpr std::int64_t leader = 20;
    const struct
    {
        const char *Name;
        std::int64_t Id;
        TRequestStatus Status;
        TRequestUserRights Rights;
        std::initializer_list<TStep> Steps;
        std::int64_t User;
        bool IsPrivileged;
        bool IsEditable;
    } cases[] = {
        {"new, anyone", -1, TRequestStatus::WaitingApproval, TRequestUserRights::None, {}, 99, false, true},
        {"waiting, its author", 4, TRequestStatus::WaitingApproval, TRequestUserRights::Author, {}, author, false,
         false},
        {"new status, its author", 4, TRequestStatus::New, TRequestUserRights::Author, {}, author, false, true},
        {"unknown status, a stranger", 4, TRequestStatus::Unknow, TRequestUserRights::None, {}, 99, false, false},
        {"finished, privileged", 4, TRequestStatus::Finished, TRequestUserRights::None, {}, 99, true, false},
        {"rejected, the leader's own step", 4, TRequestStatus::Rejected, TRequestUserRights::Leader,
         {{1, TStatus::Signed, author}, {2, TStatus::Action, leader}}, leader, false, false},
        {"rejected, the leader's own step, privileged", 4, TRequestStatus::Rejected, TRequestUserRights::Leader,
         {{2, TStatus::Action, leader}}, leader, true, true},
        {"rejected, the author's own step", 4, TRequestStatus::Rejected, TRequestUserRights::Author,
         {{1, TStatus::Rejected, leader}, {2, TStatus::Action, author}}, author, false, true},
        {"rejected, a head leader, no step of theirs", 4, TRequestStatus::Rejected, TRequestUserRights::HeaderLeader,
         {{2, TStatus::WaitingAction, leader}}, leader, false, true},
    };
    for (const auto &c : cases) {
        TRequest request;
        request.SetId(c.Id);
        request.SetAuthorId(author);
        request.SetStatus(c.Status);
        request.SetCurrentUserRights(c.Rights);
        AddSteps(request, c.Steps);
        EXPECT_EQ(request.IsDataEditable(c.User, c.IsPrivileged), c.IsEditable) << c.Name;
    }
}

TEST(RequestTest, AssignCopiesEveryPartAndAKindTargetKeepsItsCodeAndReadsThePayload)
{
    TRequest plain;
    plain.SetRequestType(QStringLiteral("dismiss"));
    plain.SetId(31);
    plain.SetTitle(QStringLiteral("Отпуск"));
    plain.SetStatus(TRequestStatus::Rejected);
    plain.SetAmount(12.5);
    plain.Times().SetExecuteTime(30);
    AddSteps(plain, {{5, TStatus::Signed, 8}});
    ASSERT_EQ(plain.FileAttachments().Add(std::int64_t{77}), 0);
    const TJsonValue payload = Json(R"({"reason":"семья","days":"4"})");
    plain.SetData(&payload);

    TRequestSample sample;
    ASSERT_EQ(sample.Assign(&plain), 0);
    EXPECT_EQ(sample.RequestType(), QStringLiteral("sample"));
    EXPECT_EQ(sample.Reason(), QStringLiteral("семья"));
    EXPECT_EQ(sample.Days(), 4);
    EXPECT_EQ(sample.Id(), 31);
    EXPECT_EQ(sample.Title(), QStringLiteral("Отпуск"));
    EXPECT_EQ(sample.Status(), TRequestStatus::Rejected);
    EXPECT_EQ(sample.Amount(), 12.5);
    EXPECT_EQ(sample.Times().ExecuteTime(), 30);
    ASSERT_EQ(sample.Activities().Count(), 1);
    EXPECT_EQ(sample.Activities().GetItem(0).PlannedSignerId(), 8);
    ASSERT_EQ(sample.FileAttachments().Count(), 1);
    EXPECT_EQ(sample.FileAttachments().GetItem(0).Id(), 77);

    // Through a plain request (a list item, a status object) and back: the
    // kind's own fields, as they are now, survive as the payload text; the
    // plain one keeps the code. A copy made to keep the kind stays a kind.
    sample.SetReason(QStringLiteral("учёба"));
    TRequests list;
    ASSERT_EQ(list.Add(&sample), 0);
    EXPECT_EQ(list.GetItem(0).RequestType(), QStringLiteral("sample"));
    EXPECT_EQ(list.GetItem(0).RawData(), QStringLiteral(R"({"reason":"учёба","days":4})"));
    std::unique_ptr<TRequest> back = list.GetItem(0).CreateSameKind();
    EXPECT_EQ(back->RequestType(), QString());
    back = sample.CreateSameKind();
    ASSERT_EQ(back->Assign(&list.GetItem(0)), 0);
    ASSERT_NE(dynamic_cast<TRequestSample *>(back.get()), nullptr);
    EXPECT_EQ(back->Data(), Json(R"({"reason":"учёба","days":4})"));

    // Another model as the source, or none, leaves the request cleared.
    TRequestActivity other;
    EXPECT_EQ(back->Assign(&other), 0);
    EXPECT_EQ(back->Id(), -1);
    EXPECT_EQ(back->RawData(), QStringLiteral(R"({"reason":null,"days":null})"));
    EXPECT_EQ(back->RequestType(), QStringLiteral("sample"));
    EXPECT_EQ(sample.Assign(nullptr), 0);
    EXPECT_EQ(sample.Activities().Count(), 0);
    EXPECT_EQ(sample.FileAttachments().Count(), 0);
    EXPECT_TRUE(sample.Times().ExecuteTime().IsEmpty());
}

TEST(RequestTest, APayloadTextThatIsNoObjectIsKeptButReadsNothing)
{
    TRequest plain;
    plain.SetRawData(QStringLiteral("[1,2]"));
    EXPECT_EQ(plain.RawData(), QStringLiteral("[1,2]"));
    EXPECT_EQ(plain.Data(), TJsonValue::Object());

    TRequestSample sample;
    sample.SetReason(QStringLiteral("x"));
    sample.SetRawData(QStringLiteral("[1,2]"));
    EXPECT_EQ(sample.Reason(), QStringLiteral("x"));
    sample.SetRawData(QStringLiteral(R"({"days":12})"));
    EXPECT_EQ(sample.Reason(), QString());
    EXPECT_EQ(sample.Days(), 12);
    EXPECT_EQ(sample.Data(), Json(R"({"reason":null,"days":12})"));
}

TEST(RequestTest, KindsAreCreatedByTheirCodeAndUnknownCodesGiveNothing)
{
    RegisterRequestKind<TRequestSample>();
    std::unique_ptr<TRequest> request = CreateRequestOfKind(QStringLiteral("sample"));
    ASSERT_NE(request, nullptr);
    EXPECT_NE(dynamic_cast<TRequestSample *>(request.get()), nullptr);
    EXPECT_EQ(request->RequestType(), QStringLiteral("sample"));
    EXPECT_TRUE(IsRequestKindRegistered(QStringLiteral("sample")));
    EXPECT_TRUE(RequestKinds().contains(QStringLiteral("sample")));

    EXPECT_EQ(CreateRequestOfKind(QStringLiteral("Sample")), nullptr);
    EXPECT_EQ(CreateRequestOfKind(QStringLiteral("no_such_kind")), nullptr);
    EXPECT_EQ(CreateRequestOfKind(QString()), nullptr);
    RegisterRequestKind(QString(), [] { return std::make_unique<TRequest>(); });
    EXPECT_FALSE(IsRequestKindRegistered(QString()));
}

TEST(RequestsTest, FindsAtTheEdgesOfTheBinarySearchAndBadPositions)
{
    // Five positions are scanned, six or more are halved first.
    for (int count : {1, 5, 6, 7, 12}) {
        TRequests list;
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(list.Add(std::int64_t{10 * i}), 0);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(list.IndexOfById(10 * i, true), i) << count;
        EXPECT_EQ(list.IndexOfById(-10, true), -5) << count;
        EXPECT_EQ(list.IndexOfById(10 * count, true), -5) << count;
        EXPECT_EQ(list.IndexOfById(5, true), -5) << count;
    }
    TRequests list;
    EXPECT_EQ(list.IndexOfById(7, false), -5);
    EXPECT_THROW(list.GetItem(0), ERequestsError);
    ASSERT_EQ(list.Add(std::int64_t{1}), 0);
    ASSERT_EQ(list.Add(std::int64_t{2}), 0);
    try {
        list.GetItem(2);
        FAIL() << "no error";
    } catch (const ERequestsError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Out of bounds."));
    }
    EXPECT_EQ(list.Delete(-1), -4);
    EXPECT_EQ(list.Move(0, 2), -4);
    EXPECT_EQ(list.Exchange(1, 1), 0);
    EXPECT_EQ(list.Move(0, 1), 0);
    EXPECT_EQ(list.GetItem(0).Id(), 2);

    list.GetItem(0).SetTitle(QStringLiteral("b"));
    list.GetItem(1).SetTitle(QStringLiteral("B"));
    ASSERT_EQ(list.Add(std::int64_t{3}), 0);
    list.GetItem(2).SetTitle(QStringLiteral("a"));
    list.SortByTitle(true);
    EXPECT_EQ(list.GetItem(0).Id(), 3);
    EXPECT_EQ(list.IndexOfByTitle(QStringLiteral("B"), false), 1);
}

} // namespace
