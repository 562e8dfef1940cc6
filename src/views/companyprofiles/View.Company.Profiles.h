#pragma once
// The company profiles screen ("ВНЕШНИЕ КАРТОЧКИ КОМПАНИЙ"): a page of the
// tenant's company profiles, searched by structure, legal entity and phone,
// narrowed to open or closed profiles, sorted by one of the searched
// columns. The detail button opens the profile's card, "+" an empty card;
// with both levels of the "company_profiles" right (or as an administrator
// of the service) the user adds and deletes profiles. An administrator also
// chooses the tenant, which becomes the working tenant of the whole client.
#include "controllers/companyprofile/Controller.Company.Profile.h"
#include "views/base/grid/View.Base.Grid.Of.h"

#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TDropDownEditButton;
struct TStatusOutcome;

class TViewCompanyProfiles : public TViewGridOf<TCompanyProfileEntity>
{
    CORVANTA_VIEW_CLASS(TViewCompanyProfiles)

public:
    // Wait states (0: idle, the page polled).
    enum : std::uint16_t { WaitRole = 1, WaitClientSystems = 2, WaitDelete = 4, WaitOpenCard = 5 };

    explicit TViewCompanyProfiles(TBroker *ABroker);
    ~TViewCompanyProfiles() override;

    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("company_profiles"); }
    static QString TranslateTitleItem() { return QStringLiteral("company_profiles_title"); }

    // ---- components ----
    QLabel *LabelHeaderTitle = nullptr;
    QPushButton *ButtonAdd = nullptr;
    QLabel *LabelHeaderTitleHint = nullptr;
    QWidget *LayoutClientSystem = nullptr;
    QLabel *LabelClientSystemTitle = nullptr;
    QLineEdit *EditClientSystem = nullptr;
    TDropDownEditButton *ButtonClientSystem = nullptr;
    // The open-profile filter: "Все", "Да" or "Нет".
    QLabel *LabelIsShared = nullptr;
    QLineEdit *EditIsShared = nullptr;
    TDropDownEditButton *ButtonIsShared = nullptr;

    // The profile the card opens with; null for a new one.
    const TCompanyProfile *SelectedProfile() const;
    bool IsEditable() const { return FIsEditable; }
    // Empty, CompanyProfileSharedTrueTag or CompanyProfileSharedFalseTag.
    const QString &FilterIsShared() const { return FFilterIsShared; }
    void SetFilterIsShared(const QString &AValue);

    // ---- what the user does ----
    void ButtonAddClick();
    void ButtonClientSystemClick();
    // The open-profile dialog.
    void ButtonIsSharedClick();
    // The detail and delete buttons of data row ARow (0-based).
    void OpenProfile(int ARow);
    void DeleteProfile(int ARow);

    // ---- from the bases ----
    QString BookmarkTitle() const override;
    void ApplyDefaultValues() override;
    void ApplyScreenOptions() override;
    void BeforeSwitchToView() override;
    void ClearFilters() override;
    void DisableClicks() override;
    void EnableClicks() override;
    void InitializeView() override;
    using TViewGridOf::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ScreenTasks(RViewBase &ANewView) override;
    void StartDataRetrieve() override;

protected:
    TFilterCompanyProfiles BuildFilter() const override;
    void ApplySort(TFilterCompanyProfiles &AFilter, const QString &AKey, bool AIsAsc) const override;
    void ApplyAuthRoleToComponents() override;
    QString ListErrorText() const override;

private:
    void AfterAuthRole();
    void WaitClientSystemsRetrieve();
    void WaitProfileDelete();
    void SetIsEditable(bool AValue);
    std::int64_t GetClientSystemId() const;

    std::shared_ptr<TBrokerTaskStatus<TRemoteData>> FStatusProfileDelete;
    QString FFilterIsShared;
    std::int64_t FSelectedProfileId = -1;
    std::int64_t FSelectedClientSystemId = -1;
    bool FIsEditable = false;
    bool FIsRoleTaken = false;
};
