#pragma once
// TViewBaseAuthRole: the base of every screen whose controls follow the
// signed-in user's role. It fetches a copy of the role through the broker,
// hands it to ApplyAuthRoleToComponents (each screen's own rule) and tells
// the main window, which applies it to the menu. It also keeps the tenant a
// screen works on and the status object of the tenant list for the screens
// that pick one.
// The view decides nothing about rights itself; the service checks them again.
#include "core/Core.StatusWatch.h"
#include "views/base/View.Base.h"

#include <cstdint>
#include <functional>
#include <memory>

template <class T>
class TBrokerTaskStatus;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class TClientSystems;
class TDropDownEditButton;
class TRole;

class TViewBaseAuthRole : public TViewBase
{
    CORVANTA_VIEW_CLASS(TViewBaseAuthRole)

public:
    // Receives the view and whether the role arrived.
    using TFinishProc = std::function<void(TViewBaseAuthRole *AView, bool AIsSuccess)>;

    explicit TViewBaseAuthRole(TBroker *ABroker);
    ~TViewBaseAuthRole() override;

    bool IsClientSystem() const { return FIsClientSystem; }
    void SetIsClientSystem(bool AValue);
    // The tenant the screen works on; -1: none chosen.
    std::int64_t ClientSystemId() const { return FClientSystemId; }
    void SetClientSystemId(std::int64_t AValue) { FClientSystemId = AValue; }
    // The role as last fetched: never null. Writing copies AValue (null
    // clears the role) and then always applies it to the components.
    TRole *AuthRole() const { return FAuthRole.get(); }
    void SetAuthRole(const TRole *AValue);

    // The tenant -1 and an empty role.
    void ApplyDefaultValues() override;

    // Queues the fetch of the signed-in user's role (the broker's user gives
    // its id and tenant) and enters AWaitState. Nothing without a broker.
    virtual void StartAuthRoleRetrieve(std::uint16_t AWaitState);
    // Queues the fetch of every visible tenant, by title, in one page
    // (ClientSystemsPerPage) into GetStatusClientSystemsRetrieve, and enters AWaitState; the screen
    // that asked reads the list itself. Nothing without a broker.
    virtual void StartClientSystemsRetrieve(std::uint16_t AWaitState);
    // The size of that one page.
    virtual int ClientSystemsPerPage() const { return 50; }
    // Once the role fetch ended: leaves the wait state, takes the role (or
    // shows why it did not come), tells the main window, then AFinishProc.
    // While the fetch runs it changes nothing.
    virtual void WaitAuthRoleRetrieve(const TFinishProc &AFinishProc);
    // Once the tenant list ended: leaves the wait state; a failure shows
    // "#connection". On success AId and ATitle are the tenant in force, the
    // signed-in user's when listed, else the first (-1 and no title for an
    // empty list); AList, when given, receives the list.
    TStatusOutcome WaitClientSystemsInForce(std::int64_t &AId, QString &ATitle, TClientSystems *AList = nullptr);
    // The tenant picker next to AButton over the shaded window, AId and
    // ATitle preselected; true with the user's choice in them.
    bool ChooseClientSystem(QWidget *AButton, const QString &AHeading, std::int64_t &AId, QString &ATitle);
    // A tenant box's "..." button: clears the screen's errors and edit focus,
    // then the picker with AId and AEdit's title preselected. On a choice AId
    // holds it and AEdit shows it; AIsProgramWide makes the whole program work
    // in the chosen tenant from then on.
    bool PickClientSystem(QWidget *AButton, QLineEdit *AEdit, const QString &AHeading, std::int64_t &AId,
                          bool AIsProgramWide);
    // The tenant a screen works on: ASelectedId while its tenant box ABox is
    // shown, else the signed-in user's (-1 without a broker).
    std::int64_t ClientSystemInForce(const QWidget *ABox, std::int64_t ASelectedId) const;
    // A hidden tenant box, 250 wide, pushed to the right end of a screen's
    // heading row ARow: the label "Клиент ERP" (ATitle) and the unfocusable
    // edit AEdit with its drop-down AButton.
    static QWidget *MakeClientSystemBox(QHBoxLayout *ARow, QLabel *&ATitle, QLineEdit *&AEdit,
                                        TDropDownEditButton *&AButton);
    // Once the tenant list ended: leaves the wait state and, on success, puts
    // the tenant in force into AId and AEdit and shows the tenant box
    // (ALayout, made by MakeClientSystemBox) as wide as the widest visible
    // title needs. Nothing while the list is fetched.
    TStatusOutcome WaitClientSystemBox(QWidget *ALayout, const QLabel *ATitle, QLineEdit *AEdit, const QWidget *AButton,
                                       std::int64_t &AId);

    using TViewBase::MakeError;
    // "#role[<code>]" (the service refused the role) shows the refusal.
    void MakeError(const QString &AErrorCodes) override;

protected:
    virtual void IsClientSystemChanged() {}
    // Each screen enables, disables or hides its controls from AuthRole's rights.
    virtual void ApplyAuthRoleToComponents() {}

    const std::shared_ptr<TBrokerTaskStatus<TRole>> &GetStatusAuthRoleRetrieve() const { return FStatusAuthRoleRetrieve; }
    const std::shared_ptr<TBrokerTaskStatus<TClientSystems>> &GetStatusClientSystemsRetrieve() const
    {
        return FStatusClientSystemsRetrieve;
    }

private:
    // Shared with the running tasks: dropping the view never frees one under them.
    std::shared_ptr<TBrokerTaskStatus<TRole>> FStatusAuthRoleRetrieve;
    std::shared_ptr<TBrokerTaskStatus<TClientSystems>> FStatusClientSystemsRetrieve;
    bool FIsClientSystem = false;
    std::int64_t FClientSystemId = 0;
    std::unique_ptr<TRole> FAuthRole;
};
