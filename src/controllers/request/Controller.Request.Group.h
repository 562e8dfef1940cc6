#pragma once
// The kinds of one request group on the service, for the kind picker:
//   GET "/requests/kind_groups?locale=ru&client_system_id=7&filter_group=salary_motivation[&filter_name=...]"
// "data" is an array of {"kind", "name"} in the service's order; an element
// without a kind code is left out.
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.Request.Group.h"
#include "models/requests/Model.Request.Group.h"

#include <memory>

struct TRequestGroupEntity : TBrokerEntity<TRequestGroupItem, TRequestGroup, TFilterRequestGroup>
{
    static constexpr char Name[] = "RequestGroupItem";
    static constexpr char Names[] = "RequestGroup";
    static constexpr char Path[] = "/requests";
    static constexpr char Wrapper[] = "kind";
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;

    static const TJsonFields<TRequestGroupItem> &Fields() { return TRequestGroupItem::Fields(); }
    static QString ListTemplate() { return QStringLiteral("/kind_groups?#locale#"); }
    static QString Query(const TFilterRequestGroup &AFilter);
    static bool ReadListData(const TJsonValue &AData, TRequestGroup &AList);
};

using TRequestGroupStatusPtr = std::shared_ptr<TBrokerTaskStatus<TRequestGroup>>;

// Raises "Empty broker", "Empty status", "Empty filter".
void StartRequestGroupRetrieve(TBroker *ABroker, const TRequestGroupStatusPtr &AStatus,
                               const TFilterRequestGroup *AFilter);
