#pragma once
// The company profiles screen ("ВНЕШНИЕ КАРТОЧКИ КОМПАНИЙ"): a page of the
// tenant's company profiles, searched by structure, legal entity and phone,
// narrowed to open or closed profiles, sorted by one of the searched
// columns. The detail button opens the profile's card, "+" an empty card;
// with both levels of the "company_profiles" right (or as an administrator
// of the service) the user adds and deletes profiles; its admin level (or a
// service administrator) exports them. An administrator also chooses the
// tenant, which becomes the working tenant of the whole client. The family's
// behaviour is the tenant register base's (View.Base.Grid.Tenant.Of.h).
#include "controllers/companyprofile/Controller.Company.Profile.h"
#include "views/base/grid/View.Base.Grid.Tenant.Of.h"

#include <cstdint>

class QLabel;
class QLineEdit;
class TDropDownEditButton;

class TViewCompanyProfiles : public TViewGridTenantOf<TCompanyProfileEntity>
{
    CORVANTA_VIEW_CLASS(TViewCompanyProfiles)

public:
    // The card opens at the next tick (past the base's own wait states).
    enum : std::uint16_t { WaitOpenCard = 7 };
    static const QString DetailColumn;

    explicit TViewCompanyProfiles(TBroker *ABroker);

    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("company_profiles"); }
    static QString TranslateTitleItem() { return QStringLiteral("company_profiles_title"); }

    // ---- components ----
    // The open-profile filter: "Все", "Да" or "Нет".
    QLabel *LabelIsShared = nullptr;
    QLineEdit *EditIsShared = nullptr;
    TDropDownEditButton *ButtonIsShared = nullptr;

    // The profile the card opens with; null for a new one.
    const TCompanyProfile *SelectedProfile() const { return SelectedItem(); }
    // Empty, CompanyProfileSharedTrueTag or CompanyProfileSharedFalseTag.
    const QString &FilterIsShared() const { return FFilterIsShared; }
    void SetFilterIsShared(const QString &AValue);
    // The open-profile dialog.
    void ButtonIsSharedClick();

    // ---- from the bases ----
    QString BookmarkTitle() const override;
    void ApplyScreenOptions() override;
    void ClearFilters() override;
    void DisableClicks() override;
    void EnableClicks() override;
    void InitializeView() override;
    void ScreenTasks(RViewBase &ANewView) override;
    // The structures start sorted ascending.
    void RegisterGridColumns() override;

protected:
    TFilterCompanyProfiles BuildFilter() const override;
    void ApplySort(TFilterCompanyProfiles &AFilter, const QString &AKey, bool AIsAsc) const override;
    QString ListErrorText() const override;
    QString ScreenTitleText() const override;
    QString RightSection() const override { return QStringLiteral("company_profiles"); }
    bool IsEditGranted() const override;
    bool IsDeleteGranted() const override { return IsEditGranted(); }
    bool IsExportGranted() const override;
    std::vector<std::pair<QString, QString>> ErrorTexts() const override;
    QString DeleteQuestion() const override;
    QString DeletedText() const override;
    QString ExportText(const QString &ACode, const TCompanyProfile &AProfile) const override;
    void StartAdd() override;
    void CellButtonClicked(int ACol, int ARow) override;
    QString UpdateTag() const override { return QStringLiteral("#error_profile_update#"); }
    QString AddTag() const override { return QStringLiteral("#error_profile_add#"); }
    QString DeleteTag() const override { return QStringLiteral("#error_profile_delete#"); }
    QString ExportTag() const override { return QStringLiteral("#error_export_profiles_retrieve#"); }

private:
    QString FFilterIsShared;
};
