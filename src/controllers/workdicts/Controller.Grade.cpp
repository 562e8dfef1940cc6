#include "controllers/workdicts/Controller.Grade.h"

#include "controllers/typedicts/Controller.TypeDicts.Query.h"
#include "core/Core.Common.h"

namespace {

// "&<name>=<text as typed>", none for an empty text; amounts with a point.
QString GradeFilterParam(const char *AName, const QString &AText, bool AIsAmount = false)
{
    if (AText.isEmpty())
        return {};
    return QStringLiteral("&%1=%2").arg(QLatin1StringView(AName),
                                        PercentEncode(AIsAmount ? QString(AText).replace(u',', u'.') : AText));
}

} // namespace

QString TGradeEntity::HeldListQuery(const TFilterGrades &AFilter)
{
    QString query = TypeDictQuery::HeldOpening(AFilter.ClientSystemId(), AFilter)
                    + GradeFilterParam("filter_lvl", AFilter.Level())
                    + GradeFilterParam("filter_name", AFilter.Title())
                    + GradeFilterParam("filter_salary", AFilter.Salary(), true)
                    + GradeFilterParam("filter_travel_sum", AFilter.TravelSum(), true);
    if (AFilter.Visible())
        query += QStringLiteral("&filter_visible=true");
    return query + TFilterListBase::SortToHttpsParams({{AFilter.IsSortById(), "id"},
                                                       {AFilter.IsSortByLevel(), "lvl"},
                                                       {AFilter.IsSortByTitle(), "name"},
                                                       {AFilter.IsSortBySalary(), "salary"},
                                                       {AFilter.IsSortByTravelSum(), "travel_sum"}},
                                                      AFilter.IsSortAsc());
}
