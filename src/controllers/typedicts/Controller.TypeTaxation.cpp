#include "controllers/typedicts/Controller.TypeTaxation.h"

#include "controllers/typedicts/Controller.TypeDicts.Query.h"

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
