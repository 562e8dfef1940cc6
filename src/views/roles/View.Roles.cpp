#include "views/roles/View.Roles.h"

#include "views/roles/View.Role.h"

CORVANTA_VIEW_CLASS_IMPL(TViewRoles, TViewBaseRegister)

TViewRoles::TViewRoles(TBroker *ABroker)
    : TViewRegisterColumnsOf(
          ABroker,
          {QStringLiteral("ТИПЫ РОЛЕЙ"), QStringLiteral("Не удается добавить новую роль"), QString(),
           QStringLiteral("Не удается удалить роль"), QStringLiteral("Не удается обновить роль"),
           QStringLiteral("Не удается загрузить список ролей"), QStringLiteral("Вы действительно желаете удалить роль?"),
           QStringLiteral("Роль успешно удалена.")},
          {IntegerColumn(QStringLiteral("Number"), QStringLiteral("Номер"), 80, &TRole::Number, &TRole::SetNumber)
               .ReadOnly()
               .Filtered(&TFilterRoles::SetNumber)
               .Sorted(&TFilterRoles::SetIsSortByNumber),
           TitleColumn(QStringLiteral("Название"), 240),
           ButtonColumn(QStringLiteral("Detail"), QStringLiteral("Настройка"), 90, QStringLiteral("→"),
                        [this](TViewBaseRegister &, TRole &ARole) {
                            OpenRoleCard(ARole);
                            return false;
                        }),
           CheckColumn(QStringLiteral("IsDefault"), QStringLiteral("По умолчанию"), 100, QString(), &TRole::IsDefault,
                       &TRole::SetIsDefault)
               .Exclusive(),
           CheckColumn(QStringLiteral("Visible"), QStringLiteral("Видимость"), 100, QString(), &TRole::Visible,
                       &TRole::SetVisible),
           TextColumn(QStringLiteral("Author"), QStringLiteral("Автор"), 200, &TRole::Author, &TRole::SetAuthor)
               .ReadOnly()
               .Filtered(&TFilterRoles::SetAuthor)
               .Sorted(&TFilterRoles::SetIsSortByAuthor)},
          {QStringLiteral("roles"), false, true, 80})
{
}

const TRole *TViewRoles::SelectedRole() const
{
    const int index = Items().IndexOfById(FSelectedRoleId, false);
    return index >= 0 ? &Items().GetItem(index) : nullptr;
}

// ---- the list ----

void TViewRoles::StartItemsRetrieve(const TRegisterQuery &AQuery)
{
    TFilterRoles filter = BuildFilter(AQuery);
    filter.SetResponse(TFilterResponseRoles::List);
    FStatusList = std::make_shared<TBrokerTaskStatus<TRoles>>();
    StartRolesRetrieve(Broker(), FStatusList, &filter);
}

TStatusOutcome TViewRoles::WaitItemsRetrieve()
{
    const TStatusOutcome outcome = WatchStatus(FStatusList.get(), QStringLiteral("#list"),
                                               [this] { MutableItems().Assign(&FStatusList->Entity()); });
    if (outcome.IsDone())
        FStatusList.reset();
    return outcome;
}

// ---- a change in a row ----

void TViewRoles::StartItemSave(TRole &ARole)
{
    // Without rights the role goes without "screen": the service keeps the role's rights.
    TRole role;
    role.Assign(&ARole);
    role.SetRights(nullptr);
    auto status = std::make_shared<TBrokerTaskStatus<TRole>>();
    StartRoleUpdate(Broker(), status, &role);
    FStatusSaves.push_back(std::move(status));
}

TStatusOutcome TViewRoles::WaitItemSave()
{
    WatchEach<TBrokerTaskStatus<TRole>>(FStatusSaves, QStringLiteral("#update"), [this](const TStatusOutcome &AOutcome) {
        if (AOutcome.IsFailed())
            MakeError(AOutcome.Errors);
    });
    return {};
}

// ---- adding ----

void TViewRoles::StartItemAdd()
{
    TRole role;
    role.SetClientSystemId(RetrieveClientSystemId());
    role.SetVisible(false);
    role.SetRights(TRoleRightsManager::GetRights());
    FStatusAdd = std::make_shared<TBrokerTaskStatus<TRole>>();
    StartRoleAdd(Broker(), FStatusAdd, &role);
}

TStatusOutcome TViewRoles::WaitItemAdd()
{
    TRole role;
    const TStatusOutcome outcome =
        WatchStatus(FStatusAdd.get(), QStringLiteral("#add"), [&] { role.Assign(&FStatusAdd->Entity()); });
    if (outcome.IsSuccess()) {
        // The list holds no rights; a later change must not send the new role's.
        role.SetRights(nullptr);
        MutableItems().Add(&role);
    }
    return outcome;
}

// ---- deleting ----

TStatusOutcome TViewRoles::WaitItemCheck(bool &AIsUsed)
{
    AIsUsed = false;
    TStatusOutcome outcome;
    outcome.Step = TStatusStep::Success;
    return outcome;
}

void TViewRoles::StartItemDelete(std::int64_t AId)
{
    const int index = Items().IndexOfById(AId, false);
    if (index < 0)
        return;
    FDeletedId = AId;
    FStatusDelete = std::make_shared<TBrokerTaskStatus<TRole>>();
    StartRoleDelete(Broker(), FStatusDelete, &Items().GetItem(index));
}

TStatusOutcome TViewRoles::WaitItemDelete()
{
    if (!FStatusDelete) {
        // The role left the page before the delete could start.
        TStatusOutcome outcome;
        outcome.Step = TStatusStep::Failed;
        outcome.Errors = QStringLiteral("#delete");
        return outcome;
    }
    const TStatusOutcome outcome = WatchStatus(FStatusDelete.get(), QStringLiteral("#delete"));
    if (!outcome.IsDone())
        return outcome;
    FStatusDelete.reset();
    if (outcome.IsSuccess())
        if (const int index = Items().IndexOfById(FDeletedId, false); index >= 0)
            MutableItems().Delete(index);
    return outcome;
}

// ---- the card ----

void TViewRoles::OpenRoleCard(const TRole &ARole)
{
    FSelectedRoleId = ARole.Id();
    FStatusCard = std::make_shared<TBrokerTaskStatus<TRole>>();
    StartRoleRetrieve(Broker(), FStatusCard, &ARole);
    SetWaitState(WaitStateRoleCard);
    ShowWait();
}

void TViewRoles::ScreenTasks(RViewBase &ANewView)
{
    TViewRegisterColumnsOf::ScreenTasks(ANewView);
    if (Broker() && GetWaitState() == WaitStateRoleCard)
        WaitRoleCard();
}

void TViewRoles::WaitRoleCard()
{
    TRole role;
    const TStatusOutcome outcome =
        WatchStatus(FStatusCard.get(), QStringLiteral("#role_retrieve"), [&] { role.Assign(&FStatusCard->Entity()); });
    if (!outcome.IsDone())
        return;
    SetWaitState(0);
    FStatusCard.reset();
    if (outcome.IsFailed()) {
        MakeError(outcome.Errors);
        return;
    }
    HideWait();
    const int index = Items().IndexOfById(FSelectedRoleId, false);
    if (index < 0)
        return;
    MutableItems().GetItem(index).Assign(&role);
    // The next tick switches; the card takes SelectedRole over.
    RequestView(TViewRole::StaticViewClass());
}

void TViewRoles::MakeError(const QString &AErrorCodes)
{
    if (!FinishTaggedError(AErrorCodes, {{QStringLiteral("#role_retrieve"), QStringLiteral("Не удается загрузить роль")}}))
        TViewRegisterColumnsOf::MakeError(AErrorCodes);
}
