#include "filters/Filter.Request.Activities.h"

#include "core/Core.Common.h"
#include "models/requests/Model.Request.Activity.h"

int TFilterRequestActivities::Assign(const TFilterRequestActivities *ASource)
{
    // Three flags: the copy cannot fail.
    *this = ASource ? *ASource : TFilterRequestActivities();
    return 0;
}

void TFilterRequestActivities::Clear()
{
    *this = TFilterRequestActivities();
}

QString TFilterRequestActivities::ToHttpsParams() const
{
    if (IsAll())
        return {};
    const QString prefix = u'&' + PercentEncode(QStringLiteral("filter_signature_kinds[]")) + u'=';
    QString result;
    const std::pair<bool, TRequestActivityType> kinds[] = {{FIsApproval, TRequestActivityType::Approval},
                                                           {FIsExecute, TRequestActivityType::Execute},
                                                           {FIsConfirmation, TRequestActivityType::Confirmation}};
    for (const auto &[isAsked, kind] : kinds)
        if (isAsked)
            result += prefix + TRequestActivityTypeHelper::ToString(kind);
    return result;
}
