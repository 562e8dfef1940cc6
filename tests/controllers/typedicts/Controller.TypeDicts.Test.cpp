// The type dictionaries' declarations on the entity engine: what each of
// their operations sends to the stand-in, and the outcomes where a
// dictionary departs from the engine's own table.
#include "controllers/typedicts/Controller.TypeDocument.h"
#include "controllers/typedicts/Controller.TypeExpense.h"
#include "controllers/typedicts/Controller.TypeTaxation.h"
#include "fake_service/FakeService.TypeDicts.h"
#include "support/BrokerServiceFixture.h"

#include <gtest/gtest.h>

namespace {

// "success, <current page>/<total pages>: <titles>" of a list status.
template <class TList>
QString TypeDictOutcome(const TBrokerTaskStatus<TList> &AStatus)
{
    QStringList titles;
    for (const auto *item : AStatus.Entity().ToArray())
        titles << item->Title();
    return QStringLiteral("%1, %2/%3: ")
               .arg(AStatus.State() == TDataState::Success ? "success" : "failed")
               .arg(AStatus.Entity().CurrentPage())
               .arg(AStatus.Entity().TotalPages())
           + titles.join(u'|');
}

class TypeDictTasks : public BrokerServiceFixture
{
protected:
    TypeDictTasks() { AddFakeTypeDicts(Service); }

    // Runs the task made by AMake and gives "METHOD /path?query body" of what the stand-in received.
    QString Sent(const std::function<std::unique_ptr<TBrokerTask>()> &AMake)
    {
        Service.ClearJournal();
        AMake()->TaskClone()->TaskExecute();
        const auto journal = Service.Journal();
        if (journal.size() != 1)
            return QStringLiteral("%1 requests").arg(journal.size());
        const FakeJournalEntry &entry = journal[0];
        QString sent = Text(entry.Method + ' ' + entry.Path);
        if (!entry.QueryString.empty())
            sent += u'?' + Text(entry.QueryString);
        if (!entry.Body.empty())
            sent += u' ' + Text(entry.Body);
        return sent;
    }

    template <class TTask, class TStatus, class... TArgs>
    std::function<std::unique_ptr<TBrokerTask>()> Task(const std::shared_ptr<TStatus> &AStatus, const TArgs &...AArgs)
    {
        return [=, this]() -> std::unique_ptr<TBrokerTask> {
            return std::make_unique<TTask>(Broker.HttpThread(), QStringLiteral("ru"), Broker.BaseUrl(), AStatus,
                                           AArgs...);
        };
    }
};

TEST_F(TypeDictTasks, EveryOperationSendsItsRequest)
{
    const auto taxations = std::make_shared<TBrokerTaskStatus<TTypeTaxations>>();
    const auto taxation = std::make_shared<TBrokerTaskStatus<TTypeTaxation>>();
    const auto outcome = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
    const auto documents = std::make_shared<TBrokerTaskStatus<TTypeDocuments>>();
    const auto expenses = std::make_shared<TBrokerTaskStatus<TTypeExpenses>>();

    TFilterTypeTaxations taxationFilter;
    taxationFilter.SetClientSystemId(7);
    TFilterTypeTaxations unpaged = taxationFilter;
    unpaged.SetIsPages(false);
    unpaged.SetIsSortByTitle(false);
    TFilterTypeTaxations searched;
    searched.SetTitle(" ООО  Вектор ");
    searched.SetVAT("12,5");
    searched.SetVisible(true);
    searched.SetIsSortByTitle(false);
    searched.SetIsSortByVAT(true);
    searched.SetIsSortAsc(false);
    TFilterTypeTaxations blank;
    blank.SetTitle("  ");

    TTypeTaxation newTaxation;
    newTaxation.SetClientSystemId(7);
    TTypeTaxation rate;
    rate.SetId(4);
    rate.SetVAT(20);

    TFilterTypeDocuments documentFilter;
    documentFilter.SetCount(20);
    documentFilter.SetTitle("   ");
    documentFilter.SetIsPages(false); // the document list always pages
    TFilterTypeDocuments documentSearch;
    documentSearch.SetClientSystemId(7);
    documentSearch.SetTitle("a&b");
    documentSearch.SetMandatory(true);
    documentSearch.SetVisible(true);
    documentSearch.SetIsSortByTitle(true);

    TFilterTypeExpenses expenseFilter;
    expenseFilter.SetIsPages(false);
    expenseFilter.SetTitle(" \t ");
    TFilterTypeExpenses expensePicker;
    expensePicker.SetClientSystemId(7);
    expensePicker.SetTitle("Аренда");
    expensePicker.SetIsProject(true);
    expensePicker.SetIsOfficeMonth(true);
    expensePicker.SetIsSortByTitle(true);
    expensePicker.SetIsSortAsc(true);

    struct TCase
    {
        const char *Name;
        std::function<std::unique_ptr<TBrokerTask>()> Make;
        QString Expected;
    } cases[] = {
        {"taxations", Task<TBrokerTaskTypeTaxationsRetrieve>(taxations, &taxationFilter),
         "GET /type_taxations?locale=ru&filter_client_system=7&page=1&count=50&order_by=name&sort_direction=ASC"},
        {"taxations, unpaged and unsorted", Task<TBrokerTaskTypeTaxationsRetrieve>(taxations, &unpaged),
         "GET /type_taxations?locale=ru&filter_client_system=7&skip_pagination=true"},
        {"taxations, searched", Task<TBrokerTaskTypeTaxationsRetrieve>(taxations, &searched),
         "GET /type_taxations?locale=ru&page=1&count=50&filter_name=%D0%9E%D0%9E%D0%9E%20%20%D0%92%D0%B5%D0%BA%D1%82"
         "%D0%BE%D1%80&filter_vat=12%2c5&filter_visible=true&order_by=vat&sort_direction=DESC"},
        {"taxations, blank title", Task<TBrokerTaskTypeTaxationsRetrieve>(taxations, &blank),
         "GET /type_taxations?locale=ru&page=1&count=50&order_by=name&sort_direction=ASC"},
        {"taxation", Task<TBrokerTaskTypeTaxationRetrieve>(taxation, std::int64_t{4}),
         "GET /type_taxations/4?locale=ru"},
        {"taxation add", Task<TBrokerTaskTypeTaxationAdd>(taxation, &newTaxation, QString()),
         R"(POST /type_taxations?locale=ru {"type_taxation":{"client_system_id":7,"name":null,"vat":0.0,"visible":false}})"},
        {"taxation update, VAT only", Task<TBrokerTaskTypeTaxationUpdate>(taxation, &rate, QStringLiteral("#vat#")),
         R"(PUT /type_taxations/4?locale=ru {"type_taxation":{"vat":20.0}})"},
        {"taxation delete", Task<TBrokerTaskTypeTaxationDelete>(outcome, std::int64_t{4}),
         "DELETE /type_taxations/4?locale=ru"},
        {"documents", Task<TBrokerTaskTypeDocumentsRetrieve>(documents, &documentFilter),
         "GET /type_documents?locale=ru&filter_client_system=&page=1&count=20"},
        {"documents, searched", Task<TBrokerTaskTypeDocumentsRetrieve>(documents, &documentSearch),
         "GET /type_documents?locale=ru&filter_client_system=7&page=1&count=50&filter_name=a%26b"
         "&filter_mandatory=true&filter_visible=true&order_by=name&sort_direction=DESC"},
        {"expenses", Task<TBrokerTaskTypeExpensesRetrieve>(expenses, &expenseFilter),
         "GET /type_expenses?locale=ru&skip_pagination=true&filter_visible=true"},
        {"expenses, picker", Task<TBrokerTaskTypeExpensesRetrieve>(expenses, &expensePicker),
         "GET /type_expenses?locale=ru&filter_client_system=7&page=1&count=50&filter_name=%D0%90%D1%80%D0%B5%D0%BD"
         "%D0%B4%D0%B0&filter_project=true&filter_office=true&filter_visible=true&order_by=name&sort_direction=ASC"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(Sent(c.Make).toStdString(), c.Expected.toStdString()) << c.Name;
}

// Where a dictionary's list departs from the engine's strict reading.
TEST_F(TypeDictTasks, ListsTakeWhatTheReplyHolds)
{
    const FakeHeaders paging = {{"Total-Pages", "3"}, {"Current-Page", "2"}};
    const auto taxations = std::make_shared<TBrokerTaskStatus<TTypeTaxations>>();
    const auto documents = std::make_shared<TBrokerTaskStatus<TTypeDocuments>>();
    const auto expenses = std::make_shared<TBrokerTaskStatus<TTypeExpenses>>();
    const TFilterTypeTaxations taxationFilter;
    const TFilterTypeDocuments documentFilter;
    const TFilterTypeExpenses expenseFilter;
    struct TCase
    {
        const char *Name;
        const char *Path;
        std::string Reply;
        std::function<std::unique_ptr<TBrokerTask>()> Make;
        std::function<QString()> Outcome;
        QString Expected;
    } cases[] = {
        {"taxations without data", "/type_taxations", R"({"success":"TRUE"})",
         Task<TBrokerTaskTypeTaxationsRetrieve>(taxations, &taxationFilter),
         [&] { return TypeDictOutcome(*taxations); }, "success, 0/0: "},
        {"taxations, a record without an id is kept", "/type_taxations",
         R"({"success":"true","data":[{"name":"УСН"},{"id":2,"name":"ОСН"}]})",
         Task<TBrokerTaskTypeTaxationsRetrieve>(taxations, &taxationFilter),
         [&] { return TypeDictOutcome(*taxations); }, "success, 2/3: УСН|ОСН"},
        {"expenses, data no array", "/type_expenses", R"({"success":true,"data":{"id":1}})",
         Task<TBrokerTaskTypeExpensesRetrieve>(expenses, &expenseFilter),
         [&] { return TypeDictOutcome(*expenses); }, "success, 0/0: "},
        {"documents, records without an id and repeated ones", "/type_documents",
         R"({"success":"true","data":[{"id":1,"name":"Акт"},{"name":"без id"},{"id":4294967296,"name":"большой"},)"
         R"("x",{"id":1,"name":"Акт сверки"},{"id":2,"name":"Счёт"}]})",
         Task<TBrokerTaskTypeDocumentsRetrieve>(documents, &documentFilter),
         [&] { return TypeDictOutcome(*documents); }, "success, 2/3: Акт сверки|Счёт"},
    };
    for (const TCase &c : cases) {
        Service.AddFault("GET", c.Path, Answer(200, c.Reply, paging), 1);
        c.Make()->TaskExecute();
        EXPECT_EQ(c.Outcome().toStdString(), c.Expected.toStdString()) << c.Name;
    }
}

} // namespace
