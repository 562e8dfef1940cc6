#pragma once
// TViewUser: the card "ПРОФИЛЬ ПОЛЬЗОВАТЕЛЯ" of one user of a tenant: names,
// role, photo, contacts and city (main settings); job, company, legal entity,
// department, leader, contract, grade, pay, motivation type and language
// (extended settings); address, education, three documents, languages and
// dates (information). A user without an id is created, one with an id
// updated, through the broker's older user tasks; an employed user can be
// sent on to the dismissal request, a dismissed one is read-only.
//
// The card asks for the signed-in role when it shows a saved user and shows
// the user again once the role came; until then its inputs stay disabled, so
// nothing picked meanwhile is thrown away by that second showing.
#include "views/base/View.Base.AuthRole.h"

#include <QList>
#include <cstdint>
#include <functional>
#include <memory>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class TDropDownEditButton;
class TUser;

class TViewUser : public TViewBaseAuthRole
{
    CORVANTA_VIEW_CLASS(TViewUser)

public:
    // Wait states (0: idle, the photo download is watched).
    enum : std::uint16_t { WaitRole = 1, WaitUserFire = 2, WaitUserAdd = 3, WaitUserUpdate = 4 };

    // The file dialog of the photo and document buttons: the chosen file, or
    // empty. Tests put their own in place (an empty one restores the dialog).
    using TFileChooser =
        std::function<QString(const QString &ATitle, const QString &AFilter, const QString &AFileName)>;
    static TFileChooser SetFileChooser(TFileChooser AChooser);

    explicit TViewUser(TBroker *ABroker);
    ~TViewUser() override;

    // The user shown; writing copies AValue (null clears the user, tenant
    // included) and shows it.
    const TUser &User() const { return *FUser; }
    void SetUser(const TUser *AValue);

    // ---- components ----
    QLabel *CirclePhoto = nullptr;
    QLabel *ImagePhotoEmpty = nullptr;
    QLabel *LabelTitle = nullptr;
    QLabel *LabelPosition = nullptr;
    QToolButton *SpeedButtonBookmark = nullptr;
    QScrollArea *VertScrollBoxData = nullptr;
    QWidget *PanelMainSettings = nullptr;
    QWidget *PanelExtSettings = nullptr;
    QWidget *PanelPeopleInfo = nullptr;

    QLineEdit *EditLastName = nullptr;
    QLineEdit *EditFirstName = nullptr;
    QLineEdit *EditMiddleName = nullptr;
    QLineEdit *EditPeopleRole = nullptr;
    TDropDownEditButton *ButtonPeopleRole = nullptr;
    QPushButton *ButtonPeoplePhoto = nullptr;
    QLabel *LabelPeopleCurrentStatus = nullptr;
    QLabel *LabelPeopleActived = nullptr;
    QLineEdit *EditPeoplePhone = nullptr;
    QLineEdit *EditPeopleEmail = nullptr;
    QLineEdit *EditPeopleCity = nullptr;
    TDropDownEditButton *ButtonPeopleCity = nullptr;

    QLineEdit *EditPeopleJob = nullptr;
    TDropDownEditButton *ButtonPeopleJob = nullptr;
    QLineEdit *EditPeopleStructure = nullptr;
    TDropDownEditButton *ButtonPeopleStructure = nullptr;
    QLineEdit *EditPeopleCompany = nullptr;
    TDropDownEditButton *ButtonPeopleCompany = nullptr;
    QLineEdit *EditPeopleDepartment = nullptr;
    TDropDownEditButton *ButtonPeopleDepartment = nullptr;
    QLineEdit *EditPeopleLeader = nullptr;
    TDropDownEditButton *ButtonPeopleLeader = nullptr;
    QLineEdit *EditPeopleTypeContract = nullptr;
    TDropDownEditButton *ButtonPeopleTypeContract = nullptr;
    QLineEdit *EditPeopleGrade = nullptr;
    TDropDownEditButton *ButtonPeopleGrade = nullptr;
    QLabel *LabelPeopleGradeSalary = nullptr;
    QLineEdit *EditPeopleSalary = nullptr;
    QLineEdit *EditPeopleSalarySchedule = nullptr;
    QLineEdit *EditPeopleTypeMotivation = nullptr;
    TDropDownEditButton *ButtonPeopleTypeMotivation = nullptr;
    QLineEdit *EditPeopleLocale = nullptr;
    TDropDownEditButton *ButtonPeopleLocale = nullptr;

    QLineEdit *EditPeopleHomeAddress = nullptr;
    QLineEdit *EditPeopleEducation = nullptr;
    QPushButton *ButtonPeopleCVView = nullptr;
    QPushButton *ButtonPeopleCV = nullptr;
    QPushButton *ButtonPeopleCharacteristicsView = nullptr;
    QPushButton *ButtonPeopleCharacteristics = nullptr;
    QPushButton *ButtonPeopleCertificateView = nullptr;
    QPushButton *ButtonPeopleCertificate = nullptr;
    QLineEdit *EditPeopleForeignLangs = nullptr;
    QLineEdit *EditPeopleBirthday = nullptr;
    TDropDownEditButton *ButtonPeopleBirthday = nullptr;
    QLineEdit *EditPeopleSigned = nullptr;
    TDropDownEditButton *ButtonPeopleSigned = nullptr;
    QLabel *LabelPeopleDissmised = nullptr;
    QLabel *LabelPeopleExperienceWork = nullptr;
    QLineEdit *EditPeopleVacation = nullptr;
    QLabel *LabelPeopleDebt = nullptr;
    QPushButton *ButtonPeopleListMaterialValues = nullptr;

    QPushButton *ButtonFire = nullptr;
    QPushButton *ButtonClear = nullptr;
    QPushButton *ButtonSave = nullptr;

    // ---- what the user does ----
    void ButtonSaveClick();
    void ButtonClearClick();
    void ButtonFireClick();
    void ButtonPeopleRoleClick();
    void ButtonPeoplePhotoClick();
    void ButtonPeopleCityClick();
    void ButtonPeopleJobClick();
    void ButtonPeopleStructureClick();
    void ButtonPeopleCompanyClick();
    void ButtonPeopleDepartmentClick();
    void ButtonPeopleLeaderClick();
    void ButtonPeopleTypeContractClick();
    void ButtonPeopleGradeClick();
    void ButtonPeopleTypeMotivationClick();
    void ButtonPeopleLocaleClick();
    void ButtonPeopleBirthdayClick();
    void ButtonPeopleSignedClick();
    void ButtonPeopleListMaterialValuesClick();
    // ADocument: 0 CV, 1 references, 2 appraisal sheet.
    void ButtonPeopleDocumentClick(int ADocument);
    void ButtonPeopleDocumentViewClick(int ADocument);

    // ---- from the bases ----
    QString BookmarkTitle() const override;
    void ApplyDefaultValues() override;
    void AfterSwitchToView() override;
    void BeforeSwitchToView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    void InitializeView() override;
    using TViewBaseAuthRole::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ScreenTasks(RViewBase &ANewView) override;
    // Side by side, or one above the other when the two columns would not fit.
    void ResizeView() override;

protected:
    void RegisterHelp() override;

private:
    void CreateComponents();
    void ApplyUserToComponents();
    void ApplyComponentsToUser();
    void ArrangeButtons();
    void ArrangeDocument(int ADocument);
    // The chosen photo, else the downloaded one; whether one is shown.
    bool ShowPhoto();
    // Errors and focus reset; false without a broker.
    bool BeginPick();
    void PickDate(QLineEdit *AEdit, QWidget *AButton);
    void WaitSave(std::uint16_t AState);
    QList<QLineEdit *> TextEdits() const;
    QList<std::pair<QLineEdit *, TDropDownEditButton *>> PickerEdits() const;
    QList<QPushButton *> FileButtons() const;

    std::unique_ptr<TUser> FUser;
    QList<QLabel *> FTitleLabels;
    QList<QWidget *> FStatusRows;
    QList<QBoxLayout *> FColumnPairs;
};
