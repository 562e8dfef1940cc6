#pragma once
// TViewSubordinates: the signed-in user's subordinates, page by page, with a
// filter under most headers, a sort by header click, a button per row that
// opens the subordinate's employee card and a check box per row that
// transfers powers to the subordinate or takes them back (sent at once, no
// question asked; a refusal puts the box back). An administrator of the
// service with the administrator level of "subordinates" first chooses the
// tenant whose subordinates are listed; the choice becomes the signed-in
// user's working tenant.
//
// Entering the screen asks for the role (wait state 1), then, for such an
// administrator, for the tenants (2); the list follows. Wait states 4 and 5
// are the transfer and the withdrawal of powers, 3 the opening of the card.
#include "controllers/subordinate/Controller.Subordinate.h"
#include "views/base/grid/View.Base.Grid.Of.h"

#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

class TViewSubordinates : public TViewGridOf<TSubordinateEntity>
{
    CORVANTA_VIEW_CLASS(TViewSubordinates)

public:
    explicit TViewSubordinates(TBroker *ABroker);
    ~TViewSubordinates() override;

    static QString TranslateTitleItem() { return QStringLiteral("subordinates"); }

    // ---- components (in LayoutHeader) ----
    QLabel *LabelHeaderTitle = nullptr;
    QPushButton *ButtonClearFilters = nullptr;
    QWidget *LayoutClientSystem = nullptr;
    QLabel *LabelClientSystemTitle = nullptr;
    QLineEdit *EditClientSystem = nullptr;
    TDropDownEditButton *ButtonClientSystem = nullptr;

    // The record whose box or profile button was used last; null when none.
    const TSubordinate *SelectedSubordinate() const;
    // The tenant the list is asked for: the chosen one while the tenant box
    // shows, else the signed-in user's; -1 without a broker.
    std::int64_t ClientSystemInForce() const;

    // ---- from the bases ----
    void InitializeView() override;
    void BeforeSwitchToView() override;
    void StartDataRetrieve() override;
    void ScreenTasks(RViewBase &ANewView) override;
    using TViewGridOf::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void DisableClicks() override;
    void EnableClicks() override;

    // The tenant box's button: the tenant picker; a choice becomes the
    // signed-in user's tenant and the list restarts from page 1 unfiltered.
    void ButtonClientSystemClick();

protected:
    void ApplySort(TFilterSubordinates &AFilter, const QString &AKey, bool AIsAsc) const override;
    TFilterSubordinates BuildFilter() const override;
    QString ListErrorText() const override;
    void ApplyAuthRoleToComponents() override {}

private:
    void CreateHeader();
    void DelegateClick(int ARow, bool AChecked);
    void ProfileClick(int ARow);
    void WaitRole();
    void WaitClientSystems();
    void WaitPower();
    // Puts the record and its box back to AIsDelegate.
    void RestoreDelegate(bool AIsDelegate);
    // Shows a tenant (or none) in the tenant box.
    void ShowClientSystem(std::int64_t AId, const QString &ATitle);

    std::int64_t FSelectedClientSystemId = -1;
    std::int64_t FSelectedSubordinateId = -1;
    std::shared_ptr<TStatusSubordinate> FStatusSubordinateDelegate;
    std::shared_ptr<TStatusSubordinate> FStatusSubordinateUnDelegate;
};
