#pragma once
// The grade picker: the tenant's visible grades by level, each row
// "<level> - <title>" (the text the grade fields of the cards show). A typed
// whole number (a sign allowed) searches the level, any other text the title.
// Its form is TFormGradesFind (forms/workdicts/Form.WorkDicts.Find.h).
#include "controllers/workdicts/Controller.Grade.h"
#include "views/base/View.Base.Find.Of.h"

class TViewGradesFind : public TViewBaseFindHeldOf<TGradeEntity>
{
    CORVANTA_VIEW_CLASS(TViewGradesFind)
public:
    explicit TViewGradesFind(TBroker *ABroker);

    const TGrade *SelectedGrade() const { return SelectedItem(); }
    // "<level> - <title>".
    static QString GradeTitle(const TGrade &AGrade);

    QString GetItemTitle(int AIndex) const override;

protected:
    void ApplyFilterText(TFilterGrades &AFilter, const QString &AText) override;
};
