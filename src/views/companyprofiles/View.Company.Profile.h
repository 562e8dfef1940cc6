#pragma once
// TViewCompanyProfile: the card "ПРОФИЛЬ КОМПАНИИ" of one company profile:
// the legal entity and structure it describes, ownership and taxation type,
// phone and e-mail, the open-profile switch, the rating (shown only), the
// requisites and signatory, the specializations grid and four sections of
// documents. It checks the required fields, saves as an add (new) or an
// update and shows the profile as the service returned it.
//
// Only users with both levels of the "company_profiles" right (or
// administrators of the service) change anything; the others may still
// leave with Cancel. While the profile loads or saves, nothing can be
// edited, so the answer never overwrites what the user typed meanwhile. A
// picked file that no longer exists stops the save, naming the file.
#include "controllers/companyprofile/Controller.Company.Profile.h"
#include "views/base/View.Base.AuthRole.h"

#include <QList>
#include <cstdint>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class TDropDownEditButton;
class TViewCompanyProfileSpecializations;
class TViewFileAttachments;

// Both levels of the "company_profiles" right in AView's role, or an
// administrator of the service signed in: profiles may be changed.
bool IsCompanyProfilesEditable(const TViewBaseAuthRole &AView);

// The property an edit carries while it is marked as wrong (true).
inline constexpr char CompanyProfileErrorMark[] = "IsErrorMarked";
// Marks AEdit as wrong (a red frame), or takes the mark away.
void MarkCompanyProfileEdit(QLineEdit *AEdit, bool AIsError);

class TViewCompanyProfile : public TViewBaseAuthRole
{
    CORVANTA_VIEW_CLASS(TViewCompanyProfile)

public:
    // Wait states (0: idle).
    enum : std::uint16_t { WaitRole = 1, WaitAdd = 2, WaitCancel = 4, WaitLoad = 5, WaitUpdate = 6 };

    explicit TViewCompanyProfile(TBroker *ABroker);
    ~TViewCompanyProfile() override;

    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("company_profile"); }
    static QString TranslateTitleItem() { return QStringLiteral("company_profile_title"); }

    // ---- components ----
    QLabel *LabelHeaderTitle = nullptr;
    QScrollArea *VertScrollBoxProfile = nullptr;
    QLineEdit *EditCompany = nullptr;
    TDropDownEditButton *ButtonCompany = nullptr;
    QLineEdit *EditStructure = nullptr;
    TDropDownEditButton *ButtonStructure = nullptr;
    QLineEdit *EditTypeProperty = nullptr;
    TDropDownEditButton *ButtonTypeProperty = nullptr;
    QLineEdit *EditTypeTaxation = nullptr;
    TDropDownEditButton *ButtonTypeTaxation = nullptr;
    QLineEdit *EditPhone = nullptr;
    QLineEdit *EditEmail = nullptr;
    QLineEdit *EditOrdersResponsible = nullptr;
    QCheckBox *CheckBoxIsShared = nullptr;
    QList<QLabel *> ImageRatings;
    QLineEdit *EditCity = nullptr;
    TDropDownEditButton *ButtonCity = nullptr;
    QLineEdit *EditLegalAddress = nullptr;
    QLineEdit *EditAddress = nullptr;
    QCheckBox *CheckBoxIsAddressMatchesLegal = nullptr;
    QLineEdit *EditPostalCode = nullptr;
    QLineEdit *EditInn = nullptr;
    QLineEdit *EditGiro = nullptr;
    QLineEdit *EditBank = nullptr;
    QLineEdit *EditBic = nullptr;
    QLineEdit *EditKpp = nullptr;
    QLineEdit *EditSignatory = nullptr;
    QLineEdit *EditSignatoryPosition = nullptr;
    QLineEdit *EditSignatoryActsBasis = nullptr;
    QPushButton *ButtonSave = nullptr;
    QPushButton *ButtonCancel = nullptr;
    TViewFileAttachments *ViewRegDocs = nullptr;
    TViewCompanyProfileSpecializations *ViewSpecializations = nullptr;
    TViewFileAttachments *ViewManagerPassports = nullptr;
    TViewFileAttachments *ViewAppointmentDecisions = nullptr;
    TViewFileAttachments *ViewAttorneys = nullptr;

    // The profile shown; writing copies AValue (null: an empty profile of the
    // signed-in user's tenant) and shows it.
    const TCompanyProfile &Profile() const { return *FProfile; }
    void SetProfile(const TCompanyProfile *AValue);
    bool IsEditable() const { return FIsEditable; }
    // Stars filled for the rating shown.
    int FilledRatingStars() const;

    // ---- what the user does ----
    void ButtonSaveClick();
    void ButtonCancelClick();
    void ButtonCompanyClick();
    void ButtonStructureClick();
    void ButtonTypePropertyClick();
    void ButtonTypeTaxationClick();
    void ButtonCityClick();
    void CheckBoxIsAddressMatchesLegalChange();
    void EditLegalAddressChange();

    // ---- from the bases ----
    QString BookmarkTitle() const override;
    void ApplyDefaultValues() override;
    void ApplyScreenOptions() override;
    void AfterSwitchToView() override;
    void BeforeSwitchToView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    // The sections' layouts under "Config": "reg_docs", "specializations",
    // "manager_passports", "appointment_decisions", "attorneys".
    TJsonValue JsonConfig() const override;
    void SetJsonConfig(const TJsonValue *AValue) override;
    void InitializeView() override;
    using TViewBaseAuthRole::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ScreenTasks(RViewBase &ANewView) override;
    void StartDataRetrieve() override;

protected:
    void ApplyAuthRoleToComponents() override;

private:
    void CreateComponents();
    void UpdateIsEditable();
    void SetIsEditable(bool AValue);
    void ApplyProfileToComponents();
    void ApplyComponentsToProfile();
    void ShowRating(double ARating);
    // The first picked file of the sections that is gone; empty when none is.
    QString MissingFileName() const;
    // Takes a finished load, add or update over; ASuccessKey names its popup.
    void WaitProfile(const std::shared_ptr<TStatusCompanyProfile> &AStatus, const QString &AErrorKey,
                     const char *ASuccessKey);
    QList<TViewFileAttachments *> Sections() const;

    // The captions of the field rows, given one width that fits the widest.
    QList<QLabel *> FCaptions;
    std::unique_ptr<TCompanyProfile> FProfile;
    std::shared_ptr<TStatusCompanyProfile> FStatusProfileAdd;
    std::shared_ptr<TStatusCompanyProfile> FStatusProfileRetrieve;
    std::shared_ptr<TStatusCompanyProfile> FStatusProfileUpdate;
    bool FIsEditable = false;
};
