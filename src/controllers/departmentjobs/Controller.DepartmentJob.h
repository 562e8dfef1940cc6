#pragma once
// The department-and-position registry on the service, as its pickers read
// it: GET "/clientsdeparts" (or, in the sign-up, "/sign_up/clientsdeparts")
// "?locale=..&page=..&count=..&filter_client_system=..[&filter_department_name=..]
// [&filter_job_name=..][&filter_visible=true]", ordered by department, then job.
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.DepartmentJobs.h"
#include "models/clientpeople/Model.DepartmentJob.h"

struct TDepartmentJobEntity : TBrokerEntity<TDepartmentJob, TDepartmentJobs, TFilterDepartmentJobs>
{
    static constexpr char Name[] = "DepartmentJob";
    static constexpr char Names[] = "DepartmentJobs";
    static constexpr char Path[] = "/clientsdeparts";
    static constexpr char Wrapper[] = "clientsdepart";
    static const TJsonFields<TDepartmentJob> &Fields() { return TDepartmentJob::Fields(); }
    static QString ListPath(const TFilterDepartmentJobs &AFilter)
    {
        return AFilter.IsRegistration() ? QStringLiteral("/sign_up/clientsdeparts") : QString::fromLatin1(Path);
    }
    // With a department the text searches its positions, else the departments.
    static QString Query(const TFilterDepartmentJobs &AFilter);
};

using TBrokerTaskDepartmentJobsRetrieve = TBrokerTaskEntitiesRetrieve<TDepartmentJobEntity>;
