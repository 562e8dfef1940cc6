#include "controllers/typedicts/Controller.TypeTaxation.h"

#include "controllers/typedicts/Controller.TypeDicts.Query.h"
#include "core/Core.Common.h"

QString TTypeTaxationEntity::Query(const TFilterTypeTaxations &AFilter)
{
    QString query = TypeDictQuery::ClientSystem(AFilter.ClientSystemId()) + TypeDictQuery::Paging(AFilter)
                    + TFilterListBase::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_name"))
                    + TFilterListBase::TextToHttpsParam(AFilter.VAT(), QStringLiteral("filter_vat"));
    if (AFilter.Visible())
        query += QStringLiteral("&filter_visible=true");
    const QString order = AFilter.IsSortByTitle() ? QStringLiteral("name")
                          : AFilter.IsSortByVAT() ? QStringLiteral("vat")
                                                  : QString();
    return query + TypeDictQuery::Sort(order, AFilter.IsSortAsc());
}

QString TTypeTaxationEntity::HeldListQuery(const TFilterTypeTaxations &AFilter)
{
    QString query = QStringLiteral("?") + TypeDictQuery::ClientSystem(AFilter.ClientSystemId(), true).mid(1)
                    + TypeDictQuery::Paging(AFilter, true);
    if (!AFilter.Title().isEmpty())
        query += QStringLiteral("&filter_name=") + PercentEncode(AFilter.Title());
    if (!AFilter.VAT().isEmpty())
        query += QStringLiteral("&filter_vat=") + PercentEncode(QString(AFilter.VAT()).replace(u',', u'.'));
    if (AFilter.Visible())
        query += QStringLiteral("&filter_visible=true");
    const QString order = AFilter.IsSortById()      ? QStringLiteral("id")
                          : AFilter.IsSortByTitle() ? QStringLiteral("name")
                          : AFilter.IsSortByVAT()   ? QStringLiteral("vat")
                                                    : QString();
    return query + TypeDictQuery::Sort(order, AFilter.IsSortAsc());
}
