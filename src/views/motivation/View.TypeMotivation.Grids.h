#pragma once
// The grids of the motivation type card.
//
// TTypeMotivationGrid: what the four share. Each column's caption stands in
// the grid's own header row; the grid is always exactly as wide as it is
// given (room to spare goes to the caption column, a shortage narrows every
// column in proportion) and as tall as its rows, whose captions wrap, so
// the card shows it whole and scrolls itself. The widths a user drags are
// kept per column and go into the card's configuration under the grid's
// keys. Value cells hold numbers as text: typed with "." or ",", shown
// without trailing zeros, empty for a negative number.
//
// TTypeMotivationComponentsGrid: one row per percent component (rows 1-11:
// the fixed-percent box, the percent, the leader and floating boxes of the
// components that have them, the satisfaction and deadline boxes) and one per
// on/off motivation (rows 12-15: a box in column 1). Ticking one of the three
// percent modes of a row unticks the other two; values put in by the program
// are shown as they are.
//
// TTypeMotivationScaleGrid: one correction scale, ten values in one row.
//
// Without the edit right no box toggles and no value cell opens.
#include "models/motivation/Model.TypeMotivation.h"
#include "platform/Platform.Grid.h"

#include <QStringList>

#include <functional>
#include <vector>

class QLabel;
class TJsonValue;
class TTypeMotivation;

class TTypeMotivationGrid : public TGrid
{
public:
    // One column: its caption, the design width, its key in the card's
    // configuration, and whether its caption is a wrapping text (else one
    // centred line).
    struct TColumn
    {
        QString Caption;
        int Width;
        QString ConfigKey;
        bool IsWrapped = true;
    };

    // The header row is as tall as the tallest caption of the first
    // AMeasuredColumns columns needs.
    TTypeMotivationGrid(QWidget *AParent, const char *AName, std::vector<TColumn> AColumns, int ADefaultRowHeight,
                        int AMeasuredColumns);

    bool IsEditAllowed() const { return FIsEditAllowed; }
    // Losing the right commits an open cell editor first.
    virtual void SetIsEditAllowed(bool AValue);
    // What the open cell editor holds goes into its cell, and the editor closes.
    void CommitEditor();

    // A number typed into a value cell ("." or ","); -1 when empty or not a number.
    double CellNumber(int ACol, int ARow) const;
    void SetCellNumber(int ACol, int ARow, double AValue);

    // The caption label of a column's header.
    QLabel *HeaderCaption(int ACol) const { return FCaptions.at(std::size_t(ACol)); }
    // The width a user gave a column (the grid may show it narrower or wider).
    int ChosenWidth(int ACol) const { return FChosenWidths.at(std::size_t(ACol)); }
    // Into AValues: one member per column, the chosen width as decimal text.
    void WriteWidths(TJsonValue &AValues) const;
    // From AValues: each key present, as a number or its text; the others keep theirs.
    void ReadWidths(const TJsonValue &AValues);

    // Widths for the room there is, then the row and grid heights.
    void Fit();

protected:
    void resizeEvent(QResizeEvent *AEvent) override;
    void changeEvent(QEvent *AEvent) override;
    virtual bool IsCellEditable(int ACol, int ARow) const = 0;

private:
    std::vector<TColumn> FColumns;
    std::vector<QLabel *> FCaptions;
    std::vector<int> FChosenWidths;
    bool FIsEditAllowed = false;
    int FMeasuredColumns;
    int FFittedWidth = -1;
    bool FIsFitting = false;
};

class TTypeMotivationComponentsGrid : public TTypeMotivationGrid
{
public:
    enum : int {
        ColumnType = 0,
        ColumnFixed = 1,
        ColumnPercent = 2,
        ColumnLeader = 3,
        ColumnFloat = 4,
        ColumnSatisfaction = 5,
        ColumnDeadline = 6,
        Columns = 7
    };
    // Rows 1-11 hold the components, 12-15 the on/off motivations.
    static constexpr int LastComponentRow = 11;
    static constexpr int LastRow = 15;

    explicit TTypeMotivationComponentsGrid(QWidget *AParent = nullptr);

    void SetIsEditAllowed(bool AValue) override;

    // The component of a row 1-11.
    static TTypeMotivationPart RowPart(int ARow);
    // The components and the on/off motivations of AType into the cells, as
    // they are (several modes of a row included).
    void ShowType(const TTypeMotivation &AType);
    // The cells into AType: a component without leader or floating boxes
    // takes false for them, a percent cell that is empty or no number -1.
    void ReadType(TTypeMotivation &AType) const;

    // A box's state; false for a cell without one.
    bool IsBoxChecked(int ACol, int ARow) const;
    // Sets a box where the cell has one: no exclusion, no notice.
    void SetBoxChecked(int ACol, int ARow, bool AValue);

    // Which sections below the grid are in use.
    bool IsSatisfactionScaleUsed() const;
    bool IsDelayScaleUsed() const;
    bool IsTenureScaleUsed() const;
    bool IsLeaderBonusUsed() const;

    // After every box the user clicked, its exclusion done.
    void SetOnBoxClicked(std::function<void(int ACol, int ARow)> AEvent) { FOnBoxClicked = std::move(AEvent); }

protected:
    bool IsCellEditable(int ACol, int ARow) const override;

private:
    void AddRow(const QString &ACaption, int AKind);
    void BoxClicked(int ACol, int ARow, bool AChecked);
    void UpdateCursor(int ACol, int ARow);
    // Whether a box is ticked in one of AColumns of the rows AFirst..ALast.
    bool IsAnyChecked(std::initializer_list<int> AColumns, int AFirst, int ALast) const;

    std::function<void(int ACol, int ARow)> FOnBoxClicked;
};

class TTypeMotivationScaleGrid : public TTypeMotivationGrid
{
public:
    static constexpr int ValueCount = 10;
    static constexpr int ValueRow = 1;

    // AConfigKeys: the caption column's key, then the ten points'.
    TTypeMotivationScaleGrid(QWidget *AParent, const char *AName, TTypeMotivationScale AScale,
                             const QStringList &AConfigKeys);

    TTypeMotivationScale Scale() const { return FScale; }
    // The value of point AIndex (0-9): -1 when its cell is empty or not a number.
    double Value(int AIndex) const { return CellNumber(AIndex + 1, ValueRow); }
    void SetValue(int AIndex, double AValue) { SetCellNumber(AIndex + 1, ValueRow, AValue); }
    void ShowType(const TTypeMotivation &AType);
    void ReadType(TTypeMotivation &AType) const;

protected:
    bool IsCellEditable(int ACol, int ARow) const override;

private:
    TTypeMotivationScale FScale;
};
