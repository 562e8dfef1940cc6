#pragma once
// The filter of the department list: the tenant, the name search, the
// visible-only switch and the sort by name (ascending unless told). Response
// travels with the filter for the caller's sake; the service never sees it.
#include "filters/Filter.ListBase.h"

#include <cstdint>

enum class TFilterResponseDepartments : std::uint8_t { ComboBoxList = 0, List = 1 };

class TFilterDepartments : public TFilterOf<TFilterDepartments>
{
public:
    static constexpr char ClassName[] = "TFilterDepartments";

    // -1: no tenant condition.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FILTER_FIELD(TFilterResponseDepartments, Response, TFilterResponseDepartments::ComboBoxList)
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    CORVANTA_FILTER_FIELD(bool, Visible, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, true)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, true)
};
