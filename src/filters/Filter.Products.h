#pragma once
// The filter of the product list: the tenant, the name search, visible
// products only (the default) and the sort by name (the default) or by id.
#include "filters/Filter.ListBase.h"

#include <cstdint>

// What the list is wanted for; the query ignores it.
enum class TFilterResponseProducts : std::uint8_t { ComboBoxList, List };

class TFilterProducts : public TFilterOf<TFilterProducts>
{
public:
    static constexpr char ClassName[] = "TFilterProducts";

    // -1: any tenant.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FILTER_FIELD(TFilterResponseProducts, Response, TFilterResponseProducts::ComboBoxList)
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    CORVANTA_FILTER_FIELD(bool, Visible, true)
    // Off: by id.
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, true)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, false)
};
