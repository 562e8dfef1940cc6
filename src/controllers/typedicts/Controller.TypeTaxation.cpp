#include "controllers/typedicts/Controller.TypeTaxation.h"

#include "controllers/typedicts/Controller.TypeDicts.Query.h"
#include "core/Core.Common.h"

QString TTypeTaxationEntity::Query(const TFilterTypeTaxations &AFilter)
{
    QString query = TypeDictQuery::ClientSystem(AFilter.ClientSystemId()) + AFilter.PagingToHttpsParams()
                    + TFilterListBase::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_name"))
                    + TFilterListBase::TextToHttpsParam(AFilter.VAT(), QStringLiteral("filter_vat"));
    if (AFilter.Visible())
        query += QStringLiteral("&filter_visible=true");
    return query
           + TFilterListBase::SortToHttpsParams({{AFilter.IsSortByTitle(), "name"}, {AFilter.IsSortByVAT(), "vat"}},
                                                AFilter.IsSortAsc());
}

QString TTypeTaxationEntity::HeldListQuery(const TFilterTypeTaxations &AFilter)
{
    QString query = TypeDictQuery::HeldOpening(AFilter.ClientSystemId(), AFilter);
    if (!AFilter.Title().isEmpty())
        query += QStringLiteral("&filter_name=") + PercentEncode(AFilter.Title());
    if (!AFilter.VAT().isEmpty())
        query += QStringLiteral("&filter_vat=") + PercentEncode(QString(AFilter.VAT()).replace(u',', u'.'));
    if (AFilter.Visible())
        query += QStringLiteral("&filter_visible=true");
    return query
           + TFilterListBase::SortToHttpsParams(
                 {{AFilter.IsSortById(), "id"}, {AFilter.IsSortByTitle(), "name"}, {AFilter.IsSortByVAT(), "vat"}},
                 AFilter.IsSortAsc());
}

QString TTypeTaxationEntity::HeldQueryFields(const TTypeTaxation &ATaxation, const QString &AMask)
{
    Q_UNUSED(AMask)
    return QStringLiteral("type_taxation[client_system_id]=") + QString::number(ATaxation.ClientSystemId()) +
           u'&' + BrokerHeldDetail::QueryFields<TTypeTaxationEntity>(ATaxation, QStringLiteral("#title##vat##visible#"));
}

QString TTypeTaxationEntity::ItemQuery(const TTypeTaxation &ATaxation)
{
    return ATaxation.ClientSystemId() < 0
               ? QString()
               : QStringLiteral("&filter_client_system=") + QString::number(ATaxation.ClientSystemId());
}

QString TTypeTaxationEntity::DeleteQuery(const TTypeTaxation &ATaxation)
{
    QString query = QStringLiteral("&id=") + QString::number(ATaxation.Id());
    if (ATaxation.ClientSystemId() >= 0)
        query += QStringLiteral("&client_system_id=") + QString::number(ATaxation.ClientSystemId());
    return query;
}
