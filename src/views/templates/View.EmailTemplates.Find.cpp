#include "views/templates/View.EmailTemplates.Find.h"

CORVANTA_VIEW_CLASS_IMPL(TViewEmailTemplatesFind, TViewBaseFind)

TViewEmailTemplatesFind::TViewEmailTemplatesFind(TBroker *ABroker)
    : TViewBaseFindOf(ABroker, &StartEMailTemplatesRetrieve)
{
}

QString TViewEmailTemplatesFind::GetItemTitle(int AIndex) const
{
    const TEmailTemplate *item = ItemAt(AIndex);
    return item ? item->Title() : QString();
}

void TViewEmailTemplatesFind::ApplyFilterText(TFilterEMailTemplates &AFilter, const QString &AText)
{
    AFilter.SetTitle(AText);
    // Whatever the caller's filter said.
    AFilter.SetIsSortByTitle(true);
    AFilter.SetIsSortAsc(true);
}
