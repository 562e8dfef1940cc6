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

const QString TViewCompanyProfiles::DetailColumn = QStringLiteral("detail");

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
    {"company_profiles_error_export_profiles_retrieve", "Не удается загрузить список карточек для экспорта в Excel"},
    {"company_profiles_error_profile_delete", "Не удаётся удалить карточку"},
    {"company_profiles_success_profile_delete", "Карточка успешно удалена"},
    {"company_profiles_total_items", "НАЙДЕНО:"},
};

QString ProfilesText(const char *AKey) { return TranslateViewText(CompanyProfilesTexts, QString::fromLatin1(AKey)); }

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
    : TViewGridTenantOf(
          ABroker,
          {
              {u"select", u"Выбор строк", 100, TGridValueKind::Check, [](const TCompanyProfile &) { return QVariant(false); }},
              {u"detail", u"Профиль", 80, TGridValueKind::Button, [](const TCompanyProfile &) { return QVariant(QStringLiteral("…")); }},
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
              {u"delete", u"Удаление", 80, TGridValueKind::Text, {}, {}, {}, TGridColumnVisibility::AlwaysInvisible},
          })
{
    // The open-profile filter sits beside "clear filters".
    auto *shared = MakeChild<QWidget>(LayoutClearFilters, "LayoutIsShared");
    Place(shared, TAlignLayout::Left, QMargins(20, 0, 0, 0), 240, 30);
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
    RealignChildren(LayoutClearFilters);
}

void TViewCompanyProfiles::LazyRegisterView(RViewBase ASelf)
{
    if (ASelf != StaticViewClass())
        return;
    RegisterViewTexts(RetrieveTranslateGroup(), CompanyProfilesTexts);
}

QString TViewCompanyProfiles::BookmarkTitle() const { return ProfilesText("company_profiles_title"); }

QString TViewCompanyProfiles::ScreenTitleText() const { return ProfilesText("company_profiles_title"); }

QString TViewCompanyProfiles::ListErrorText() const { return ProfilesText("company_profiles_error_profiles_retrieve"); }

void TViewCompanyProfiles::InitializeView()
{
    TViewGridTenantOf::InitializeView();
    InitializeEdit(EditIsShared, ButtonIsShared, false, false);
}

void TViewCompanyProfiles::ApplyScreenOptions()
{
    TViewGridTenantOf::ApplyScreenOptions();
    try {
        LabelHeaderTitle->setToolTip(ProfilesText("company_profiles_title_hint"));
        LabelIsShared->setText(ProfilesText("company_profiles_select_is_shared"));
        SetFilterIsShared(FFilterIsShared);
        SetTotalTitle(ProfilesText("company_profiles_total_items"));
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ApplyScreenOptions"), e);
    }
}

void TViewCompanyProfiles::RegisterGridColumns()
{
    TViewGridTenantOf::RegisterGridColumns();
    if (TGridColumn *structure = GetColumn(QStringLiteral("structure")))
        structure->SetSort(TGridColumnSort::Asc);
    if (TGridColumn *detail = GetColumn(DetailColumn))
        detail->SetIsExportToExcel(false);
}

// ---- gates ----

bool TViewCompanyProfiles::IsEditGranted() const
{
    if (IsUserAdmin())
        return true;
    const TRoleRight *right = SectionRight();
    return right && right->IsDataAccess() && right->IsView();
}

// Only an admin level the role editor offers counts (the base's delete
// rule): a level it does not offer follows the view level when the role is read.
bool TViewCompanyProfiles::IsExportGranted() const { return TViewGridTenantOf::IsDeleteGranted(); }

// ---- the page ----

TFilterCompanyProfiles TViewCompanyProfiles::BuildFilter() const
{
    TFilterCompanyProfiles filter = TViewGridTenantOf::BuildFilter();
    filter.SetResponse(TFilterResponseCompanyProfiles::List);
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

// ---- the open-profile filter ----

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
        if (GetWaitState() != WaitNone)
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
    TViewGridTenantOf::ClearFilters();
}

// ---- the card ----

void TViewCompanyProfiles::StartAdd()
{
    // A new profile is made in the card.
    SetWaitState(WaitOpenCard);
}

void TViewCompanyProfiles::CellButtonClicked(int ACol, int ARow)
{
    Q_UNUSED(ARow)
    if (ACol != GetColumnOrder(DetailColumn) || GetWaitState() != WaitNone)
        return;
    ResetErrors();
    ResetEditFocuses();
    SetWaitState(WaitOpenCard);
}

void TViewCompanyProfiles::ScreenTasks(RViewBase &ANewView)
{
    TViewGridTenantOf::ScreenTasks(ANewView);
    if (GetWaitState() != WaitOpenCard)
        return;
    SetWaitState(WaitNone);
    UpdateWait();
    ANewView = TViewCompanyProfile::StaticViewClass();
}

// ---- errors and export ----

std::vector<std::pair<QString, QString>> TViewCompanyProfiles::ErrorTexts() const
{
    return {{ExportTag(), ProfilesText("company_profiles_error_export_profiles_retrieve")},
            {QStringLiteral("#error_profiles_retrieve#"), ProfilesText("company_profiles_error_profiles_retrieve")},
            {DeleteTag(), ProfilesText("company_profiles_error_profile_delete")}};
}

QString TViewCompanyProfiles::DeleteQuestion() const { return ProfilesText("company_profiles_profile_delete"); }

QString TViewCompanyProfiles::DeletedText() const { return ProfilesText("company_profiles_success_profile_delete"); }

QString TViewCompanyProfiles::ExportText(const QString &ACode, const TCompanyProfile &AProfile) const
{
    if (ACode == u"structure")
        return AProfile.Structure();
    if (ACode == u"company")
        return AProfile.Company();
    if (ACode == u"type_property")
        return AProfile.TypeProperty().Title();
    if (ACode == u"type_taxation")
        return AProfile.TypeTaxation().Title();
    if (ACode == u"orders_responsible")
        return AProfile.OrdersResponsible();
    if (ACode == u"address")
        return ProfileAddress(AProfile);
    if (ACode == u"phone")
        return AProfile.Phone();
    if (ACode == u"is_shared")
        return ProfileIsShared(AProfile);
    return {};
}

void TViewCompanyProfiles::DisableClicks()
{
    TViewGridTenantOf::DisableClicks();
    DisableButton(ButtonIsShared);
}

void TViewCompanyProfiles::EnableClicks()
{
    TViewGridTenantOf::EnableClicks();
    EnableButton(ButtonIsShared);
}
