#include "views/companyprofiles/View.Company.Profile.h"

#include "components/Component.Controls.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Common.Files.h"
#include "core/Core.Common.h"
#include "core/Core.StatusWatch.h"
#include "core/Core.Strings.h"
#include "forms/companies/Form.Companies.Find.h"
#include "forms/geography/Form.Cities.Find.h"
#include "forms/structure/Form.Structures.Find.h"
#include "forms/typedicts/Form.TypeDicts.Find.h"
#include "forms/users/Form.Users.Find.h"
#include "helpers/Helper.Align.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "views/base/View.Translate.h"
#include "views/base/View.Base.Pick.h"
#include "views/companyprofiles/View.Company.Profile.Specializations.h"
#include "views/companyprofiles/View.Company.Profiles.h"
#include "views/attachments/View.FileAttachments.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

CORVANTA_VIEW_CLASS_IMPL(TViewCompanyProfile, TViewBaseAuthRole)

namespace {

constexpr TViewTextDefault CompanyProfileTexts[] = {
    {"company_profile_title", "ПРОФИЛЬ КОМПАНИИ"},
    {"company_profile_video", ""},
    {"company_profile_error_company_empty", "Пожалуйста укажите юридическое лицо"},
    {"company_profile_error_structure_empty", "Пожалуйста укажите компанию"},
    {"company_profile_error_type_property_empty", "Пожалуйста укажите тип собственности"},
    {"company_profile_error_type_taxation_empty", "Пожалуйста укажите тип налогобложения"},
    {"company_profile_error_phone_empty", "Пожалуйста укажите номер телефона"},
    {"company_profile_error_phone_wrong", "Пожалуйста укажите правильный номер телефона"},
    {"company_profile_error_email_empty", "Пожалуйста укажите адрес электронной почты"},
    {"company_profile_error_email_wrong", "Пожалуйста укажите правильный адрес электронной почты"},
    {"company_profile_error_profile_add", "Не удаётся добавить профиль"},
    {"company_profile_error_profile_retrieve", "Не удается получить данные профиля"},
    {"company_profile_error_profile_update", "Не удается обновить профиль"},
    {"company_profile_error_file_missing", "Файл не найден, профиль не сохранён:"},
    {"company_profile_success_profile_add", "Профиль добавлен"},
    {"company_profile_success_profile_update", "Профиль обновлен"},
};

QString ProfileText(const char *AKey) { return TranslateViewText(CompanyProfileTexts, QString::fromLatin1(AKey)); }

constexpr int ProfileRowHeight = 34;
constexpr int ProfileCaptionWidth = 200;

// The id a picker edit holds (-1 for none).
std::int64_t PickedId(const QLineEdit *AEdit) { return SafeInt64(TagStringOf(AEdit)); }

void SetPicked(QLineEdit *AEdit, std::int64_t AId, const QString &ATitle)
{
    SetTagString(AEdit, IdToStr(AId));
    AEdit->setText(ATitle);
}

} // namespace

void MarkCompanyProfileEdit(QLineEdit *AEdit, bool AIsError)
{
    AEdit->setProperty(CompanyProfileErrorMark, AIsError);
    AEdit->setStyleSheet(AIsError ? QStringLiteral("QLineEdit { border: 1px solid #e53935; }") : QString());
}

TViewCompanyProfile::TViewCompanyProfile(TBroker *ABroker)
    : TViewBaseAuthRole(ABroker), FProfile(std::make_unique<TCompanyProfile>()),
      FStatusProfileAdd(std::make_shared<TStatusCompanyProfile>()),
      FStatusProfileRetrieve(std::make_shared<TStatusCompanyProfile>()),
      FStatusProfileUpdate(std::make_shared<TStatusCompanyProfile>())
{
    CreateComponents();
}

TViewCompanyProfile::~TViewCompanyProfile()
{
    WaitAndSafeFree(std::move(FStatusProfileAdd));
    WaitAndSafeFree(std::move(FStatusProfileRetrieve));
    WaitAndSafeFree(std::move(FStatusProfileUpdate));
}

void TViewCompanyProfile::LazyRegisterView(RViewBase ASelf)
{
    if (ASelf != StaticViewClass())
        return;
    RegisterViewTexts(RetrieveTranslateGroup(), CompanyProfileTexts);
}

QString TViewCompanyProfile::BookmarkTitle() const { return LabelHeaderTitle->text(); }

void TViewCompanyProfile::CreateComponents()
{
    auto *outer = new QVBoxLayout(Container());
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QFrame(Container());
    panel->setObjectName(QStringLiteral("PanelArea"));
    panel->setMaximumWidth(900);
    outer->addWidget(panel, 0, Qt::AlignHCenter);
    panel->setMinimumWidth(900);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(10, 10, 10, 10);
    LabelHeaderTitle = new QLabel(panel);
    LabelHeaderTitle->setObjectName(QStringLiteral("LabelHeaderTitle"));
    SetStyleName(LabelHeaderTitle, QStringLiteral("labeltitlestyle"));
    LabelHeaderTitle->setFixedHeight(40);
    panelLayout->addWidget(LabelHeaderTitle);
    VertScrollBoxProfile = new QScrollArea(panel);
    VertScrollBoxProfile->setObjectName(QStringLiteral("VertScrollBoxProfile"));
    VertScrollBoxProfile->setWidgetResizable(true);
    VertScrollBoxProfile->setFrameShape(QFrame::NoFrame);
    panelLayout->addWidget(VertScrollBoxProfile, 1);
    auto *content = new QWidget(VertScrollBoxProfile);
    content->setObjectName(QStringLiteral("LayoutProfile"));
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 10, 0);
    rows->setSpacing(0);
    VertScrollBoxProfile->setWidget(content);

    const auto row = [&](const QString &ACaption, bool AIsRequired, QWidget *AEditor, int AWidth = 0) {
        auto *line = new QWidget(content);
        line->setFixedHeight(ProfileRowHeight);
        auto *lineLayout = new QHBoxLayout(line);
        lineLayout->setContentsMargins(0, 2, 0, 2);
        auto *caption = new QLabel(ACaption + (AIsRequired ? QStringLiteral(" <span style='color:red'>*</span>") : QString()), line);
        SetStyleName(caption, QStringLiteral("labelstyle"));
        caption->setFixedWidth(ProfileCaptionWidth);
        FCaptions << caption;
        lineLayout->addWidget(caption);
        AEditor->setParent(line);
        if (AWidth > 0)
            AEditor->setFixedWidth(AWidth);
        lineLayout->addWidget(AEditor, AWidth > 0 ? 0 : 1);
        if (AWidth > 0)
            lineLayout->addStretch();
        rows->addWidget(line);
        return line;
    };
    const auto edit = [&](const char *AName) {
        auto *e = new QLineEdit(content);
        e->setObjectName(QString::fromLatin1(AName));
        return e;
    };
    const auto picker = [&](const char *AName, TDropDownEditButton *&AButton, std::function<void()> AClick) {
        QLineEdit *e = edit(AName);
        AButton = MakeDropDownChoice(e);
        connect(AButton, &QToolButton::clicked, this, [AClick] { AClick(); });
        return e;
    };
    const auto section = [&](auto *AView) {
        AView->setParent(content);
        rows->addWidget(AView);
        return AView;
    };

    EditCompany = picker("EditCompany", ButtonCompany, [this] { ButtonCompanyClick(); });
    row(QStringLiteral("Юр. лицо"), true, EditCompany);
    EditStructure = picker("EditStructure", ButtonStructure, [this] { ButtonStructureClick(); });
    row(QStringLiteral("Компания"), true, EditStructure);
    EditTypeProperty = picker("EditTypeProperty", ButtonTypeProperty, [this] { ButtonTypePropertyClick(); });
    row(QStringLiteral("Тип собственности"), true, EditTypeProperty);
    EditTypeTaxation = picker("EditTypeTaxation", ButtonTypeTaxation, [this] { ButtonTypeTaxationClick(); });
    row(QStringLiteral("Тип налогообложения"), true, EditTypeTaxation);
    EditPhone = edit("EditPhone");
    row(QStringLiteral("Телефон компании"), true, EditPhone, 250);
    EditEmail = edit("EditEmail");
    row(QStringLiteral("E-mail компании"), true, EditEmail);
    EditOrdersResponsible = picker("EditOrdersResponsible", ButtonOrdersResponsible, [this] {
        ChooseUser(EditOrdersResponsible, ButtonOrdersResponsible, QStringLiteral("Выберите ответственного:"));
    });
    row(QStringLiteral("Ответственный за приём заказов"), false, EditOrdersResponsible);

    ViewRegDocs = section(static_cast<TViewFileAttachments *>(TViewBase::Construct(new TViewFileAttachments(Broker()), content)));
    ViewSpecializations = section(static_cast<TViewCompanyProfileSpecializations *>(
        TViewBase::Construct(new TViewCompanyProfileSpecializations(Broker()), content)));

    CheckBoxIsShared = new QCheckBox(content);
    CheckBoxIsShared->setObjectName(QStringLiteral("CheckBoxIsShared"));
    CheckBoxIsShared->setToolTip(QStringLiteral(
        "Открывая профиль, Вы соглашаетесь с тем, что данные, указанные в профиле компании, будут общедоступны, "
        "что позволит клиентам проще вас находить."));
    row(QStringLiteral("Открыть профиль"), false, CheckBoxIsShared);
    auto *stars = new QWidget(content);
    auto *starsLayout = new QHBoxLayout(stars);
    starsLayout->setContentsMargins(0, 0, 0, 0);
    for (int n = 1; n <= 5; ++n) {
        auto *star = new QLabel(stars);
        star->setObjectName(QStringLiteral("ImageRating%1").arg(n));
        star->setFixedSize(24, 24);
        SetTagString(star, QString::number(n));
        starsLayout->addWidget(star);
        ImageRatings << star;
    }
    starsLayout->addStretch();
    row(QStringLiteral("Ваш рейтинг среди клиентов"), false, stars);

    auto *accountTitle = new QLabel(QStringLiteral("Реквизиты"), content);
    accountTitle->setObjectName(QStringLiteral("LabelAccountTitle"));
    SetStyleName(accountTitle, QStringLiteral("labelsubtitlestyle"));
    accountTitle->setFixedHeight(40);
    rows->addWidget(accountTitle);
    EditCity = picker("EditCity", ButtonCity, [this] { ButtonCityClick(); });
    row(QStringLiteral("Город регистрации"), false, EditCity);
    EditLegalAddress = edit("EditLegalAddress");
    row(QStringLiteral("Юридический адрес"), false, EditLegalAddress);
    auto *address = new QWidget(content);
    auto *addressLayout = new QHBoxLayout(address);
    addressLayout->setContentsMargins(0, 0, 0, 0);
    EditAddress = edit("EditAddress");
    EditAddress->setParent(address);
    CheckBoxIsAddressMatchesLegal = new QCheckBox(QStringLiteral("Совпадает с юридическим"), address);
    CheckBoxIsAddressMatchesLegal->setObjectName(QStringLiteral("CheckBoxIsAddressMatchesLegal"));
    addressLayout->addWidget(EditAddress, 1);
    addressLayout->addWidget(CheckBoxIsAddressMatchesLegal);
    row(QStringLiteral("Фактический адрес"), false, address);
    EditPostalCode = edit("EditPostalCode");
    row(QStringLiteral("Почтовый индекс"), false, EditPostalCode, 150);
    EditInn = edit("EditInn");
    row(QStringLiteral("ИНН"), false, EditInn);
    EditGiro = edit("EditGiro");
    row(QStringLiteral("Расчётный счёт"), false, EditGiro);
    EditBank = edit("EditBank");
    row(QStringLiteral("Банк"), false, EditBank);
    EditBic = edit("EditBic");
    row(QStringLiteral("БИК"), false, EditBic);
    EditKpp = edit("EditKpp");
    row(QStringLiteral("КПП"), false, EditKpp);
    EditSignatory = picker("EditSignatory", ButtonSignatory, [this] {
        ChooseUser(EditSignatory, ButtonSignatory, QStringLiteral("Выберите подписанта:"));
    });
    row(QStringLiteral("Подписант"), false, EditSignatory);
    EditSignatoryPosition = edit("EditSignatoryPosition");
    row(QStringLiteral("Должность"), false, EditSignatoryPosition);
    EditSignatoryActsBasis = edit("EditSignatoryActsBasis");
    row(QStringLiteral("Действует на основании"), false, EditSignatoryActsBasis);

    ViewManagerPassports =
        section(static_cast<TViewFileAttachments *>(TViewBase::Construct(new TViewFileAttachments(Broker()), content)));
    ViewAppointmentDecisions =
        section(static_cast<TViewFileAttachments *>(TViewBase::Construct(new TViewFileAttachments(Broker()), content)));
    ViewAttorneys =
        section(static_cast<TViewFileAttachments *>(TViewBase::Construct(new TViewFileAttachments(Broker()), content)));
    rows->addStretch();

    auto *buttons = new QWidget(panel);
    buttons->setObjectName(QStringLiteral("LayoutButtons"));
    buttons->setFixedHeight(50);
    auto *buttonsLayout = new QHBoxLayout(buttons);
    buttonsLayout->setContentsMargins(0, 8, 10, 4);
    auto *legend = new QLabel(QStringLiteral("<span style='color:red'>*</span> - обязательные поля для заполнения"), buttons);
    SetStyleName(legend, QStringLiteral("labelstyle"));
    buttonsLayout->addWidget(legend);
    buttonsLayout->addStretch();
    ButtonSave = new QPushButton(buttons);
    ButtonSave->setObjectName(QStringLiteral("ButtonSave"));
    ButtonCancel = new QPushButton(buttons);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttonsLayout->addWidget(ButtonSave);
    buttonsLayout->addWidget(ButtonCancel);
    panelLayout->addWidget(buttons);

    connect(ButtonSave, &QPushButton::clicked, this, [this] { ButtonSaveClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
    connect(CheckBoxIsAddressMatchesLegal, &QCheckBox::clicked, this, [this] { CheckBoxIsAddressMatchesLegalChange(); });
    connect(EditLegalAddress, &QLineEdit::textChanged, this, [this] { EditLegalAddressChange(); });
}

QList<TViewFileAttachments *> TViewCompanyProfile::Sections() const
{
    return {ViewRegDocs, ViewManagerPassports, ViewAppointmentDecisions, ViewAttorneys};
}

void TViewCompanyProfile::InitializeView()
{
    TViewBaseAuthRole::InitializeView();
    for (QLineEdit *e : {EditPhone, EditEmail, EditLegalAddress, EditAddress, EditPostalCode, EditInn, EditGiro,
                         EditBank, EditBic, EditKpp, EditSignatoryPosition, EditSignatoryActsBasis})
        InitializeEdit(e, false, false);
    InitializeEdit(EditOrdersResponsible, ButtonOrdersResponsible, false, false);
    InitializeEdit(EditSignatory, ButtonSignatory, false, false);
    InitializeEdit(EditCompany, ButtonCompany, false, false);
    InitializeEdit(EditStructure, ButtonStructure, false, false);
    InitializeEdit(EditTypeProperty, ButtonTypeProperty, false, false);
    InitializeEdit(EditTypeTaxation, ButtonTypeTaxation, false, false);
    InitializeEdit(EditCity, ButtonCity, false, false);
    InitializeCheckBox(CheckBoxIsShared, false);
    InitializeCheckBox(CheckBoxIsAddressMatchesLegal, false);
    // Picked values are never typed.
    for (QLineEdit *e : {EditCompany, EditStructure, EditTypeProperty, EditTypeTaxation, EditCity,
                         EditOrdersResponsible, EditSignatory}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    const struct
    {
        TViewFileAttachments *View;
        const char *Title;
        QString Kind;
    } sections[] = {
        {ViewRegDocs, "Свидетельство о регистрации и постановке на учёт", RegDocAttachmentKind()},
        {ViewManagerPassports, "Паспорт генерального директора", ManagerPassportAttachmentKind()},
        {ViewAppointmentDecisions, "Решение о назначении генерального директора", AppointmentDecisionAttachmentKind()},
        {ViewAttorneys, "Доверенность на право подписи", AttorneyAttachmentKind()},
    };
    // The sections size themselves; the scroll box follows their fixed heights.
    const auto heightChange = [this](TViewBase *) { VertScrollBoxProfile->widget()->adjustSize(); };
    const auto resetErrors = [this](TViewBase *) { ResetErrors(); };
    for (const auto &s : sections) {
        s.View->InitializeView();
        s.View->SetTitle(QString::fromUtf8(s.Title));
        s.View->SetIsAddEnabled(false);
        s.View->SetIsDeleteEnabled(false);
        s.View->SetDialogTitle(QStringLiteral("Выберите документ"));
        s.View->SetDialogFilter(QStringLiteral(
            "Все файлы|*.*|Документы|*.doc;*.docx;*.pdf;*.rtf;*.xls;*.xlsx|Изображения|*.png;*.jpg;*.jpeg"));
        s.View->SetNewContent(s.Kind);
        s.View->SetOnHeightChange(heightChange);
        s.View->SetOnResetErrors(resetErrors);
        heightChange(s.View);
    }
    ViewSpecializations->InitializeView();
    ViewSpecializations->SetOnHeightChange(heightChange);
    ViewSpecializations->SetOnResetErrors(resetErrors);
    heightChange(ViewSpecializations);
    ShowRating(0);
}

void TViewCompanyProfile::ApplyScreenOptions()
{
    TViewBaseAuthRole::ApplyScreenOptions();
    LabelHeaderTitle->setText(ProfileText("company_profile_title"));
    InitializeButton(ButtonSave, QStringLiteral("СОХРАНИТЬ"), false);
    InitializeButton(ButtonCancel, QStringLiteral("ОТМЕНА"), false);
    for (QPushButton *button : {ButtonSave, ButtonCancel})
        button->setMinimumWidth(100);
    int captionWidth = ProfileCaptionWidth;
    for (const QLabel *caption : FCaptions)
        captionWidth = std::max(captionWidth, caption->sizeHint().width() + caption->fontMetrics().horizontalAdvance(u'W'));
    for (QLabel *caption : FCaptions)
        caption->setFixedWidth(captionWidth);
    ViewSpecializations->ApplyScreenOptions();
    for (TViewFileAttachments *view : Sections())
        view->ApplyScreenOptions();
}

void TViewCompanyProfile::ApplyDefaultValues()
{
    TViewBaseAuthRole::ApplyDefaultValues();
    SetProfile(nullptr);
}

void TViewCompanyProfile::SetProfile(const TCompanyProfile *AValue)
{
    FProfile->Assign(AValue);
    if (FProfile->ClientSystemId() < 0 && Broker())
        FProfile->SetClientSystemId(Broker()->Auth().User().ClientSystemId());
    ApplyProfileToComponents();
}

// ---- rights ----

void TViewCompanyProfile::ApplyAuthRoleToComponents()
{
    TViewBaseAuthRole::ApplyAuthRoleToComponents();
    UpdateIsEditable();
}

bool IsCompanyProfilesEditable(const TViewBaseAuthRole &AView)
{
    const TRoleRight *right = AView.AuthRole()->Rights().GetItemById(QStringLiteral("company_profiles"));
    const bool isAdmin = AView.Broker() && AView.Broker()->Auth().User().IsAdmin();
    return (right && right->IsDataAccess() && right->IsView()) || isAdmin;
}

void TViewCompanyProfile::UpdateIsEditable() { SetIsEditable(IsCompanyProfilesEditable(*this)); }

void TViewCompanyProfile::SetIsEditable(bool AValue)
{
    FIsEditable = AValue;
    for (TViewFileAttachments *view : Sections()) {
        view->SetIsAddEnabled(AValue);
        view->SetIsDeleteEnabled(AValue);
        view->SetIsExitsDeleteEnabled(AValue);
    }
    ViewSpecializations->SetIsEditable(AValue);
}

// ---- entering ----

void TViewCompanyProfile::BeforeSwitchToView()
{
    TViewBaseAuthRole::BeforeSwitchToView();
    ResetErrors();
    if (IsViewHelp(PrevView()))
        return;
    SetIsEditable(false);
    SetIsPeriodicallyDataRetrieveEnabled(false);
    StartAuthRoleRetrieve(WaitRole);
    UpdateWait();
}

void TViewCompanyProfile::AfterSwitchToView()
{
    TViewBaseAuthRole::AfterSwitchToView();
    VertScrollBoxProfile->verticalScrollBar()->setValue(0);
}

void TViewCompanyProfile::StartDataRetrieve()
{
    TViewBaseAuthRole::StartDataRetrieve();
    if (!Broker() || FProfile->Id() < 0)
        return;
    // The card waits for the profile so that nothing typed meanwhile is lost.
    StartCompanyProfileRetrieve(Broker(), FStatusProfileRetrieve, FProfile.get());
    SetWaitState(WaitLoad);
}

// ---- the profile on the screen ----

void TViewCompanyProfile::ShowRating(double ARating)
{
    for (int n = 1; n <= ImageRatings.size(); ++n) {
        const bool isFilled = ARating > n - 1;
        QLabel *star = ImageRatings[n - 1];
        star->setText(isFilled ? QStringLiteral("★") : QStringLiteral("☆"));
        star->setProperty("IsFilled", isFilled);
        star->setStyleSheet(QStringLiteral("color: #f5b800; font-size: 20px;"));
    }
}

int TViewCompanyProfile::FilledRatingStars() const
{
    int count = 0;
    for (const QLabel *star : ImageRatings)
        count += star->property("IsFilled").toBool();
    return count;
}

void TViewCompanyProfile::ApplyProfileToComponents()
{
    const TCompanyProfile &p = *FProfile;
    SetPicked(EditCompany, p.CompanyId(), p.Company());
    SetPicked(EditStructure, p.StructureId(), p.Structure());
    SetPicked(EditTypeProperty, p.TypeProperty().Id(), p.TypeProperty().Title());
    SetPicked(EditTypeTaxation, p.TypeTaxation().Id(), p.TypeTaxation().Title());
    EditPhone->setText(p.Phone());
    EditEmail->setText(p.Email());
    SetPicked(EditOrdersResponsible, p.OrdersResponsibleId(), p.OrdersResponsible());
    TCompanyProfileSpecializations shown;
    for (int i = 0; i < p.Specializations().Count(); ++i)
        if (!p.Specializations().GetItem(i).IsDelete())
            shown.Add(&p.Specializations().GetItem(i));
    ViewSpecializations->SetSpecializations(&shown);
    ViewSpecializations->SetClientSystemId(p.ClientSystemId());
    CheckBoxIsShared->setChecked(p.IsShared());
    ShowRating(p.Rating());
    SetPicked(EditCity, p.City().Id(), p.City().Title());
    EditLegalAddress->setText(p.LegalAddress());
    CheckBoxIsAddressMatchesLegal->setChecked(p.IsAddressMatchesLegal());
    CheckBoxIsAddressMatchesLegalChange();
    if (!p.IsAddressMatchesLegal())
        EditAddress->setText(p.Address());
    EditPostalCode->setText(p.PostalCode());
    EditInn->setText(p.INN());
    EditGiro->setText(p.GIRO());
    EditBank->setText(p.Bank());
    EditBic->setText(p.BIC());
    EditKpp->setText(p.KPP());
    SetPicked(EditSignatory, p.SignatoryId(), p.Signatory());
    EditSignatoryPosition->setText(p.SignatoryPosition());
    EditSignatoryActsBasis->setText(p.SignatoryActsBasis());
    for (TViewFileAttachments *view : Sections()) {
        TFileAttachments files;
        for (int i = 0; i < p.FileAttachments().Count(); ++i) {
            const TFileAttachment &file = p.FileAttachments().GetItem(i);
            if (file.Content() == view->NewContent() && !file.IsDelete())
                files.Add(&file);
        }
        view->SetAttachments(&files);
    }
}

void TViewCompanyProfile::ApplyComponentsToProfile()
{
    TCompanyProfile &p = *FProfile;
    p.SetCompanyId(PickedId(EditCompany));
    p.SetCompany(EditCompany->text());
    p.SetStructureId(PickedId(EditStructure));
    p.SetStructure(EditStructure->text());
    p.TypeProperty().SetId(PickedId(EditTypeProperty));
    p.TypeProperty().SetTitle(EditTypeProperty->text());
    p.TypeTaxation().SetId(PickedId(EditTypeTaxation));
    p.TypeTaxation().SetTitle(EditTypeTaxation->text());
    p.SetPhone(EditPhone->text());
    p.SetEmail(EditEmail->text());
    p.SetOrdersResponsibleId(PickedId(EditOrdersResponsible));
    p.SetOrdersResponsible(EditOrdersResponsible->text());
    p.SetIsShared(CheckBoxIsShared->isChecked());
    p.City().SetId(PickedId(EditCity));
    p.City().SetTitle(EditCity->text());
    p.SetLegalAddress(EditLegalAddress->text());
    p.SetIsAddressMatchesLegal(CheckBoxIsAddressMatchesLegal->isChecked());
    p.SetAddress(p.IsAddressMatchesLegal() ? p.LegalAddress() : EditAddress->text());
    p.SetPostalCode(EditPostalCode->text());
    p.SetINN(EditInn->text());
    p.SetGIRO(EditGiro->text());
    p.SetBank(EditBank->text());
    p.SetBIC(EditBic->text());
    p.SetKPP(EditKpp->text());
    p.SetSignatoryId(PickedId(EditSignatory));
    p.SetSignatory(EditSignatory->text());
    p.SetSignatoryPosition(EditSignatoryPosition->text());
    p.SetSignatoryActsBasis(EditSignatoryActsBasis->text());

    // What the screen shows, then the stored items that left it, marked for deletion.
    TCompanyProfileSpecializations specializations;
    specializations.Assign(&ViewSpecializations->Specializations());
    for (int i = 0; i < p.Specializations().Count(); ++i) {
        const TCompanyProfileSpecialization &item = p.Specializations().GetItem(i);
        if (item.Id() >= 0 && specializations.IndexOfById(item.Id(), false) < 0) {
            specializations.Add(&item);
            specializations.GetItem(specializations.Count() - 1).SetIsDelete(true);
        }
    }
    p.SetSpecializations(&specializations);
    TFileAttachments files;
    for (TViewFileAttachments *view : Sections())
        for (int i = 0; i < view->Attachments().Count(); ++i)
            files.Add(&view->Attachments().GetItem(i));
    for (int i = 0; i < p.FileAttachments().Count(); ++i) {
        const TFileAttachment &file = p.FileAttachments().GetItem(i);
        if (file.Id() >= 0 && files.IndexOfById(file.Id(), false) < 0) {
            files.Add(&file);
            files.GetItem(files.Count() - 1).SetIsDelete(true);
        }
    }
    p.SetFileAttachments(&files);
}

// ---- the address ----

void TViewCompanyProfile::CheckBoxIsAddressMatchesLegalChange()
{
    ResetErrors();
    ResetEditFocuses();
    if (CheckBoxIsAddressMatchesLegal->isChecked()) {
        EditAddress->setText(EditLegalAddress->text());
        DisableEdit(EditAddress);
    } else if (EditLegalAddress->isEnabled()) {
        EnableEdit(EditAddress);
    } else {
        DisableEdit(EditAddress);
    }
}

void TViewCompanyProfile::EditLegalAddressChange()
{
    if (CheckBoxIsAddressMatchesLegal->isChecked())
        EditAddress->setText(EditLegalAddress->text());
}

// ---- saving ----

QString TViewCompanyProfile::MissingFileName() const
{
    for (const TViewFileAttachments *view : Sections())
        for (int i = 0; i < view->Attachments().Count(); ++i) {
            const QString local = view->Attachments().GetItem(i).LocalFileName();
            if (!local.isEmpty() && !IsFileReadable(local))
                return local;
        }
    return {};
}

void TViewCompanyProfile::ButtonSaveClick()
{
    try {
        if (!Broker() || !FIsEditable || GetWaitState() != 0)
            return;
        ResetErrors();
        ResetEditFocuses();
        QStringList errors;
        const std::pair<QLineEdit *, const char *> required[] = {
            {EditCompany, "#error_company_empty#"},
            {EditStructure, "#error_structure_empty#"},
            {EditTypeProperty, "#error_type_property_empty#"},
            {EditTypeTaxation, "#error_type_taxation_empty#"},
        };
        for (const auto &[e, tag] : required)
            if (PickedId(e) < 0)
                errors << QString::fromLatin1(tag);
        const QString phone = Trim(EditPhone->text());
        if (phone.isEmpty())
            errors << QStringLiteral("#error_phone_empty#");
        else if (!IsValidPhone(phone))
            errors << QStringLiteral("#error_phone_wrong#");
        const QString email = Trim(EditEmail->text());
        if (email.isEmpty())
            errors << QStringLiteral("#error_email_empty#");
        else if (!IsValidEmail(email))
            errors << QStringLiteral("#error_email_wrong#");
        if (!errors.isEmpty()) {
            MakeError(errors.join(u','));
            return;
        }
        // A file that vanished since it was picked would silently not be sent.
        if (const QString missing = MissingFileName(); !missing.isEmpty()) {
            FinishMakeError(QString(), ProfileText("company_profile_error_file_missing") + QStringLiteral(" ") +
                                           QFileInfo(missing).fileName());
            return;
        }
        ApplyComponentsToProfile();
        if (FProfile->Id() < 0) {
            StartEntityAdd<TCompanyProfileEntity>(Broker(), FStatusProfileAdd, FProfile.get());
            SetWaitState(WaitAdd);
        } else {
            StartEntityUpdate<TCompanyProfileEntity>(Broker(), FStatusProfileUpdate, FProfile.get());
            SetWaitState(WaitUpdate);
        }
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewCompanyProfile.ButtonSaveClick"), e);
    }
}

void TViewCompanyProfile::WaitProfile(const std::shared_ptr<TStatusCompanyProfile> &AStatus, const QString &AErrorKey,
                                      const char *ASuccessKey)
{
    TCompanyProfile taken;
    const TStatusOutcome outcome =
        WatchStatus(AStatus.get(), AErrorKey, [&] { taken.Assign(&AStatus->Entity()); });
    if (!outcome.IsDone())
        return;
    SetWaitState(0);
    if (outcome.IsFailed()) {
        MakeError(outcome.Errors);
    } else {
        SetProfile(&taken);
        if (ASuccessKey)
            StartPopupMessage(ProfileText(ASuccessKey), ClassName(), TPopupMessageType::Info);
    }
    UpdateWait();
}

void TViewCompanyProfile::ButtonCancelClick()
{
    if (GetWaitState() != 0)
        return;
    ResetErrors();
    ResetEditFocuses();
    SetWaitState(WaitCancel);
}

// ---- pickers ----

void TViewCompanyProfile::ButtonCompanyClick()
{
    try {
        if (!Broker() || !FIsEditable)
            return;
        ResetErrors();
        ResetEditFocuses();
        TCompany current;
        current.SetId(PickedId(EditCompany));
        current.SetClientSystemId(FProfile->ClientSystemId());
        TFormCompaniesFind form(nullptr, Broker());
        const bool isOk = RunPickerForm(*this, form, ButtonCompany, [&] {
            return form.StartModal(QStringLiteral("Выберите юр.лицо:"), FProfile->ClientSystemId(), &current);
        });
        if (const TCompany *chosen = isOk ? form.SelectedItem() : nullptr)
            SetPicked(EditCompany, chosen->Id(), chosen->Title());
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewCompanyProfile.ButtonCompanyClick"), e);
    }
}

void TViewCompanyProfile::ButtonStructureClick()
{
    try {
        if (!Broker() || !FIsEditable)
            return;
        ResetErrors();
        ResetEditFocuses();
        TStructure current;
        current.SetId(PickedId(EditStructure));
        current.SetClientSystemId(FProfile->ClientSystemId());
        TFormStructuresFind form(nullptr, Broker());
        const bool isOk = RunPickerForm(*this, form, ButtonStructure, [&] {
            return form.StartModal(QStringLiteral("Выберите компанию:"), FProfile->ClientSystemId(), &current);
        });
        if (const TStructure *chosen = isOk ? form.SelectedItem() : nullptr)
            SetPicked(EditStructure, chosen->Id(), chosen->Title());
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewCompanyProfile.ButtonStructureClick"), e);
    }
}

void TViewCompanyProfile::ButtonTypePropertyClick()
{
    try {
        if (!Broker() || !FIsEditable)
            return;
        ResetErrors();
        ResetEditFocuses();
        TTypeProperty current;
        current.SetId(PickedId(EditTypeProperty));
        current.SetClientSystemId(FProfile->ClientSystemId());
        TFormTypePropertiesFind form(nullptr, Broker());
        const bool isOk = RunPickerForm(*this, form, ButtonTypeProperty, [&] {
            return form.StartModal(QStringLiteral("Выберите тип собственности:"), FProfile->ClientSystemId(), &current,
                                   -1);
        });
        if (const TTypeProperty *chosen = isOk ? form.SelectedItem() : nullptr)
            SetPicked(EditTypeProperty, chosen->Id(), chosen->Title());
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewCompanyProfile.ButtonTypePropertyClick"), e);
    }
}

void TViewCompanyProfile::ButtonTypeTaxationClick()
{
    try {
        if (!Broker() || !FIsEditable)
            return;
        ResetErrors();
        ResetEditFocuses();
        TTypeTaxation current;
        current.SetId(PickedId(EditTypeTaxation));
        current.SetClientSystemId(FProfile->ClientSystemId());
        TFormTypeTaxationsFind form(nullptr, Broker());
        const bool isOk = RunPickerForm(*this, form, ButtonTypeTaxation, [&] {
            return form.StartModal(QStringLiteral("Выберите тип налогообложения:"), FProfile->ClientSystemId(),
                                   &current);
        });
        if (const TTypeTaxation *chosen = isOk ? form.SelectedItem() : nullptr)
            SetPicked(EditTypeTaxation, chosen->Id(), chosen->Title());
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewCompanyProfile.ButtonTypeTaxationClick"), e);
    }
}

void TViewCompanyProfile::ButtonCityClick()
{
    try {
        if (!Broker() || !FIsEditable)
            return;
        ResetErrors();
        ResetEditFocuses();
        TCity current;
        current.SetId(PickedId(EditCity));
        current.SetTitle(EditCity->text());
        TCitiesFindOptions options;
        options.FIsUnselect = false;
        options.FTitle = TranslateText(QStringLiteral("select_items"), QStringLiteral("Выбор"));
        options.FSearchTitle = QStringLiteral("Выберите город:");
        options.FCountry.Assign(&Broker()->Auth().Country());
        TFormCitiesFind form(nullptr, Broker());
        const bool isOk =
            RunPickerForm(*this, form, ButtonCity, [&] { return form.StartModal(&options, &current); });
        if (!isOk)
            return;
        const TCity *chosen = form.SelectedItem();
        SetPicked(EditCity, chosen ? chosen->Id() : -1, chosen ? chosen->Title() : QString());
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewCompanyProfile.ButtonCityClick"), e);
    }
}

void TViewCompanyProfile::ChooseUser(QLineEdit *AEdit, TDropDownEditButton *AButton, const QString &AHeading)
{
    try {
        if (!Broker() || !FIsEditable)
            return;
        ResetErrors();
        ResetEditFocuses();
        // Users of the profile's tenant; OK on no row clears the field.
        TUser current;
        current.SetId(PickedId(AEdit));
        current.SetClientSystemId(FProfile->ClientSystemId());
        TFilterUsers filter;
        filter.SetClientSystemId(FProfile->ClientSystemId());
        TFormUsersFind form(nullptr, Broker());
        if (!RunPickerForm(*this, form, AButton, [&] { return form.StartModal(AHeading, &filter, &current); }))
            return;
        const TUser *chosen = form.SelectedItem();
        SetPicked(AEdit, chosen ? chosen->Id() : -1, chosen ? chosen->Title() : QString());
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewCompanyProfile.ChooseUser"), e);
    }
}

// ---- clicks and errors ----

void TViewCompanyProfile::DisableClicks()
{
    TViewBaseAuthRole::DisableClicks();
    for (auto [e, b] : {std::pair{EditCompany, ButtonCompany}, {EditStructure, ButtonStructure},
                        {EditTypeProperty, ButtonTypeProperty}, {EditTypeTaxation, ButtonTypeTaxation},
                        {EditCity, ButtonCity}, {EditOrdersResponsible, ButtonOrdersResponsible},
                        {EditSignatory, ButtonSignatory}})
        DisableEdit(e, b);
    for (QLineEdit *e : {EditPhone, EditEmail, EditLegalAddress, EditAddress,
                         EditPostalCode, EditInn, EditGiro, EditBank, EditBic, EditKpp, EditSignatoryPosition,
                         EditSignatoryActsBasis})
        DisableEdit(e);
    DisableCheckBox(CheckBoxIsShared);
    DisableCheckBox(CheckBoxIsAddressMatchesLegal);
    ViewSpecializations->DisableClicks();
    for (TViewFileAttachments *view : Sections())
        view->DisableClicks();
    DisableButton(ButtonSave);
    DisableButton(ButtonCancel);
}

void TViewCompanyProfile::EnableClicks()
{
    TViewBaseAuthRole::EnableClicks();
    if (!FIsEditable) {
        DisableClicks();
        // Without the right the user still leaves the card the usual way.
        if (GetWaitState() == 0)
            EnableButton(ButtonCancel);
        return;
    }
    for (auto [e, b] : {std::pair{EditCompany, ButtonCompany}, {EditStructure, ButtonStructure},
                        {EditTypeProperty, ButtonTypeProperty}, {EditTypeTaxation, ButtonTypeTaxation},
                        {EditCity, ButtonCity}, {EditOrdersResponsible, ButtonOrdersResponsible},
                        {EditSignatory, ButtonSignatory}})
        EnableEdit(e, b);
    for (QLineEdit *e : {EditPhone, EditEmail, EditLegalAddress, EditPostalCode,
                         EditInn, EditGiro, EditBank, EditBic, EditKpp, EditSignatoryPosition, EditSignatoryActsBasis})
        EnableEdit(e);
    if (CheckBoxIsAddressMatchesLegal->isChecked())
        DisableEdit(EditAddress);
    else
        EnableEdit(EditAddress);
    EnableCheckBox(CheckBoxIsShared);
    EnableCheckBox(CheckBoxIsAddressMatchesLegal);
    ViewSpecializations->EnableClicks();
    for (TViewFileAttachments *view : Sections())
        view->EnableClicks();
    EnableButton(ButtonSave);
    EnableButton(ButtonCancel);
}

void TViewCompanyProfile::MakeError(const QString &AErrorCodes)
{
    if (CheckError(AErrorCodes, QStringLiteral("#role"))) {
        TViewBaseAuthRole::MakeError(AErrorCodes);
        return;
    }
    TViewBaseAuthRole::MakeError(QString());
    struct TMark
    {
        const char *Tag;
        const char *Key;
        QLineEdit *Edit;
        TDropDownEditButton *Button;
        const char *Unless;
    };
    const TMark marks[] = {
        {"#error_company_empty#", "company_profile_error_company_empty", EditCompany, ButtonCompany, nullptr},
        {"#error_structure_empty#", "company_profile_error_structure_empty", EditStructure, ButtonStructure, nullptr},
        {"#error_type_property_empty#", "company_profile_error_type_property_empty", EditTypeProperty,
         ButtonTypeProperty, nullptr},
        {"#error_type_taxation_empty#", "company_profile_error_type_taxation_empty", EditTypeTaxation,
         ButtonTypeTaxation, nullptr},
        {"#error_phone_empty#", "company_profile_error_phone_empty", EditPhone, nullptr, nullptr},
        {"#error_phone_wrong#", "company_profile_error_phone_wrong", EditPhone, nullptr, "#error_phone_empty#"},
        {"#error_email_empty#", "company_profile_error_email_empty", EditEmail, nullptr, nullptr},
        {"#error_email_wrong#", "company_profile_error_email_wrong", EditEmail, nullptr, "#error_email_empty#"},
    };
    QString message;
    QList<QLineEdit *> marked;
    for (const TMark &mark : marks) {
        const bool isHere = AErrorCodes.contains(QLatin1StringView(mark.Tag)) &&
                            !(mark.Unless && AErrorCodes.contains(QLatin1StringView(mark.Unless)));
        if (isHere) {
            marked << mark.Edit;
            if (message.isEmpty())
                message = ProfileText(mark.Key);
        }
    }
    for (const TMark &mark : marks)
        MarkCompanyProfileEdit(mark.Edit, marked.contains(mark.Edit));
    if (message.isEmpty()) {
        const std::pair<const char *, const char *> operations[] = {
            {"#error_profile_add#", "company_profile_error_profile_add"},
            {"#error_profile_retrieve#", "company_profile_error_profile_retrieve"},
            {"#error_profile_update#", "company_profile_error_profile_update"},
        };
        for (const auto &[tag, key] : operations) {
            QString code;
            if (CheckError(AErrorCodes, QString::fromLatin1(tag), code)) {
                message = BuildErrorText(ProfileText(key), code);
                break;
            }
        }
    }
    if (AErrorCodes.isEmpty())
        return;
    FinishMakeError(AErrorCodes, message);
}

// ---- the tick ----

void TViewCompanyProfile::ScreenTasks(RViewBase &ANewView)
{
    TViewBaseAuthRole::ScreenTasks(ANewView);
    if (!Broker())
        return;
    // The sections turn awaited files into open buttons as the downloads finish.
    for (TViewFileAttachments *view : Sections()) {
        RViewBase ignored = nullptr;
        view->ScreenTasks(ignored);
    }
    try {
        switch (GetWaitState()) {
        case WaitRole:
            WaitAuthRoleRetrieve([this](TViewBaseAuthRole *, bool) {
                UpdateIsEditable();
                StartDataRetrieve();
                UpdateWait();
            });
            break;
        case WaitLoad:
            WaitProfile(FStatusProfileRetrieve, QStringLiteral("#error_profile_retrieve#"), nullptr);
            break;
        case WaitAdd:
            WaitProfile(FStatusProfileAdd, QStringLiteral("#error_profile_add#"), "company_profile_success_profile_add");
            break;
        case WaitUpdate:
            WaitProfile(FStatusProfileUpdate, QStringLiteral("#error_profile_update#"),
                        "company_profile_success_profile_update");
            break;
        case WaitCancel: {
            RViewBase back = PrevView();
            ANewView = back && back != StaticViewClass() ? back : TViewCompanyProfiles::StaticViewClass();
            SetWaitState(0);
            UpdateWait();
            break;
        }
        default:
            break;
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewCompanyProfile.ScreenTasks.1"), e);
    }
}

// ---- stored layout ----

namespace {

template <class TCard>
std::vector<std::pair<QString, TViewBase *>> ProfileCardSections(const TCard &ACard)
{
    return {{QStringLiteral("reg_docs"), ACard.ViewRegDocs},
            {QStringLiteral("specializations"), ACard.ViewSpecializations},
            {QStringLiteral("manager_passports"), ACard.ViewManagerPassports},
            {QStringLiteral("appointment_decisions"), ACard.ViewAppointmentDecisions},
            {QStringLiteral("attorneys"), ACard.ViewAttorneys}};
}

} // namespace

TJsonValue TViewCompanyProfile::JsonConfig() const
{
    TJsonValue config = TViewBaseAuthRole::JsonConfig();
    try {
        TJsonValue sections = TJsonValue::Object();
        for (const auto &[key, view] : ProfileCardSections(*this))
            if (view)
                sections.Set(key, view->JsonConfig());
        config.Set(QStringLiteral("Config"), std::move(sections));
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".GetJsonConfig"), e);
    }
    return config;
}

void TViewCompanyProfile::SetJsonConfig(const TJsonValue *AValue)
{
    try {
        TViewBaseAuthRole::SetJsonConfig(AValue);
        const TJsonValue *sections = AValue && AValue->IsObject() ? AValue->Find(u"Config") : nullptr;
        if (sections && !sections->IsObject())
            sections = nullptr;
        for (const auto &[key, view] : ProfileCardSections(*this))
            if (view)
                view->SetJsonConfig(sections ? sections->Find(key) : nullptr);
    } catch (const std::exception &e) {
        LogFailure(ClassName() + QStringLiteral(".SetJsonConfig"), e);
    }
}
