#pragma once
// Document templates on the service, through the broker-held generation: the
// list merges each page into the broker's DocumentTemplates (the screens
// clear it before every page), the rest report into its
// StatusDocumentTemplate* objects. Every file URL a reply names is fetched
// into the download cache, where the screens open it.
//
//   list      GET    /document_templates?client_system_id=[..]&page=..&count=..[&filter_visible=true]
//                    [&filter_name=..][&order_by=name&sort_direction=ASC|DESC]
//   add       POST   /document_templates        {"document_template": {...}}
//   update    PUT    /document_templates/<id>   the same body ("file" only with a picked file;
//                    an upload reports into a status of its caller's)
//   delete    DELETE /document_templates/<id>?id=<id>
//   check     GET    /document_templates/entity_link_check?id=<id>
#include "controllers/Controller.Broker.Entity.Held.h"
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.DocumentTemplates.h"
#include "models/templates/Model.DocumentTemplate.h"

struct TDocumentTemplateEntity : TBrokerEntity<TDocumentTemplate, TDocumentTemplates, TFilterDocumentTemplates>
{
    static constexpr char Name[] = "DocumentTemplate";
    static constexpr char Names[] = "DocumentTemplates";
    static constexpr char Path[] = "/document_templates";
    static constexpr char Wrapper[] = "document_template";
    static const TJsonFields<TDocumentTemplate> &Fields() { return TDocumentTemplate::Fields(); }
    // An upload (the generic update, into the screen's own status) goes where the held update goes.
    static QString ItemTemplate() { return QStringLiteral("/#id#"); }

    static QString HeldListQuery(const TFilterDocumentTemplates &AFilter);
    static TDocumentTemplates &HeldList(TBroker &ABroker) { return ABroker.DocumentTemplates(); }
    static TStatusDocumentTemplateAdd &HeldAdd(TBroker &ABroker) { return ABroker.StatusDocumentTemplateAdd(); }
    static TStatusDocumentTemplateUpdate &HeldUpdate(TBroker &ABroker) { return ABroker.StatusDocumentTemplateUpdate(); }
    static TStatusDocumentTemplateDelete &HeldDelete(TBroker &ABroker) { return ABroker.StatusDocumentTemplateDelete(); }
    static TStatusDocumentTemplateCheck &HeldCheck(TBroker &ABroker) { return ABroker.StatusDocumentTemplateCheck(); }
    static void AfterHeld(TBroker &ABroker, const TDocumentTemplate &ATemplate);
    static void AfterHeld(TBroker &ABroker, const TDocumentTemplates &APage);
};

using TBrokerTaskDocumentTemplatesRetrieve = TBrokerTaskHeldEntitiesRetrieve<TDocumentTemplateEntity>;
using TBrokerTaskDocumentTemplateAdd = TBrokerTaskHeldEntityAdd<TDocumentTemplateEntity>;
using TBrokerTaskDocumentTemplateUpdate = TBrokerTaskHeldEntityUpdate<TDocumentTemplateEntity>;
using TBrokerTaskDocumentTemplateDelete = TBrokerTaskHeldEntityDelete<TDocumentTemplateEntity>;
using TBrokerTaskDocumentTemplateCheck = TBrokerTaskHeldEntityCheck<TDocumentTemplateEntity>;
