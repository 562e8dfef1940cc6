#include "views/workdicts/View.Grades.Find.h"

#include <QRegularExpression>

CORVANTA_VIEW_CLASS_IMPL(TViewGradesFind, TViewBaseFind)

TViewGradesFind::TViewGradesFind(TBroker *ABroker) : TViewBaseFindHeldOf(ABroker)
{
    Filter().SetVisible(true);
    Filter().SetIsSortByLevel(true);
    Filter().SetIsSortAsc(true);
}

QString TViewGradesFind::GradeTitle(const TGrade &AGrade)
{
    return QString::number(AGrade.Level()) + QStringLiteral(" - ") + AGrade.Title();
}

QString TViewGradesFind::GetItemTitle(int AIndex) const
{
    const TGrade *grade = ItemAt(AIndex);
    return grade ? GradeTitle(*grade) : QString();
}

void TViewGradesFind::ApplyFilterText(TFilterGrades &AFilter, const QString &AText)
{
    // A level: ASCII digits with an optional sign, within 32 bits.
    static const QRegularExpression levelText(QStringLiteral("^[+-]?[0-9]+$"));
    bool isLevel = false;
    if (levelText.match(AText).hasMatch())
        AText.toInt(&isLevel);
    AFilter.SetLevel(isLevel ? AText : QString());
    AFilter.SetTitle(isLevel ? QString() : AText);
}
