#include "views/workprocedures/View.WorkProcedure.Document.h"

CORVANTA_VIEW_CLASS_IMPL(TViewWorkProcedureDoc, TViewRtfEditor)

TViewWorkProcedureDoc::TViewWorkProcedureDoc(TBroker *ABroker)
    : TViewRtfRecordOf(ABroker, QStringLiteral("Регламент работ"), &TWorkProcedure::Document,
                       &TWorkProcedure::SetDocument)
{
}
