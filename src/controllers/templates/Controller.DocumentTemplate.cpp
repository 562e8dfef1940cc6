#include "controllers/templates/Controller.DocumentTemplate.h"

#include "controllers/typedicts/Controller.TypeDicts.Query.h"

QString TDocumentTemplateEntity::HeldListQuery(const TFilterDocumentTemplates &AFilter)
{
    const std::int64_t tenant = AFilter.ClientSystemId();
    return QStringLiteral("?client_system_id=") + (tenant >= 0 ? QString::number(tenant) : QString())
           + QStringLiteral("&page=%1&count=%2").arg(AFilter.Page()).arg(AFilter.Count())
           + TypeDictQuery::HeldVisibleSearch(AFilter.Visible(), Trim(AFilter.Title()), AFilter.IsSortByTitle(),
                                              AFilter.IsSortAsc());
}

void TDocumentTemplateEntity::AfterHeld(TBroker &ABroker, const TDocumentTemplate &ATemplate)
{
    if (const QString url = ATemplate.DocumentUrl(); !url.isEmpty())
        ABroker.StartDownloadFile(url);
}

void TDocumentTemplateEntity::AfterHeld(TBroker &ABroker, const TDocumentTemplates &APage)
{
    for (const TDocumentTemplate *item : APage.ToArray())
        AfterHeld(ABroker, *item);
}
