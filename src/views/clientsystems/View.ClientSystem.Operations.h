#pragma once
// The balance screen ("ИСТОРИЯ СПИСАНИЙ И ПОПОЛНЕНИЙ"): a tenant's number,
// name, account status and balance, the history of its write-offs and of its
// balance operations in two grids of one pager, and the top-up through the
// bank's payment page. Whoever holds the view right of
// "client_system_operations" may top up; a service administrator with it also
// picks the tenant. The grids only show: the columns are chosen in a dialog,
// and the page size, the column choice and the widths are the screen's
// configuration.
#include "models/clientsystems/Model.ClientSystem.Payment.AlfaBank.h"
#include "models/clientsystems/Model.ClientSystem.Payment.h"
#include "models/clientsystems/Model.ClientSystem.TariffPlan.h"
#include "models/clientsystems/Model.ClientSystem.WriteOff.h"
#include "views/base/View.Base.AuthRole.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class TDropDownEditButton;
class TGrid;

// One of the two grids: its header cells (one per column of the table, a
// frame with the title, shown when the column is), the column each shows
// and the width each keeps for the next build.
class TClientSystemOperationsGrid
{
public:
    struct TColumn
    {
        QString Code;  // the configuration key's stem ("Payments_Balance")
        QString Title;
        int Width = 100; // the header cell's own width; the column is 3 wider
        bool IsLeading = false;
    };
    static constexpr int CellMargins = 3;

    TClientSystemOperationsGrid(TGrid *AGrid, QWidget *ACellParent, std::vector<TColumn> AColumns);

    TGrid *Grid() const { return FGrid; }
    const std::vector<TColumn> &Columns() const { return FColumns; }
    QFrame *HeaderCell(int ANumber) const { return FCells[ANumber - 1]; }
    bool IsShown(int ANumber) const { return FShown[ANumber - 1]; }
    void SetShown(int ANumber, bool AValue) { FShown[ANumber - 1] = AValue; }
    // The width of the whole column, margins included; below 2 none is kept.
    double KeptWidth(int ANumber) const { return FKept[ANumber - 1]; }
    void SetKeptWidth(int ANumber, double AValue) { FKept[ANumber - 1] = AValue; }
    // What the configuration stores for a column: its width on screen when
    // shown, else the width it would be built with.
    int ConfigWidth(int ANumber) const;

    // The shown columns in table order; with AIsKeptWidths each takes the
    // width it keeps (the cell's own plus the margins when it keeps none).
    // The data rows are deleted.
    void Build(bool AIsKeptWidths);
    // The grid column of a column number; -1 while it is hidden.
    int ColumnIndex(int ANumber) const;
    // Every shown column keeps its width on screen (before a rebuild).
    void KeepShownWidths();
    // The data rows follow ARows (all column texts of a record, in table
    // order): rewritten in place, added or deleted at the end.
    void SetRows(const std::vector<QStringList> &ARows);
    void Clear();
    int RowCount() const;

private:
    TGrid *FGrid;
    std::vector<TColumn> FColumns;
    std::vector<QFrame *> FCells;
    std::vector<bool> FShown;
    std::vector<double> FKept;
};

class TViewClientSystemOperations : public TViewBaseAuthRole
{
    CORVANTA_VIEW_CLASS(TViewClientSystemOperations)

public:
    enum TWait : std::uint16_t { WaitNone = 0, WaitRole = 1, WaitClientSystems = 2, WaitTariffPlan = 3, WaitAlfaBank = 6 };

    explicit TViewClientSystemOperations(TBroker *ABroker);
    ~TViewClientSystemOperations() override;


    // ---- components ----
    QToolButton *SpeedButtonBookmark = nullptr;
    QLabel *LabelHeaderTitle = nullptr;
    QWidget *LayoutClientSystem = nullptr;
    QLabel *LabelClientSystemTitle = nullptr;
    QLineEdit *EditClientSystem = nullptr;
    TDropDownEditButton *ButtonClientSystem = nullptr;
    QWidget *LayoutTariffPlan = nullptr;
    QLabel *LabelClientSystemIdTitle = nullptr;
    QLabel *LabelClientSystemId = nullptr;
    QLabel *LabelBalanceTitle = nullptr;
    QLabel *LabelBalance = nullptr;
    QLabel *LabelClientSystem = nullptr;
    QPushButton *ButtonBalanceReplenish = nullptr;
    QWidget *LayoutPayment = nullptr;
    QLabel *LabelPayment = nullptr;
    QLineEdit *EditPayment = nullptr;
    QPushButton *ButtonPaymentStart = nullptr;
    QPushButton *ButtonPaymentCancel = nullptr;
    QLabel *LabelStatusTitle = nullptr;
    QLabel *LabelStatus = nullptr;
    QToolButton *ButtonWriteOffs = nullptr;
    QToolButton *ButtonPayments = nullptr;
    QPushButton *ButtonSettings = nullptr;
    QLabel *ImageSettings = nullptr;
    QMenu *PopupMenuSettings = nullptr;
    QAction *MenuItemGridColumns = nullptr;
    QWidget *LayoutWriteOffs = nullptr;
    QWidget *LayoutPayments = nullptr;
    TGrid *GridWriteOffs = nullptr;
    TGrid *GridPayments = nullptr;
    QWidget *LayoutPages = nullptr;
    QPushButton *ButtonItemsPerPage = nullptr;
    QMenu *PopupMenuItemsPerPage = nullptr;
    QPushButton *ButtonFirstPage = nullptr;
    QPushButton *ButtonPrevPage = nullptr;
    QLabel *LabelCurrentPage = nullptr;
    QPushButton *ButtonNextPage = nullptr;
    QPushButton *ButtonLastPage = nullptr;

    // Column numbers of the two tables.
    enum TPaymentsColumn : int { PaymentsDateTime = 1, PaymentsDebit, PaymentsCredit, PaymentsBalance, PaymentsPaymentSystem };
    enum TWriteOffsColumn : int {
        WriteOffsDateTime = 1, WriteOffsPeriod, WriteOffsTariffPlan, WriteOffsMaxUserCount, WriteOffsUserCount,
        WriteOffsTariffPlanPrice, WriteOffsUsersSurcharge, WriteOffsStorage, WriteOffsStorageSurcharge,
        WriteOffsServicesSurcharge, WriteOffsTotalAmount, WriteOffsStatus
    };

    TClientSystemOperationsGrid &PaymentsGrid() const { return *FPaymentsGrid; }
    TClientSystemOperationsGrid &WriteOffsGrid() const { return *FWriteOffsGrid; }
    const TClientSystemPayments &Payments() const { return *FPayments; }
    const TClientSystemWriteOffs &WriteOffs() const { return *FWriteOffs; }
    int ItemsPerPage() const { return FItemsPerPage; }
    bool IsEditable() const { return FIsEditable; }
    // The tenant the screen works on: the one picked while the chooser is
    // shown, else the signed-in user's.
    std::int64_t RetrieveClientSystemId() const;

    // The texts of a record's cells, in table order.
    static QStringList PaymentTexts(const TClientSystemPayment &APayment);
    static QStringList WriteOffTexts(const TClientSystemWriteOff &AWriteOff);

    // The tariff screen's top-up action switches here and asks for the
    // amount entry: it opens as soon as the screen has shown the tenant.
    void StartTopUp();
    bool IsTopUpAsked() const { return FIsTopUpAsked; }

    // ---- handlers ----
    void ButtonClientSystemClick();
    void ButtonBalanceReplenishClick();
    void ButtonPaymentStartClick();
    void ButtonPaymentCancelClick();
    void ButtonTypeClick();
    void ButtonFirstPageClick();
    void ButtonPrevPageClick();
    void ButtonNextPageClick();
    void ButtonLastPageClick();
    void ApplyItemsPerPage(int ACount);
    // The column dialog of the grid shown.
    void MenuItemGridColumnsClick();

    // ---- from the bases ----
    QString BookmarkTitle() const override;
    bool IsBackAvaliable() const override { return false; }
    QString Config() const override;
    void SetConfig(const QString &AValue) override;
    void InitializeView() override;
    void ApplyDefaultValues() override;
    void BeforeSwitchToView() override;
    void ResizeView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    using TViewBaseAuthRole::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ScreenTasks(RViewBase &ANewView) override;

protected:
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override;

private:
    void CreateComponents();
    QWidget *CreateTariffPlanBlock(QWidget *AParent);
    QWidget *CreatePagesBar(QWidget *AParent);
    bool IsWriteOffsShown() const;
    const TBaseList &ShownList() const;
    void ShowBalance(const QString &AText);
    void UpdatePages();
    void StartTariffPlanRetrieve();
    void StartOperationsRetrieve(int APage, int ACount);
    void StartPaymentsRetrieve(int APage, int ACount);
    void StartWriteOffsRetrieve(int APage, int ACount);
    void RoleArrived();
    void WaitClientSystemsRetrieve();
    void WaitTariffPlanRetrieve();
    void WaitAlfaBankAdd();
    void WaitPaymentsRetrieve();
    void WaitWriteOffsRetrieve();
    void OpenPaymentEntry();
    void FillPaymentsGrid();
    // Without a tenant's state neither its balance nor its lists are shown.
    void HideTenantBlocks();
    void FillWriteOffsGrid();

    std::unique_ptr<TClientSystemOperationsGrid> FPaymentsGrid;
    std::unique_ptr<TClientSystemOperationsGrid> FWriteOffsGrid;
    bool FIsEditable = false;
    bool FIsTopUpAsked = false;
    std::int64_t FSelectedClientSystemId = -1;
    int FItemsPerPage = 50;
    std::unique_ptr<TClientSystemTariffPlan> FTariffPlan;
    std::unique_ptr<TClientSystemPayments> FPayments;
    std::unique_ptr<TClientSystemWriteOffs> FWriteOffs;
    std::shared_ptr<TBrokerTaskStatus<TClientSystemPaymentAlfaBank>> FStatusAlfaBankAdd;
    std::shared_ptr<TBrokerTaskStatus<TClientSystemTariffPlan>> FStatusTariffPlanRetrieve;
    std::shared_ptr<TBrokerTaskStatus<TClientSystemPayments>> FStatusPaymentsRetrieve;
    std::shared_ptr<TBrokerTaskStatus<TClientSystemWriteOffs>> FStatusWriteOffsRetrieve;
};
