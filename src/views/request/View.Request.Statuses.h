#pragma once
// The status filter of the request lists: the six statuses a user may pick
// in the select dialog, and the filter text the choice becomes. The filter
// holds the chosen codes joined by "," in the dialog's order; empty means
// every status, "none" that none was chosen.
#include "core/Core.Common.SelectItems.h"

#include <QString>

class QLineEdit;
class QWidget;
class TViewBase;

// The dialog's entries (id: the status's ordinal), marked when AFilter is
// empty or names the status's code.
TSelectItems RequestStatusSelectItems(const QString &AFilter);
// The filter of the entries the dialog reports selected.
QString RequestStatusFilter(const TSelectItems &ASelected);
// The header text of a filter: "Фильтр" for a choice, "Все" for every status.
QString RequestStatusFilterText(const QString &AFilter);
// Runs the dialog next to AButton, at least as wide as AEdit; true with the
// new filter in AFilter when the user confirmed a choice.
bool PickRequestStatuses(TViewBase &AView, QLineEdit *AEdit, QWidget *AButton, QString &AFilter);
