#pragma once
// The second requests list ("request register"): thirteen columns laid out
// for the register, text filters in seven headers, sort buttons, and a
// status filter chosen in the select dialog. It loads no rows: it keeps its
// filters and shows their state, and no list operation reads them. Opened
// only by its class name.
#include "views/base/grid/View.Base.Grid.h"

class TViewRequestsV2 : public TViewBaseGrid
{
    CORVANTA_VIEW_CLASS(TViewRequestsV2)

public:
    static const QString StatusColumn;

    explicit TViewRequestsV2(TBroker *ABroker);

    // Empty: every status; "none": none chosen; else the codes joined by ",".
    const QString &FilterStatus() const { return FFilterStatus; }
    void SetFilterStatus(const QString &AValue);

    // ---- from the bases ----
    void ApplyScreenOptions() override;
    void InitializeView() override;
    void ClearGridColumnHeader(const QString &ACode) override;
    void RegisterGridColumns() override;

    // The status header's button: the select dialog of statuses.
    void GridColumnHeaderStatusClick(QObject *ASender);

private:
    void UpdateStatusHeader();

    QString FFilterStatus;
};
