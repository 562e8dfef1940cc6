// Assignments on the stand-in: how a register row is read, what each task
// sends, how pages join the lists, and how a link check is answered.
#include "controllers/Controller.Assignment.h"
#include "controllers/Controller.Broker.Status.h"
#include "fake_service/FakeService.Assignments.h"
#include "fake_service/FakeService.Requests.h"
#include "support/BrokerServiceFixture.h"

#include <gtest/gtest.h>

namespace {

// The fields a reply fills, as "name=value" pieces (dates as local yyyy-mm-dd hh:nn).
QString RowText(const TAssignment &A)
{
    const auto date = [](TDateTime AValue) {
        return AValue == 0 ? QStringLiteral("0") : FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn"), AValue);
    };
    return QStringList{
        QStringLiteral("kind=") + A.RequestType(),
        QStringLiteral("id=%1/%2/%3").arg(A.Id()).arg(A.ClientSystemId()).arg(A.SystemProcessConfigId()),
        QStringLiteral("no=") + A.Number(),
        QStringLiteral("title=") + A.Title(),
        QStringLiteral("project=%1:%2").arg(A.ProjectId()).arg(A.ProjectTitle()),
        QStringLiteral("status=") + A.StatusId(),
        QStringLiteral("amount=%1").arg(A.Amount()),
        QStringLiteral("author=%1:%2:%3").arg(A.AuthorId()).arg(A.Author(), A.AuthorPhotoUrl()),
        QStringLiteral("executor=%1:%2:%3").arg(A.ExecutorId()).arg(A.Executor(), A.ExecutorPhotoUrl()),
        QStringLiteral("signer=%1:%2:%3").arg(A.SignerId()).arg(A.Signer(), A.SignerPhotoUrl()),
        QStringLiteral("dates=%1|%2").arg(date(A.Activated()), date(A.Executed())),
        QStringLiteral("client=%1:%2:%3").arg(A.ClientCompanyId()).arg(A.ClientCompany(), A.ClientStructure()),
        QStringLiteral("own=%1:%2/%3:%4").arg(A.StructureId()).arg(A.Structure()).arg(A.CompanyId()).arg(A.Company()),
    }
        .join(u' ');
}

const char FullRow[] =
    R"({"kind":"technical_support","id":42,"client_system_id":7,"setup_process_id":3,"number":"T-42",)"
    R"("name":"Принтер","project":{"id":5,"name":"Офис"},"status_state":"on_approved","amount":"1234.5",)"
    R"("author_id":10,"author":{"surname":"Орлова","name":"Мария","patronymic":"Сергеевна","avatar_small_url":"a.png"},)"
    R"("executor_id":11,"executor":{"surname":"Ли","name":"Анна","avatar_small_url":"e.png"},)"
    R"("current_signer":{"user":{"id":12,"surname":"Ким","name":"Олег","avatar_small_url":"s.png"}},)"
    R"("activation_date":"2026-12-01 10:00:00","date_execution":"2026-12-03",)"
    R"("client_company":{"id":8,"client_entity_name":"ООО Клиент","client_structure_name":"Клиент"},)"
    R"("structure_id":2,"structure":{"name":"Продажи"},"company_id":3,"company":{"name":"ООО Мы"}})";

QString ReadRow(const QByteArray &AJson)
{
    TAssignment row;
    row.SetTitle(QStringLiteral("before"));
    EXPECT_TRUE(ParseAssignment(TJsonValue::Parse(AJson), &row));
    return RowText(row);
}

TEST(AssignmentJson, ARegisterRowIsReadWithItsSignerOnlyWhileOneIsDue)
{
    const QString activated = FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn"),
                                             UtcToLocal(EncodeDateTime(2026, 12, 1, 10, 0, 0, 0)));
    const QString executed =
        FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn"), UtcToLocal(EncodeDate(2026, 12, 3)));
    EXPECT_EQ(ReadRow(FullRow),
              "kind=technical_support id=42/7/3 no=T-42 title=Принтер project=5:Офис status=on_approved "
              "amount=1234.5 author=10:Орлова Мария Сергеевна:a.png executor=11:Ли Анна:e.png "
              "signer=12:Ким Олег:s.png dates=" + activated + "|" + executed +
              " client=8:ООО Клиент:Клиент own=2:Продажи/3:ООО Мы");

    const QString cleared = ReadRow("{}");
    EXPECT_EQ(cleared, "kind= id=-1/-1/-1 no= title= project=-1: status= amount=0 author=-1:: executor=-1:: "
                       "signer=-1:: dates=0|0 client=-1:: own=-1:/-1:");

    // The signer: present only for the three statuses, spelled exactly, and with a user object.
    const QString signer = QStringLiteral("signer=12:Ким Олег:s.png");
    const struct
    {
        const char *Json;
        bool IsSigner;
    } signers[] = {
        {R"({"status_state":"executed","current_signer":{"user":{"id":12,"surname":"Ким","name":"Олег","avatar_small_url":"s.png"}}})", true},
        {R"({"status_state":"verified","current_signer":{"user":{"id":12,"surname":"Ким","name":"Олег","avatar_small_url":"s.png"}}})", true},
        {R"({"status_state":"completed","current_signer":{"user":{"id":12,"surname":"Ким","name":"Олег"}}})", false},
        {R"({"status_state":"On_Approved","current_signer":{"user":{"id":12,"surname":"Ким","name":"Олег"}}})", false},
        {R"({"status_state":"on_approved","current_signer":{"id":12}})", false},
        {R"({"status_state":"on_approved","current_signer":{"user":"Ким"}})", false},
        {R"({"status_state":"on_approved","current_signer":[{"user":{"id":12}}]})", false},
    };
    for (const auto &c : signers)
        EXPECT_EQ(ReadRow(c.Json).contains(signer), c.IsSigner) << c.Json;
    EXPECT_TRUE(ReadRow(signers[3].Json).contains(QStringLiteral("signer=-1:: ")));

    // Values of the wrong shape give the empty value.
    const struct
    {
        const char *Json;
        const char *Piece;
    } shapes[] = {
        {R"({"id":"42"})", "id=42/"},
        {R"({"id":4294967296})", "id=-1/"},
        {R"({"id":"abc"})", "id=-1/"},
        {R"({"author":{"name":"  Анна "}})", "author=-1:Анна:"},
        {R"({"author":"Анна Ли"})", "author=-1:: "},
        {R"({"author":7})", "author=-1:: "},
        {R"({"project":"Офис"})", "project=-1: "},
        {R"({"client_company":{"client_entity_name":"ООО"}})", "client=-1:ООО:"},
        {R"({"structure":"Продажи","company":["ООО"]})", "own=-1:/-1:"},
        {R"({"amount":"12,5"})", "amount=12.5"},
    };
    for (const auto &c : shapes)
        EXPECT_TRUE(ReadRow(c.Json).contains(QString::fromUtf8(c.Piece))) << c.Json << " gave " << ReadRow(c.Json).toStdString();

    // Anything but an object leaves a cleared row; no row at all is the only failure.
    EXPECT_EQ(ReadRow("[1,2]"), cleared);
    EXPECT_FALSE(ParseAssignment(TJsonValue::Parse("{}"), nullptr));
}

TEST(AssignmentJson, RowsCopyEveryFieldAndTheBodyCarriesNone)
{
    TAssignment row;
    ASSERT_TRUE(ParseAssignment(TJsonValue::Parse(FullRow), &row));
    // The fields no reply fills travel with the row too.
    row.SetIsProject(true);
    row.SetClientStructureId(4);
    row.SetIsContractor(true);
    row.SetContractorStructureId(6);
    row.SetContractorStructure(QStringLiteral("Подрядчик"));
    row.SetContractorCompanyId(9);
    row.SetContractorCompany(QStringLiteral("ООО Подрядчик"));
    TAssignment copy;
    ASSERT_EQ(copy.Assign(&row), 0);
    EXPECT_EQ(RowText(copy), RowText(row));
#define CORVANTA_EXPECT_SAME(Type, Name, Default) EXPECT_EQ(copy.Name(), row.Name()) << #Name;
    CORVANTA_ASSIGNMENT_FIELDS(CORVANTA_EXPECT_SAME)
#undef CORVANTA_EXPECT_SAME
    copy.Clear();
    EXPECT_EQ(copy.ContractorCompanyId(), -1);
    EXPECT_FALSE(copy.IsProject());

    EXPECT_EQ(MakeAssignmentRequestBody(row), "{}");
}

class AssignmentTasks : public BrokerServiceFixture
{
protected:
    // The generic list task of AFilter (which outlives the maker).
    std::function<std::unique_ptr<TBrokerTask>()> List(const TFilterAssignments &AFilter)
    {
        return Task<TBrokerTaskAssignmentsRetrieve>(FList, &AFilter);
    }
    // "<current>/<total>: id|id|..." of a list.
    static QString PageText(const TAssignments &AList)
    {
        QStringList ids;
        for (int i = 0; i < AList.Count(); ++i)
            ids << QStringLiteral("%1=%2").arg(AList.GetItem(i).Id()).arg(AList.GetItem(i).Title());
        return QStringLiteral("%1/%2: ").arg(AList.CurrentPage()).arg(AList.TotalPages()) + ids.join(u'|');
    }
    void AnswerList(const std::string &AData, const std::string &APage, const std::string &ATotal)
    {
        Service.AddFault("GET", "/requests",
                         Answer(200, R"({"success":true,"data":)" + AData + "}",
                                {{"Current-Page", APage}, {"Total-Pages", ATotal}}),
                         1);
    }

    std::shared_ptr<TBrokerTaskStatus<TAssignments>> FList = std::make_shared<TBrokerTaskStatus<TAssignments>>();
};

TEST_F(AssignmentTasks, EveryOperationSendsItsRequest)
{
    const QString today = DateToText(Today());
    const TFilterAssignments defaults;
    TFilterAssignments full;
    full.SetClientSystemId(7);
    full.SetPage(2);
    full.SetCount(25);
    full.SetIsShowProjectAssignments(false);
    full.SetIsShowByStart(false);
    full.SetDateStart(EncodeDate(2026, 1, 1));
    full.SetDateEnd(EncodeDate(2026, 12, 31));
    full.SetStructures(QStringLiteral(" 1,2 "));
    full.SetCompanies(QStringLiteral("3"));
    full.SetUserId(10);
    full.SetFilterByUser(TFilterAssignmentsByUser::Expired);
    full.SetKind(QStringLiteral("payment,dismiss"));
    full.SetTenderId(0);
    full.SetNumber(QStringLiteral(" T-1 "));
    full.SetTitle(QStringLiteral("a&b=c"));
    full.SetStatuses(QStringLiteral(" new,rejected "));
    full.SetPartnerStructure(QStringLiteral("PS"));
    full.SetPartnerCompany(QStringLiteral("PC"));
    full.SetProjectTitle(QStringLiteral("Офис"));
    full.SetAuthor(QStringLiteral("Ли"));
    full.SetSigner(QStringLiteral("Ким"));
    full.SetIsSortByNumber(true);
    full.SetIsSortBySigner(true);
    full.SetIsSortAsc(true);
    TFilterAssignments userless = defaults;
    userless.SetFilterByUser(TFilterAssignmentsByUser::Today);
    userless.SetIsSortByActivated(false);
    TFilterAssignments byUser = userless;
    byUser.SetUserId(3);
    byUser.SetStatuses(QStringLiteral("executed,"));
    TFilterAssignments rejectedByUser = byUser;
    rejectedByUser.SetFilterByUser(TFilterAssignmentsByUser::Rejected);
    rejectedByUser.SetStatuses(QString());
    TAssignment row;
    ASSERT_TRUE(ParseAssignment(TJsonValue::Parse(FullRow), &row));
    const std::int64_t id = 42;

    const QString opening = QStringLiteral("&type_task=project&filter_display_task=start_date"
                                           "&filter_start_date=1899-12-30&filter_end_date=");
    const QString fullTail = QStringLiteral(
        "&type_task=system&filter_display_task=date_execution&filter_start_date=2026-01-01"
        "&filter_end_date=2026-12-31&filter_structure=1%2c2&filter_company=3&filter_user=10&filter_expired=true");
    const QString fullRest = QStringLiteral(
        "&filter_tender_id=0&filter_number=T-1&filter_name=a%26b%3dc"
        "&filter_status%5b%5d=new&filter_status%5b%5d=rejected&filter_structure_contractor=PS"
        "&filter_company_contractor=PC&filter_project=%D0%9E%D1%84%D0%B8%D1%81&filter_author_fio=%D0%9B%D0%B8"
        "&filter_current_signer_fio=%D0%9A%D0%B8%D0%BC&order_by=current_signer&sort_direction=ASC");
    struct TCase
    {
        const char *Name;
        std::function<std::unique_ptr<TBrokerTask>()> Make;
        QString Expected;
    } cases[] = {
        {"list, defaults: no tenant, up to today, newest first", List(defaults),
         "GET /requests?filter_client_system=&page=1&count=50" + opening + today +
             "&order_by=activation_date&sort_direction=DESC"},
        {"list, every field", List(full),
         "GET /requests?filter_client_system=7&page=2&count=25" + fullTail + "&filter_kind=payment%2cdismiss" +
             fullRest},
        {"list, a user filter without a user, no sort", List(userless),
         "GET /requests?filter_client_system=&page=1&count=50" + opening + today},
        {"list, today's of a user, a trailing comma in the statuses", List(byUser),
         "GET /requests?filter_client_system=&page=1&count=50" + opening + today +
             "&filter_user=3&filter_today=true&filter_status%5b%5d=executed&filter_status%5b%5d="},
        {"list, the rejected of a user", List(rejectedByUser),
         "GET /requests?filter_client_system=&page=1&count=50" + opening + today + "&filter_user=3"},
        {"older list, defaults: the end date as it is", Held<TBrokerTaskAssignmentsRetrieve_OLD>(defaults),
         "GET /requests?filter_client_system=&page=1&count=50" + opening +
             "1899-12-30&order_by=activation_date&sort_direction=DESC"},
        {"older list, kinds as an array", Held<TBrokerTaskAssignmentsRetrieve_OLD>(full),
         "GET /requests?filter_client_system=7&page=2&count=25" + fullTail +
             "&filter_kinds%5b%5d=payment&filter_kinds%5b%5d=dismiss" + fullRest},
        {"retrieve", Held<TBrokerTaskAssignmentRetrieve>(id), "GET /requests/42"},
        {"add", Held<TBrokerTaskAssignmentAdd>(row), "POST /requests {}"},
        {"update", Held<TBrokerTaskAssignmentUpdate>(row), "PUT /requests/42 {}"},
        {"delete", Held<TBrokerTaskAssignmentDelete>(id), "DELETE /requests/42?id=42"},
        {"check", Held<TBrokerTaskAssignmentCheck>(id), "GET /requests/entity_link_check?id=42"},
    };
    for (auto &c : cases)
        EXPECT_EQ(Sent(c.Make).toStdString(), c.Expected.toStdString()) << c.Name;
}

TEST_F(AssignmentTasks, PagesAccumulateByIdAndRowsWithoutAnIdAreSkipped)
{
    const std::string photo = Service.BaseUrl() + "/files/a.png";
    const TFilterAssignments filter;
    AnswerList(R"([{"id":1,"name":"A","author":{"avatar_small_url":")" + photo + R"("}},{"id":2,"name":"B"},)"
               R"({"name":"no id"},7,null])",
               "1", "2");
    Sent(List(filter));
    ASSERT_EQ(FList->State(), TDataState::Success);
    EXPECT_EQ(PageText(FList->Entity()), "1/2: 1=A|2=B");
    EXPECT_TRUE(Broker.IsDownloadingFile(QString::fromStdString(photo)));

    AnswerList(R"([{"id":2,"name":"B2"},{"id":3,"name":"C"}])", "2", "2");
    Sent(List(filter));
    EXPECT_EQ(PageText(FList->Entity()), "2/2: 1=A|2=B2|3=C");

    // A page of rows without ids changes nothing but the counters; an empty list has none.
    AnswerList(R"([{"id":-4,"name":"D"}])", "3", "3");
    Sent(List(filter));
    EXPECT_EQ(PageText(FList->Entity()), "3/3: 1=A|2=B2|3=C");
    FList->Entity().Clear();
    AnswerList(R"([{"id":-4,"name":"D"}])", "3", "3");
    Sent(List(filter));
    EXPECT_EQ(FList->State(), TDataState::Success);
    EXPECT_EQ(PageText(FList->Entity()), "0/0: ");

    // The older list merges into the broker's list the same way.
    AnswerList(R"([{"id":5,"name":"E"},{"id":6,"name":"F"}])", "1", "2");
    Sent(Held<TBrokerTaskAssignmentsRetrieve_OLD>(filter));
    AnswerList(R"([{"id":6,"name":"F2"}])", "2", "2");
    Sent(Held<TBrokerTaskAssignmentsRetrieve_OLD>(filter));
    EXPECT_EQ(Broker.Assignments().State(), TDataState::Success);
    EXPECT_EQ(PageText(Broker.Assignments()), "2/2: 5=E|6=F2");
}

TEST_F(AssignmentTasks, TheBrokerHoldsWhatEachOperationReported)
{
    const std::int64_t id = 42;
    Service.AddFault("GET", "/requests/42", Answer(200, std::string(R"({"success":true,"data":)") + FullRow + "}"), 1);
    Sent(Held<TBrokerTaskAssignmentRetrieve>(id));
    EXPECT_EQ(Broker.Assignment().State(), TDataState::Success);
    EXPECT_EQ(Broker.Assignment().Title(), "Принтер");
    EXPECT_EQ(Broker.Assignment().Signer(), "Ким Олег");

    Service.AddFault("DELETE", "/requests/42", Answer(200, R"({"success":"TRUE"})"), 1);
    Sent(Held<TBrokerTaskAssignmentDelete>(id));
    EXPECT_EQ(Broker.StatusAssignmentDelete().State(), TDataState::Success);
    Service.AddFault("DELETE", "/requests/42", Answer(403, R"({"success":false})"), 1);
    Sent(Held<TBrokerTaskAssignmentDelete>(id));
    EXPECT_EQ(Broker.StatusAssignmentDelete().State(), TDataState::Failed);
    EXPECT_EQ(Broker.StatusAssignmentDelete().RemoteError(), "403");

    // The link check: "false" means still in use, "true" free, anything else a failure.
    const struct
    {
        const char *Success;
        TDataState State;
        bool IsUsed;
    } checks[] = {
        {R"("false")", TDataState::Success, true},
        {R"("FALSE")", TDataState::Success, true},
        {R"("true")", TDataState::Success, false},
        {R"("maybe")", TDataState::Failed, false},
    };
    for (const auto &c : checks) {
        Service.AddFault("GET", "/requests/entity_link_check",
                         Answer(200, std::string(R"({"success":)") + c.Success + "}"), 1);
        Sent(Held<TBrokerTaskAssignmentCheck>(id));
        EXPECT_EQ(Broker.StatusAssignmentCheck().State(), c.State) << c.Success;
        EXPECT_EQ(Broker.StatusAssignmentCheck().IsUsed(), c.IsUsed) << c.Success;
        if (c.State == TDataState::Failed) {
            EXPECT_EQ(Broker.StatusAssignmentCheck().RemoteError(), "200") << c.Success;
        }
    }
}

TEST_F(AssignmentTasks, TheServicesRequestsReadAsRowsAndGoOnlyWhenFree)
{
    const FakeAssignments assignments = AddFakeAssignments(Service);
    const FakeRequests requests = AddFakeRequests(Service);
    for (const char *row : {R"({"id":41,"client_system_id":7,"kind":"dismiss","name":"Уволить","status_state":"executed",)"
                            R"("activation_date":"2026-12-01 10:00:00"})",
                            R"({"id":42,"client_system_id":7,"kind":"technical_support","name":"Принтер",)"
                            R"("status_state":"on_approved","activation_date":"2026-12-02 10:00:00"})"})
        requests.Add(row);
    TFilterAssignments filter;
    filter.SetClientSystemId(7);
    filter.SetIsShowProjectAssignments(false);
    // The older list sends the end date as it is.
    filter.SetDateEnd(EncodeDate(2026, 12, 31));
    Sent(Held<TBrokerTaskAssignmentsRetrieve_OLD>(filter));
    ASSERT_EQ(Broker.Assignments().State(), TDataState::Success);
    EXPECT_EQ(PageText(Broker.Assignments()), "1/1: 42=Принтер|41=Уволить");

    const std::int64_t id = 42;
    assignments.MarkInUse(id);
    Sent(Held<TBrokerTaskAssignmentCheck>(id));
    EXPECT_TRUE(Broker.StatusAssignmentCheck().IsUsed());
    assignments.MarkInUse(id, false);
    Sent(Held<TBrokerTaskAssignmentCheck>(id));
    EXPECT_EQ(Broker.StatusAssignmentCheck().State(), TDataState::Success);
    EXPECT_FALSE(Broker.StatusAssignmentCheck().IsUsed());

    Sent(Held<TBrokerTaskAssignmentDelete>(id));
    EXPECT_EQ(Broker.StatusAssignmentDelete().State(), TDataState::Success);
    EXPECT_FALSE(requests.Get(id).has_value());
}

TEST_F(AssignmentTasks, StartRoutinesMarkTheBrokersObjectWaiting)
{
    StartAssignmentDelete(Broker, 42);
    StartAssignmentCheck(Broker, 42);
    EXPECT_EQ(Broker.StatusAssignmentDelete().State(), TDataState::Waiting);
    EXPECT_EQ(Broker.StatusAssignmentCheck().State(), TDataState::Waiting);
    ClearHttpQueue();
}

} // namespace
