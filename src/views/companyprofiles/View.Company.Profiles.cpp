#include "views/companyprofiles/View.Company.Profiles.h"

#include "components/Component.Controls.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Common.SelectItems.h"
#include "core/Core.StatusWatch.h"
#include "forms/Form.Base.Select.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "views/base/View.Base.Build.h"
#include "views/base/View.Translate.h"
#include "views/base/View.Base.Pick.h"
#include "views/companyprofiles/View.Company.Profile.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CORVANTA_VIEW_CLASS_IMPL(TViewCompanyProfiles, TViewBaseGridBound)

namespace {

constexpr TViewTextDefault CompanyProfilesTexts[] = {
    {"company_profiles_title", "ВНЕШНИЕ КАРТОЧКИ КОМПАНИЙ"},
    {"company_profiles_video", ""},
    {"company_profiles_title_hint",
     "Используется для поиска Вашей компании другими пользователями ERP Nelvarion.\n"
     "Вы можете заполнить карточку и получить доступ к дополнительным заказам."},
    {"company_profiles_grid_column_is_shared_true", "Да"},
    {"company_profiles_grid_column_is_shared_false", "Нет"},
    {"company_profiles_select_is_shared", "Открытый профиль:"},
    {"company_profiles_profile_delete", "Вы действительно желаете удалить выбранную карточку?"},
    {"company_profiles_error_profiles_retrieve", "Не удается загрузить список карточек"},
    {"company_profiles_error_profile_delete", "Не удаётся удалить карточку"},
    {"company_profiles_success_profile_delete", "Карточка успешно удалена"},
    {"company_profiles_total_items", "НАЙДЕНО:"},
};

QString ProfilesText(const char *AKey) { return TranslateViewText(CompanyProfilesTexts, QString::fromLatin1(AKey)); }

const QString ProfilesDeleteColumn = QStringLiteral("delete");

QString ProfileAddress(const TCompanyProfile &AProfile)
{
    return AProfile.IsAddressMatchesLegal() ? AProfile.LegalAddress() : AProfile.Address();
}

QString ProfileIsShared(const TCompanyProfile &AProfile)
{
    return ProfilesText(AProfile.IsShared() ? "company_profiles_grid_column_is_shared_true"
                                            : "company_profiles_grid_column_is_shared_false");
}

} // namespace

using namespace ViewBuild;

TViewCompanyProfiles::TViewCompanyProfiles(TBroker *ABroker)
    : TViewGridOf(
          ABroker,
          {
              {u"detail", u"Профиль", 80, TGridValueKind::Button, [](const TCompanyProfile &) { return QVariant(QStringLiteral("…")); },
               {}, {}, TGridColumnVisibility::Changeable, [this](int ARow, bool) { OpenProfile(ARow); }},
              {u"structure", u"Компания", 180, TGridValueKind::Text, Value(&TCompanyProfile::Structure), u"structure_name",
               &TFilterCompanyProfiles::SetStructure},
              {u"company", u"Юридическое лицо", 180, TGridValueKind::Text, Value(&TCompanyProfile::Company),
               u"company_name", &TFilterCompanyProfiles::SetCompany},
              {u"type_property", u"Тип собственности", 180, TGridValueKind::Text,
               [](const TCompanyProfile &AItem) { return QVariant(AItem.TypeProperty().Title()); }},
              {u"type_taxation", u"Налогообложение", 250, TGridValueKind::Text,
               [](const TCompanyProfile &AItem) { return QVariant(AItem.TypeTaxation().Title()); }},
              {u"orders_responsible", u"Ответственный за приём заказов", 180, TGridValueKind::Text,
               Value(&TCompanyProfile::OrdersResponsible)},
              {u"address", u"Почтовый адрес", 160, TGridValueKind::Text,
               [](const TCompanyProfile &AItem) { return QVariant(ProfileAddress(AItem)); }},
              {u"phone", u"Телефон", 150, TGridValueKind::Text, Value(&TCompanyProfile::Phone), u"phone",
               &TFilterCompanyProfiles::SetPhone},
              {u"is_shared", u"Открытый профиль", 160, TGridValueKind::Text,
               [](const TCompanyProfile &AItem) { return QVariant(ProfileIsShared(AItem)); }},
              {u"delete", u"Удаление", 80, TGridValueKind::Button, [](const TCompanyProfile &) { return QVariant(QStringLiteral("✕")); },
               {}, {}, TGridColumnVisibility::Changeable, [this](int ARow, bool) { DeleteProfile(ARow); }},
          }),
      FStatusProfileDelete(std::make_shared<TBrokerTaskStatus<TRemoteData>>())
{
    LabelHeaderTitle = ViewBuild::MakeScreenTitle(LayoutHeader, QString());
    Place(LabelHeaderTitle, TAlignLayout::Left, QMargins(0, 7, 10, 7), 390, 36);
    ButtonAdd = MakeChild<QPushButton>(LayoutHeader, "ButtonAdd");
    Place(ButtonAdd, TAlignLayout::Left, QMargins(0, 7, 0, 7), 36, 36);
    connect(ButtonAdd, &QPushButton::clicked, this, [this] { ButtonAddClick(); });

    LayoutClientSystem = MakeChild<QWidget>(LayoutHeader, "LayoutClientSystem");
    Place(LayoutClientSystem, TAlignLayout::Right, QMargins(10, 10, 0, 10), 280, 30);
    LabelClientSystemTitle = MakeChild<QLabel>(LayoutClientSystem, "LabelClientSystemTitle");
    SetStyleName(LabelClientSystemTitle, QStringLiteral("labelstyle"));
    Place(LabelClientSystemTitle, TAlignLayout::Left, QMargins(0, 0, 6, 0), 84, 30);
    EditClientSystem = MakeChild<QLineEdit>(LayoutClientSystem, "EditClientSystem");
    EditClientSystem->setReadOnly(true);
    EditClientSystem->setFocusPolicy(Qt::NoFocus);
    Place(EditClientSystem, TAlignLayout::Client, QMargins(), 0, 0);
    ButtonClientSystem = new TDropDownEditButton(EditClientSystem);
    ButtonClientSystem->setObjectName(QStringLiteral("ButtonClientSystem"));
    ButtonClientSystem->resize(28, 26);
    connect(ButtonClientSystem, &QToolButton::clicked, this, [this] { ButtonClientSystemClick(); });
    LayoutClientSystem->hide();

    // The filter gets a row of its own, so the title row fits a narrow window.
    auto *filters = MakeChild<QWidget>(LayoutHeader, "LayoutFilters");
    Place(filters, TAlignLayout::Bottom, QMargins(0, 0, 0, 4), 0, 30);
    auto *shared = MakeChild<QWidget>(filters, "LayoutIsShared");
    Place(shared, TAlignLayout::Left, QMargins(), 220, 30);
    LabelIsShared = MakeChild<QLabel>(shared, "LabelIsShared");
    SetStyleName(LabelIsShared, QStringLiteral("labelstyle"));
    Place(LabelIsShared, TAlignLayout::Left, QMargins(0, 0, 6, 0), 134, 30);
    EditIsShared = MakeChild<QLineEdit>(shared, "EditIsShared");
    EditIsShared->setReadOnly(true);
    EditIsShared->setFocusPolicy(Qt::NoFocus);
    Place(EditIsShared, TAlignLayout::Client, QMargins(), 0, 0);
    ButtonIsShared = new TDropDownEditButton(EditIsShared);
    ButtonIsShared->setObjectName(QStringLiteral("ButtonIsShared"));
    ButtonIsShared->resize(28, 26);
    connect(ButtonIsShared, &QToolButton::clicked, this, [this] { ButtonIsSharedClick(); });
    Place(LayoutHeader, TAlignLayout::Top, QMargins(), 0, 80);
    RealignChildren(LayoutHeader);
}

TViewCompanyProfiles::~TViewCompanyProfiles() { WaitAndSafeFree(std::move(FStatusProfileDelete)); }

void TViewCompanyProfiles::LazyRegisterView(RViewBase ASelf)
{
    if (ASelf != StaticViewClass())
        return;
    RegisterViewTexts(RetrieveTranslateGroup(), CompanyProfilesTexts);
}

QString TViewCompanyProfiles::BookmarkTitle() const { return ProfilesText("company_profiles_title"); }

QString TViewCompanyProfiles::ListErrorText() const { return ProfilesText("company_profiles_error_profiles_retrieve"); }

void TViewCompanyProfiles::InitializeView()
{
    TViewGridOf::InitializeView();
    InitializeButtonAdd(ButtonAdd, false);
    ButtonAdd->setText(QStringLiteral("+"));
    InitializeEdit(EditClientSystem, ButtonClientSystem, false, false);
    InitializeEdit(EditIsShared, ButtonIsShared, false, false);
    SetIsEditable(false);
}

void TViewCompanyProfiles::ApplyScreenOptions()
{
    TViewGridOf::ApplyScreenOptions();
    LabelHeaderTitle->setText(ProfilesText("company_profiles_title"));
    LabelHeaderTitle->setToolTip(ProfilesText("company_profiles_title_hint"));
    LabelClientSystemTitle->setText(TranslateText(QStringLiteral("client_system"), QStringLiteral("Клиент ERP")));
    LabelIsShared->setText(ProfilesText("company_profiles_select_is_shared"));
    SetFilterIsShared(FFilterIsShared);
}

void TViewCompanyProfiles::ApplyDefaultValues()
{
    TViewGridOf::ApplyDefaultValues();
    FSelectedProfileId = -1;
    EditableList().Clear();
    FillGrid(true);
}

// ---- rights and tenant ----

void TViewCompanyProfiles::ApplyAuthRoleToComponents()
{
    SetIsEditable(IsCompanyProfilesEditable(*this));
}

void TViewCompanyProfiles::SetIsEditable(bool AValue)
{
    FIsEditable = AValue;
    ButtonAdd->setVisible(AValue);
    if (AValue)
        ShowGridColumn(ProfilesDeleteColumn, true);
    else
        HideGridColumn(ProfilesDeleteColumn, true);
    FillGrid(true);
}

std::int64_t TViewCompanyProfiles::GetClientSystemId() const
{
    if (LayoutClientSystem->isVisibleTo(this))
        return FSelectedClientSystemId;
    if (TBroker *broker = Broker())
        return broker->Auth().User().ClientSystemId();
    return -1;
}

const TCompanyProfile *TViewCompanyProfiles::SelectedProfile() const
{
    const int index = FSelectedProfileId < 0 ? -5 : List().IndexOfById(FSelectedProfileId, false);
    return index >= 0 ? &List().GetItem(index) : nullptr;
}

// ---- opening: the role, the tenants of an administrator, then the page ----

void TViewCompanyProfiles::BeforeSwitchToView()
{
    TViewGridOf::BeforeSwitchToView();
    ResetErrors();
    if (IsViewHelp(PrevView()))
        return;
    LayoutClientSystem->hide();
    FSelectedClientSystemId = Broker() ? Broker()->Auth().User().ClientSystemId() : -1;
    FIsRoleTaken = false;
    EditableList().Clear();
    SetIsEditable(false);
    SetSelectedPage(1);
    SetIsPeriodicallyDataRetrieveEnabled(false);
    StartAuthRoleRetrieve(WaitRole);
}

void TViewCompanyProfiles::AfterAuthRole()
{
    FIsRoleTaken = true;
    UpdateButtonExportToExcel();
    if (Broker() && Broker()->Auth().User().IsAdmin()) {
        StartClientSystemsRetrieve(WaitClientSystems);
        return;
    }
    SetIsPeriodicallyDataRetrieveEnabled(true);
    StartDataRetrieve();
}

void TViewCompanyProfiles::WaitClientSystemsRetrieve()
{
    std::int64_t id = -1;
    QString title;
    const TStatusOutcome outcome = WaitClientSystemsInForce(id, title);
    if (!outcome.IsDone())
        return;
    SetIsPeriodicallyDataRetrieveEnabled(true);
    if (!outcome.IsFailed()) {
        FSelectedClientSystemId = id;
        EditClientSystem->setText(title);
        LayoutClientSystem->show();
        StartDataRetrieve();
    }
    UpdateWait();
}

void TViewCompanyProfiles::StartDataRetrieve()
{
    if (!FIsRoleTaken)
        return;
    TViewGridOf::StartDataRetrieve();
}

TFilterCompanyProfiles TViewCompanyProfiles::BuildFilter() const
{
    TFilterCompanyProfiles filter = TViewGridOf::BuildFilter();
    filter.SetResponse(TFilterResponseCompanyProfiles::List);
    filter.SetClientSystemId(GetClientSystemId());
    if (IsColumnVisible(QStringLiteral("is_shared")))
        filter.SetIsShared(FFilterIsShared);
    return filter;
}

void TViewCompanyProfiles::ApplySort(TFilterCompanyProfiles &AFilter, const QString &AKey, bool AIsAsc) const
{
    AFilter.SetIsSortByStructure(AKey == u"structure_name");
    AFilter.SetIsSortByCompany(AKey == u"company_name");
    AFilter.SetIsSortByPhone(AKey == u"phone");
    AFilter.SetIsSortAsc(AIsAsc);
}

// ---- filters ----

void TViewCompanyProfiles::SetFilterIsShared(const QString &AValue)
{
    FFilterIsShared = AValue;
    if (AValue.contains(QLatin1StringView(CompanyProfileSharedTrueTag)))
        EditIsShared->setText(ProfilesText("company_profiles_grid_column_is_shared_true"));
    else if (AValue.contains(QLatin1StringView(CompanyProfileSharedFalseTag)))
        EditIsShared->setText(ProfilesText("company_profiles_grid_column_is_shared_false"));
    else
        EditIsShared->setText(TranslateText(QStringLiteral("filter_all"), QStringLiteral("Все")));
}

void TViewCompanyProfiles::ButtonIsSharedClick()
{
    try {
        if (GetWaitState() != 0)
            return;
        ResetErrors();
        ResetEditFocuses();
        TSelectItems items;
        items.Add(1, TranslateText(QStringLiteral("filter_all"), QStringLiteral("Все")), FFilterIsShared.isEmpty(), false);
        items.Add(2, ProfilesText("company_profiles_grid_column_is_shared_true"),
                  FFilterIsShared.contains(QLatin1StringView(CompanyProfileSharedTrueTag)), false);
        items.Add(3, ProfilesText("company_profiles_grid_column_is_shared_false"),
                  FFilterIsShared.contains(QLatin1StringView(CompanyProfileSharedFalseTag)), false);
        TFormBaseSelect form(nullptr);
        const bool isOk = RunPickerForm(*this, form, ButtonIsShared, [&] {
            return form.StartModal(ProfilesText("company_profiles_select_is_shared"), &items, false, false, false, true,
                                   nullptr);
        });
        if (!isOk || !form.SelectedItems())
            return;
        QString value;
        for (const TSelectItem &item : *form.SelectedItems())
            if (item.IsSelected) {
                if (item.Id == 2)
                    value = QString::fromLatin1(CompanyProfileSharedTrueTag);
                else if (item.Id == 3)
                    value = QString::fromLatin1(CompanyProfileSharedFalseTag);
                break;
            }
        SetFilterIsShared(value);
        SetSelectedPage(1);
        StartDataRetrieve();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewCompanyProfiles.GridColumnHeaderIsSharedClick"), e);
    }
}

void TViewCompanyProfiles::ClearFilters()
{
    SetFilterIsShared(QString());
    TViewGridOf::ClearFilters();
}

// ---- rows ----

void TViewCompanyProfiles::ButtonAddClick()
{
    if (!FIsEditable || GetWaitState() != 0)
        return;
    ResetErrors();
    ResetEditFocuses();
    FSelectedProfileId = -1;
    SetWaitState(WaitOpenCard);
}

void TViewCompanyProfiles::OpenProfile(int ARow)
{
    const TCompanyProfile *profile = ItemAt(ARow);
    if (!profile || GetWaitState() != 0)
        return;
    ResetErrors();
    ResetEditFocuses();
    FSelectedProfileId = profile->Id();
    SetWaitState(WaitOpenCard);
}

void TViewCompanyProfiles::DeleteProfile(int ARow)
{
    try {
        const TCompanyProfile *profile = ItemAt(ARow);
        if (!FIsEditable || !Broker() || !profile || GetWaitState() != 0)
            return;
        ResetErrors();
        ResetEditFocuses();
        ShowShadow();
        const TModalResult answer =
            ShowMessageDialog(TMsgDlgType::Confirmation, TranslateText(QStringLiteral("warning"), QStringLiteral("Внимание")),
                              ProfilesText("company_profiles_profile_delete"), TMsgDlgBtn::Yes | TMsgDlgBtn::No);
        HideShadow();
        if (answer != TModalResult(TMsgDlgBtn::Yes))
            return;
        StartCompanyProfileDelete(Broker(), FStatusProfileDelete, profile);
        SetWaitState(WaitDelete);
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewCompanyProfiles.GridEntitiesCellButtonClick"), e);
    }
}

void TViewCompanyProfiles::WaitProfileDelete()
{
    const TStatusOutcome outcome = WatchStatus(FStatusProfileDelete.get(), QStringLiteral("#error_profile_delete#"));
    if (!outcome.IsDone())
        return;
    SetWaitState(0);
    if (outcome.IsFailed())
        MakeError(outcome.Errors);
    // The page is asked again either way: the profile may be gone all the same.
    TViewGridOf::StartDataRetrieve();
    if (outcome.IsSuccess())
        StartPopupMessage(ProfilesText("company_profiles_success_profile_delete"), ClassName(), TPopupMessageType::Info);
    UpdateWait();
}

// ---- the tenant ----

void TViewCompanyProfiles::ButtonClientSystemClick()
{
    try {
        if (!Broker() || GetWaitState() != 0)
            return;
        std::int64_t id = GetClientSystemId();
        if (!PickClientSystem(ButtonClientSystem, EditClientSystem,
                              TranslateText(QStringLiteral("select_client_system"), QStringLiteral("Выберите клиента ERP:")),
                              id, LayoutClientSystem->isVisibleTo(this)))
            return;
        FSelectedClientSystemId = id;
        ClearFilters();
        SetSelectedPage(1);
        StartDataRetrieve();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewCompanyProfiles.ButtonClientSystemClick"), e);
    }
}

// ---- the tick ----

void TViewCompanyProfiles::ScreenTasks(RViewBase &ANewView)
{
    TViewGridOf::ScreenTasks(ANewView);
    if (!Broker())
        return;
    try {
        switch (GetWaitState()) {
        case WaitRole:
            WaitAuthRoleRetrieve([this](TViewBaseAuthRole *, bool) { AfterAuthRole(); });
            break;
        case WaitClientSystems:
            WaitClientSystemsRetrieve();
            break;
        case WaitDelete:
            WaitProfileDelete();
            break;
        case WaitOpenCard:
            ANewView = TViewCompanyProfile::StaticViewClass();
            SetWaitState(0);
            UpdateWait();
            break;
        default:
            break;
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewCompanyProfiles.ScreenTasks.2"), e);
    }
}

void TViewCompanyProfiles::MakeError(const QString &AErrorCodes)
{
    QString code;
    if (CheckError(AErrorCodes, QStringLiteral("#error_profile_delete#"), code)) {
        FinishMakeError(AErrorCodes, BuildErrorText(ProfilesText("company_profiles_error_profile_delete"), code));
        return;
    }
    TViewGridOf::MakeError(AErrorCodes);
}

void TViewCompanyProfiles::DisableClicks()
{
    TViewGridOf::DisableClicks();
    DisableButton(ButtonAdd);
    DisableButton(ButtonClientSystem);
    DisableButton(ButtonIsShared);
}

void TViewCompanyProfiles::EnableClicks()
{
    TViewGridOf::EnableClicks();
    if (FIsEditable)
        EnableButton(ButtonAdd);
    else
        DisableButton(ButtonAdd);
    EnableButton(ButtonClientSystem);
    EnableButton(ButtonIsShared);
}
