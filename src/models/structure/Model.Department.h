#pragma once
// Departments: the units of a tenant's own staff organisation. A user
// belongs to one; the user and employee cards and the fund balances show it.
// The list is a page of the service's list; it sorts by creation time.
#include "core/Core.DateTime.h"
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(EDepartmentsError, Exception)

class TDepartment : public TRecordOf<TDepartment>
{
    CORVANTA_DATA_CLASS(TDepartment)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    // Local time.
    CORVANTA_FIELD(TDateTime, Created, 0)
    CORVANTA_FIELD(TDateTime, Updated, 0)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FIELD(QString, Title, QString())
    CORVANTA_FIELD(bool, Visible, false)

public:
    // The JSON of a department: ids read as 32-bit numbers (text numbers
    // too), dates from UTC. Written under the mask tags "#Id#" and
    // "#ClientSystemId#" (both left out when negative), "#Title#" ("name",
    // null when empty) and "#Visible#"; an empty mask writes them all.
    static const TJsonFields<TDepartment> &Fields();
};

class TDepartments : public TBaseListOf<TDepartment, EDepartmentsError>
{
    CORVANTA_DATA_CLASS(TDepartments)

public:
    // Oldest first when AIsByAsc; creation times equal to the millisecond are equal.
    void SortByCreated(bool AIsByAsc);
};
