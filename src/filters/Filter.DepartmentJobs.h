#pragma once
// The filter of the department-and-position registry: the tenant, the
// department (its positions) and a text searched in the department, or, with
// a department given, in the position.
#include "filters/Filter.ListBase.h"

#include <cstdint>

class TFilterDepartmentJobs : public TFilterOf<TFilterDepartmentJobs>
{
public:
    static constexpr char ClassName[] = "TFilterDepartmentJobs";

    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    // Sent as "filter_department_name" together with the job text when set.
    CORVANTA_FILTER_FIELD(QString, Department, QString())
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    CORVANTA_FILTER_FIELD(bool, Visible, true)
    // The sign-up list ("/sign_up/clientsdeparts"), read before anyone signed in.
    CORVANTA_FILTER_FIELD(bool, IsRegistration, false)
};
