#include "views/request/View.Request.Statuses.h"

#include "views/base/View.Base.Statuses.h"

#include <array>

namespace {

const std::array<TStatusChoice, 6> &RequestStatusChoices()
{
    static const std::array<TStatusChoice, 6> choices{{
        {2, QStringLiteral("На согласовании"), QStringLiteral("on_approved")},
        {3, QStringLiteral("На исполнении"), QStringLiteral("executed")},
        {4, QStringLiteral("На проверке"), QStringLiteral("verified")},
        {5, QStringLiteral("Выполнена"), QStringLiteral("completed")},
        {6, QStringLiteral("Отклонена"), QStringLiteral("rejected")},
        {7, QStringLiteral("Удалённая"), QStringLiteral("removed")},
    }};
    return choices;
}

// A request list with no status chosen lists none.
const QString NoRequestStatus = QStringLiteral("none");

} // namespace

TSelectItems RequestStatusSelectItems(const QString &AFilter)
{
    return StatusSelectItems(RequestStatusChoices(), AFilter);
}

QString RequestStatusFilter(const TSelectItems &ASelected)
{
    return StatusFilterOf(RequestStatusChoices(), ASelected, NoRequestStatus);
}

QString RequestStatusFilterText(const QString &AFilter) { return StatusFilterText(AFilter); }

bool PickRequestStatuses(TViewBase &AView, QLineEdit *AEdit, QWidget *AButton, QString &AFilter)
{
    return PickStatuses(AView, AEdit, AButton, QStringLiteral("Выберите статус:"), RequestStatusChoices(),
                        NoRequestStatus, AFilter);
}
