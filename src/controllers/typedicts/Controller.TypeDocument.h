#pragma once
// Document types on the service. The document-type picker and the
// document-creation screens read them through the generic list task into a
// status object they own; each page is merged by id into its list:
//
//   list      GET    /type_documents?locale=..&filter_client_system=[..]&page=..&count=..
//                    [&filter_name=..][&filter_mandatory=true][&filter_visible=true]
//                    [&order_by=name&sort_direction=..]
//
// The list always pages; the tenant parameter is sent empty for none. The
// document-type list screen works through the broker-held generation: the
// list merges each page into the broker's TypeDocuments, the rest report
// into its StatusTypeDocument* objects (a single type into TypeDocument):
//
//   list      GET    /type_documents?filter_client_system=[..]&page=..&count=..[&filter_name=..]
//                    [&order_by=name&sort_direction=..]
//   one       GET    /type_documents/<id>
//   add       POST   /type_documents        {"type_document": {...}}
//   update    PUT    /type_documents/<id>   the same body
//   delete    DELETE /type_documents/<id>?id=<id>
//   check     GET    /type_documents/entity_link_check?id=<id>
#include "controllers/Controller.Broker.Entity.Held.h"
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.TypeDocuments.h"
#include "models/typedicts/Model.TypeDocument.h"

struct TTypeDocumentEntity : TBrokerEntity<TTypeDocument, TTypeDocuments, TFilterTypeDocuments>
{
    static constexpr char Name[] = "TypeDocument";
    static constexpr char Names[] = "TypeDocuments";
    static constexpr char Path[] = "/type_documents";
    static constexpr char Wrapper[] = "type_document";
    // A reply without a list of records is an empty page; records without an id are left out.
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static constexpr bool IsListWithIdsOnly = true;
    static constexpr TBrokerListTakeOver ListTakeOver = TBrokerListTakeOver::MergeById;
    static const TJsonFields<TTypeDocument> &Fields() { return TTypeDocument::Fields(); }
    static QString ListTemplate() { return QStringLiteral("?#locale#"); }
    static QString Query(const TFilterTypeDocuments &AFilter);

    // Neither the mandatory nor the visible switch goes to the older list.
    static QString HeldListQuery(const TFilterTypeDocuments &AFilter);
    static TTypeDocuments &HeldList(TBroker &ABroker) { return ABroker.TypeDocuments(); }
    static TTypeDocument &HeldEntity(TBroker &ABroker) { return ABroker.TypeDocument(); }
    static TStatusTypeDocumentAdd &HeldAdd(TBroker &ABroker) { return ABroker.StatusTypeDocumentAdd(); }
    static TStatusTypeDocumentUpdate &HeldUpdate(TBroker &ABroker) { return ABroker.StatusTypeDocumentUpdate(); }
    static TStatusTypeDocumentDelete &HeldDelete(TBroker &ABroker) { return ABroker.StatusTypeDocumentDelete(); }
    static TStatusTypeDocumentCheck &HeldCheck(TBroker &ABroker) { return ABroker.StatusTypeDocumentCheck(); }
};

using TBrokerTaskTypeDocumentsRetrieve = TBrokerTaskEntitiesRetrieve<TTypeDocumentEntity>;
using TBrokerTaskTypeDocumentsRetrieve_OLD = TBrokerTaskHeldEntitiesRetrieve<TTypeDocumentEntity>;
using TBrokerTaskTypeDocumentRetrieve = TBrokerTaskHeldEntityRetrieve<TTypeDocumentEntity>;
using TBrokerTaskTypeDocumentAdd = TBrokerTaskHeldEntityAdd<TTypeDocumentEntity>;
using TBrokerTaskTypeDocumentUpdate = TBrokerTaskHeldEntityUpdate<TTypeDocumentEntity>;
using TBrokerTaskTypeDocumentDelete = TBrokerTaskHeldEntityDelete<TTypeDocumentEntity>;
using TBrokerTaskTypeDocumentCheck = TBrokerTaskHeldEntityCheck<TTypeDocumentEntity>;
