#pragma once
// Own companies on the service, and the JSON of a company for the whole
// system. The screens list, add, change and delete through the generic tasks
// into status objects they own; no locale is sent:
//
//   list      GET    /companies?filter_client_system_id=[..]&page=..&count=..[&filter_visible=true]
//                    [&filter_name=..][&order_by=name&sort_direction=ASC|DESC]
//   one       GET    /companies/<id>
//   add       POST   /companies          {"company": {...}}  every field, whatever the mask
//   update    PUT    /companies/<id>     the same body
//   delete    DELETE /companies/<id>
//
// The oldest tasks (the broker's StatusCompany* objects and its Companies
// list) send the fields in the query with an empty form body:
//
//   list      GET    /companies?filter_client_system=[..]&page=..&count=..[&filter_name=<as typed>]
//                    [&filter_visible=true][&order_by=id|name&sort_direction=..]
//   add       POST   /companies?company[client_system_id]=..&company[name]=..&company[visible]=..
//   update    PUT    /companies/<id>?company[...]=..  (the same three fields)
//   delete    DELETE /companies/<id>?id=<id>
//   check     GET    /companies/entity_link_check?id=<id>
#include "controllers/Controller.Broker.Entity.Held.h"
#include "controllers/Controller.Broker.Entity.h"
#include "controllers/typedicts/Controller.TypeDicts.Query.h"
#include "filters/Filter.Companies.h"
#include "models/companies/Model.Company.h"

#include <QString>
#include <cstdint>
#include <memory>

// The values of an oldest-generation list request.
using TCompaniesRetrieveArgs_OLD = TTenantSearchArgs_OLD;

struct TCompanyEntity : TBrokerEntity<TCompany, TCompanies, TFilterCompanies>
{
    static constexpr char Name[] = "Company";
    static constexpr char Names[] = "Companies";
    static constexpr char Path[] = "/companies";
    static constexpr char Wrapper[] = "company";
    // A reply's "data" that is no company object (or none) reads as a cleared
    // company: an add or update answered so still succeeds, without a result.
    static bool Read(TCompany &ACompany, const TJsonValue &AData)
    {
        return !AData.IsObject() || TCompany::Fields().Read(ACompany, AData);
    }
    // The mask callers pass says what changed; the body carries the whole company.
    static TJsonValue Write(const TCompany &ACompany, const QString &AMask)
    {
        Q_UNUSED(AMask)
        return TCompany::Fields().WriteEvery(ACompany);
    }
    // A missing "data" is an empty page; elements without a usable id (no
    // objects among them) are left out; a page merges by id.
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static constexpr bool IsListWithIdsOnly = true;
    static constexpr TBrokerListTakeOver ListTakeOver = TBrokerListTakeOver::MergeById;
    // The tenant and the paging are the query's; no locale anywhere.
    static QString ListTemplate() { return QStringLiteral("?"); }
    static QString ItemTemplate() { return QStringLiteral("/#id#"); }
    static QString AddTemplate() { return {}; }
    static QString Query(const TFilterCompanies &AFilter);

    static constexpr TBrokerHeldForm HeldForm = TBrokerHeldForm::Query;
    static constexpr char HeldListError[] = "Add new company to list failed.";
    using THeldFilter = TCompaniesRetrieveArgs_OLD;
    static QString HeldListQuery(const TCompaniesRetrieveArgs_OLD &AArgs);
    // The tenant (-1 as it is), the name and the flag.
    static QString HeldQueryFields(const TCompany &ACompany, const QString &AMask);
    static TCompanies &HeldList(TBroker &ABroker) { return ABroker.Companies(); }
    static TStatusCompanyAdd_OLD &HeldAdd(TBroker &ABroker) { return ABroker.StatusCompanyAdd(); }
    static TStatusCompanyUpdate_OLD &HeldUpdate(TBroker &ABroker) { return ABroker.StatusCompanyUpdate(); }
    static TStatusCompanyDelete_OLD &HeldDelete(TBroker &ABroker) { return ABroker.StatusCompanyDelete(); }
    static TStatusCompanyCheck_OLD &HeldCheck(TBroker &ABroker) { return ABroker.StatusCompanyCheck(); }
    // The older list takes the pages and the current page, not the total.
    static void AfterHeld(TBroker &ABroker, const TCompanies &APage);
};

using TBrokerTaskCompaniesRetrieve = TBrokerTaskEntitiesRetrieve<TCompanyEntity>;
using TBrokerTaskCompanyRetrieve = TBrokerTaskEntityRetrieve<TCompanyEntity>;
using TBrokerTaskCompanyAdd = TBrokerTaskEntityAdd<TCompanyEntity>;
using TBrokerTaskCompanyUpdate = TBrokerTaskEntityUpdate<TCompanyEntity>;
using TBrokerTaskCompanyDelete = TBrokerTaskEntityDelete<TCompanyEntity>;
using TBrokerTaskCompaniesRetrieve_OLD = TBrokerTaskHeldEntitiesRetrieve<TCompanyEntity>;
using TBrokerTaskCompanyAdd_OLD = TBrokerTaskHeldEntityAdd<TCompanyEntity>;
using TBrokerTaskCompanyUpdate_OLD = TBrokerTaskHeldEntityUpdate<TCompanyEntity>;
using TBrokerTaskCompanyDelete_OLD = TBrokerTaskHeldEntityDelete<TCompanyEntity>;
using TBrokerTaskCompanyCheck_OLD = TBrokerTaskHeldEntityCheck<TCompanyEntity>;

// The screens' part masks: what changed (the body carries every field anyway).
inline constexpr char CompanyTitleMask[] = "#Title#";
inline constexpr char CompanyVisibleMask[] = "#Visible#";
inline constexpr char CompanyTypeTaxationMask[] = "#TypeTaxation#";

// Start routines (UI thread): each checks its arguments ("Empty broker",
// "Empty status", "Empty filter" / "Empty data" / "Empty id"), clears the
// status object and queues the task, which keeps its own copy of the payload.
void StartCompaniesRetrieve(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TCompanies>> &AStatus,
                            const TFilterCompanies *AFilter);
void StartCompanyAdd(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TCompany>> &AStatus,
                     const TCompany *ACompany, const QString &AMask);
void StartCompanyUpdate(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TCompany>> &AStatus,
                        const TCompany *ACompany, const QString &AMask);
// A delete reports only its outcome.
void StartCompanyDelete(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> &AStatus,
                        std::int64_t AId);

// The oldest tasks: each marks the broker's object Waiting and queues the task
// that fills it (StatusCompanyAdd, StatusCompanyUpdate, StatusCompanyDelete,
// StatusCompanyCheck, Companies); pages of the list accumulate in Companies.
void StartCompanyAdd_OLD(TBroker &ABroker, const TCompany &ACompany);
void StartCompanyUpdate_OLD(TBroker &ABroker, const TCompany &ACompany);
void StartCompanyDelete_OLD(TBroker &ABroker, std::int64_t AId);
void StartCompanyCheck_OLD(TBroker &ABroker, std::int64_t AId);
void StartCompaniesRetrieve_OLD(TBroker &ABroker, const TCompaniesRetrieveArgs_OLD &AArgs);

// The company JSON for other payloads that embed companies.
// The object of one company ({} for none).
TJsonValue MakeCompanyJson(const TCompany *ACompany);
// {"company": <object>} as UTF-8.
QByteArray MakeCompanyBody(const TCompany *ACompany);
// Clears ACompany and reads an object into it (anything else leaves it
// cleared); false only without a company.
bool ParseCompany(const TJsonValue &AJson, TCompany *ACompany);
// Clears ACompanies and appends every object of an array, whatever its id
// (other elements are skipped; a value that is no array gives an empty list);
// false only without a list.
bool ParseCompanies(const TJsonValue &AJson, TCompanies *ACompanies);
// The array of the companies' objects in list order ([] for none).
TJsonValue MakeCompaniesArray(const TCompanies *ACompanies);
