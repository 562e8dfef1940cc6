#include "views/typedicts/View.TypeDocuments.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewTypeDocumentsFind, TViewBaseFind)

TViewTypeDocumentsFind::TViewTypeDocumentsFind(TBroker *ABroker)
    : TViewBaseFindTitleOf(ABroker, &StartEntitiesRetrieve<TTypeDocumentEntity>)
{
}
