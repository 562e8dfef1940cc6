#pragma once
// The card of one tariff plan on the tariff screen: the title, the price of
// one user, the option buttons (months of a flexible plan, user packages of a
// fixed one), the user count of a flexible plan, the total, the select
// button (or the mark of the tenant's current plan with its start date) and
// the plan's service lines. From the chosen option and count it computes
// what the tenant must have on its balance and what the selection sends; it
// sends nothing itself: its select button raises OnSelect.
#include "models/clientsystems/Model.ClientSystem.TariffPlan.h"
#include "models/clientsystems/Model.TariffPlan.h"
#include "views/base/View.Base.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

class TViewClientSystemTariffPlanCard : public TViewBase
{
    CORVANTA_VIEW_CLASS(TViewClientSystemTariffPlanCard)

public:
    using TSelectEvent = std::function<void(TViewClientSystemTariffPlanCard *ASender)>;

    explicit TViewClientSystemTariffPlanCard(TBroker *ABroker);
    ~TViewClientSystemTariffPlanCard() override;

    // Three cards side by side in a 1280 wide window.
    static constexpr int CardWidth = 300;
    static constexpr int CardHeight = 500;

    // ---- components ----
    QLabel *LabelHeader = nullptr;
    QLabel *LabelUserPrice = nullptr;
    QWidget *LayoutMonths = nullptr;
    QLabel *LabelMonths = nullptr;
    QWidget *LayoutMonthButtons = nullptr;
    QWidget *LayoutUsers = nullptr;
    QLabel *LabelUsers = nullptr;
    QWidget *LayoutUserButtons = nullptr;
    QWidget *LayoutUserCount = nullptr;
    QToolButton *SpeedButtonUserDec = nullptr;
    QLineEdit *EditUserCount = nullptr;
    QToolButton *SpeedButtonUserInc = nullptr;
    QLabel *LabelTotalPrice = nullptr;
    QPushButton *ButtonSelect = nullptr;
    QLabel *LabelChanged = nullptr;
    QWidget *LayoutServices = nullptr;

    // The plan shown and the tenant's state: writing copies (null clears)
    // and rebuilds the card.
    const TTariffPlan &TariffPlan() const { return *FTariffPlan; }
    void SetTariffPlan(const TTariffPlan *AValue);
    const TClientSystemTariffPlan &SelectedTariffPlan() const { return *FSelectedTariffPlan; }
    void SetSelectedTariffPlan(const TClientSystemTariffPlan *AValue);
    bool IsSelectEnabled() const { return FIsSelectEnabled; }
    void SetIsSelectEnabled(bool AValue);
    void SetOnSelect(TSelectEvent AValue) { FOnSelect = std::move(AValue); }

    // What the choice on the card asks for. The option is that of the pressed
    // button of the plan's row (-1: none); the user count is the edit's for a
    // flexible plan, the option's for a fixed one, at least 1.
    std::int64_t RequiredOptionId() const;
    std::int32_t RequiredMonthCount() const;
    std::int32_t RequiredUserCount() const;
    double RequiredUserPrice() const;
    // Flexible: months × users × price per user; fixed: users × price; not rounded.
    double RequiredBalance() const;

    // The option buttons of the month and user rows.
    const std::vector<QToolButton *> &MonthButtons() const { return FMonthButtons; }
    const std::vector<QToolButton *> &UserButtons() const { return FUserButtons; }
    // The service lines' texts, in order.
    QStringList ServiceTexts() const;

    // ---- handlers ----
    void ButtonOptionClick();
    void SpeedButtonUserDecClick();
    void SpeedButtonUserIncClick();
    void EditUserCountChange();
    void ButtonSelectClick();

    // ---- from the base ----
    void InitializeView() override;
    void ResizeView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    using TViewBase::MakeError;
    void MakeError(const QString &AErrorCodes) override;

private:
    void CreateComponents();
    void UpdateCard();
    void ClearButtons();
    void MakeButtons();
    void ClearDescriptions();
    void MakeDescriptions();
    void ShowUserPrice();
    void ShowTotalPrice();
    void ResizeButtons();
    const TTariffPlanOption *RequiredOption() const;
    bool IsOwnOption(std::int64_t AOptionId) const;

    std::unique_ptr<TTariffPlan> FTariffPlan;
    std::unique_ptr<TClientSystemTariffPlan> FSelectedTariffPlan;
    bool FIsSelectEnabled = false;
    TSelectEvent FOnSelect;
    std::vector<QToolButton *> FMonthButtons;
    std::vector<QToolButton *> FUserButtons;
    std::vector<QWidget *> FServiceDescriptions;
    QVBoxLayout *FServicesLayout = nullptr;
};
