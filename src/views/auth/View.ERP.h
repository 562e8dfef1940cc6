#pragma once
// The four steps of the sign-up wizard, in which a visitor without an
// account registers a new tenant and becomes its first administrator:
//
//   TViewERPStep1  the city (only its country goes on)
//   TViewERPStep2  brand, legal name, type of legal entity, industry and an
//                  optional template; registers the tenant
//   TViewERPStep3  the administrator: department and position, names, phone,
//                  e-mail and the consent; registers the administrator
//   TViewERPStep4  the code mailed to that e-mail; on to the password screen
//
// The pickers run in their sign-up mode (the service's dictionaries for new
// tenants of the country). The main window hands the values on from step to
// step (Views.Auth.Registration.cpp); going back from step 4 keeps the new
// tenant's ids, so a second administrator registration still names it.
#include "controllers/auth/Controller.Password.h"
#include "controllers/clientsystem/Controller.ClientSystem.h"
#include "views/auth/View.WelcomeForm.h"

#include <cstdint>

class QCheckBox;
class QLineEdit;
class TDropDownEditButton;

// The title and step label every step starts with.
class TViewERPStepBase : public TViewWelcomeForm
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewERPStepBase)
public:
    explicit TViewERPStepBase(TBroker *ABroker, int ADataHeight = 430, const QString &AStep = {});

protected:
    // The id kept in an edit's tag string, -1 when none.
    static std::int64_t EditId(const QLineEdit *AEdit);
    static void SetEditId(QLineEdit *AEdit, std::int64_t AId);
    // A message of the table, the service's code rendered behind it.
    static QString CodeMessage(const QString &AErrors, const QString &ATag, const QString &AText);
};

class TViewERPStep1 : public TViewERPStepBase
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewERPStep1)
public:
    explicit TViewERPStep1(TBroker *ABroker);

    std::int64_t CityId() const { return EditId(EditCity); }
    std::int64_t CountryId() const { return FCountryId; }

    void ApplyDefaultValues() override;
    using TViewWelcomeForm::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ButtonNextClick() override;
    void ButtonCityClick();

    QLineEdit *EditCity = nullptr;
    TDropDownEditButton *ButtonCity = nullptr;

protected:
    QString ForwardClass() const override { return QStringLiteral("TViewERPStep2"); }
    // Back to the first-start screen when the wizard came from there.
    QString BackClass() const override;

private:
    std::int64_t FCountryId = -1;
};

class TViewERPStep2 : public TViewERPStepBase
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewERPStep2)
public:
    explicit TViewERPStep2(TBroker *ABroker);

    std::int64_t CountryId() const { return FCountryId; }
    void SetCountryId(std::int64_t AValue) { FCountryId = AValue; }
    QString Structure() const;
    QString Company() const;
    std::int64_t TypePropertyId() const { return EditId(EditTypeProperty); }
    std::int64_t IndustryId() const { return EditId(EditIndustry); }
    std::int64_t ERPTemplateId() const { return EditId(EditERPTemplate); }
    // The registered tenant and its first structure and company; -1 before.
    std::int64_t ClientSystemId() const { return FClientSystemId; }
    std::int64_t StructureId() const { return FStructureId; }
    std::int64_t CompanyId() const { return FCompanyId; }

    void ApplyDefaultValues() override;
    using TViewWelcomeForm::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ButtonNextClick() override;
    void ButtonTypePropertyClick();
    void ButtonIndustryClick();
    void ButtonERPTemplateClick();

    QLineEdit *EditStructure = nullptr;
    QLineEdit *EditCompany = nullptr;
    QLineEdit *EditTypeProperty = nullptr;
    QLineEdit *EditIndustry = nullptr;
    QLineEdit *EditERPTemplate = nullptr;
    TDropDownEditButton *ButtonTypeProperty = nullptr;
    TDropDownEditButton *ButtonIndustry = nullptr;
    TDropDownEditButton *ButtonERPTemplate = nullptr;

protected:
    QString ForwardClass() const override { return QStringLiteral("TViewERPStep3"); }
    QString BackClass() const override { return QStringLiteral("TViewERPStep1"); }
    void WaitRequest() override;

private:
    template <class TForm>
    void PickSignUpEntry(QLineEdit *AEdit, QWidget *AButton, const QString &ATitle, const char *ALogTag);

    TClientSystemStatusPtr FStatusClientSystemAdd = std::make_shared<TBrokerTaskStatus<TClientSystem>>();
    std::int64_t FCountryId = -1;
    std::int64_t FClientSystemId = -1;
    std::int64_t FStructureId = -1;
    std::int64_t FCompanyId = -1;
};

class TViewERPStep3 : public TViewERPStepBase
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewERPStep3)
public:
    explicit TViewERPStep3(TBroker *ABroker);

    std::int64_t ClientSystemId() const { return FClientSystemId; }
    std::int64_t StructureId() const { return FStructureId; }
    std::int64_t CompanyId() const { return FCompanyId; }
    // The tenant registered in step 2 and its first structure and company.
    void SetTenant(std::int64_t AClientSystemId, std::int64_t AStructureId, std::int64_t ACompanyId);
    // The department-and-position record last chosen with the position picker.
    std::int64_t DepartmentId() const { return EditId(EditDepartment); }
    QString Email() const;

    void ApplyDefaultValues() override;
    using TViewWelcomeForm::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ButtonNextClick() override;
    void ButtonDepartmentClick();
    void ButtonJobClick();

    QLineEdit *EditDepartment = nullptr;
    QLineEdit *EditJob = nullptr;
    QLineEdit *EditLastName = nullptr;
    QLineEdit *EditFirstName = nullptr;
    QLineEdit *EditMiddleName = nullptr;
    QLineEdit *EditPhone = nullptr;
    QLineEdit *EditEmail = nullptr;
    TDropDownEditButton *ButtonDepartment = nullptr;
    TDropDownEditButton *ButtonJob = nullptr;
    QCheckBox *CheckBoxPersonal = nullptr;

protected:
    QString ForwardClass() const override { return QStringLiteral("TViewERPStep4"); }
    QString BackClass() const override { return QStringLiteral("TViewAuth"); }
    void WaitRequest() override;
    // Next only with the consent given.
    bool IsNextAllowed() const override;

private:
    std::int64_t FClientSystemId = -1;
    std::int64_t FStructureId = -1;
    std::int64_t FCompanyId = -1;
};

class TViewERPStep4 : public TViewERPStepBase
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewERPStep4)
public:
    explicit TViewERPStep4(TBroker *ABroker);

    QString Email() const { return FEmail; }
    void SetEmail(const QString &AValue);
    QString Code() const;
    void SetCode(const QString &AValue);
    // Carried through to step 3 when the user goes back.
    void SetTenant(std::int64_t AClientSystemId, std::int64_t AStructureId, std::int64_t ACompanyId);
    std::int64_t ClientSystemId() const { return FClientSystemId; }
    std::int64_t StructureId() const { return FStructureId; }
    std::int64_t CompanyId() const { return FCompanyId; }

    void ApplyDefaultValues() override;
    using TViewWelcomeForm::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ButtonNextClick() override;

    QLineEdit *EditCode = nullptr;

protected:
    QString ForwardClass() const override { return QStringLiteral("TViewPasswordChange"); }
    QString BackClass() const override { return QStringLiteral("TViewERPStep3"); }
    void WaitRequest() override;

private:
    TStatusPasswordPtr FStatusVerifyCode = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
    QString FEmail;
    std::int64_t FClientSystemId = -1;
    std::int64_t FStructureId = -1;
    std::int64_t FCompanyId = -1;
};
