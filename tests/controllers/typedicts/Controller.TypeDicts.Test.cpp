// The type dictionaries' declarations on the entity engine: what each of
// their operations sends to the stand-in, and the outcomes where a
// dictionary departs from the engine's own table.
#include "controllers/Controller.Broker.Status.h"
#include "controllers/typedicts/Controller.TypeContract.h"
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
    // A tenant's record names its tenant when changed or deleted.
    TTypeTaxation tenantRate;
    tenantRate.SetId(4);
    tenantRate.SetClientSystemId(7);
    tenantRate.SetVAT(20);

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
        {"tenant's taxation",
         Task<TBrokerTaskTypeTaxationRetrieve>(taxation, std::int64_t{4}, TTypeTaxationEntity::ItemQuery(tenantRate)),
         "GET /type_taxations/4?locale=ru&filter_client_system=7"},
        {"tenant's taxation update", Task<TBrokerTaskTypeTaxationUpdate>(taxation, &tenantRate, QStringLiteral("#vat#")),
         R"(PUT /type_taxations/4?locale=ru&filter_client_system=7 {"type_taxation":{"vat":20.0}})"},
        {"tenant's taxation delete",
         Task<TBrokerTaskTypeTaxationDelete>(outcome, std::int64_t{4}, TTypeTaxationEntity::DeleteQuery(tenantRate)),
         "DELETE /type_taxations/4?locale=ru&id=4&client_system_id=7"},
        {"taxation delete without a tenant",
         Task<TBrokerTaskTypeTaxationDelete>(outcome, std::int64_t{4}, TTypeTaxationEntity::DeleteQuery(rate)),
         "DELETE /type_taxations/4?locale=ru&id=4"},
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

TEST_F(TypeDictTasks, EveryBrokerHeldOperationSendsItsRequestAndReportsToTheBroker)
{
    TFilterTypeTaxations taxationFilter;
    taxationFilter.SetPage(2);
    taxationFilter.SetCount(20);
    taxationFilter.SetTitle("  ");
    taxationFilter.SetVAT("12,5");
    taxationFilter.SetVisible(true);
    taxationFilter.SetIsSortById(true);
    taxationFilter.SetIsSortAsc(false);
    TTypeTaxation taxation;
    taxation.SetClientSystemId(7);
    taxation.SetTitle("НДС 20%");
    taxation.SetVAT(20);
    taxation.SetVisible(true);
    TTypeTaxation rate;
    rate.SetId(4);
    rate.SetVAT(12.5);

    TFilterTypeExpenses expenseFilter;
    TFilterTypeExpenses expenseSorted;
    expenseSorted.SetClientSystemId(7);
    expenseSorted.SetTitle(" Аренда");
    expenseSorted.SetVisible(false);
    expenseSorted.SetIsSortByTitle(true);
    expenseSorted.SetIsSortAsc(true);
    TTypeExpense expense;
    expense.SetTitle("A&B");
    expense.SetIsProject(true);

    TFilterTypeDocuments documentFilter;
    documentFilter.SetClientSystemId(7);
    documentFilter.SetTitle(" a&b ");
    documentFilter.SetMandatory(true);
    documentFilter.SetVisible(true);
    documentFilter.SetIsSortByTitle(true);
    TTypeDocument document;
    document.SetClientSystemId(7);
    document.SetTitle("Акт");
    document.SetIsMandatory(true);

    TFilterTypeContracts contractFilter;
    TFilterTypeContracts contractSearch;
    contractSearch.SetClientSystemId(7);
    contractSearch.SetPage(2);
    contractSearch.SetCount(20);
    contractSearch.SetIsPages(false); // the contract list always pages
    contractSearch.SetVisible(true);
    contractSearch.SetTitle(" trud dogovor ");
    contractSearch.SetIsSortByTitle(true);
    TTypeContract contract;
    TTypeContract named;
    named.SetId(12);
    named.SetClientSystemId(7);
    named.SetTitle("ГПХ");
    named.SetIsDefault(true);

    const std::int64_t id = 42;
    const std::int64_t seven = 7;
    struct TCase
    {
        const char *Name;
        std::function<std::unique_ptr<TBrokerTask>()> Make;
        QString Expected;
    } cases[] = {
        {"taxations", Held<TBrokerTaskTypeTaxationsRetrieve_OLD>(taxationFilter),
         "GET /type_taxations?filter_client_system=&page=2&count=20&filter_name=%20%20&filter_vat=12.5"
         "&filter_visible=true&order_by=id&sort_direction=DESC"},
        {"taxation add", Held<TBrokerTaskTypeTaxationAdd_OLD>(taxation),
         "POST /type_taxations?type_taxation[client_system_id]=7&type_taxation[name]=%D0%9D%D0%94%D0%A1%2020%25"
         "&type_taxation[vat]=20&type_taxation[visible]=true"},
        {"taxation update", Held<TBrokerTaskTypeTaxationUpdate_OLD>(rate),
         "PUT /type_taxations/4?type_taxation[client_system_id]=-1&type_taxation[name]=&type_taxation[vat]=12.5"
         "&type_taxation[visible]=false"},
        {"taxation delete", Held<TBrokerTaskTypeTaxationDelete_OLD>(id), "DELETE /type_taxations/42?id=42"},
        {"taxation check", Held<TBrokerTaskTypeTaxationCheck_OLD>(id),
         "GET /type_taxations/entity_link_check?id=42"},
        {"expenses", Held<TBrokerTaskTypeExpensesRetrieve_OLD>(expenseFilter),
         "GET /type_expenses?filter_client_system=&page=1&count=50&filter_visible=true"},
        {"expenses, sorted", Held<TBrokerTaskTypeExpensesRetrieve_OLD>(expenseSorted),
         "GET /type_expenses?filter_client_system=7&page=1&count=50&filter_name=%20%D0%90%D1%80%D0%B5%D0%BD%D0%B4%D0%B0"
         "&order_by=name&sort_direction=ASC"},
        {"expense add", Held<TBrokerTaskTypeExpenseAdd_OLD>(expense),
         "POST /type_expenses?type_expense[client_system_id]=-1&type_expense[mandatory]=false"
         "&type_expense[name]=A%26B&type_expense[project]=true&type_expense[office]=false&type_expense[visible]=false"},
        {"expense update", Held<TBrokerTaskTypeExpenseUpdate_OLD>(expense),
         "PUT /type_expenses/?type_expense[client_system_id]=-1&type_expense[mandatory]=false"
         "&type_expense[name]=A%26B&type_expense[project]=true&type_expense[office]=false&type_expense[visible]=false"},
        {"expense delete", Held<TBrokerTaskTypeExpenseDelete_OLD>(id), "DELETE /type_expenses/42?id=42"},
        {"expense check", Held<TBrokerTaskTypeExpenseCheck_OLD>(id), "GET /type_expenses/entity_link_check?id=42"},
        {"documents", Held<TBrokerTaskTypeDocumentsRetrieve_OLD>(documentFilter),
         "GET /type_documents?filter_client_system=7&page=1&count=50&filter_name=a%26b&order_by=name&sort_direction=DESC"},
        {"document", Held<TBrokerTaskTypeDocumentRetrieve>(id), "GET /type_documents/42"},
        {"document add", Held<TBrokerTaskTypeDocumentAdd>(document),
         R"(POST /type_documents {"type_document":{"client_system_id":7,"name":"Акт","mandatory":true,"visible":false,)"
         R"("creation_by_department_request":false,"created_lawyer_request":false,"creation_by_user_request":false,)"
         R"("approval_by_department":false,"approval_lawyer":false,"control_process_signing_original_company":false,)"
         R"("control_transfer_counterparty":false,"control_receipt_counterparty":false,)"
         R"("control_receipt_original_counterparty":true,"control_return_signed_original_counterparty":false,)"
         R"("control_transfer_original_department":false,"control_receipt_original_department":false}})"},
        {"document delete", Held<TBrokerTaskTypeDocumentDelete>(seven), "DELETE /type_documents/7?id=7"},
        {"document check", Held<TBrokerTaskTypeDocumentCheck>(id), "GET /type_documents/entity_link_check?id=42"},
        {"contracts", Held<TBrokerTaskTypeContractsRetrieve>(contractFilter),
         "GET /type_contracts?filter_client_system=&page=1&count=50"},
        {"contracts, searched", Held<TBrokerTaskTypeContractsRetrieve>(contractSearch),
         "GET /type_contracts?filter_client_system=7&page=2&count=20&filter_visible=true&filter_name=trud%20dogovor"
         "&order_by=name&sort_direction=DESC"},
        {"contract add", Held<TBrokerTaskTypeContractAdd>(contract),
         R"(POST /type_contracts {"type_contract":{"client_system_id":null,"name":"","is_default":false,"visible":false}})"},
        {"contract update", Held<TBrokerTaskTypeContractUpdate>(named),
         R"(PUT /type_contracts/12 {"type_contract":{"id":12,"client_system_id":7,"name":"ГПХ","is_default":true,"visible":false}})"},
        {"contract delete", Held<TBrokerTaskTypeContractDelete>(id), "DELETE /type_contracts/42?id=42"},
        {"contract check", Held<TBrokerTaskTypeContractCheck>(id), "GET /type_contracts/entity_link_check?id=42"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(Sent(c.Make).toStdString(), c.Expected.toStdString()) << c.Name;

    // The adds reported the stand-in's new records into the broker's objects.
    EXPECT_GT(Broker.StatusTypeTaxationAdd().Id(), 0);
    EXPECT_GT(Broker.StatusTypeExpenseAdd().Id(), 0);
    EXPECT_EQ(Broker.StatusTypeDocumentAdd().State(), TDataState::Success);
    EXPECT_EQ(Broker.StatusTypeDocumentAdd().TypeDocument().Title(), "Акт");
    EXPECT_GT(Broker.StatusTypeContractAdd().TypeContract().Id(), 0);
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
