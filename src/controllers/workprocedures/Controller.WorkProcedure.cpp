#include "controllers/workprocedures/Controller.WorkProcedure.h"

#include "controllers/typedicts/Controller.TypeDicts.Query.h"

QString TWorkProcedureEntity::Query(const TFilterWorkProcedures &AFilter)
{
    // The tenant is named even without one (empty).
    return QStringLiteral("?client_system_id=")
           + (AFilter.ClientSystemId() >= 0 ? QString::number(AFilter.ClientSystemId()) : QString())
           + QStringLiteral("&page=%1&count=%2").arg(AFilter.Page()).arg(AFilter.Count())
           + TypeDictQuery::HeldVisibleSearch(AFilter.Visible(), AFilter.Title(), AFilter.IsSortByTitle(),
                                              AFilter.IsSortAsc());
}

QString TWorkProcedureEntity::DeleteQuery(const TWorkProcedure &AEntity)
{
    return QStringLiteral("?id=") + QString::number(AEntity.Id());
}
