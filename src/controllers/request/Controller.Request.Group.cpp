#include "controllers/request/Controller.Request.Group.h"

#include "core/Core.Common.h"
#include "core/Core.Strings.h"

QString TRequestGroupEntity::Query(const TFilterRequestGroup &AFilter)
{
    QString query = QStringLiteral("&client_system_id=") + IdToStr(AFilter.ClientSystemId())
                    + QStringLiteral("&filter_group=")
                    + PercentEncode(TRequestGroupTypeHelper::ToString(AFilter.GroupType()));
    const QString title = Trim(AFilter.Title());
    if (!title.isEmpty())
        query += QStringLiteral("&filter_name=") + PercentEncode(title);
    return query;
}

bool TRequestGroupEntity::ReadListData(const TJsonValue &AData, TRequestGroup &AList)
{
    if (!AData.IsArray())
        return true;
    for (const TJsonValue &element : AData.Items()) {
        TRequestGroupItem item;
        if (!element.IsObject() || !Fields().Read(item, element) || item.RequestType().isEmpty())
            continue;
        if (AList.Add(&item) != 0)
            return false;
    }
    return true;
}

void StartRequestGroupRetrieve(TBroker *ABroker, const TRequestGroupStatusPtr &AStatus,
                               const TFilterRequestGroup *AFilter)
{
    StartEntitiesRetrieve<TRequestGroupEntity>(ABroker, AStatus, AFilter);
}
