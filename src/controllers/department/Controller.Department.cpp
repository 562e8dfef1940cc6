#include "controllers/department/Controller.Department.h"

#include "core/Core.Common.h"

QString TDepartmentEntity::Query(const TFilterDepartments &AFilter)
{
    QString query;
    if (AFilter.ClientSystemId() >= 0)
        query += QStringLiteral("&filter_client_system=") + QString::number(AFilter.ClientSystemId());
    query += AFilter.PagingToHttpsParams() + TFilterListBase::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_name"));
    if (AFilter.Visible())
        query += QStringLiteral("&filter_visible=true");
    return query + TFilterListBase::SortToHttpsParams({{AFilter.IsSortByTitle(), "name"}}, AFilter.IsSortAsc());
}

QString TDepartmentEntity::DeleteQuery(const TDepartment &ADepartment)
{
    QString query = QStringLiteral("&id=") + IdToStr(ADepartment.Id());
    if (ADepartment.ClientSystemId() >= 0)
        query += QStringLiteral("&client_system_id=") + QString::number(ADepartment.ClientSystemId());
    return query;
}
