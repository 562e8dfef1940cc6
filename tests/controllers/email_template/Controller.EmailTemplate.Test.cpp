// E-mail templates on the stand-in: what each task sends, how replies are
// taken, and what the start routines refuse.
#include "controllers/email_template/Controller.EmailTemplate.h"
#include "fake_service/FakeService.EmailTemplates.h"
#include "support/BrokerServiceFixture.h"

#include <gtest/gtest.h>

namespace {

// "<current page>/<total pages>: <id>=<title>|..." of a page.
QString EmailTemplatePageText(const TEmailTemplates &AList)
{
    QStringList items;
    for (int i = 0; i < AList.Count(); ++i)
        items << QStringLiteral("%1=%2").arg(AList.GetItem(i).Id()).arg(AList.GetItem(i).Title());
    return QStringLiteral("%1/%2: ").arg(AList.CurrentPage()).arg(AList.TotalPages()) + items.join(u'|');
}

// State, remote state and remote error of a status object.
QString Outcome(const TRemoteData &AStatus)
{
    return QStringLiteral("%1 %2 %3").arg(int(AStatus.State())).arg(int(AStatus.RemoteState())).arg(AStatus.RemoteError());
}

class EmailTemplateTasks : public BrokerServiceFixture
{
protected:
    EmailTemplateTasks() { AddFakeEmailTemplates(Service); }
};

TEST_F(EmailTemplateTasks, EveryOperationSendsItsRequest)
{
    const auto list = std::make_shared<TBrokerTaskStatus<TEmailTemplates>>();
    const auto one = std::make_shared<TBrokerTaskStatus<TEmailTemplate>>();
    const auto outcome = std::make_shared<TBrokerTaskStatus<TRemoteData>>();

    TFilterEMailTemplates cleared;
    TFilterEMailTemplates full;
    full.SetClientSystemId(12);
    full.SetPage(2);
    full.SetCount(50);
    full.SetTitle("  Счёт & оплата ");
    full.SetVisible(true); // never sent
    full.SetIsPages(false); // the list always pages
    full.SetIsSortByTitle(true);
    full.SetIsSortAsc(false);
    TFilterEMailTemplates blanks;
    blanks.SetClientSystemId(3);
    blanks.SetTitle("   ");
    blanks.SetIsSortAsc(true); // a direction without the sort sends nothing

    TEmailTemplate empty;
    TEmailTemplate full1;
    full1.SetId(42);
    full1.SetClientSystemId(12);
    full1.SetEmailType(TEmailType::Unknow);
    full1.SetLocale("en");
    full1.SetTitle(" Письмо ");
    full1.SetSubject("Тема");
    full1.SetBody("Текст \"с кавычками\"");
    full1.SetVisible(true);
    full1.CC().Add(7, "Орлова Анна");
    full1.CC().Add(-1, "без id");
    full1.BCC().Add(-1, "без id");
    const std::int64_t id = 42;

    struct TCase
    {
        const char *Name;
        std::function<std::unique_ptr<TBrokerTask>()> Make;
        QString Expected;
    } cases[] = {
        {"list of a cleared filter", Task<TBrokerTaskEMailTemplatesRetrieve>(list, &cleared),
         "GET /email_message_templates?client_system_id=&page=1&count=50"},
        {"list searched and sorted by name descending", Task<TBrokerTaskEMailTemplatesRetrieve>(list, &full),
         "GET /email_message_templates?client_system_id=12&page=2&count=50"
         "&filter_name=%D0%A1%D1%87%D1%91%D1%82%20%26%20%D0%BE%D0%BF%D0%BB%D0%B0%D1%82%D0%B0"
         "&order_by=name&sort_direction=DESC"},
        {"list, blanks search nothing", Task<TBrokerTaskEMailTemplatesRetrieve>(list, &blanks),
         "GET /email_message_templates?client_system_id=3&page=1&count=50"},
        {"add of a new template", Task<TBrokerTaskEMailTemplateAdd>(one, &empty, QString()),
         R"(POST /email_message_templates {"email_message_template":{"template":true,"client_system_id":null,)"
         R"("kind":"test_message","lang":"ru","name":null,"subject":null,"body":null,"visible":false}})"},
        {"update: the fixed kind and language, recipients with an id",
         Task<TBrokerTaskEMailTemplateUpdate>(one, &full1, QString()),
         R"(PUT /email_message_templates/42 {"email_message_template":{"id":42,"template":true,)"
         R"("client_system_id":12,"kind":"test_message","lang":"ru","name":" Письмо ","subject":"Тема",)"
         R"("body":"Текст \"с кавычками\"","visible":true,"cc":[{"id":7}],"bcc":[]}})"},
        {"one", Task<TBrokerTaskEMailTemplateRetrieve>(one, id), "GET /email_message_templates/42"},
        {"delete", Task<TBrokerTaskEMailTemplateDelete>(outcome, id), "DELETE /email_message_templates/42"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(Sent(c.Make).toStdString(), c.Expected.toStdString()) << c.Name;
}

TEST_F(EmailTemplateTasks, RepliesAreTakenAsTheServiceSendsThem)
{
    const FakeHeaders paging = {{"Total-Pages", "3"}, {"Current-Page", "2"}};
    const auto list = std::make_shared<TBrokerTaskStatus<TEmailTemplates>>();
    const auto one = std::make_shared<TBrokerTaskStatus<TEmailTemplate>>();
    const TFilterEMailTemplates filter;
    TEmailTemplate entry;
    entry.SetId(4);
    const QString success = QStringLiteral("%1 %2 ").arg(int(TDataState::Success)).arg(int(TRemoteDataState::Success));
    struct TCase
    {
        const char *Name;
        const char *Method;
        std::string Reply;
        FakeHeaders Headers;
        std::function<std::unique_ptr<TBrokerTask>()> Make;
        std::function<QString()> Result;
        QString Expected;
        int Status = 200;
    } cases[] = {
        {"ids beyond 32 bits and elements without an id are left out", "GET",
         R"({"success":"TRUE","data":[{"id":"12","name":"A"},{"id":3000000000,"name":"B"},null,7,{"name":"C"}]})",
         paging, Task<TBrokerTaskEMailTemplatesRetrieve>(list, &filter),
         [&] { return EmailTemplatePageText(list->Entity()); }, "2/3: 12=A"},
        {"repeated ids end as one, in the first place with the last values", "GET",
         R"({"success":true,"data":[{"id":1,"name":"A"},{"id":2,"name":"B"},{"id":1,"name":"A2"}]})", paging,
         Task<TBrokerTaskEMailTemplatesRetrieve>(list, &filter),
         [&] { return EmailTemplatePageText(list->Entity()); }, "2/3: 1=A2|2=B"},
        {"no paging headers", "GET", R"({"success":true,"data":[{"id":1,"name":"A"}]})", {},
         Task<TBrokerTaskEMailTemplatesRetrieve>(list, &filter),
         [&] { return EmailTemplatePageText(list->Entity()); }, "0/0: 1=A"},
        {"a page without data is empty, whatever the headers", "GET", R"({"success":true})", paging,
         Task<TBrokerTaskEMailTemplatesRetrieve>(list, &filter),
         [&]() -> QString { return Outcome(*list) + u' ' + EmailTemplatePageText(list->Entity()); }, success + " 0/0: "},
        {"a page of records without ids is empty", "GET", R"({"success":true,"data":[{"id":-3}]})", paging,
         Task<TBrokerTaskEMailTemplatesRetrieve>(list, &filter),
         [&] { return EmailTemplatePageText(list->Entity()); }, "0/0: "},
        {"an added template comes back as the service stored it", "POST",
         R"({"success":"true","data":{"id":9,"client_system_id":12,"kind":"TEST_MESSAGE","lang":"ru","name":"N"}})",
         {}, Task<TBrokerTaskEMailTemplateAdd>(one, &entry, QString()),
         [&] { return QStringLiteral("%1 %2 %3").arg(one->Entity().Id()).arg(one->Entity().Title()).arg(int(one->Entity().EmailType())); },
         "9 N 1"},
        {"an update answered without data succeeds with nothing", "PUT", R"({"success":"true"})", {},
         Task<TBrokerTaskEMailTemplateUpdate>(one, &entry, QString()),
         [&]() -> QString { return Outcome(*one) + QString::number(one->Entity().Id()); }, success + "-1"},
        {"data that is no object is unreadable", "PUT", R"({"success":"true","data":[1]})", {},
         Task<TBrokerTaskEMailTemplateUpdate>(one, &entry, QString()), [&] { return Outcome(*one); },
         QStringLiteral("%1 %2 ").arg(int(TDataState::Failed)).arg(int(TRemoteDataState::Success))},
        {"a refusal keeps its status code", "PUT", R"({"success":false})", {},
         Task<TBrokerTaskEMailTemplateUpdate>(one, &entry, QString()), [&] { return Outcome(*one); },
         QStringLiteral("%1 %2 422").arg(int(TDataState::Failed)).arg(int(TRemoteDataState::Success)), 422},
    };
    for (const TCase &c : cases) {
        list->Clear();
        one->Clear();
        Service.AddFault(c.Method, "/email_message_templates/**", Answer(c.Status, c.Reply, c.Headers), 1);
        c.Make()->TaskExecute();
        EXPECT_EQ(c.Result().toStdString(), c.Expected.toStdString()) << c.Name;
        Service.ClearFaults();
    }
}

TEST_F(EmailTemplateTasks, StartRoutinesRefuseWhatTheyCannotSend)
{
    const auto list = std::make_shared<TBrokerTaskStatus<TEmailTemplates>>();
    const auto one = std::make_shared<TBrokerTaskStatus<TEmailTemplate>>();
    const auto outcome = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
    const TEmailTemplate entry;
    const TFilterEMailTemplates filter;
    ExpectAssertion([&] { StartEMailTemplatesRetrieve(nullptr, list, &filter); }, QStringLiteral("Empty broker"));
    ExpectAssertion([&] { StartEMailTemplatesRetrieve(&Broker, nullptr, &filter); }, QStringLiteral("Empty status"));
    ExpectAssertion([&] { StartEMailTemplatesRetrieve(&Broker, list, nullptr); }, QStringLiteral("Empty filter"));
    ExpectAssertion([&] { StartEMailTemplateAdd(&Broker, one, nullptr); }, QStringLiteral("Empty data"));
    ExpectAssertion([&] { StartEMailTemplateUpdate(&Broker, nullptr, &entry); }, QStringLiteral("Empty status"));
    ExpectAssertion([&] { StartEMailTemplateDelete(&Broker, outcome, -1); }, QStringLiteral("Empty id"));

    // Id 0 is an id.
    EXPECT_NO_THROW(StartEMailTemplateDelete(&Broker, outcome, 0));
    ClearHttpQueue();
}

} // namespace
