#pragma once
// The invitation screen ("ДОБАВЛЕНИЕ НОВЫХ ПОЛЬЗОВАТЕЛЕЙ"): the administrator
// types people row by row (surname, name, phone, e-mail) and sends them all
// in one invitation into the tenant of the users list it came from. A row
// with a blank cell stops the send before anything goes out. The service
// creates the users with its own defaults, which the screen only explains.
// Success, and cancel, return to the users list; a failure keeps the rows.
#include "controllers/user/Controller.User.h"
#include "views/base/View.Base.h"

#include <cstdint>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class TGrid;

class TViewUsersAdd : public TViewBase
{
    CORVANTA_VIEW_CLASS(TViewUsersAdd)

public:
    enum : std::uint16_t { WaitUsersAdd = 1, WaitLeave = 2 };

    explicit TViewUsersAdd(TBroker *ABroker);

    // ---- components ----
    QFrame *PanelArea = nullptr;
    QLabel *LabelHeaderTitle = nullptr;
    QPushButton *ButtonUserAdd = nullptr;
    TGrid *GridUsers = nullptr;
    QLabel *LabelDescription = nullptr;
    QWidget *LayoutButtons = nullptr;
    QPushButton *ButtonAdd = nullptr;
    QPushButton *ButtonCancel = nullptr;

    // The tenant the invitation names; the users list hands over its own.
    std::int64_t ClientSystemId() const { return FClientSystemId; }
    void SetClientSystemId(std::int64_t AValue) { FClientSystemId = AValue; }
    // The users built from the rows by the last send.
    const TUsers &Users() const { return FUsers; }
    // Grid rows below the header.
    int EntryRowCount() const;

    // ---- handlers ----
    void ButtonUserAddClick();
    void ButtonAddClick();
    void ButtonCancelClick();

    // ---- from the bases ----
    QString BookmarkTitle() const override;
    void ApplyDefaultValues() override;
    void ApplyScreenOptions() override;
    void DisableClicks() override;
    void EnableClicks() override;
    void InitializeView() override;
    using TViewBase::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ResizeView() override;
    void ScreenTasks(RViewBase &ANewView) override;

private:
    void InitializeGrid();
    void ClearGridRows();
    void SendInvitations();
    void WaitUsersAddTask();

    std::shared_ptr<TUsersStatus> FStatusUsersAdd;
    TUsers FUsers;
    std::int64_t FClientSystemId = -1;
};
