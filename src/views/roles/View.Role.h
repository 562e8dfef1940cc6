#pragma once
// The card of one role ("НАСТРОЙКА РОЛИ"): a row per section of the
// role-right registry (special sections have none) and a column per level,
// each level a box the registry offers for that section. Every tick, and
// every "Выбрать всё" / "Снять всё" of a column (rows shown only), sends the
// whole role with all its rights at once; there is no save button. Rows
// narrow by section group (a choice of groups) and by title, locally, a
// second after the last change. "ДУБЛИРОВАТЬ НАСТРОЙКИ" copies the current
// rights into a role chosen in the role picker, after a confirmation.
//
// The card does not load the role: the roles list hands over the role it
// loaded (SetRole). Only the data-access and view levels of the signed-in
// user's "roles" right allow changes.
#include "controllers/role/Controller.Role.h"
#include "views/base/View.Base.AuthRole.h"

#include <array>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class TGrid;

class TViewRole : public TViewBaseAuthRole
{
    CORVANTA_VIEW_CLASS(TViewRole)

public:
    enum : std::uint16_t { WaitStateUserRole = 1, WaitStateClone = 2 };
    // The grid's columns: group, title, then the five levels.
    enum : int { ColumnGroup = 0, ColumnTitle = 1, ColumnDataAccess = 2, ColumnAdmin = 6, ColumnCount = 7 };
    static constexpr int LevelCount = 5;

    explicit TViewRole(TBroker *ABroker);
    ~TViewRole() override;

    // ---- what a user works with ----
    QLabel *LabelHeaderTitle = nullptr;
    QPushButton *ButtonClone = nullptr;
    TGrid *GridData = nullptr;
    QLineEdit *EditGroupFilter = nullptr;
    QPushButton *ButtonGroupFilter = nullptr;
    QLineEdit *EditTitleFilter = nullptr;
    // Per level, in column order.
    std::array<QPushButton *, LevelCount> ButtonsSelectAll{};
    std::array<QPushButton *, LevelCount> ButtonsUnSelectAll{};

    // ---- the role ----
    const TRole &Role() const { return *FRole; }
    // Copies ARole (null clears) and empties the rows until the user's role is known.
    void SetRole(const TRole *ARole);
    // The rows on screen, in order.
    const TRoleRights &Rights() const { return *FRights; }
    // Empty: every group; "none": no group; else "#<group>" items joined by ",".
    // A new tag narrows the rows a second later, as a choice in the group dialog does.
    QString GroupTag() const { return FGroupTag; }
    void SetGroupTag(const QString &AValue);
    bool IsEditable() const { return FIsEditable; }

    // ---- from the base ----
    QString BookmarkTitle() const override;
    bool IsBackAvaliable() const override { return true; }
    TJsonValue JsonConfig() const override;
    void SetJsonConfig(const TJsonValue *AValue) override;
    void ApplyDefaultValues() override;
    void BeforeSwitchToView() override;
    void ScreenTasks(RViewBase &ANewView) override;
    void DisableClicks() override;
    void EnableClicks() override;
    using TViewBase::MakeError;
    void MakeError(const QString &AErrorCodes) override;

private:
    void CreateComponents();
    QWidget *CreateLevelHeader(int ALevel, const QString &ACaption);
    void ApplyEditable();
    // The clone button, the column buttons and the level boxes.
    void EnableEditing(bool AIsEnabled);
    void ShowGroupTag(const QString &AValue);
    // The registry's rights of the role that pass both filters, titled, by title.
    void FilterRights();
    void UpdateGridRows();
    void LevelClick(int ACol, int ARow, bool AChecked);
    void SelectAll(int ALevel, bool AValue);
    void ButtonGroupFilterClick();
    void ButtonCloneClick();
    void StartSave(const TRole &ARole);
    void WaitSaves();

    std::unique_ptr<TRole> FRole;
    std::unique_ptr<TRoleRights> FRights;
    QString FGroupTag;
    bool FIsEditable = false;
    // When a filter last changed; 0 when no change waits.
    TDateTime FLastFilterChanged = 0;
    // Every tick is a save of its own, watched to its end.
    std::vector<std::shared_ptr<TBrokerTaskStatus<TRole>>> FStatusSaves;
    std::shared_ptr<TBrokerTaskStatus<TRole>> FStatusClone;
};
