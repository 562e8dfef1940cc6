#pragma once
// The filter of a structure list: the tenant, the name search, the
// visible-only switch and the sort by name.
#include "filters/Filter.ListBase.h"

#include <cstdint>

// How a picker shows the list; no query parameter follows from it.
enum class TFilterResponseStructures : std::uint8_t { ComboBoxList, List };

class TFilterStructures : public TFilterOf<TFilterStructures>
{
public:
    static constexpr char ClassName[] = "TFilterStructures";

    // -1: any tenant.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FILTER_FIELD(TFilterResponseStructures, Response, TFilterResponseStructures::List)
    // Sent trimmed; blanks only send nothing.
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    // False lists the hidden structures too.
    CORVANTA_FILTER_FIELD(bool, Visible, true)
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, false)
    // The direction of the sort by name; nothing is sent without it.
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, false)
};
