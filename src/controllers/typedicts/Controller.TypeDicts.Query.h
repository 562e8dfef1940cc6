#pragma once
// The query pieces the type dictionaries' lists share: the tenant, the
// paging, each a run of "&name=value" pieces (the sort and a paging that
// may be skipped come from the filter base).
#include <QString>
#include <cstdint>

class TFilterListBase;

// The values of an oldest-generation list of a tenant's named records
// (structures, companies): the tenant, the paging, the name search, the
// visible-only switch and the sort.
struct TTenantSearchArgs_OLD
{
    std::int64_t ClientSystemId = -1;
    int Page = 1;
    int Count = 50;
    // Sent as typed (not trimmed).
    QString TitleFilter;
    bool VisibleFilter = false;
    // The id wins over the name when both are set.
    bool IsSortById = false;
    bool IsSortByTitle = false;
    bool IsSortAsc = true;
};

namespace TypeDictQuery {

// "&filter_client_system=<id>"; without a tenant nothing, or with
// AIsAlwaysSent the parameter with an empty value.
QString ClientSystem(std::int64_t AId, bool AIsAlwaysSent = false);
// The tenant (always sent) and the page of a list that always pages:
// "&filter_client_system=<id>&page=<page>&count=<count>".
QString TenantPage(std::int64_t AClientSystemId, const TFilterListBase &AFilter);
// The same opening a query: "?filter_client_system=<id>&page=...".
QString HeldOpening(std::int64_t AClientSystemId, const TFilterListBase &AFilter);
// The older searchable lists after the path: the opening, then
// "&filter_name=" with the name as typed, "&filter_visible=true" and the sort
// by id or by name (the id wins).
QString HeldSearch(std::int64_t AClientSystemId, const TFilterListBase &APaging, const QString &ATitle, bool AVisible,
                   bool AIsSortById, bool AIsSortByTitle, bool AIsSortAsc);
// The same from the older list's values.
QString HeldSearch(const TTenantSearchArgs_OLD &AArgs);
// The same without the opening, for lists that open otherwise.
QString HeldSearchParams(const QString &ATitle, bool AVisible, bool AIsSortById, bool AIsSortByTitle, bool AIsSortAsc);
// The same for lists that search the trimmed name and sort by name only,
// with the visible switch first.
QString HeldVisibleSearch(bool AVisible, const QString &ATitle, bool AIsSortByTitle, bool AIsSortAsc);

} // namespace TypeDictQuery
