#pragma once
// The status filter of a list screen: a select dialog that ticks the
// statuses to list, and the filter text the choice becomes. The filter holds
// the chosen statuses' codes joined by "," in the dialog's order; empty means
// every status. What a choice of none becomes is the screen's (ANoneFilter):
// one list sends a code that matches nothing, another lists everything.
#include "core/Core.Common.SelectItems.h"

#include <QString>
#include <cstdint>
#include <span>

class QLineEdit;
class QWidget;
class TViewBase;

// One status of the dialog: its entry id, its caption and its code.
struct TStatusChoice
{
    std::int64_t Id = 0;
    QString Text;
    QString Code;
};

// The dialog's entries in AChoices' order, ticked when AFilter is empty or
// contains the status's code.
TSelectItems StatusSelectItems(std::span<const TStatusChoice> AChoices, const QString &AFilter);
// The filter of the entries the dialog reports ticked: empty when every
// status is, ANoneFilter when none is.
QString StatusFilterOf(std::span<const TStatusChoice> AChoices, const TSelectItems &ASelected,
                       const QString &ANoneFilter);
// The header text of a filter: "Фильтр" for a choice, "Все" for every status.
QString StatusFilterText(const QString &AFilter);
// Runs the dialog titled ATitle next to AButton, at least as wide as AEdit;
// true with the new filter in AFilter when the user confirmed a choice.
bool PickStatuses(TViewBase &AView, QLineEdit *AEdit, QWidget *AButton, const QString &ATitle,
                  std::span<const TStatusChoice> AChoices, const QString &ANoneFilter, QString &AFilter);
