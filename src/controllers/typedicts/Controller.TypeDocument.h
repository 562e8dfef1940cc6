#pragma once
// Document types on the service. The document-type picker and the
// document-creation screens read them through the generic list task into a
// status object they own; each page is merged by id into its list:
//
//   list      GET    /type_documents?locale=..&filter_client_system=[..]&page=..&count=..
//                    [&filter_name=..][&filter_mandatory=true][&filter_visible=true]
//                    [&order_by=name&sort_direction=..]
//
// The list always pages; the tenant parameter is sent empty for none.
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
    static constexpr TBrokerListData ListData = TBrokerListData::Lenient;
    static constexpr bool IsSkippingRecordsWithoutId = true;
    static constexpr TBrokerListTakeOver ListTakeOver = TBrokerListTakeOver::MergeById;
    static const TJsonFields<TTypeDocument> &Fields() { return TTypeDocument::Fields(); }
    static QString ListTemplate() { return QStringLiteral("?#locale#"); }
    static QString Query(const TFilterTypeDocuments &AFilter);
};

using TBrokerTaskTypeDocumentsRetrieve = TBrokerTaskEntitiesRetrieve<TTypeDocumentEntity>;
