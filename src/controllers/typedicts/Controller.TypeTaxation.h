#pragma once
// Taxation types on the service. The dictionary screen lists, adds, changes
// and deletes them through the generic tasks (into status objects it owns):
//
//   list      GET    /type_taxations?locale=..[&filter_client_system=..]&page=..&count=..
//                    [&filter_name=..][&filter_vat=..][&filter_visible=true][&order_by=name|vat&sort_direction=..]
//   one       GET    /type_taxations/<id>?locale=..[&filter_client_system=..]
//   add       POST   /type_taxations?locale=..          {"type_taxation": {...}} under the field mask
//   update    PUT    /type_taxations/<id>?locale=..[&filter_client_system=..]     the same body
//   delete    DELETE /type_taxations/<id>?locale=..&id=<id>[&client_system_id=..]  (started with the record)
//
// The taxation-type picker lists them through the older generation, which
// merges each page into the broker's TypeTaxations; its add, update, check
// and delete report into the broker's StatusTypeTaxation* objects and send
// the fields in the query ("type_taxation[vat]=20"):
//
//   list      GET    /type_taxations?filter_client_system=[..]&page=..&count=..[&filter_name=..]
//                    [&filter_vat=..][&filter_visible=true][&order_by=id|name|vat&sort_direction=..]
//   add       POST   /type_taxations?type_taxation[client_system_id]=..&type_taxation[name]=..&...
//   update    PUT    /type_taxations/<id>?type_taxation[...]=..
//   delete    DELETE /type_taxations/<id>?id=<id>
//   check     GET    /type_taxations/entity_link_check?id=<id>
//
// The JSON is the record's field table (Model.TypeTaxation.h).
#include "controllers/Controller.Broker.Entity.Held.h"
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.TypeTaxations.h"
#include "models/typedicts/Model.TypeTaxation.h"

struct TTypeTaxationEntity : TBrokerEntity<TTypeTaxation, TTypeTaxations, TFilterTypeTaxations>
{
    static constexpr char Name[] = "TypeTaxation";
    static constexpr char Names[] = "TypeTaxations";
    static constexpr char Path[] = "/type_taxations";
    static constexpr char Wrapper[] = "type_taxation";
    // A reply without a list of records is an empty page.
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static bool Read(TTypeTaxation &ATaxation, const TJsonValue &AData)
    {
        return TTypeTaxation::Fields().Read(ATaxation, AData);
    }
    // An empty mask sends every member.
    static TJsonValue Write(const TTypeTaxation &ATaxation, const QString &AMask)
    {
        const auto &fields = TTypeTaxation::Fields();
        return AMask.isEmpty() ? fields.WriteEvery(ATaxation) : fields.Write(ATaxation, AMask);
    }
    // The tenant comes before the paging, so the query states both.
    static QString ListTemplate() { return QStringLiteral("?#locale#"); }
    // A read, a change and a delete name the record's tenant, when it has one.
    static QString ItemQuery(const TTypeTaxation &ATaxation);
    static QString DeleteQuery(const TTypeTaxation &ATaxation);
    // The name and VAT searches are trimmed; the VAT goes as typed (a comma stays).
    static QString Query(const TFilterTypeTaxations &AFilter);

    static constexpr TBrokerHeldForm HeldForm = TBrokerHeldForm::Query;
    // The older list sends the name as typed and the VAT with a point.
    static QString HeldListQuery(const TFilterTypeTaxations &AFilter);
    // The older add and update always name the tenant, -1 included.
    static QString HeldQueryFields(const TTypeTaxation &ATaxation, const QString &AMask);
    static TTypeTaxations &HeldList(TBroker &ABroker) { return ABroker.TypeTaxations(); }
    static TStatusTypeTaxationAdd_OLD &HeldAdd(TBroker &ABroker) { return ABroker.StatusTypeTaxationAdd(); }
    static TStatusTypeTaxationUpdate_OLD &HeldUpdate(TBroker &ABroker) { return ABroker.StatusTypeTaxationUpdate(); }
    static TStatusTypeTaxationDelete_OLD &HeldDelete(TBroker &ABroker) { return ABroker.StatusTypeTaxationDelete(); }
    static TStatusTypeTaxationCheck_OLD &HeldCheck(TBroker &ABroker) { return ABroker.StatusTypeTaxationCheck(); }
};

using TBrokerTaskTypeTaxationsRetrieve = TBrokerTaskEntitiesRetrieve<TTypeTaxationEntity>;
using TBrokerTaskTypeTaxationRetrieve = TBrokerTaskEntityRetrieve<TTypeTaxationEntity>;
using TBrokerTaskTypeTaxationAdd = TBrokerTaskEntityAdd<TTypeTaxationEntity>;
using TBrokerTaskTypeTaxationUpdate = TBrokerTaskEntityUpdate<TTypeTaxationEntity>;
using TBrokerTaskTypeTaxationDelete = TBrokerTaskEntityDelete<TTypeTaxationEntity>;
using TBrokerTaskTypeTaxationsRetrieve_OLD = TBrokerTaskHeldEntitiesRetrieve<TTypeTaxationEntity>;
using TBrokerTaskTypeTaxationAdd_OLD = TBrokerTaskHeldEntityAdd<TTypeTaxationEntity>;
using TBrokerTaskTypeTaxationUpdate_OLD = TBrokerTaskHeldEntityUpdate<TTypeTaxationEntity>;
using TBrokerTaskTypeTaxationDelete_OLD = TBrokerTaskHeldEntityDelete<TTypeTaxationEntity>;
using TBrokerTaskTypeTaxationCheck_OLD = TBrokerTaskHeldEntityCheck<TTypeTaxationEntity>;
