#pragma once
// The super-administrator's lists of the service's tenants ("КЛИЕНТЫ ERP",
// TViewClientSystems) and of the templates new tenants are made from
// ("ШАБЛОНЫ ERP", TViewClientSystemTemplates): paged, filtered and sorted by
// number and name, hidden ones included. Only a super administrator whose
// role holds the "client_systems" right edits: adds (a blank record whose
// name cell opens at once), renames in the cell, switches the visibility and
// deletes after a question. Everyone else sees the lists read-only: the
// screens check the flag themselves, whatever the menu offered.
//
// Filling the rows sends nothing; only the user's own clicks and edits do,
// each with a status object of its own. Anyone who sees the tenant list may
// open a tenant's profile (TViewClientSystem); only an editor sets a
// template's country.
#include "controllers/clientsystem/Controller.ClientSystem.h"
#include "views/base/grid/View.Base.Grid.Of.h"

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;

// The admin lists read full records ("/client_systems?page=..&count=..&...",
// the filter's own query), merged by id.
struct TClientSystemListEntity : TClientSystemEntity
{
    static constexpr TBrokerListTakeOver ListTakeOver = TBrokerListTakeOver::MergeById;
    static constexpr bool IsListWithIdsOnly = true;
    static QString ListTemplate() { return QStringLiteral("?"); }
    static QString Query(const TFilterClientSystems &AFilter) { return AFilter.Query(); }
};

// What the two lists share: their texts differ, and the template list has
// its country column.
struct TClientSystemsAdminTexts
{
    QString Title;
    QString DeleteQuestion;
    QString ErrorAdd;
    QString ErrorDelete;
    QString ErrorUpdate;
    QString ErrorList;
    QString ErrorRetrieve;
};

class TViewClientSystemsAdmin : public TViewGridOf<TClientSystemListEntity>
{
public:
    enum : std::uint16_t { WaitRole = 1, WaitAdd = 2, WaitDelete = 3, WaitProfile = 4, WaitProfileShown = 5 };

    TViewClientSystemsAdmin(TBroker *ABroker, std::initializer_list<TColumn> AColumns, TClientSystemsAdminTexts ATexts,
                            bool AIsTemplate);

    QLabel *LabelHeaderTitle = nullptr;
    QPushButton *ButtonAdd = nullptr;

    // A super administrator with the "client_systems" right.
    bool IsEditable() const { return FIsEditable; }

    void ButtonAddClick();
    void GridButtonDeleteClick(int ARow);
    void GridCheckBoxChange(int ARow, bool AChecked);
    void GridCellEdited(int ACol, int ARow, const QString &AText);
    // The tenant of the row is read again; once it has arrived the profile opens.
    void GridButtonProfileClick(int ARow);
    // The country picker for the row's template; the choice is sent at once.
    void GridButtonCountryClick(int ARow);

    // The record the last profile or delete click was about; null when it is
    // no longer on the page.
    const TClientSystem *SelectedClientSystem() const;

    QString BookmarkTitle() const override { return FTexts.Title; }
    void BeforeSwitchToView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    void FillGrid(bool AIsBeginUpdate) override;
    bool IsGridCellEnabled(int ACol, int ARow) const override;
    void InitializeView() override;
    using TViewGridOf::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ScreenTasks(RViewBase &ANewView) override;
    void StartDataRetrieve() override;

protected:
    TFilterClientSystems BuildFilter() const override;
    void ApplySort(TFilterClientSystems &AFilter, const QString &AKey, bool AIsAsc) const override;
    void ApplyAuthRoleToComponents() override;
    QString ListErrorText() const override { return FTexts.ErrorList; }
    // The row's record on the page; null outside it.
    TClientSystem *RowClientSystem(int ARow);
    void SendUpdate(const TClientSystem &AClientSystem);

private:
    void WaitAdd_();
    void WaitDelete_();
    void WaitProfile_();

    TClientSystemsAdminTexts FTexts;
    bool FIsTemplate = false;
    bool FIsEditable = false;
    bool FIsRoleTaken = false;
    std::int64_t FSelectedClientSystemId = -1;
    TClientSystemStatusPtr FStatusAdd = std::make_shared<TBrokerTaskStatus<TClientSystem>>();
    std::shared_ptr<TBrokerTaskStatus<TRemoteData>> FStatusDelete = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
    TClientSystemStatusPtr FStatusProfile = std::make_shared<TBrokerTaskStatus<TClientSystem>>();
    std::vector<TClientSystemStatusPtr> FStatusUpdates;
};

class TViewClientSystems : public TViewClientSystemsAdmin
{
    CORVANTA_VIEW_CLASS(TViewClientSystems)
public:
    explicit TViewClientSystems(TBroker *ABroker);
};

class TViewClientSystemTemplates : public TViewClientSystemsAdmin
{
    CORVANTA_VIEW_CLASS(TViewClientSystemTemplates)
public:
    explicit TViewClientSystemTemplates(TBroker *ABroker);
};

// A tenant's profile, opened from the tenant list: for now only its caption.
class TViewClientSystem : public TViewBase
{
    CORVANTA_VIEW_CLASS(TViewClientSystem)
public:
    explicit TViewClientSystem(TBroker *ABroker);

    QLabel *LabelHeaderTitle = nullptr;

    const TClientSystem &ClientSystem() const { return FClientSystem; }
    // A copy of the record, or a cleared one for null.
    void SetClientSystem(const TClientSystem *AClientSystem);

    QString BookmarkTitle() const override;
    using TViewBase::MakeError;
    void MakeError(const QString &AErrorCodes) override;

private:
    TClientSystem FClientSystem;
};
