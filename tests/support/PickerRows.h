#pragma once
// The row texts of a picker of either generation, as the user reads them.
#include "platform/Platform.Grid.h"
#include "views/base/View.Base.Find.h"
#include "views/base/View.Base.FindV2.h"

#include <QLabel>
#include <QStringList>

inline QStringList PickerRows(const TViewBase *AView)
{
    QStringList rows;
    if (auto *v2 = dynamic_cast<const TViewBaseFindV2 *>(AView)) {
        for (int row = TGrid::FixedRows; row < v2->GridItems->RowCount(); ++row)
            rows << v2->GridItems->Cells(1, row);
    } else if (auto *v1 = dynamic_cast<const TViewBaseFind *>(AView)) {
        for (const TViewBaseFind::TGridRow &row : v1->GridRows())
            rows << row.LabelTitle->text();
    }
    return rows;
}
