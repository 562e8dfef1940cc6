#pragma once
// Taxation types on the service. The dictionary screen lists, adds, changes
// and deletes them through the generic tasks (into status objects it owns):
//
//   list      GET    /type_taxations?locale=..[&filter_client_system=..]&page=..&count=..
//                    [&filter_name=..][&filter_vat=..][&filter_visible=true][&order_by=name|vat&sort_direction=..]
//   one       GET    /type_taxations/<id>?locale=..
//   add       POST   /type_taxations?locale=..          {"type_taxation": {...}} under the field mask
//   update    PUT    /type_taxations/<id>?locale=..     the same body
//   delete    DELETE /type_taxations/<id>?locale=..
//
// The JSON is the record's field table (Model.TypeTaxation.h).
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
    static constexpr TBrokerListData ListData = TBrokerListData::Lenient;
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
    // The name and VAT searches are trimmed; the VAT goes as typed (a comma stays).
    static QString Query(const TFilterTypeTaxations &AFilter);
};

using TBrokerTaskTypeTaxationsRetrieve = TBrokerTaskEntitiesRetrieve<TTypeTaxationEntity>;
using TBrokerTaskTypeTaxationRetrieve = TBrokerTaskEntityRetrieve<TTypeTaxationEntity>;
using TBrokerTaskTypeTaxationAdd = TBrokerTaskEntityAdd<TTypeTaxationEntity>;
using TBrokerTaskTypeTaxationUpdate = TBrokerTaskEntityUpdate<TTypeTaxationEntity>;
using TBrokerTaskTypeTaxationDelete = TBrokerTaskEntityDelete<TTypeTaxationEntity>;
