#pragma once
// The query pieces the type dictionaries' lists share: the tenant, the
// paging and the sort order, each a run of "&name=value" pieces.
#include <QString>
#include <cstdint>

class TFilterListBase;

namespace TypeDictQuery {

// "&filter_client_system=<id>"; without a tenant nothing, or with
// AIsAlwaysSent the parameter with an empty value.
QString ClientSystem(std::int64_t AId, bool AIsAlwaysSent = false);
// "&page=<page>&count=<count>", or "&skip_pagination=true" for a filter
// that does not page (unless the list always pages).
QString Paging(const TFilterListBase &AFilter, bool AIsAlwaysPaged = false);
// "&order_by=<key>&sort_direction=ASC" (or DESC); nothing without a key.
QString Sort(const QString &AKey, bool AIsAsc);

} // namespace TypeDictQuery
