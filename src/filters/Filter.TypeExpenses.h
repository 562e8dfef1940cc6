#pragma once
// The filter of the expense-type list: the tenant, the name search, the
// project and office switches, visible types only (the default) and the
// sort by name.
#include "filters/Filter.ListBase.h"

#include <cstdint>

// What the list is wanted for; the query ignores it.
enum class TFilterResponseTypeExpenses : std::uint8_t { ComboBoxList, List };

class TFilterTypeExpenses : public TFilterOf<TFilterTypeExpenses>
{
public:
    static constexpr char ClassName[] = "TFilterTypeExpenses";

    // -1: any tenant.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FILTER_FIELD(TFilterResponseTypeExpenses, Response, TFilterResponseTypeExpenses::ComboBoxList)
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    // Only types for project expenses, for office expenses.
    CORVANTA_FILTER_FIELD(bool, IsProject, false)
    CORVANTA_FILTER_FIELD(bool, IsOfficeMonth, false)
    CORVANTA_FILTER_FIELD(bool, Visible, true)
    // The older list only: the id wins over the name.
    CORVANTA_FILTER_FIELD(bool, IsSortById, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, false)
};
