#pragma once
// The filter of the taxation-type list: the tenant, the name and VAT
// searches, the visible-only switch and the sort key.
#include "filters/Filter.ListBase.h"

#include <cstdint>

// How a picker shows the list; the query ignores it.
enum class TFilterResponseTypeTaxations : std::uint8_t { ComboBoxList, List };

class TFilterTypeTaxations : public TFilterOf<TFilterTypeTaxations>
{
public:
    static constexpr char ClassName[] = "TFilterTypeTaxations";

    // -1: any tenant.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FILTER_FIELD(TFilterResponseTypeTaxations, Response, TFilterResponseTypeTaxations::ComboBoxList)
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    // Sent as typed: a comma stays a comma.
    CORVANTA_FILTER_FIELD(QString, VAT, QString())
    CORVANTA_FILTER_FIELD(bool, Visible, false)
    // The older list only: the id wins over the name and the VAT.
    CORVANTA_FILTER_FIELD(bool, IsSortById, false)
    // The name wins when both are set.
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, true)
    CORVANTA_FILTER_FIELD(bool, IsSortByVAT, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, true)
};
