#pragma once
// The filter of the roles list: the client system, text filters on number,
// name and creator, the visible-only switch and the sort order.
#include "filters/Filter.ListBase.h"

#include <cstdint>

// Which members the service returns for each role.
enum class TFilterResponseRoles : std::uint8_t { ComboBoxList = 0, List = 1 };

class TFilterRoles : public TFilterOf<TFilterRoles>
{
public:
    static constexpr char ClassName[] = "TFilterRoles";

    CORVANTA_FILTER_FIELD(TFilterResponseRoles, Response, TFilterResponseRoles::ComboBoxList)
    // -1: none.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FILTER_FIELD(QString, Number, QString())
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    // The creator's full name.
    CORVANTA_FILTER_FIELD(QString, Author, QString())
    // Only visible roles.
    CORVANTA_FILTER_FIELD(bool, Visible, false)
    // The first set flag of the three chooses the order.
    CORVANTA_FILTER_FIELD(bool, IsSortByNumber, true)
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByAuthor, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, true)
};
