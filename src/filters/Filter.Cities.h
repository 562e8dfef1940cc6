#pragma once
// The filter of the city list: the sign-up path (before sign-in), a part of
// the name, the country, the visible-only switch and the order by name.
#include "filters/Filter.ListBase.h"

#include <cstdint>

// The shape of list the caller wants; not sent.
enum class TFilterResponseCities : std::uint8_t { ComboBoxList = 0, List = 1 };

class TFilterCities : public TFilterOf<TFilterCities>
{
public:
    static constexpr char ClassName[] = "TFilterCities";

    CORVANTA_FILTER_FIELD(TFilterResponseCities, Response, TFilterResponseCities::ComboBoxList)
    // The tenant sign-up wizard reads "/sign_up/cities" instead of "/cities".
    CORVANTA_FILTER_FIELD(bool, IsRegistration, false)
    // Sent trimmed; blanks only are no filter.
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    // -1: every country.
    CORVANTA_FILTER_FIELD(std::int64_t, CountryId, -1)
    // Only cities the service shows; there is no "false" form.
    CORVANTA_FILTER_FIELD(bool, Visible, true)
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, true)
};
