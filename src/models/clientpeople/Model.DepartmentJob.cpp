#include "models/clientpeople/Model.DepartmentJob.h"

const TJsonFields<TDepartmentJob> &TDepartmentJob::Fields()
{
    using F = TJsonFields<TDepartmentJob>;
    using C = TDepartmentJob;
    static const F fields{
        F::Field(u"id", &C::FId, TJsonRead::Int64Id, TJsonWrite::Never),
        F::Field(u"client_system_id", &C::FClientSystemId, TJsonRead::Int64Id, TJsonWrite::NullWhenNegative),
        F::Field(u"department_name", &C::FDepartment, TJsonRead::Text),
        F::Field(u"job_name", &C::FJob, TJsonRead::Text),
        F::Field(u"visible", &C::FVisible, TJsonRead::TextBoolean),
    };
    return fields;
}
