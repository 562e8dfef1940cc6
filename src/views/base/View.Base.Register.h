#pragma once
// TViewBaseRegister: a dictionary register edited in place. Each row shows
// an entry in the cells its screen declares (text and number edits, check
// boxes, buttons) and a delete button; every keystroke in an edit and every
// tick of a box saves the entry at once, the add button creates an entry on
// the service and appends its row with the focus in its first edit, and a
// delete asks, checks with the service that nothing uses the entry (unless
// the options say the register has no such check), then removes it. Filter edits under the headers narrow the list one second
// after the last keystroke, a sortable header's button sorts by that column
// (one sort column at a time, a second click reverses it), a pager moves
// between pages of 10 to 100 rows, and the handle right of every header
// drags the column's width, which the screen's saved configuration keeps.
//
// Rights and tenants. A register without a right key lets everyone edit; an
// administrator gets the tenant choice, starting on the first tenant of the
// broker's list (by title), and picks another from a plain list. A register
// with a right key reads the signed-in user's role first: without the right
// to edit there is no add button, no delete button, edits take no focus and
// boxes ignore clicks (listing, filtering, sorting and paging still work);
// the tenants are loaded only for a full-view or admin right, the choice
// (shown to administrators) starts on the user's own tenant and is made in
// the tenant picker.
//
// The base owns the controls and the order of the steps; the entries and
// their tasks are a descendant's: TViewRegisterOf<TDecl>
// (View.Base.Register.Of.h) binds it to an engine declaration's broker-held
// tasks and declares the columns. A failed list, add, save, check or delete
// is shown to the user (a pop-up, or the header bar's error label); a failed
// list keeps the rows on screen.
#include "views/base/View.Base.AuthRole.h"

#include <cstdint>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TClientSystems;
struct TStatusOutcome;

// What a register says: its heading and its messages.
struct TRegisterTexts
{
    QString Title;
    QString AddFailed;
    QString InUse;
    QString DeleteFailed;
    QString SaveFailed;
    QString ListFailed = QStringLiteral("Не удается загрузить список");
    // The question before a delete, and what a done delete pops up (nothing
    // when empty; "#name#" stands for the entry's quoted title and a blank,
    // or for nothing when the title is blank).
    QString DeleteQuestion = QStringLiteral("Вы действительно желаете удалить строку?");
    QString Deleted = QString();
    // A failed operation a row's button started and the screen waited for ("#action").
    QString ActionFailed = QString();
    // The tenant box's caption and the heading of its picker.
    QString ClientSystemCaption = QStringLiteral("Выбор компании");
    QString ClientSystemPickTitle = QStringLiteral("Выберите компанию");
};

// How a register behaves beyond its columns.
struct TRegisterOptions
{
    // The role right that allows editing ("type_contracts"); empty: everyone edits.
    QString RightKey;
    // Errors go to the red label in the header bar, cleared by the next action, instead of a pop-up.
    bool IsErrorLabel = false;
    // Every second row on a shaded background.
    bool IsStriped = false;
    int DeleteWidth = 88;
    // A delete first asks the service whether anything uses the entry.
    bool IsUseChecked = true;
    // A tenant chosen in the picker becomes the one the whole program works in.
    bool IsClientSystemProgramWide = false;
    // A bar under the header with "ОЧИСТИТЬ ФИЛЬТРЫ", which empties every filter edit.
    bool IsClearFilters = false;
};

enum class TRegisterCellKind : std::uint8_t {
    Text,   // an edit saved at every keystroke
    Number, // the same, read as a number by the binding
    Check,  // a box saved at every tick
    Button, // an action on the row's entry
};

// A column as the base draws it; the binding adds the entry's accessors.
struct TRegisterColumn
{
    // Names the width in the saved configuration: "Title" keeps "TitleWidth".
    QString Code;
    QString Header;
    int Width = 140;
    TRegisterCellKind Kind = TRegisterCellKind::Text;
    // Beside a box, on a button.
    QString Caption;
    // A filter edit under the header; a sort button beside it.
    bool IsFilter = false;
    bool IsSortable = false;
    // A button that changes the entry: inert without the right to edit.
    bool IsEditing = true;
    // A text cell's button at its right (its caption; empty: none), acting
    // like a button column's.
    QString SideButton;
};

// One list request as the screen shows it.
struct TRegisterQuery
{
    int Page = 1;
    int Count = 50;
    // Per column, trimmed; empty for a column without a filter.
    std::vector<QString> Filters;
    // The sort column, -1 for none.
    int SortColumn = -1;
    bool IsSortAsc = true;
};

class TViewBaseRegister : public TViewBaseAuthRole
{
    CORVANTA_VIEW_CLASS(TViewBaseRegister)

public:
    static constexpr int DefaultItemsPerPage = 50;
    static constexpr int MinColumnWidth = 20;
    // The wait states besides 0 (idle: the list and the saves are watched).
    enum : std::uint16_t {
        WaitStateAdd = 1,
        WaitStateClientSystems = 2,
        WaitStateCheck = 3,
        WaitStateDelete = 4,
        WaitStateRole = 5,
        WaitStateAction = 6,
    };

    explicit TViewBaseRegister(TBroker *ABroker, TRegisterTexts ATexts = {}, std::vector<TRegisterColumn> AColumns = {},
                               TRegisterOptions AOptions = {});

    // ---- what a user works with ----
    QLabel *LabelHeaderTitle = nullptr;
    QPushButton *ButtonAdd = nullptr;
    QLabel *LabelError = nullptr;
    QWidget *LayoutClientSystem = nullptr;
    QLineEdit *EditClientSystem = nullptr;
    QPushButton *ButtonClientSystem = nullptr;
    QPushButton *ButtonClearFilters = nullptr;
    // The first filter edit and the first sort button (the title's, as a rule).
    QLineEdit *EditFilter = nullptr;
    QPushButton *ButtonSort = nullptr;
    QWidget *LayoutPages = nullptr;
    QPushButton *ButtonItemsPerPage = nullptr;
    QPushButton *ButtonFirstPage = nullptr;
    QPushButton *ButtonPrevPage = nullptr;
    QLabel *LabelCurrentPage = nullptr;
    QPushButton *ButtonNextPage = nullptr;
    QPushButton *ButtonLastPage = nullptr;
    QMenu *PopupMenuItemsPerPage = nullptr;

    // The declared columns (the delete column follows them).
    int ColumnCount() const { return int(FColumns.size()); }
    const TRegisterColumn &Column(int AColumn) const { return FColumns[AColumn]; }
    // The column of ACode, -1 when none.
    int ColumnIndex(const QString &ACode) const;
    QLineEdit *HeaderFilterEdit(int AColumn) const;
    QPushButton *HeaderSortButton(int AColumn) const;
    // The handle right of a header that drags its width (AColumn == ColumnCount(): the delete column's).
    QWidget *HeaderSplitter(int AColumn) const;
    int ColumnWidth(int AColumn) const;
    // At least MinColumnWidth; the header and every row follow.
    void SetColumnWidth(int AColumn, int AWidth);
    int SortColumn() const { return FSortColumn; }

    // The controls of row ARow (null past the last row or for another kind of cell).
    int RowCount() const { return int(FRows.size()); }
    QWidget *RowCell(int ARow, int AColumn) const;
    QLineEdit *RowEdit(int ARow, int AColumn) const;
    QCheckBox *RowBox(int ARow, int AColumn) const;
    QPushButton *RowButton(int ARow, int AColumn) const;
    // The edit of the "Title" column.
    QLineEdit *RowTitleEdit(int ARow) const;
    // The AIndex-th check box of the row, counting boxes only.
    QCheckBox *RowCheckBox(int ARow, int AIndex) const;
    QPushButton *RowDeleteButton(int ARow) const;
    // The button at the right of a text cell (null when the column has none).
    QPushButton *RowSideButton(int ARow, int AColumn) const;

    int ItemsPerPage() const { return FItemsPerPage; }
    // At least 1; the next list asks for that many rows from page 1.
    void ApplyItemsPerPage(int ACount);
    bool IsSortAsc() const { return FIsSortAsc; }
    // Whether the user may add, change and delete entries.
    bool IsEditable() const;
    // The tenant whose entries are shown: the chosen one while the choice is
    // offered, else the signed-in user's; -1 without a broker.
    std::int64_t RetrieveClientSystemId() const;
    bool IsClientSystemChooser() const { return FIsClientSystemChooser; }

    // ---- from the base ----
    QString BookmarkTitle() const override;
    bool IsBackAvaliable() const override { return false; }
    TJsonValue JsonConfig() const override;
    void SetJsonConfig(const TJsonValue *AValue) override;
    void ApplyDefaultValues() override;
    void BeforeSwitchToView() override;
    void ScreenTasks(RViewBase &ANewView) override;
    using TViewBase::MakeError;
    void MakeError(const QString &AErrorCodes) override;

protected:
    // ---- what the binding answers (TViewRegisterOf); the defaults have no entries ----
    // Drops the entries on screen (a fresh start of the screen).
    virtual void ClearItems() {}
    virtual int ItemCount() const { return 0; }
    virtual std::int64_t ItemId(int AIndex) const { Q_UNUSED(AIndex) return -1; }
    virtual QString ItemText(int AIndex, int AColumn) const { Q_UNUSED(AIndex) Q_UNUSED(AColumn) return {}; }
    virtual bool ItemCheck(int AIndex, int AColumn) const { Q_UNUSED(AIndex) Q_UNUSED(AColumn) return false; }
    // A cell of this entry that cannot be changed (a standard entry's name).
    virtual bool IsItemCellLocked(int AIndex, int AColumn) const { Q_UNUSED(AIndex) Q_UNUSED(AColumn) return false; }
    // An entry that can never be deleted shows no delete button.
    virtual bool IsItemFixed(int AIndex) const { Q_UNUSED(AIndex) return false; }
    virtual int CurrentPage() const { return 0; }
    virtual int TotalPages() const { return 0; }
    // Changes the entry and starts its save.
    virtual void SaveItemText(int AIndex, int AColumn, const QString &AText)
    {
        Q_UNUSED(AIndex) Q_UNUSED(AColumn) Q_UNUSED(AText)
    }
    virtual void SaveItemCheck(int AIndex, int AColumn, bool AValue) { Q_UNUSED(AIndex) Q_UNUSED(AColumn) Q_UNUSED(AValue) }
    // A row's button; the rows are filled again afterwards.
    virtual void ItemButtonClick(int AIndex, int AColumn) { Q_UNUSED(AIndex) Q_UNUSED(AColumn) }
    // An operation a row's button started that the screen waits for (behind
    // the wait display, every control off); WaitItemAction takes one look at
    // it and, once it is done, the rows are shown again or the failure is.
    void StartWaitAction();
    virtual TStatusOutcome WaitItemAction();
    // The tasks: each Start queues one, the matching Wait takes one look at it.
    virtual void StartItemsRetrieve(const TRegisterQuery &AQuery) { Q_UNUSED(AQuery) }
    // On success the page replaces the entries.
    virtual TStatusOutcome WaitItemsRetrieve();
    virtual void StartItemAdd() {}
    // On success the new entry is appended.
    virtual TStatusOutcome WaitItemAdd();
    virtual void StartItemCheck(std::int64_t AId) { Q_UNUSED(AId) }
    virtual TStatusOutcome WaitItemCheck(bool &AIsUsed);
    virtual void StartItemDelete(std::int64_t AId) { Q_UNUSED(AId) }
    // On success the entry is taken out.
    virtual TStatusOutcome WaitItemDelete();
    // The outcome of the last save.
    virtual TStatusOutcome WaitItemSave();
    // Shows the rows again from the entries (after a change the screen made itself).
    void RefreshRows();
    // The class the next tick hands to the main window (a row's button opening another screen).
    void RequestView(RViewBase AView) { FRequestedView = AView; }
    QScrollArea *ScrollRows() const { return FScrollRows; }

private:
    struct TRow
    {
        QWidget *Frame = nullptr;
        std::vector<QWidget *> Cells;
        // Per column, the text cell's side button or null.
        std::vector<QPushButton *> SideButtons;
        QPushButton *ButtonDelete = nullptr;
    };

    void CreateComponents();
    void CreateHeaderBar(QWidget *AParent);
    void CreateClearFiltersBar(QWidget *AParent);
    void ButtonClearFiltersClick();
    QWidget *CreateColumnHeader(QWidget *AParent);
    void CreatePager(QWidget *AParent);
    // Page APage (at least 1) of FItemsPerPage rows, filtered and sorted as shown.
    void StartRetrieve(int APage);
    bool EndWait(const TStatusOutcome &AOutcome);
    void WaitIdle();
    void WaitAdd();
    void WaitCheck();
    void WaitDelete();
    void WaitRole();
    void WaitClientSystems();
    void WaitAction();
    // After the role, or at once without a right key: the tenants when they
    // are needed, else the list.
    void StartTenantsOrList();
    void ButtonClientSystemClick();
    void ChooseFromTenantList();
    void ApplyEditable();
    // Rows follow the entries: existing rows are reused, the rest added or removed.
    void FillRows();
    void AddRow();
    void UpdateRow(int ARow);
    void DeleteRow(int ARow);
    void ApplyRowWidths(const TRow &ARow) const;
    void UpdatePages();
    void UpdateSortButtons();
    // The entry a row's control stands for (its id in the "RowId" property); -1 when gone.
    int IndexOfSender(QObject *ASender) const;
    int IndexOfId(std::int64_t AId) const;
    void ButtonAddClick();
    void ButtonDeleteClick(QObject *ASender);
    void ButtonSortClick(int AColumn);
    void ShowErrorText(const QString &AText);

    TRegisterTexts FTexts;
    std::vector<TRegisterColumn> FColumns;
    TRegisterOptions FOptions;
    std::vector<TRow> FRows;
    // Per column, the delete column last.
    std::vector<int> FWidths;
    std::vector<QWidget *> FHeaderCells;
    std::vector<QWidget *> FSplitters;
    std::vector<QLineEdit *> FFilterEdits;
    std::vector<QPushButton *> FSortButtons;
    QScrollArea *FScrollHeader = nullptr;
    QWidget *FHeaderStrip = nullptr;
    QScrollArea *FScrollRows = nullptr;
    QWidget *FRowsHost = nullptr;
    QVBoxLayout *FRowsLayout = nullptr;
    int FItemsPerPage = DefaultItemsPerPage;
    int FSortColumn = -1;
    bool FIsSortAsc = true;
    // When a filter last changed; 0 when no change waits.
    TDateTime FLastFilterChanged = 0;
    std::int64_t FSelectedId = -1;
    // The title of the entry being deleted, for the message afterwards.
    QString FSelectedTitle;
    bool FIsRightEditable = false;
    bool FIsClientSystemChooser = false;
    RViewBase FRequestedView = nullptr;
};
