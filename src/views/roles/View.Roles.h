#pragma once
// The roles of a tenant ("ТИПЫ РОЛЕЙ"), a register edited in place: the
// number (shown), the name, the default flag (one per page) and visibility,
// the creator; filters and sorting on number, name and creator; a button per
// row that loads the whole role and opens its card (TViewRole); adding (a new
// role carries every registered section, all closed, and its name is typed
// in the new row) and deleting. Only the data-access and view levels of the
// signed-in user's "roles" right allow changes; a super administrator with
// that right chooses the tenant.
//
// A change in a row sends the role without its rights, so the service keeps
// them: the list's roles carry no rights of their own.
#include "controllers/role/Controller.Role.h"
#include "views/base/View.Base.Register.Of.h"

#include <memory>
#include <vector>

class TViewRoles : public TViewRegisterColumnsOf<TRole, TRoles, TFilterRoles, TViewBaseRegister>
{
    CORVANTA_VIEW_CLASS(TViewRoles)

public:
    // Loading the role of a row before its card opens.
    static constexpr std::uint16_t WaitStateRoleCard = 20;

    explicit TViewRoles(TBroker *ABroker);

    // The role whose card was asked for last, as loaded with its rights;
    // null when it is not on the page.
    const TRole *SelectedRole() const;

    void ScreenTasks(RViewBase &ANewView) override;
    using TViewBaseRegister::MakeError;
    void MakeError(const QString &AErrorCodes) override;

protected:
    void StartItemSave(TRole &ARole) override;
    void StartItemsRetrieve(const TRegisterQuery &AQuery) override;
    TStatusOutcome WaitItemsRetrieve() override;
    void StartItemAdd() override;
    TStatusOutcome WaitItemAdd() override;
    // Roles are deleted without asking the service whether they are used.
    void StartItemCheck(std::int64_t AId) override { Q_UNUSED(AId) }
    TStatusOutcome WaitItemCheck(bool &AIsUsed) override;
    void StartItemDelete(std::int64_t AId) override;
    TStatusOutcome WaitItemDelete() override;
    TStatusOutcome WaitItemSave() override;

private:
    void OpenRoleCard(const TRole &ARole);
    void WaitRoleCard();

    std::shared_ptr<TBrokerTaskStatus<TRoles>> FStatusList;
    std::shared_ptr<TBrokerTaskStatus<TRole>> FStatusAdd;
    std::shared_ptr<TBrokerTaskStatus<TRole>> FStatusDelete;
    std::shared_ptr<TBrokerTaskStatus<TRole>> FStatusCard;
    // Every change in a row is a save of its own; each is watched to its end.
    std::vector<std::shared_ptr<TBrokerTaskStatus<TRole>>> FStatusSaves;
    std::int64_t FSelectedRoleId = -1;
    std::int64_t FDeletedId = -1;
};
