// The subordinate tasks on the stand-in: what each sends, how a page is read
// and joined, and how the powers tasks report a refusal.
#include "controllers/Controller.Broker.Status.h"
#include "controllers/subordinate/Controller.Subordinate.h"
#include "fake_service/FakeService.Subordinates.h"
#include "support/BrokerServiceFixture.h"

#include <gtest/gtest.h>

namespace {

class SubordinateTasks : public BrokerServiceFixture
{
protected:
    // "METHOD /path?query" of the one request the task sent, with its body when it had one.
    QString Sent(std::unique_ptr<TBrokerTask> ATask)
    {
        Service.ClearJournal();
        ATask->TaskClone()->TaskExecute();
        const auto journal = Service.Journal();
        if (journal.size() != 1)
            return QStringLiteral("%1 requests").arg(journal.size());
        QString sent = QString::fromStdString(journal[0].Method + ' ' + journal[0].Path);
        if (!journal[0].QueryString.empty())
            sent += u'?' + QString::fromStdString(journal[0].QueryString);
        if (!journal[0].Body.empty())
            sent += u' ' + QString::fromStdString(journal[0].Body);
        return sent;
    }
    std::unique_ptr<TBrokerTask> List(const TFilterSubordinates &AFilter)
    {
        return std::make_unique<TBrokerTaskSubordinatesRetrieve>(Broker.HttpThread(), QStringLiteral("ru"),
                                                                  Broker.BaseUrl(), FList, &AFilter);
    }
    template <class TTask>
    std::unique_ptr<TBrokerTask> Power(std::int64_t AId)
    {
        return std::make_unique<TTask>(Broker.HttpThread(), QStringLiteral("ru"), Broker.BaseUrl(), FOne, AId);
    }

    std::shared_ptr<TStatusSubordinates> FList = std::make_shared<TStatusSubordinates>();
    std::shared_ptr<TStatusSubordinate> FOne = std::make_shared<TStatusSubordinate>();
};

TEST_F(SubordinateTasks, EveryTaskSendsItsRequest)
{
    AddFakeSubordinates(Service);
    TFilterSubordinates tenant;
    tenant.SetClientSystemId(12);
    tenant.SetIsSortByTitle(true);
    TFilterSubordinates birthdays;
    birthdays.SetBirthdayStart(EncodeDate(2026, 12, 20));
    birthdays.SetBirthdayEnd(EncodeDate(2027, 1, 19));
    TFilterSubordinates sorted;
    sorted.SetClientSystemId(1);
    sorted.SetIsSortByTitle(true);
    sorted.SetIsSortByGrade(true);
    sorted.SetIsSortAsc(false);
    TFilterSubordinates searched;
    searched.SetIsPages(false);
    searched.SetNumber("   ");
    searched.SetTitle("  Анна Ли ");
    searched.SetJob("a&b=c");
    searched.SetLeader("x");
    searched.SetIsSortByBirthday(true);
    searched.SetIsSortByExpiredAssignments(true);
    TFilterSubordinates paged;
    paged.SetPage(3);
    paged.SetCount(10);
    paged.SetGrade("2");
    paged.SetStructure("S");
    paged.SetCompany("C");

    struct TCase
    {
        const char *Name;
        std::unique_ptr<TBrokerTask> Task;
        QString Expected;
    } cases[] = {
        {"tenant, by name", List(tenant),
         "GET /subordinates?filter_client_system=12&page=1&count=50&order_by=name&sort_direction=ASC"},
        {"birthdays across the year end", List(birthdays),
         "GET /subordinates?filter_client_system=&page=1&count=50&filter_birthday_begin=1220&filter_birthday_end=0119"},
        {"two sort keys descending", List(sorted),
         "GET /subordinates?filter_client_system=1&page=1&count=50&order_by=name&order_by=grade&sort_direction=DESC"},
        {"searches trimmed and encoded, keys in flag order", List(searched),
         "GET /subordinates?filter_client_system=&skip_pagination=true&count=50&filter_name=%D0%90%D0%BD%D0%BD%D0%B0%20%D0%9B%D0%B8"
         "&filter_job=a%26b%3dc&filter_leader_fio=x&order_by=count_requests_overdue&order_by=birthday&sort_direction=ASC"},
        {"page and the other searches", List(paged),
         "GET /subordinates?filter_client_system=&page=3&count=10&filter_grade=2&filter_structure=S&filter_company=C"},
        {"transfer of powers", Power<TBrokerTaskSubordinateDelegate>(5), "GET /subordinates/5/transfer_power"},
        {"withdrawal of powers", Power<TBrokerTaskSubordinateUnDelegate>(5), "GET /subordinates/5/down_power"},
    };
    for (auto &c : cases)
        EXPECT_EQ(Sent(std::move(c.Task)), c.Expected) << c.Name;
}

TEST_F(SubordinateTasks, APageIsReadMergedByIdAndItsPhotosFetched)
{
    const std::string photo = Service.BaseUrl() + "/files/a.png";
    Service.On("GET", "/subordinates", [photo](const FakeRequest &) {
        FakeReply reply = FakeReply::Success(
            R"([{"id":3,"surname":" Орлова ","name":" Мария ","patronymic":"Сергеевна","avatar_small_url":")" + photo +
            R"(","job":{"name":"Бухгалтер"},"grade":{"lvl":"4","name":"Ведущий"},"structure":{"name":"Офис"},)"
            R"("company":{"name":"ООО"},"leader":{"surname":"Смирнова","name":"Ольга"},"birthday":"1979-03-05",)"
            R"("last_seen":"2026-12-17T09:10:00Z","count_requests_active":7,"count_requests_overdue":"3","is_power":"ON"},)"
            R"({"surname":"Без номера"},)"
            R"({"id":4,"surname":"Кузнецов","patronymic":"Петрович","grade":"Средний","is_power":1},)"
            R"({"id":3,"surname":"Орлова","name":"Мария","is_power":false},)"
            R"(7])");
        reply.Headers = {{"Total-Pages", "2"}, {"Current-Page", "1"}};
        return reply;
    });
    TFilterSubordinates filter;
    Run(List(filter));

    ASSERT_EQ(FList->State(), TDataState::Success);
    const TSubordinates &list = FList->Entity();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.TotalPages(), 2);
    EXPECT_EQ(list.CurrentPage(), 1);
    // The repeated id keeps its first place with the later data.
    const TSubordinate &first = list.GetItem(0);
    EXPECT_EQ(first.Id(), 3);
    EXPECT_EQ(first.Title(), "Орлова Мария");
    EXPECT_FALSE(first.IsDelegate());
    const TSubordinate &second = list.GetItem(1);
    EXPECT_EQ(second.Title(), "Кузнецов  Петрович");
    EXPECT_EQ(second.GradeLevel(), -1);
    EXPECT_EQ(second.Grade(), "");
    EXPECT_EQ(second.ActiveAssignments(), 0);
    EXPECT_EQ(second.Birthday(), 0);
    EXPECT_TRUE(second.IsDelegate()); // 1 reads by its text
    EXPECT_TRUE(Broker.IsDownloadingFile(QString::fromStdString(photo)));
}

TEST_F(SubordinateTasks, TheRecordReadsEveryField)
{
    TSubordinate item;
    ASSERT_TRUE(ParseRecord<TSubordinateEntity>(
        TJsonValue::Parse(R"({"id":"9","surname":"Орлова","name":"Мария","patronymic":"Сергеевна",)"
                          R"("avatar_small_url":"u","job":{"name":"Бухгалтер"},"grade":{"lvl":"4","name":"Ведущий"},)"
                          R"("structure":{"name":"Офис"},"company":{"name":"ООО"},)"
                          R"("leader":{"surname":"Смирнова","name":"Ольга"},"birthday":"1979-03-05",)"
                          R"("count_requests_active":7,"count_requests_overdue":"3","is_power":"ON"})"),
        &item));
    EXPECT_EQ(item.Id(), 9);
    EXPECT_EQ(item.PreviewPhotoUrl(), "u");
    EXPECT_EQ(item.Job(), "Бухгалтер");
    EXPECT_EQ(item.GradeLevel(), 4);
    EXPECT_EQ(item.Grade(), "Ведущий");
    EXPECT_EQ(item.Structure(), "Офис");
    EXPECT_EQ(item.Company(), "ООО");
    EXPECT_EQ(item.Leader(), "Смирнова Ольга");
    EXPECT_EQ(item.Birthday(), EncodeDate(1979, 3, 5));
    EXPECT_EQ(item.ActiveAssignments(), 7);
    EXPECT_EQ(item.ExpiredAssignments(), 3);
    EXPECT_TRUE(item.IsDelegate());

    for (const char *flag : {"true", "\"true\"", "\"1\"", "\"on\""}) {
        ParseRecord<TSubordinateEntity>(TJsonValue::Parse(std::string(R"({"is_power":)") + flag + "}"), &item);
        EXPECT_TRUE(item.IsDelegate()) << flag;
    }
    for (const char *flag : {"false", "\"0\"", "null"}) {
        ParseRecord<TSubordinateEntity>(TJsonValue::Parse(std::string(R"({"is_power":)") + flag + "}"), &item);
        EXPECT_FALSE(item.IsDelegate()) << flag;
    }
}

TEST_F(SubordinateTasks, PowersReportTheRecordOrTheRefusal)
{
    Service.On("GET", "/subordinates/6/transfer_power", [](const FakeRequest &) {
        return FakeReply{200, R"({"success":true})"};
    });
    AddFakeSubordinates(Service);
    Service.AddRecord("/subordinates", R"({"id":5,"surname":"Орлова","is_power":false})");

    Run(Power<TBrokerTaskSubordinateDelegate>(5));
    ASSERT_EQ(FOne->State(), TDataState::Success);
    EXPECT_TRUE(FOne->Entity().IsDelegate());

    Service.AddFault("GET", "/subordinates/*/down_power", FakeFault::Refuse(403), 1);
    Run(Power<TBrokerTaskSubordinateUnDelegate>(5));
    EXPECT_EQ(FOne->State(), TDataState::Failed);
    EXPECT_EQ(FOne->RemoteState(), TRemoteDataState::Success);
    EXPECT_EQ(FOne->RemoteError(), "403");

    // A reply without "data" is a success that leaves the record alone.
    FOne->Entity().SetId(77);
    Run(Power<TBrokerTaskSubordinateDelegate>(6));
    EXPECT_EQ(FOne->State(), TDataState::Success);
    EXPECT_EQ(FOne->Entity().Id(), 77);
}

TEST_F(SubordinateTasks, StartRoutinesCheckTheirArguments)
{
    TFilterSubordinates filter;
    EXPECT_THROW(StartSubordinatesRetrieve(&Broker, FList, nullptr), EAssertionFailed);
    EXPECT_THROW(StartSubordinateDelegate(&Broker, FOne, -1), EAssertionFailed);
    EXPECT_THROW(StartSubordinateUnDelegate(nullptr, FOne, 1), EAssertionFailed);
    StartSubordinateDelegate(&Broker, FOne, 4);
    EXPECT_EQ(FOne->State(), TDataState::Waiting);
}

} // namespace
