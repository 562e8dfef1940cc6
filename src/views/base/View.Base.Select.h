#pragma once
// TViewBaseSelect: picks one or several entries of a short list the caller
// hands over in full (statuses, period types, the columns to show). One row
// per entry with a check box (several) or a radio button (one), the title and,
// on request, arrows that move the entry. The caller reads OrderedItems or
// SelectedItems; OK and Cancel only raise flags that the host form polls.
#include "core/Core.Common.SelectItems.h"
#include "views/base/View.Base.h"

#include <QList>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

// Raised with the view as sender.
using TNotifyEvent = std::function<void(QObject *ASender)>;

class TViewBaseSelect : public TViewBase
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewBaseSelect)
public:
    explicit TViewBaseSelect(TBroker *ABroker);
    ~TViewBaseSelect() override;

    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("base_select"); }
    static QString TranslateTitleItem() { return QStringLiteral("base_select_title"); }

    // Writing copies AValue (the caller keeps its list) and rebuilds the grid.
    const TSelectItems &Items() const { return FItems; }
    void SetItems(const TSelectItems *AValue);
    // Every entry in grid order with its current mark.
    const TSelectItems &OrderedItems() const { return FOrderedItems; }
    // The marked entries in grid order (at most one in single-select).
    const TSelectItems &SelectedItems() const { return FSelectedItems; }
    QString Title() const;
    void SetTitle(const QString &AValue);
    bool IsMultiSelect() const { return FIsMultiSelect; }
    void SetIsMultiSelect(bool AValue);
    bool IsSelectOrder() const { return FIsSelectOrder; }
    void SetIsSelectOrder(bool AValue);
    // OK is allowed with nothing marked.
    bool IsUnselect() const { return FIsUnselect; }
    void SetIsUnselect(bool AValue);
    // Up/down arrows (true) or left/right ones.
    bool IsUpDownButtons() const { return FIsUpDownButtons; }
    void SetIsUpDownButtons(bool AValue);
    const TNotifyEvent &OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent AValue) { FOnChange = std::move(AValue); }
    // How long an arrow click waits before the move runs (tests use 0).
    int MoveDelay() const { return FMoveDelay; }
    void SetMoveDelay(int AMilliseconds) { FMoveDelay = AMilliseconds; }

    // The host form's poll: whether OK or Cancel was pressed.
    using TViewBase::ScreenTasks;
    void ScreenTasks(bool &AIsOk, bool &AIsCancel) const;

    void AfterSwitchToView() override;
    void ApplyDefaultValues() override;
    void ApplyScreenOptions() override;
    void BeforeSwitchToView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    void InitializeView() override;
    void ResizeView() override;

    // The width the longest title needs, arrows and scroll bar included.
    double RetrieveContentWidth() const;
    // Sizes the view to its rows (even heights).
    void UpdateHeight();

    // Grid and button handlers (public so hosts and tests can drive them).
    void GridItemsCellButtonClick(int ACol, int ARow);
    void GridItemsCellCheckBoxClick(int ACol, int ARow);
    void GridItemsCellRadioButtonClick(int ACol, int ARow);
    void GridItemsCellClick(int ACol, int ARow);
    void ButtonSelectAllClick();
    void ButtonUnselectAllClick();
    void ButtonOkClick();
    void ButtonCancelClick();

    // The mark control of a row (check box or radio button), the arrow of a
    // row in column 2 or 3; null where there is none.
    QAbstractButton *MarkAt(int ARow) const;
    QPushButton *ArrowAt(int ACol, int ARow) const;

    QLabel *LabelTitle = nullptr;
    QWidget *LayoutButtons2 = nullptr;
    QPushButton *ButtonCancel = nullptr;
    QPushButton *ButtonOk = nullptr;
    QWidget *LayoutButtons1 = nullptr;
    QPushButton *ButtonSelectAll = nullptr;
    QPushButton *ButtonUnselectAll = nullptr;
    QTableWidget *GridItems = nullptr;

private:
    QString Tag(const char *ARoutine) const;
    void FillGrid();
    void ClearGrid();
    // Column 0, 2 and 3 controls of a row: size, look and state.
    void GridItemsGetCellProperties(int ACol, int ARow);
    void MoveItem(int ARow, bool AIsMoveDown);
    void MoveItemUp(int ARow);
    void MoveItemDown(int ARow);
    void SwapRows(int ARow, int AOther);
    void SetAllMarks(bool AIsSelectAll);
    void MarksChanged();
    void UpdateOrderedItems();
    void UpdateSelectedItems();
    void NotifyChange();
    bool IsMarked(int ARow) const;

    TSelectItems FItems;
    TSelectItems FOrderedItems;
    TSelectItems FSelectedItems;
    bool FIsOk = false;
    bool FIsCancel = false;
    bool FIsMultiSelect = false;
    bool FIsSelectOrder = false;
    bool FIsUnselect = false;
    bool FIsUpDownButtons = true;
    TNotifyEvent FOnChange;
    // The radio buttons of column 0, one checked at most.
    QButtonGroup *FMarkGroup = nullptr;
    int FMoveDelay = 100;
};

// Makes TViewBaseSelect known to the view factory (once); a failure is logged.
void RegisterViewBaseSelect();
