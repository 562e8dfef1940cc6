#pragma once
// The filter of the contract-type list: the tenant, the name search, the
// visible-only switch and the sort by name. The list always pages.
#include "filters/Filter.ListBase.h"

#include <cstdint>

class TFilterTypeContracts : public TFilterOf<TFilterTypeContracts>
{
public:
    static constexpr char ClassName[] = "TFilterTypeContracts";

    // -1: any tenant.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    CORVANTA_FILTER_FIELD(bool, Visible, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, false)
};
