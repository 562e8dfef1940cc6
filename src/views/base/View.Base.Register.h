#pragma once
// TViewBaseRegister: a dictionary register edited in place. Each row shows
// an entry's title in an edit, its flags as check boxes and a delete button;
// every keystroke in a title and every tick of a box saves the entry at once,
// the add button creates an untitled entry on the service and appends its row
// with the focus in its title, and a delete asks, checks with the service
// that nothing uses the entry, then removes it. A filter edit over the title
// column narrows the list one second after the last keystroke, the title
// header flips the sort, and a pager moves between pages of 10 to 100 rows.
//
// The base owns the controls and the order of the steps; the entries and
// their tasks are a descendant's: TViewRegisterOf<TDecl>
// (View.Base.Register.Of.h) binds it to an engine declaration's broker-held
// tasks. A failed list, add, save, check or delete is shown to the user; a
// failed list keeps the rows on screen.
#include "views/base/View.Base.h"

#include <cstdint>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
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
};

// A flag column: its header and the caption beside each row's box.
struct TRegisterCheckColumn
{
    QString Header;
    QString Caption;
};

class TViewBaseRegister : public TViewBase
{
    CORVANTA_VIEW_CLASS(TViewBaseRegister)

public:
    static constexpr int DefaultItemsPerPage = 50;
    // The wait states besides 0 (idle: the list and the saves are watched).
    enum : std::uint16_t { WaitStateAdd = 1, WaitStateCheck = 3, WaitStateDelete = 4 };

    explicit TViewBaseRegister(TBroker *ABroker, TRegisterTexts ATexts = {}, std::vector<TRegisterCheckColumn> AChecks = {});

    // ---- what a user works with ----
    QLabel *LabelHeaderTitle = nullptr;
    QPushButton *ButtonAdd = nullptr;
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

    // The controls of row ARow (null past the last row).
    int RowCount() const { return int(FRows.size()); }
    QLineEdit *RowTitleEdit(int ARow) const;
    QCheckBox *RowCheckBox(int ARow, int AColumn) const;
    QPushButton *RowDeleteButton(int ARow) const;

    int ItemsPerPage() const { return FItemsPerPage; }
    // At least 1; the next list asks for that many rows from page 1.
    void ApplyItemsPerPage(int ACount);
    bool IsSortAsc() const { return FIsSortAsc; }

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
    // The entries on screen, row by row.
    virtual int ItemCount() const { return 0; }
    virtual std::int64_t ItemId(int AIndex) const { Q_UNUSED(AIndex) return -1; }
    virtual QString ItemTitle(int AIndex) const { Q_UNUSED(AIndex) return {}; }
    virtual bool ItemCheck(int AIndex, int AColumn) const { Q_UNUSED(AIndex) Q_UNUSED(AColumn) return false; }
    virtual int CurrentPage() const { return 0; }
    virtual int TotalPages() const { return 0; }
    // Changes the entry and starts its save.
    virtual void SaveItemTitle(int AIndex, const QString &ATitle) { Q_UNUSED(AIndex) Q_UNUSED(ATitle) }
    virtual void SaveItemCheck(int AIndex, int AColumn, bool AValue) { Q_UNUSED(AIndex) Q_UNUSED(AColumn) Q_UNUSED(AValue) }
    // The tasks: each Start queues one, the matching Wait takes one look at it.
    virtual void StartItemsRetrieve(int APage, int ACount, const QString &ATitle, bool AIsSortAsc)
    {
        Q_UNUSED(APage) Q_UNUSED(ACount) Q_UNUSED(ATitle) Q_UNUSED(AIsSortAsc)
    }
    // On success the page replaces the entries.
    virtual TStatusOutcome WaitItemsRetrieve();
    virtual void StartItemAdd() {}
    // On success the new, untitled entry is appended.
    virtual TStatusOutcome WaitItemAdd();
    virtual void StartItemCheck(std::int64_t AId) { Q_UNUSED(AId) }
    virtual TStatusOutcome WaitItemCheck(bool &AIsUsed);
    virtual void StartItemDelete(std::int64_t AId) { Q_UNUSED(AId) }
    // On success the entry is taken out.
    virtual TStatusOutcome WaitItemDelete();
    // The outcome of the last save.
    virtual TStatusOutcome WaitItemSave();
    // The client system whose entries are shown: the signed-in user's.
    std::int64_t RetrieveClientSystemId() const;

private:
    struct TRow
    {
        QWidget *Frame = nullptr;
        QLineEdit *EditTitle = nullptr;
        std::vector<QCheckBox *> Checks;
        QPushButton *ButtonDelete = nullptr;
    };

    void CreateComponents();
    QWidget *CreateColumnHeader(QWidget *AParent);
    void CreatePager(QWidget *AParent);
    // Page APage (at least 1) of FItemsPerPage rows, filtered and sorted as shown.
    void StartRetrieve(int APage);
    bool EndWait(const TStatusOutcome &AOutcome);
    void WaitIdle();
    void WaitAdd();
    void WaitCheck();
    void WaitDelete();
    // Rows follow the entries: existing rows are reused, the rest added or removed.
    void FillRows();
    void AddRow();
    void UpdateRow(int ARow);
    void DeleteRow(int ARow);
    void UpdatePages();
    // The entry a row's control stands for (its id in the "RowId" property); -1 when gone.
    int IndexOfSender(QObject *ASender) const;
    int IndexOfId(std::int64_t AId) const;
    void ButtonAddClick();
    void ButtonDeleteClick(QObject *ASender);
    void ButtonSortClick();

    TRegisterTexts FTexts;
    std::vector<TRegisterCheckColumn> FChecks;
    std::vector<TRow> FRows;
    QScrollArea *FScrollRows = nullptr;
    QWidget *FRowsHost = nullptr;
    QVBoxLayout *FRowsLayout = nullptr;
    int FItemsPerPage = DefaultItemsPerPage;
    bool FIsSortAsc = true;
    // When the filter last changed; 0 when no change waits.
    TDateTime FLastFilterChanged = 0;
    std::int64_t FSelectedId = -1;
};
