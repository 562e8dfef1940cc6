#include "views/typedicts/View.TypeDocuments.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewTypeDocumentsFind, TViewBaseFind)

TViewTypeDocumentsFind::TViewTypeDocumentsFind(TBroker *ABroker)
    : TViewBaseFindOf(ABroker, &StartEntitiesRetrieve<TTypeDocumentEntity>)
{
}

QString TViewTypeDocumentsFind::GetItemTitle(int AIndex) const
{
    const TTypeDocument *item = ItemAt(AIndex);
    return item ? item->Title() : QString();
}

void TViewTypeDocumentsFind::ApplyFilterText(TFilterTypeDocuments &AFilter, const QString &AText)
{
    AFilter.SetTitle(AText);
    // Whatever the caller's filter said.
    AFilter.SetIsSortByTitle(true);
    AFilter.SetIsSortAsc(true);
}
