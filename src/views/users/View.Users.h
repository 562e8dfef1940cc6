#pragma once
// The users screen ("ПОЛЬЗОВАТЕЛИ"): one page of a tenant's users with their
// contacts, role, online status, dates, job, structure and legal entity,
// searched in the column headers, sorted by a header click, dismissed users
// shown on demand. The row's profile button fetches the user and opens the
// user card with it; "+" opens an empty card for a new user of the list's
// tenant; the delete column asks, deletes and reloads the page; the export
// writes the page on screen (the marked rows while the row marks show). The
// role decides as on every tenant list (View.Base.Grid.Tenant.h): the right
// "users" granted shows "+", a service administrator also gets the delete
// column, the export and the tenant chooser. The main menu's quick-add opens
// the invitation screen for a service administrator and the empty card for
// anyone else allowed to add.
#include "controllers/user/Controller.User.h"
#include "views/base/grid/View.Base.Grid.Of.h"
#include "views/base/grid/View.Base.Grid.Tenant.h"

#include <cstdint>
#include <memory>

class QCheckBox;

// The users list on its own task (not an engine entity).
struct TUsersListDecl
{
    using TEntity = TUser;
    using TList = TUsers;
    using TFilter = TFilterUsers;
    static void StartList(TBroker *ABroker, const std::shared_ptr<TUsersStatus> &AStatus, const TFilterUsers *AFilter)
    {
        StartUsersRetrieve(ABroker, AStatus, AFilter);
    }
};

class TViewUsers : public TViewGridOf<TUsersListDecl, TViewBaseGridTenant>
{
    CORVANTA_VIEW_CLASS(TViewUsers)

public:
    // Steps of the screen's own beyond the tenant list's.
    enum : std::uint16_t { WaitOpenInvite = 7, WaitUserRetrieve = 8, WaitOpenCard = 9 };

    static const QString ProfileColumn;
    static const QString StatusColumn;

    explicit TViewUsers(TBroker *ABroker);

    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("users"); }
    static QString TranslateTitleItem() { return QStringLiteral("users_title"); }

    // ---- components (in LayoutClearFilters, right of the clear button) ----
    QWidget *LayoutShowDismissed = nullptr;
    QCheckBox *CheckBoxShowDismissed = nullptr;

    // ---- properties ----
    // Set by the main menu's quick-add before the role arrives.
    bool IsAddAfterSwitchToView() const;
    void SetIsAddAfterSwitchToView(bool AValue);
    // The user of the last clicked row; -1: a new user.
    std::int64_t SelectedUserId() const { return FSelectedUserId; }
    void SetSelectedUserId(std::int64_t AValue) { FSelectedUserId = AValue; }
    // What the user card takes: the selected user of the page; for a new
    // user an empty one of the list's tenant; null when the selected user
    // is no longer on the page.
    const TUser *SelectedUser() const;
    // The tenant the invitation screen invites into: the list's.
    std::int64_t InviteClientSystemId() const { return WorkingClientSystemId(); }

    // ---- handlers ----
    void ButtonAddClick();
    void ButtonProfileClick(int ARow);
    void ButtonDeleteClick(int ARow);
    void CheckBoxShowDismissedChange();

    // ---- from the bases ----
    void ApplyDefaultValues() override;
    void ApplyScreenOptions() override;
    void DisableClicks() override;
    void EnableClicks() override;
    void RegisterGridColumns() override;
    void ScreenTasks(RViewBase &ANewView) override;
    void ExportDataToExcel(TSpreadsheet &AXls, int AStartRow, bool AIsSelectedOnly) override;
    // The page on screen at once, as on every list without the row marks' menu.
    void RetrieveExportToExcelModes(bool &AIsAll, bool &AIsSelectedOnly) override;

protected:
    TFilterUsers BuildFilter() const override;
    void ApplySort(TFilterUsers &AFilter, const QString &AKey, bool AIsAsc) const override;
    QString ListErrorText() const override;
    QString ScreenTitleText() const override;
    QString RightSection() const override { return QStringLiteral("users"); }
    std::vector<std::pair<QString, QString>> ErrorTexts() const override;
    QString DeleteQuestion() const override;
    QString DeletedText() const override;
    bool AddAfterSwitch() override;
    void ClearPage() override;
    bool StartDeleteTask() override;
    void WaitDeleteTask() override;

private:
    void WaitUserRetrieveTask();
    // The user of grid row ARow selected; false outside the page.
    bool SelectRowUser(int ARow);

    std::shared_ptr<TUserStatus> FStatusUserDelete;
    std::shared_ptr<TUserStatus> FStatusUserRetrieve;
    std::int64_t FSelectedUserId = -1;
    // The empty user a new card starts from.
    mutable TUser FNewUser;
};
