#pragma once
// The filter of the country list: a part of the name and the order by name.
#include "filters/Filter.ListBase.h"

#include <cstdint>

// The shape of list the caller wants; not sent.
enum class TFilterResponseCountries : std::uint8_t { ComboBoxList = 0, List = 1 };

class TFilterCountries : public TFilterOf<TFilterCountries>
{
public:
    static constexpr char ClassName[] = "TFilterCountries";

    CORVANTA_FILTER_FIELD(TFilterResponseCountries, Response, TFilterResponseCountries::ComboBoxList)
    // Sent trimmed; blanks only are no filter.
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, true)
};
