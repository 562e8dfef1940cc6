#pragma once
// What a list screen test reads back: the texts of one grid column's data
// rows, and the queries of the requests the stand-in received.
#include "fake_service/FakeService.h"
#include "platform/Platform.Grid.h"
#include "views/base/grid/View.Base.Grid.h"

#include <QList>
#include <QStringList>
#include <QUrlQuery>

#include <string>

// Top to bottom; a hidden column gives empty texts.
inline QStringList GridColumnTexts(const TViewBaseGrid *AView, const QString &ACode)
{
    QStringList cells;
    const int col = AView->GetColumnOrder(ACode);
    for (int row = TGrid::FixedRows; row < AView->GridEntities->RowCount(); ++row)
        cells << (col < 0 ? QString() : AView->GridEntities->Cells(col, row));
    return cells;
}

// In the order received.
inline QList<QUrlQuery> ReceivedQueries(const FakeService &AService, const std::string &AMethod,
                                        const std::string &APathPattern)
{
    QList<QUrlQuery> queries;
    for (const FakeJournalEntry &entry : AService.Requests(AMethod, APathPattern))
        queries << QUrlQuery(QString::fromStdString(entry.QueryString));
    return queries;
}
