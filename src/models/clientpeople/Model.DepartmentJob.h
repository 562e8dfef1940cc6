#pragma once
// A department of a client's people together with a position in it (the
// registry "/clientsdeparts"), and a page of them. The sign-up wizard picks
// its administrator's department and position among them.
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(EDepartmentJobError, Exception)
CORVANTA_DECLARE_EXCEPTION(EDepartmentJobsError, Exception)

class TDepartmentJob : public TRecordOf<TDepartmentJob>
{
    CORVANTA_DATA_CLASS(TDepartmentJob)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FIELD(QString, Department, QString())
    CORVANTA_FIELD(QString, Job, QString())
    CORVANTA_FIELD(bool, Visible, false)

public:
    // "id", "client_system_id", "department_name", "job_name", "visible".
    static const TJsonFields<TDepartmentJob> &Fields();
};

class TDepartmentJobs : public TBaseListOf<TDepartmentJob, EDepartmentJobsError, EDepartmentJobError>
{
    CORVANTA_DATA_CLASS(TDepartmentJobs)
};
