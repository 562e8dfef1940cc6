#pragma once
// TViewBaseFindV2: the pick screen of the newer entity pickers. The user
// types into a search edit (a retrieve starts one second after the last
// keystroke), pages through the server list and picks one item (radio
// buttons) or several (check boxes, each choice shown as a removable card
// below the grid). The base owns the screen; a descendant owns its entity
// list, its selected list and its list-retrieve status object and answers the
// virtual operations below. Most descendants are a declaration on
// TViewFindV2Of (View.Base.FindV2.Of.h).
//
// The host form (TFormBaseFindV2) polls ScreenTasks(AIsOk, AIsCancel) every
// 50 ms; OK and Cancel only raise flags there. The selected list survives
// paging and filtering: it may hold items that are not on the current page.
#include "views/base/View.Base.h"

#include <cstdint>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QTimer;
class QToolButton;
class TClearEditButton;
class TGrid;
struct TGridCellControl;
struct TGridCellLayout;
struct TPagesBarState;
enum class TGridCellState : std::uint8_t;

// The pages bar of a picker for ATotalPages pages and the current page: the
// first and the last page, and around the current one, in seven buttons.
TPagesBarState ComputeFindPagesBar(int ATotalPages, int ACurrentPage);

class TViewBaseFindV2 : public TViewBase
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewBaseFindV2)
public:
    static constexpr int PageButtonCount = 7;
    static constexpr int DefaultItemsPerPage = 50;
    // Room a card box may take before it scrolls.
    static constexpr int MaxCardsHeight = 176;

    // One card of a selected item; the controls belong to LayoutSelected.
    struct TSelectedItemCard
    {
        QFrame *PanelCard = nullptr;
        QWidget *LayoutButtonClose = nullptr;
        QToolButton *ButtonClose = nullptr;
        QLabel *LabelTitle = nullptr;
    };

    explicit TViewBaseFindV2(TBroker *ABroker);
    ~TViewBaseFindV2() override;

    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("base_find"); }
    static QString TranslateTitleItem() { return QStringLiteral("base_find_title"); }

    // ---- components ----
    QLabel *LabelSearchTitle = nullptr;
    QFrame *RectangleFilterContainer = nullptr;
    QFrame *RectangleFilter = nullptr;
    QLabel *ImageFilter = nullptr;
    QLineEdit *EditFilter = nullptr;
    TClearEditButton *ButtonFilterClear = nullptr;
    QWidget *LayoutFilterRight = nullptr;
    TGrid *GridItems = nullptr;
    QScrollArea *VertScrollBoxSelected = nullptr;
    QWidget *LayoutSelected = nullptr;
    QFrame *PanelDescription = nullptr;
    QLabel *LabelDescription = nullptr;
    QWidget *LayoutPages = nullptr;
    QPushButton *ButtonItemsPerPage = nullptr;
    QPushButton *ButtonPrevPage = nullptr;
    QPushButton *Button0Page = nullptr;
    QPushButton *Button1Page = nullptr;
    QPushButton *Button2Page = nullptr;
    QPushButton *Button3Page = nullptr;
    QPushButton *Button4Page = nullptr;
    QPushButton *Button5Page = nullptr;
    QPushButton *Button6Page = nullptr;
    QPushButton *ButtonNextPage = nullptr;
    QWidget *LayoutButtons = nullptr;
    QPushButton *ButtonUnselect = nullptr;
    QPushButton *ButtonOk = nullptr;
    QPushButton *ButtonCancel = nullptr;
    QMenu *PopupMenuItemsPerPage = nullptr;
    QAction *MenuItemItemsPerPage10 = nullptr;
    QAction *MenuItemItemsPerPage25 = nullptr;
    QAction *MenuItemItemsPerPage50 = nullptr;
    QAction *MenuItemItemsPerPage100 = nullptr;
    // Focuses the empty search edit a moment after the dialog shows.
    QTimer *TimerAutoFocus = nullptr;
    // Button0Page ... Button6Page.
    std::vector<QPushButton *> PageButtons() const;

    // ---- state ----
    int ItemsPerPage() const { return FItemsPerPage; }
    // Below 1 becomes 1.
    void SetItemsPerPage(int AValue);
    int SelectedPage() const { return FSelectedPage; }
    void SetSelectedPage(int AValue) { FSelectedPage = AValue; }
    const std::vector<TSelectedItemCard> &SelectedItemCards() const { return FSelectedItemCards; }
    // The card of AKey (id in decimal, or the code of an item without id); null when none.
    const TSelectedItemCard *FindSelectedItemCard(const QString &AKey) const;
    // The key of an item: its id in decimal, or its code when the id is below 0.
    static QString ItemKey(std::int64_t AId, const QString &ACode);

    // The host's poll: whether OK or Cancel was pressed; then, with a broker
    // and nothing waited for, one step of the retrieve cycle.
    using TViewBase::ScreenTasks;
    void ScreenTasks(bool &AIsOk, bool &AIsCancel);

    // ---- from the base ----
    TJsonValue JsonConfig() const override;
    void SetJsonConfig(const TJsonValue *AValue) override;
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
    void ResizeView() override;

    // ---- what a descendant answers ----
    virtual TRemoteData *GetStatusListRetrieve() const { return nullptr; }
    virtual QString GetSearchTitle() const { return {}; }
    virtual bool GetIsMultiSelect() const { return false; }
    // OK is allowed with nothing selected.
    virtual bool GetIsUnselect() const { return false; }
    virtual bool GetIsDescriptionEnable() const { return false; }
    // 1-based.
    virtual int GetCurrentPage() const { return 0; }
    virtual int GetItemsCount() const { return 0; }
    virtual int GetTotalPages() const { return 0; }
    // -1 out of range.
    virtual std::int64_t GetItemId(int AIndex) const { Q_UNUSED(AIndex) return -1; }
    // Only lists of items identified by code have one.
    virtual QString GetItemCode(int AIndex) const { Q_UNUSED(AIndex) return {}; }
    virtual QString GetItemTitle(int AIndex) const { Q_UNUSED(AIndex) return {}; }
    virtual const TData *GetSelectedItems() const { return nullptr; }
    virtual int GetSelectedCount() const { return 0; }
    virtual std::int64_t GetSelectedItemId(int AIndex) const { Q_UNUSED(AIndex) return -1; }
    virtual QString GetSelectedItemCode(int AIndex) const { Q_UNUSED(AIndex) return {}; }
    virtual QString GetSelectedItemTitle(int AIndex) const { Q_UNUSED(AIndex) return {}; }
    // -5 when the item is not on the current page, -3 when already selected, else 0.
    virtual int AddItemToSelected(std::int64_t AId) { Q_UNUSED(AId) return 0; }
    virtual int AddItemToSelected(const QString &ACode) { Q_UNUSED(ACode) return 0; }
    virtual void ClearSelected() {}
    // -5 when the item is not selected, else 0.
    virtual int DeleteItemFromSelected(std::int64_t AId) { Q_UNUSED(AId) return 0; }
    virtual int DeleteItemFromSelected(const QString &ACode) { Q_UNUSED(ACode) return 0; }
    virtual bool IsInList(std::int64_t AId) const { Q_UNUSED(AId) return false; }
    virtual bool IsInList(const QString &ACode) const { Q_UNUSED(ACode) return false; }
    virtual bool IsSelected(std::int64_t AId) const { Q_UNUSED(AId) return false; }
    virtual bool IsSelected(const QString &ACode) const { Q_UNUSED(ACode) return false; }
    // Copies the status object's list into the descendant's (under the status lock).
    virtual void AssignListRetrieve() {}
    // Descendants empty their list too.
    virtual void ClearList();
    virtual void DoApplyDefaultValues() {}
    // Descendants call the base, then start their list retrieve for page
    // APage (FSelectedPage below 1), APerPage items (the page size below 1)
    // and the search text (TrimmedSearchText).
    virtual void StartListRetrieve(int APage, int APerPage);
    // Takes a finished retrieve into the grid, or shows why it failed.
    void WaitListRetrieve();
    QString TrimmedSearchText() const;

    // ---- handlers (public so that hosts and tests can drive them) ----
    void EditFilterTyping();
    void TimerAutoFocusTimer();
    void GridItemsCellClick(int ACol, int ARow);
    void GridItemsCellCheckBoxClick(int ACol, int ARow);
    void GridItemsCellRadioButtonClick(int ACol, int ARow);
    void ButtonSelectedItemCardCloseClick(QObject *ASender);
    void ButtonItemsPerPageClick();
    void MenuItemItemsPerPageClick(QObject *ASender);
    void ButtonPageClick(QObject *ASender);
    void ButtonUnselectClick();
    void ButtonOkClick();
    void ButtonCancelClick();

    // ---- grid, pages and cards ----
    void ClearGrid(bool AUpdate);
    void FillGrid(bool AUpdate);
    void UpdatePages();
    void UpdateButtonItemsPerPage();
    void UpdateButtons(bool AEnabled);
    void AddSelectedItemCard(const QString &AKey, const QString &ATitle, bool AResize);
    void DeleteSelectedItemCard(const QString &AKey, bool AResize);
    void ClearSelectedItemCards();
    void ResizeSelectedItemCards();
    void FillSelectedItemCards();

protected:
    // "[<class tag>.<ARoutine>] exception: ..." at Error.
    void LogFindFailure(const char *ARoutine, const std::exception &e) const;

private:
    void CreateComponents();
    void InitializeGridItems();
    void GridItemsGetCellLayout(int ACol, int ARow, TGridCellLayout &ALayout, TGridCellState AState);
    void GridItemsGetCellProperties(int ACol, int ARow, TGridCellControl &ACell);
    // The item's key of a grid row (fixed rows excluded); empty when out of range.
    bool RowItem(int ARow, int &AIndex, std::int64_t &AId, QString &ACode) const;
    bool IsRowItemSelected(int AIndex) const;
    void RemoveCard(std::size_t APosition);
    // Puts a bottom-aligned band directly above AAnchor and shows it.
    void PlaceAbove(QWidget *ABand, QWidget *AAnchor);
    void SetClicksEnabled(bool AValue);

    bool FIsOk = false;
    bool FIsCancel = false;
    int FItemsPerPage = DefaultItemsPerPage;
    int FSelectedPage = 1;
    std::vector<TSelectedItemCard> FSelectedItemCards;
};

// Makes TViewBaseFindV2 known to the view factory (once); a failure is logged.
void RegisterViewBaseFindV2();
