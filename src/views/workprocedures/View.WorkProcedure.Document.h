#pragma once
// TViewWorkProcedureDoc: the document of one work procedure, opened from the
// work procedures screen with the procedure (a copy) and, by the user's
// "work_procedures" admin level, editable or read only. Saving sends the
// whole procedure with the new document as its update (TViewRtfRecord).
#include "controllers/workprocedures/Controller.WorkProcedure.h"
#include "views/base/View.RTF.Record.h"

class TViewWorkProcedureDoc : public TViewRtfRecordOf<TWorkProcedureEntity>
{
    CORVANTA_VIEW_CLASS(TViewWorkProcedureDoc)

public:
    explicit TViewWorkProcedureDoc(TBroker *ABroker);

    const TWorkProcedure &WorkProcedure() const { return Record(); }
    // Copies AWorkProcedure (null: none, id -1) and shows its title and document.
    void SetWorkProcedure(const TWorkProcedure *AWorkProcedure) { SetRecord(AWorkProcedure); }

    QString BookmarkTitle() const override { return QStringLiteral("РЕГЛАМЕНТ"); }

protected:
    QString SavedText() const override { return QStringLiteral("Регламент работ сохранен."); }
    QString SaveErrorText() const override { return QStringLiteral("Не удается сохранить регламент работ."); }
};
