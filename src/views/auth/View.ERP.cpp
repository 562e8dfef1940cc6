#include "views/auth/View.ERP.h"

#include "views/base/View.Base.Pick.h"

#include "components/Component.Controls.h"
#include "controllers/Controller.Broker.Status.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Common.h"
#include "core/Core.StatusWatch.h"
#include "core/Core.Strings.h"
#include "forms/clientsystems/Form.ClientSystems.Find.h"
#include "forms/departmentjobs/Form.DepartmentJobs.Find.h"
#include "forms/geography/Form.Cities.Find.h"
#include "forms/typedicts/Form.TypeDicts.Find.h"
#include "forms/workdicts/Form.WorkDicts.Find.h"
#include "helpers/Helper.Align.h"
#include "models/auth/Model.Auth.h"
#include "models/geography/Model.Country.h"
#include "models/users/Model.User.h"
#include "views/base/View.Registrations.h"
#include "views/base/View.Translate.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CORVANTA_VIEW_CLASS_IMPL(TViewERPStepBase, TViewWelcomeForm)
CORVANTA_VIEW_CLASS_IMPL(TViewERPStep1, TViewERPStepBase)
CORVANTA_VIEW_CLASS_IMPL(TViewERPStep2, TViewERPStepBase)
CORVANTA_VIEW_CLASS_IMPL(TViewERPStep3, TViewERPStepBase)
CORVANTA_VIEW_CLASS_IMPL(TViewERPStep4, TViewERPStepBase)

// --- Common part --------------------------------------------------------------------------

TViewERPStepBase::TViewERPStepBase(TBroker *ABroker, int ADataHeight, const QString &AStep)
    : TViewWelcomeForm(ABroker, ADataHeight)
{
    AddTitle(QStringLiteral("Регистрация новой ERP системы"), 30);
    AddStep(AStep);
}

std::int64_t TViewERPStepBase::EditId(const QLineEdit *AEdit) { return SafeInt64(TagStringOf(AEdit)); }

void TViewERPStepBase::SetEditId(QLineEdit *AEdit, std::int64_t AId) { SetTagString(AEdit, IdToStr(AId)); }

QString TViewERPStepBase::CodeMessage(const QString &AErrors, const QString &ATag, const QString &AText)
{
    QString code;
    CheckError(AErrors, ATag, code);
    return BuildErrorText(AText, code);
}

// --- Step 1: the city ---------------------------------------------------------------------

TViewERPStep1::TViewERPStep1(TBroker *ABroker) : TViewERPStepBase(ABroker, 360, QStringLiteral("ШАГ 1"))
{
    EditCity = AddCaptionEdit(QStringLiteral("EditCity"), QStringLiteral("Город"), 30, &ButtonCity);
    connect(ButtonCity, &QAbstractButton::clicked, this, [this] { ButtonCityClick(); });
    AddButtons(30);
}

void TViewERPStep1::ApplyDefaultValues()
{
    TViewERPStepBase::ApplyDefaultValues();
    SetEditId(EditCity, -1);
    EditCity->clear();
    FCountryId = -1;
}

QString TViewERPStep1::BackClass() const
{
    return IsViewClass(PrevView(), QStringLiteral("TViewWelcome")) ? QStringLiteral("TViewWelcome")
                                                                    : QStringLiteral("TViewAuth");
}

void TViewERPStep1::ButtonCityClick()
{
    ResetErrors();
    ResetEditFocuses();
    if (!Broker())
        return;
    try {
        TFormCitiesFind form(nullptr, Broker());
        form.ApplyTheme(window()->styleSheet(), Theme(), BaseFontName(), BaseFontSize(), Locale());
        TCitiesFindOptions options;
        options.FIsMultiSelect = false;
        options.FIsUnselect = false;
        options.FIsRegistration = true;
        options.FTitle = TranslateText(QStringLiteral("select_items"), QStringLiteral("Выбор"));
        options.FSearchTitle = QStringLiteral("Выберите город:");
        options.FCountry.Assign(&Broker()->Auth().Country());
        TCity current;
        current.SetId(CityId());
        current.SetTitle(EditCity->text());
        if (!RunPickerForm(*this, form, ButtonCity, [&] { return form.StartModal(&options, &current); }))
            return;
        if (const TCity *city = form.SelectedItem()) {
            SetEditId(EditCity, city->Id());
            EditCity->setText(city->Title());
            FCountryId = city->CountryId();
        }
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".ButtonCityClick"), e);
    }
}

void TViewERPStep1::ButtonNextClick()
{
    ResetErrors();
    ResetEditFocuses();
    if (CityId() < 0)
        MakeError(QStringLiteral("#city"));
    else
        SetWaitState(FormWaitForward);
}

void TViewERPStep1::MakeError(const QString &AErrorCodes)
{
    TViewERPStepBase::MakeError(AErrorCodes);
    QString message;
    QList<QLineEdit *> marked;
    if (CheckError(AErrorCodes, QStringLiteral("#city"))) {
        message = BuildErrorText(QStringLiteral("Пожалуйста укажите город"), QString());
        marked << EditCity;
    }
    FinishFormError(AErrorCodes, message, marked);
}

// --- Step 2: the company ------------------------------------------------------------------

TViewERPStep2::TViewERPStep2(TBroker *ABroker) : TViewERPStepBase(ABroker, 520, QStringLiteral("ШАГ 2"))
{
    EditStructure = AddCaptionEdit(QStringLiteral("EditStructure"), QStringLiteral("Название Вашей компании (бренд)"), 30);
    EditCompany = AddCaptionEdit(QStringLiteral("EditCompany"), QStringLiteral("Юридическое название компании"), 10);
    EditTypeProperty = AddCaptionEdit(QStringLiteral("EditTypeProperty"), QStringLiteral("Тип юридического лица"), 10,
                                      &ButtonTypeProperty);
    EditIndustry = AddCaptionEdit(QStringLiteral("EditIndustry"), QStringLiteral("Ваша отрасль"), 10, &ButtonIndustry);
    EditERPTemplate = AddCaptionEdit(QStringLiteral("EditERPTemplate"), QStringLiteral("Шаблон"), 10, &ButtonERPTemplate);
    connect(ButtonTypeProperty, &QAbstractButton::clicked, this, [this] { ButtonTypePropertyClick(); });
    connect(ButtonIndustry, &QAbstractButton::clicked, this, [this] { ButtonIndustryClick(); });
    connect(ButtonERPTemplate, &QAbstractButton::clicked, this, [this] { ButtonERPTemplateClick(); });
    AddButtons(30);
}

QString TViewERPStep2::Structure() const { return Trim(EditStructure->text()); }

QString TViewERPStep2::Company() const { return Trim(EditCompany->text()); }

void TViewERPStep2::ApplyDefaultValues()
{
    TViewERPStepBase::ApplyDefaultValues();
    FCountryId = FClientSystemId = FStructureId = FCompanyId = -1;
    for (QLineEdit *edit : {EditStructure, EditCompany, EditTypeProperty, EditIndustry, EditERPTemplate}) {
        SetEditId(edit, -1);
        edit->clear();
    }
}

// The sign-up dictionaries of the country (types of legal entity,
// industries): the entry chosen goes into AEdit, its id into its tag string.
template <class TForm>
void TViewERPStep2::PickSignUpEntry(QLineEdit *AEdit, QWidget *AButton, const QString &ATitle, const char *ALogTag)
{
    ResetErrors();
    ResetEditFocuses();
    if (!Broker())
        return;
    try {
        TForm form(nullptr, Broker());
        form.ApplyTheme(window()->styleSheet(), Theme(), ThemeBitmaps(), BaseFontName(), BaseFontSize(), Locale());
        typename TForm::TItem preset;
        preset.SetId(EditId(AEdit));
        preset.SetClientSystemId(-1);
        if (!RunPickerForm(*this, form, AButton, [&] { return form.StartModal(ATitle, -1, &preset, FCountryId); }))
            return;
        if (const auto *chosen = form.SelectedItem()) {
            SetEditId(AEdit, chosen->Id());
            AEdit->setText(chosen->Title());
        }
    } catch (const std::exception &e) {
        LogFailure(QLatin1String(ALogTag), e);
    }
}

void TViewERPStep2::ButtonTypePropertyClick()
{
    PickSignUpEntry<TFormTypePropertiesFind>(EditTypeProperty, ButtonTypeProperty,
                                             QStringLiteral("Выберите тип собственности:"),
                                             "TViewERPStep2.ButtonTypePropertyClick");
}

void TViewERPStep2::ButtonIndustryClick()
{
    PickSignUpEntry<TFormIndustriesFind>(EditIndustry, ButtonIndustry, QStringLiteral("Выберите отрасль:"),
                                         "TViewERPStep2.ButtonIndustryClick");
}

void TViewERPStep2::ButtonERPTemplateClick()
{
    ResetErrors();
    ResetEditFocuses();
    if (!Broker())
        return;
    try {
        TFormClientSystemsFind form(nullptr, Broker());
        form.ApplyTheme(window()->styleSheet(), Theme(), ThemeBitmaps(), BaseFontName(), BaseFontSize(), Locale());
        TFilterClientSystems filter;
        filter.SetIsTemplate(true);
        filter.SetIsRegistration(true);
        filter.SetCountryId(FCountryId);
        filter.SetIsSortByTitle(true);
        filter.SetIsSortAsc(true);
        TClientSystem preset;
        preset.SetId(ERPTemplateId());
        preset.SetTitle(EditERPTemplate->text());
        if (!RunPickerForm(*this, form, ButtonERPTemplate, [&] {
                return form.StartModal(QStringLiteral("Выберите шаблон:"), &filter, &preset, true);
            }))
            return;
        if (const TClientSystem *chosen = form.SelectedClientSystem()) {
            SetEditId(EditERPTemplate, chosen->Id());
            EditERPTemplate->setText(chosen->Title());
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewERPStep2.ButtonERPTemplateClick"), e);
    }
}

void TViewERPStep2::ButtonNextClick()
{
    ResetErrors();
    ResetEditFocuses();
    QStringList tags;
    if (Structure().isEmpty())
        tags << QStringLiteral("#structure");
    if (Company().isEmpty())
        tags << QStringLiteral("#company");
    if (TypePropertyId() < 0)
        tags << QStringLiteral("#type_property");
    if (IndustryId() < 0)
        tags << QStringLiteral("#industry");
    if (!tags.isEmpty()) {
        MakeError(JoinTags(tags));
        return;
    }
    if (!Broker())
        return;
    TClientSystem tenant;
    tenant.SetVisible(true);
    tenant.SetIsTemplate(false);
    tenant.SetTitle(Structure());
    tenant.SetCountryId(FCountryId);
    TClientSystemRegistration registration;
    registration.IsRegistration = true;
    registration.Company = Company();
    registration.TypePropertyId = TypePropertyId();
    registration.IndustryId = IndustryId();
    registration.TemplateId = ERPTemplateId();
    StartClientSystemAdd(Broker(), FStatusClientSystemAdd, &tenant, registration);
    SetWaitState(FormWaitRequest);
    UpdateWait();
}

void TViewERPStep2::WaitRequest()
{
    const TStatusOutcome outcome = WatchStatus(FStatusClientSystemAdd.get(), QStringLiteral("#create"), [this] {
        const TClientSystem &tenant = FStatusClientSystemAdd->Entity();
        FClientSystemId = tenant.Id();
        FStructureId = tenant.StructureId();
        FCompanyId = tenant.CompanyId();
    });
    if (outcome.IsDone())
        FinishRequest(outcome, QStringLiteral("#create"), [this] {
            StartPopupMessage(QStringLiteral("ERP создано успешно."), ClassName(), TPopupMessageType::Info);
        });
}

void TViewERPStep2::MakeError(const QString &AErrorCodes)
{
    TViewERPStepBase::MakeError(AErrorCodes);
    QList<QLineEdit *> marked;
    QString message = FieldErrors(AErrorCodes,
                                  {
                                      {"#structure", EditStructure, "Пожалуйста укажите название Вашей компании (бренд)"},
                                      {"#company", EditCompany, "Пожалуйста укажите юридическое название компании"},
                                      {"#type_property", EditTypeProperty, "Пожалуйста укажите тип юридического лица"},
                                      {"#industry", EditIndustry, "Пожалуйста укажите отрасль"},
                                  },
                                  marked);
    if (CheckError(AErrorCodes, QStringLiteral("#create")))
        message = CodeMessage(AErrorCodes, QStringLiteral("#create"), QStringLiteral("Не удается создать ERP"));
    FinishFormError(AErrorCodes, message, marked);
}

// --- Step 3: the administrator --------------------------------------------------------------

TViewERPStep3::TViewERPStep3(TBroker *ABroker) : TViewERPStepBase(ABroker, 640, QStringLiteral("ШАГ 3"))
{
    // Wide enough for the consent's one line.
    LayoutData()->resize(600, LayoutData()->height());
    EditDepartment = AddCaptionEdit(QStringLiteral("EditDepartment"), QStringLiteral("Название вашего отдела"), 20,
                                    &ButtonDepartment);
    EditJob = AddCaptionEdit(QStringLiteral("EditJob"), QStringLiteral("Ваша должность в компании"), 10, &ButtonJob);
    EditLastName = AddCaptionEdit(QStringLiteral("EditLastName"), QStringLiteral("Фамилия"), 10);
    EditFirstName = AddCaptionEdit(QStringLiteral("EditFirstName"), QStringLiteral("Имя"), 10);
    EditMiddleName = AddCaptionEdit(QStringLiteral("EditMiddleName"), QStringLiteral("Отчество"), 10);
    EditPhone = AddCaptionEdit(QStringLiteral("EditPhone"), QStringLiteral("Ваш номер мобильного телефона"), 10);
    EditEmail = AddCaptionEdit(QStringLiteral("EditEmail"), QStringLiteral("Ваш адрес электронной почты"), 10);
    QWidget *consent = AddRow(LayoutData(), QStringLiteral("LayoutPersonal"), 30, QMargins(30, 15, 30, 0));
    CheckBoxPersonal = new QCheckBox(QStringLiteral("Я даю согласие на обработку и хранение персональных данных"),
                                     consent);
    CheckBoxPersonal->setObjectName(QStringLiteral("CheckBoxPersonal"));
    CheckBoxPersonal->setStyleSheet(QStringLiteral("QCheckBox { color: white; }"));
    SetAlign(CheckBoxPersonal, TAlignLayout::Client);
    connect(CheckBoxPersonal, &QCheckBox::toggled, this, [this] {
        // Only while the screen takes clicks (no registration running).
        if (CheckBoxPersonal->isChecked() && LabelBack->isEnabled())
            EnableButton(ButtonNext);
        else
            DisableButton(ButtonNext);
    });
    connect(ButtonDepartment, &QAbstractButton::clicked, this, [this] { ButtonDepartmentClick(); });
    connect(ButtonJob, &QAbstractButton::clicked, this, [this] { ButtonJobClick(); });
    AddButtons(20);
}

void TViewERPStep3::SetTenant(std::int64_t AClientSystemId, std::int64_t AStructureId, std::int64_t ACompanyId)
{
    FClientSystemId = AClientSystemId;
    FStructureId = AStructureId;
    FCompanyId = ACompanyId;
}

QString TViewERPStep3::Email() const { return Trim(EditEmail->text()); }

bool TViewERPStep3::IsNextAllowed() const { return CheckBoxPersonal && CheckBoxPersonal->isChecked(); }

void TViewERPStep3::ApplyDefaultValues()
{
    TViewERPStepBase::ApplyDefaultValues();
    SetTenant(-1, -1, -1);
    for (QLineEdit *edit : {EditDepartment, EditJob, EditLastName, EditFirstName, EditMiddleName, EditPhone, EditEmail}) {
        SetEditId(edit, -1);
        edit->clear();
    }
    CheckBoxPersonal->setChecked(false);
    DisableButton(ButtonNext);
}

void TViewERPStep3::ButtonDepartmentClick()
{
    ResetErrors();
    ResetEditFocuses();
    if (!Broker())
        return;
    try {
        TFormDepartmentJobsFind form(nullptr, Broker());
        form.ApplyTheme(window()->styleSheet(), Theme(), ThemeBitmaps(), BaseFontName(), BaseFontSize(), Locale());
        if (!RunPickerForm(*this, form, ButtonDepartment, [&] {
                return form.StartModal(QStringLiteral("Выберите отдел:"), FClientSystemId, QString(), nullptr, true);
            }))
            return;
        if (const TDepartmentJob *chosen = form.SelectedItem()) {
            SetEditId(EditDepartment, -1);
            EditDepartment->setText(chosen->Department());
            EditJob->clear();
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewERPStep3.ButtonDepartmentClick"), e);
    }
}

void TViewERPStep3::ButtonJobClick()
{
    if (EditDepartment->text().isEmpty()) {
        ButtonDepartmentClick();
        return;
    }
    ResetErrors();
    ResetEditFocuses();
    if (!Broker())
        return;
    try {
        TFormDepartmentJobsFind form(nullptr, Broker());
        form.ApplyTheme(window()->styleSheet(), Theme(), ThemeBitmaps(), BaseFontName(), BaseFontSize(), Locale());
        TDepartmentJob preset;
        preset.SetClientSystemId(FClientSystemId);
        preset.SetId(DepartmentId());
        if (!RunPickerForm(*this, form, ButtonJob, [&] {
                return form.StartModal(QStringLiteral("Выберите должность:"), FClientSystemId, EditDepartment->text(),
                                       &preset, true);
            }))
            return;
        if (const TDepartmentJob *chosen = form.SelectedItem()) {
            SetEditId(EditDepartment, chosen->Id());
            EditJob->setText(chosen->Job());
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewERPStep3.ButtonJobClick"), e);
    }
}

void TViewERPStep3::ButtonNextClick()
{
    ResetErrors();
    ResetEditFocuses();
    QStringList tags;
    if (EditDepartment->text().isEmpty())
        tags << QStringLiteral("#department");
    if (EditJob->text().isEmpty())
        tags << QStringLiteral("#job");
    if (Trim(EditLastName->text()).isEmpty())
        tags << QStringLiteral("#last_name");
    if (Trim(EditFirstName->text()).isEmpty())
        tags << QStringLiteral("#first_name");
    const QString phone = Trim(EditPhone->text());
    if (phone.isEmpty())
        tags << QStringLiteral("#phone_empty");
    else if (!IsValidPhone(phone))
        tags << QStringLiteral("#phone_wrong");
    const QString email = Email();
    if (email.isEmpty())
        tags << QStringLiteral("#email_empty");
    else if (!IsValidEmail(email))
        tags << QStringLiteral("#email_wrong");
    if (!tags.isEmpty()) {
        MakeError(JoinTags(tags));
        return;
    }
    if (!Broker())
        return;
    TUser user;
    user.SetClientSystemId(FClientSystemId);
    user.SetStructureId(FStructureId);
    user.SetCompanyId(FCompanyId);
    user.SetLastName(Trim(EditLastName->text()));
    user.SetFirstName(Trim(EditFirstName->text()));
    user.SetMiddleName(Trim(EditMiddleName->text()));
    user.SetPhone(phone);
    user.SetEmail(email);
    Broker()->StartUserAdd(user, true);
    SetWaitState(FormWaitRequest);
    UpdateWait();
}

void TViewERPStep3::WaitRequest()
{
    const TStatusOutcome outcome = WatchStatus(&Broker()->StatusUserAdd(), QStringLiteral("#create"));
    if (outcome.IsDone())
        FinishRequest(outcome, QStringLiteral("#create"), [this] {
            StartPopupMessage(QStringLiteral("Пользователь создан успешно."), ClassName(), TPopupMessageType::Info);
        });
}

void TViewERPStep3::MakeError(const QString &AErrorCodes)
{
    TViewERPStepBase::MakeError(AErrorCodes);
    QList<QLineEdit *> marked;
    QString message = FieldErrors(AErrorCodes,
                                  {
                                      {"#department", EditDepartment, "Пожалуйста укажите отдел"},
                                      {"#job", EditJob, "Пожалуйста укажите должность"},
                                      {"#last_name", EditLastName, "Пожалуйста укажите фамилию"},
                                      {"#first_name", EditFirstName, "Пожалуйста укажите имя"},
                                      {"#phone_empty", EditPhone, "Пожалуйста укажите номер телефона"},
                                      {"#phone_wrong", EditPhone, "Пожалуйста укажите правильный номер телефона"},
                                      {"#email_empty", EditEmail, "Пожалуйста укажите адрес электронной почты"},
                                      {"#email_wrong", EditEmail, "Пожалуйста укажите правильный адрес электронной почты"},
                                  },
                                  marked);
    QString code;
    if (CheckError(AErrorCodes, QStringLiteral("#create"), code))
        message = code == u"422"
                      ? BuildErrorText(QStringLiteral("Пользователь с указанным номером телефона либо e-mail уже существует"),
                                       QString())
                      : BuildErrorText(QStringLiteral("Не удается создать пользователя для ERP"), code);
    FinishFormError(AErrorCodes, message, marked);
}

// --- Step 4: the code -----------------------------------------------------------------------

TViewERPStep4::TViewERPStep4(TBroker *ABroker) : TViewERPStepBase(ABroker, 400, QStringLiteral("ШАГ 4"))
{
    AddInfo(QStringLiteral("На вашу почту был отправлен код. Введите его в поле ниже "), 10, 64);
    EditCode = AddEdit(QStringLiteral("EditCode"), QStringLiteral("Код"), 20);
    EditCode->setInputMethodHints(Qt::ImhDigitsOnly);
    AddButtons(30);
}

void TViewERPStep4::SetEmail(const QString &AValue) { FEmail = Trim(AValue); }

QString TViewERPStep4::Code() const { return Trim(EditCode->text()); }

void TViewERPStep4::SetCode(const QString &AValue) { EditCode->setText(Trim(AValue)); }

void TViewERPStep4::SetTenant(std::int64_t AClientSystemId, std::int64_t AStructureId, std::int64_t ACompanyId)
{
    FClientSystemId = AClientSystemId;
    FStructureId = AStructureId;
    FCompanyId = ACompanyId;
}

void TViewERPStep4::ApplyDefaultValues()
{
    TViewERPStepBase::ApplyDefaultValues();
    SetEmail(QString());
    SetCode(QString());
    SetTenant(-1, -1, -1);
}

void TViewERPStep4::ButtonNextClick()
{
    ResetErrors();
    ResetEditFocuses();
    const QString code = Code();
    if (code.isEmpty()) {
        MakeError(QStringLiteral("#ce"));
    } else if (Broker()) {
        StartPasswordRestoreCodeVerify(Broker(), FStatusVerifyCode, FEmail, code);
        SetWaitState(FormWaitRequest);
    }
    UpdateWait();
}

void TViewERPStep4::WaitRequest()
{
    const TStatusOutcome outcome = WatchStatus(FStatusVerifyCode.get(), QStringLiteral("#vc"));
    if (outcome.IsDone())
        FinishRequest(outcome, QStringLiteral("#vc"));
}

void TViewERPStep4::MakeError(const QString &AErrorCodes)
{
    TViewERPStepBase::MakeError(AErrorCodes);
    QString message;
    QList<QLineEdit *> marked;
    if (CheckError(AErrorCodes, QStringLiteral("#ce")))
        message = BuildErrorText(QStringLiteral("Пожалуйста укажите код"), QString());
    else if (CheckError(AErrorCodes, QStringLiteral("#vc")))
        message = BuildErrorText(QStringLiteral("Указан неверный код восстановления"), QString());
    if (!message.isEmpty())
        marked << EditCode;
    FinishFormError(AErrorCodes, message, marked);
}
