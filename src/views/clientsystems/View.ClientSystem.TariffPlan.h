#pragma once
// The tariff screen ("ТАРИФЫ"): the tenant's balance, the kind of plan shown
// (the flexible plans or the annual subscription), the service's plans of
// that kind as cards with the tenant's current plan marked, and the switch
// to the plan, option and user count chosen on a card once the balance is
// checked and the user confirmed. A super administrator whose role shows
// "tariff_plans" first picks the tenant, which then becomes the program's
// working tenant. "ИСТОРИЯ" leads to the balance screen, "ПОПОЛНИТЬ" (and Yes
// in the shortage dialog) to the balance screen's top-up.
#include "models/clientsystems/Model.ClientSystem.TariffPlan.h"
#include "models/clientsystems/Model.TariffPlan.h"
#include "views/base/View.Base.AuthRole.h"

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class TDropDownEditButton;
class TViewClientSystemTariffPlanCard;

class TViewClientSystemTariffPlan : public TViewBaseAuthRole
{
    CORVANTA_VIEW_CLASS(TViewClientSystemTariffPlan)

public:
    enum TWait : std::uint16_t {
        WaitNone = 0,
        WaitRole = 1,
        WaitClientSystems = 2,
        WaitTariffPlan = 3,
        WaitSelect = 4,
        WaitTariffPlans = 5,
        WaitReplenish = 6,
        WaitHistory = 7
    };

    explicit TViewClientSystemTariffPlan(TBroker *ABroker);
    ~TViewClientSystemTariffPlan() override;


    // ---- components ----
    QToolButton *SpeedButtonBookmark = nullptr;
    QLabel *LabelHeaderTitle = nullptr;
    QWidget *LayoutClientSystem = nullptr;
    QLabel *LabelClientSystemTitle = nullptr;
    QLineEdit *EditClientSystem = nullptr;
    TDropDownEditButton *ButtonClientSystem = nullptr;
    QWidget *LayoutTariffPlan = nullptr;
    QLabel *LabelDetailTitle = nullptr;
    QLabel *LabelDetail = nullptr;
    QPushButton *ButtonBalanceReplenish = nullptr;
    QPushButton *ButtonBalanceHistory = nullptr;
    QToolButton *ButtonFlexible = nullptr;
    QToolButton *ButtonFixed = nullptr;
    QScrollArea *ScrollBoxCards = nullptr;
    QWidget *LayoutCards = nullptr;

    const TClientSystemTariffPlan &TariffPlan() const { return *FTariffPlan; }
    const TTariffPlans &TariffPlans() const { return *FTariffPlans; }
    const std::vector<TViewClientSystemTariffPlanCard *> &Cards() const { return FCards; }
    // The tenant the screen works on: the chosen one while the chooser shows,
    // else the signed-in user's; -1 without a broker.
    std::int64_t RetrieveClientSystemId() const;
    // Set when the user asked for a top-up and the screen handed over to the
    // balance screen: the shell's hand-over reads it to start the top-up there.
    bool IsReplenishAsked() const { return FIsReplenishAsked; }

    // ---- handlers ----
    void ButtonClientSystemClick();
    void ButtonBalanceReplenishClick();
    void ButtonBalanceHistoryClick();
    void ButtonTypeClick();
    void ViewTariffPlanCardSelect(TViewClientSystemTariffPlanCard *ACard);

    // ---- from the bases ----
    QString BookmarkTitle() const override;
    bool IsBackAvaliable() const override { return false; }
    void InitializeView() override;
    void ApplyDefaultValues() override;
    void BeforeSwitchToView() override;
    void AfterSwitchToView() override;
    void ResizeView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    using TViewBaseAuthRole::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ScreenTasks(RViewBase &ANewView) override;

private:
    void CreateComponents();
    void RoleArrived();
    void StartTariffPlanRetrieve();
    void StartTariffPlansRetrieve(bool AIsFixed);
    void WaitClientSystemsRetrieve();
    void WaitTariffPlanRetrieve();
    void WaitTariffPlansRetrieve();
    void WaitTariffPlanSelect();
    // Once AStatus ended: leaves the wait state, then copies the result into
    // ATarget, or shows why it failed and clears the tariff area.
    template <class T>
    TStatusOutcome EndTariffRead(TBrokerTaskStatus<T> *AStatus, const QString &AErrorKey, T &ATarget);
    void ClearTariffArea();
    void CardsClear();
    void CardsUpdate();
    void CardsArrange();

    std::unique_ptr<TClientSystemTariffPlan> FTariffPlan;
    std::unique_ptr<TTariffPlans> FTariffPlans;
    std::vector<TViewClientSystemTariffPlanCard *> FCards;
    bool FIsEditable = false;
    bool FIsReplenishAsked = false;
    std::int64_t FSelectedClientSystemId = -1;
    std::shared_ptr<TBrokerTaskStatus<TClientSystemTariffPlan>> FStatusTariffPlanRetrieve;
    std::shared_ptr<TBrokerTaskStatus<TClientSystemTariffPlan>> FStatusTariffPlanSelect;
    std::shared_ptr<TBrokerTaskStatus<TTariffPlans>> FStatusTariffPlansRetrieve;
};
