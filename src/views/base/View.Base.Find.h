#pragma once
// TViewBaseFind: the older single-choice picker. The user filters a server
// list by typing (a retrieve starts a second after the last keystroke), pages
// through it with first / previous / next / last, and picks one row, by id or,
// for lists without ids, by a text code. A click selects, a double click
// confirms. The host form (TFormBaseFind) polls ScreenTasks every 50 ms for
// OK or Cancel.
//
// A descendant owns its list and its list-retrieve status object and tells
// the base about them through the Get* hooks below; TViewBaseFindOf
// (View.Base.Find.Of.h) supplies all of that for a paged broker list task.
#include "views/base/View.Base.h"

#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QTimer;
class QToolButton;

class TViewBaseFind : public TViewBase
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewBaseFind)
public:
    // One row of the list; its controls belong to RectangleGrid.
    struct TGridRow
    {
        // Its TagString is the row key: the item code, or the id in decimal.
        QFrame *RectangleTitle = nullptr;
        QLabel *LabelTitle = nullptr;
        QLabel *LabelAlternateTitle = nullptr;
    };

    explicit TViewBaseFind(TBroker *ABroker);
    ~TViewBaseFind() override;

    // ---- properties ----
    QString Title() const;
    // An empty title takes no room.
    void SetTitle(const QString &AValue);
    // Only shows or hides PanelSelected; the view keeps one selection.
    bool IsMultiSelectEnable() const { return FIsMultiSelectEnable; }
    void SetIsMultiSelectEnable(bool AValue);
    // OK is allowed with nothing selected.
    bool IsUnselectEnable() const { return FIsUnselectEnable; }
    void SetIsUnselectEnable(bool AValue);
    bool IsDescriptionEnable() const;
    void SetIsDescriptionEnable(bool AValue);

    int GetItemsPerPage() const { return FItemsPerPage; }
    // Below 1 becomes 1.
    void SetItemsPerPage(int AValue);
    TDateTime GetLastFilterChanged() const { return FLastFilterChanged; }
    void SetLastFilterChanged(TDateTime AValue) { FLastFilterChanged = AValue; }
    std::int64_t GetSelectedItemId() const { return FSelectedItemId; }
    void SetSelectedItemId(std::int64_t AId);
    QString GetSelectedItemCode() const { return FSelectedItemCode; }
    void SetSelectedItemCode(const QString &ACode);
    bool HasSelection() const { return FSelectedItemId >= 0 || !FSelectedItemCode.isEmpty(); }
    const std::vector<TGridRow> &GridRows() const { return FGridRows; }
    // How many rows the list shows before the pager must appear.
    int RetrieveRowsThatFit() const;
    int RowHeight() const;

    // ---- from the base ----
    // {"Config":{"ItemsPerPage":"50"}}: the page size, as a string.
    QString Config() const override;
    // Takes "ItemsPerPage" as a number or a string holding one; anything
    // unreadable keeps the current size.
    void SetConfig(const QString &AValue) override;
    bool IsBackAvaliable() const override { return false; }
    void AfterSwitchToView() override;
    void ApplyDefaultValues() override;
    void ApplyScreenOptions() override;
    void BeforeSwitchToView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    void InitializeView() override;
    using TViewBase::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ResetEditFocuses() override;

    // The host form's poll: whether OK or Cancel was pressed; then, with a
    // broker and nothing waited for, the typing delay and the list retrieve.
    using TViewBase::ScreenTasks;
    void ScreenTasks(bool &AIsOk, bool &AIsCancel);

    // ---- what a descendant supplies ----
    virtual TRemoteData *GetStatusListRetrieve() const { return nullptr; }
    virtual int GetCurrentPage() const { return 0; }
    virtual int GetItemsCount() const { return 0; }
    virtual int GetTotalPages() const { return 0; }
    // True for a list that is never paged.
    virtual bool GetIsPagesHidden() const { return false; }
    virtual std::int64_t GetItemId(int AIndex) const { Q_UNUSED(AIndex) return -1; }
    virtual QString GetItemCode(int AIndex) const { Q_UNUSED(AIndex) return {}; }
    virtual QString GetItemTitle(int AIndex) const { Q_UNUSED(AIndex) return {}; }
    virtual QString GetItemSubTitle(int AIndex) const { Q_UNUSED(AIndex) return {}; }
    virtual QString GetItemDescription(int AIndex) const { Q_UNUSED(AIndex) return {}; }
    // Takes a finished retrieve: rows, selection and pager follow it; a
    // failure shows the list error and empties everything.
    void WaitListRetrieve();
    // Copies the status object's list into the descendant's (the status is locked).
    virtual void AssignListRetrieve() {}
    virtual void ClearList();
    // The base only clears the typing stamp; a descendant then starts its
    // task for APage (at least 1) with APerPage items (GetItemsPerPage when below 1).
    virtual void StartListRetrieve(int APage, int APerPage);
    // Restyles the rows for the selection, scrolls it into view, fills the description.
    void UpdateSelection();

    // ---- handlers (public so hosts and tests can drive them) ----
    void EditFilterTyping();
    void ItemClick(QObject *ASender);
    void ItemDblClick(QObject *ASender);
    void MenuItemItemsPerPage10Click() { ChangeItemsPerPage(10); }
    void MenuItemItemsPerPage25Click() { ChangeItemsPerPage(25); }
    void MenuItemItemsPerPage50Click() { ChangeItemsPerPage(50); }
    void MenuItemItemsPerPage100Click() { ChangeItemsPerPage(100); }
    void ButtonItemsPerPageClick();
    void ButtonFirstPageClick();
    void ButtonPrevPageClick();
    void ButtonNextPageClick();
    void ButtonLastPageClick();
    void ButtonUnselectClick();
    void ButtonOkClick();
    void ButtonCancelClick();
    // The 500 ms after showing: empty filter, focus on it, selection in view.
    void TimerAutoFocusTimer();

    // ---- components ----
    QLabel *LabelTitle = nullptr;
    QFrame *RectangleGridHeader = nullptr;
    QFrame *RectangleGridHeaderFilter = nullptr;
    QLineEdit *EditGridHeaderFilter = nullptr;
    QToolButton *ButtonClearFilter = nullptr;
    QLabel *ImageGridHeaderFilter = nullptr;
    QWidget *LayoutGridHeaderRight = nullptr;
    QFrame *RectangleGridContainer = nullptr;
    QFrame *PanelDescription = nullptr;
    QLabel *LabelDescription = nullptr;
    QFrame *PanelSelected = nullptr;
    QScrollArea *VertScrollBoxSelected = nullptr;
    QFrame *RectangleScrollBoxContainer = nullptr;
    QScrollArea *ScrollBoxGridContainer = nullptr;
    QFrame *RectangleGrid = nullptr;
    // The look every row copies (never shown).
    QFrame *RectangleGridCellTemplate = nullptr;
    QWidget *LayoutPages = nullptr;
    QPushButton *ButtonItemsPerPage = nullptr;
    QPushButton *ButtonFirstPage = nullptr;
    QPushButton *ButtonPrevPage = nullptr;
    QFrame *RectangleCurrentPage = nullptr;
    QLabel *LabelCurrentPage = nullptr;
    QPushButton *ButtonNextPage = nullptr;
    QPushButton *ButtonLastPage = nullptr;
    QWidget *LayoutButtons = nullptr;
    QPushButton *ButtonUnselect = nullptr;
    QPushButton *ButtonOk = nullptr;
    QPushButton *ButtonCancel = nullptr;
    QMenu *PopupMenuItemsPerPage = nullptr;
    QAction *MenuItemItemsPerPage10 = nullptr;
    QAction *MenuItemItemsPerPage25 = nullptr;
    QAction *MenuItemItemsPerPage50 = nullptr;
    QAction *MenuItemItemsPerPage100 = nullptr;
    // Single shot, started by AfterSwitchToView; it dies with the view.
    QTimer *TimerAutoFocus = nullptr;

protected:
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override;
    // The trimmed filter text, for the descendant's filter.
    QString FilterText() const;

private:
    void ChangeItemsPerPage(int AValue);
    void UpdateButtonItemsPerPage();
    void UpdateGridRows();
    void GridRowAdd();
    void GridRowUpdate(int AIndex);
    void GridRowDelete(int AIndex);
    void ClearGridRows();
    void UpdatePages();
    void UpdatePageButtons();
    void UpdateDialogButtons();
    // The description of the row with AKey (when shown), then the button states.
    void ShowDescriptionOf(const QString &AKey);
    void SetRowsClickable(bool AValue);
    // The row key of item AIndex: its code, else its id in decimal.
    QString ItemKey(int AIndex) const;
    // The key the selection stands for; empty without one.
    QString SelectedKey() const;
    int RowIndexOf(const QObject *ASender) const;
    void LogRowFailure(const char *AStep, int AIndex, const std::exception &e) const;

    std::vector<TGridRow> FGridRows;
    int FItemsPerPage = 50;
    TDateTime FLastFilterChanged = 0;
    std::int64_t FSelectedItemId = -1;
    QString FSelectedItemCode;
    bool FIsOk = false;
    bool FIsCancel = false;
    bool FIsMultiSelectEnable = false;
    bool FIsUnselectEnable = false;
    bool FIsRowsClickable = true;
};
