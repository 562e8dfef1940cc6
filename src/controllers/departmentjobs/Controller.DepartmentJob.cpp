#include "controllers/departmentjobs/Controller.DepartmentJob.h"

#include "core/Core.Common.h"

QString TDepartmentJobEntity::Query(const TFilterDepartmentJobs &AFilter)
{
    QString query = QStringLiteral("&filter_client_system=") + IdToStr(AFilter.ClientSystemId());
    if (AFilter.Department().isEmpty()) {
        query += TFilterListBase::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_department_name"));
    } else {
        query += TFilterListBase::TextToHttpsParam(AFilter.Department(), QStringLiteral("filter_department_name"));
        query += TFilterListBase::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_job_name"));
    }
    if (AFilter.Visible())
        query += QStringLiteral("&filter_visible=true");
    return query + QStringLiteral("&order_by=department_name&order_by=job_name&sort_direction=ASC");
}
