#pragma once
// TViewBaseGridBound: a list screen whose grid follows a column table and a
// list task, so that a screen states what it shows, never how the rows get
// there. The base registers one grid column per table row (title, width,
// value type, a header filter edit where the row filters, a sort where it
// has a sort key), fills the data rows from the rows' value getters, restarts
// the list on header typing, sort and page clicks (periodic retrieve is on
// from InitializeView), takes a finished retrieve over through the status
// watcher and shows a refusal with MakeError("#list[...]"), keeping the rows
// it had. The task side is a descendant's: TViewGridOf<TDecl>
// (View.Base.Grid.Of.h) binds it to an engine declaration.
#include "views/base/grid/View.Base.Grid.h"

#include <QMap>
#include <QVariant>

#include <functional>
#include <vector>

struct TStatusOutcome;

// How a cell shows its value: text as it is; numbers and money right-aligned
// with the value kept for sorting and export; dates ("dd.mm.yyyy", the empty
// date blank); a check box (read-only unless the column has OnClick); a
// button whose caption is the value's text.
enum class TGridValueKind : std::uint8_t { Text, Number, Money, Date, Check, Button };

// One column of a bound list screen.
struct TGridColumnDef
{
    QString Code;
    QString Title;
    double Width = 120;
    TGridValueKind Kind = TGridValueKind::Text;
    // The value of data row ARow (0-based) of the list on screen.
    std::function<QVariant(int ARow)> Value;
    // What the retrieve sorts by when this column is sorted; empty: no sort.
    QString SortKey;
    // A header filter edit whose text goes into the retrieve's filter.
    bool IsFilter = false;
    TGridColumnVisibility Visibility = TGridColumnVisibility::Changeable;
    // A click on the cell's check box or button in data row ARow (0-based):
    // AChecked is the box's state after the click (false for a button).
    std::function<void(int ARow, bool AChecked)> OnClick;
    // Set: the control carries the key of its record (taken when the grid is
    // filled), and a click reaches OnClick with the row that record has on
    // the page now, and only while the page holds it.
    std::function<QString(int ARow)> Key;
};

class TViewBaseGridBound : public TViewBaseGrid
{
    CORVANTA_VIEW_CLASS(TViewBaseGridBound)

public:
    explicit TViewBaseGridBound(TBroker *ABroker);

    // What the next retrieve asks for: the header filters' trimmed texts by
    // column code (empty ones left out) and the sorted column's key.
    QMap<QString, QString> HeaderFilters() const;
    QString SortKey() const;
    bool IsSortAsc() const;
    // The text a cell of AKind shows for AValue.
    static QString CellText(TGridValueKind AKind, const QVariant &AValue);
    // The grid column of the column ACode and the grid row of data row ARow.
    int GridColumnOf(const QString &ACode) const { return GetColumnOrder(ACode); }
    static int GridRowOf(int ARow);

    // ---- from the bases ----
    // Besides the grid's own layout, a screen with ConfigKeys keeps its page
    // size and those columns' widths under "Config" ({"ItemsPerPage": "50",
    // "TitleWidth": "250", ...}: decimal integers as strings); reading takes
    // strings or numbers and keeps the current value for a missing or
    // unreadable one.
    TJsonValue JsonConfig() const override;
    void SetJsonConfig(const TJsonValue *AValue) override;
    void InitializeView() override;
    void RegisterGridColumns() override;
    void FillGrid(bool AIsBeginUpdate) override;
    // Stamps the retrieve and starts the list task for the selected page.
    void StartDataRetrieve() override;
    void ScreenTasks(RViewBase &ANewView) override;
    using TViewBaseGrid::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    // A check box without OnClick stays read-only when the screen enables its clicks.
    bool IsGridCellEnabled(int ACol, int ARow) const override;

protected:
    // False: the header filter of a hidden column takes no part in the
    // retrieve (its text stays for when the column shows again).
    virtual bool IsHiddenColumnFiltered() const { return true; }
    // The "Config" width keys by column code ({"title", "TitleWidth"}); none by default.
    virtual std::vector<std::pair<QString, QString>> ConfigKeys() const { return {}; }
    // ---- what the binding answers (TViewGridOf); the defaults show nothing ----
    virtual const std::vector<TGridColumnDef> &ColumnDefs() const;
    virtual int ListCount() const { return 0; }
    // Starts the list task for the page, page size, filters and sort above.
    virtual void StartListRetrieve() {}
    // One look at the running retrieve: its list is copied over on success.
    virtual TStatusOutcome WaitListRetrieve();
    // A retrieve has ended, its rows shown or its failure reported.
    virtual void ListRetrieveEnded(const TStatusOutcome &AOutcome) { Q_UNUSED(AOutcome) }
    // The message of a refused or failed list ("#list").
    virtual QString ListErrorText() const;
    // The data row (0-based) of the record with AKey on the page shown; -1
    // when it is not there (keyed columns, TGridColumnDef::Key).
    virtual int RowOfKey(const QString &AKey) const { Q_UNUSED(AKey) return -1; }

private:
    // The visible column whose header sorts the list; null when none does.
    const TGridColumnDef *SortedColumn() const;
    // A cell control was clicked: the OnClick of its column.
    void CellControlClicked(int ACol, int ARow);
};
