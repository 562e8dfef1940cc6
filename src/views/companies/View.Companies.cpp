#include "views/companies/View.Companies.h"

#include "forms/companyprofiles/Form.Company.Profiles.Find.h"
#include "forms/typedicts/Form.TypeDicts.Find.h"
#include "views/base/View.Base.Pick.h"
#include "views/companyprofiles/View.Company.Profile.h"
#include "models/users/Model.RoleRight.h"
#include "views/base/View.Translate.h"

#include <QLabel>

CORVANTA_VIEW_CLASS_IMPL(TViewCompanies, TViewBaseGridBound)

const QString TViewCompanies::ProfileColumn = QStringLiteral("profile");
const QString TViewCompanies::TypeTaxationColumn = QStringLiteral("type_taxation");

namespace {

constexpr TViewTextDefault CompaniesTexts[] = {
    {"companies_title", "ЮРИДИЧЕСКИЕ ЛИЦА"},
    {"companies_video", ""},
    {"companies_grid_column_select", "Выбор строк"},
    {"companies_grid_column_select_button_1", "ВЫБРАТЬ ВСЁ"},
    {"companies_grid_column_select_button_2", "УБРАТЬ ВСЁ"},
    {"companies_grid_column_title", "Название"},
    {"companies_grid_column_profile", "Профиль"},
    {"companies_grid_column_visible", "Видимость"},
    {"companies_grid_column_type_taxation", "Тип налогообложения по умолчанию"},
    {"companies_grid_column_delete", "Удаление"},
    {"companies_select_profile", "Выберите профиль:"},
    {"companies_company_delete", "Вы действительно желаете удалить выбранное юридическое лицо?"},
    {"companies_select_type_taxation", "Выберите тип налогообложения:"},
    {"companies_error_export_companies_retrieve", "Не удается загрузить список юридических лиц для экспорта в Excel"},
    {"companies_error_companies_retrieve", "Не удается загрузить список юридических лиц"},
    {"companies_error_company_add", "Не удаётся добавить юридическое лицо"},
    {"companies_error_company_delete", "Не удаётся удалить юридическое лицо"},
    {"companies_error_company_update", "Не удается обновить юридическое лицо"},
    {"companies_error_profile_retrieve", "Не удается загрузить юридическое лицо"},
    {"companies_success_company_add", "Юридическое лицо успешно добавлено"},
    {"companies_success_company_delete", "Юридическое лицо успешно удалено"},
    {"companies_total_items", "НАЙДЕНО:"},
};

QString CompaniesText(const char *AKey)
{
    return TranslateViewText(CompaniesTexts, QString::fromLatin1(AKey));
}

} // namespace

TViewCompanies::TViewCompanies(TBroker *ABroker)
    : TViewGridTenantOf(
          ABroker,
          {
              {u"select", u"Выбор строк", 100, TGridValueKind::Check, [](const TCompany &) { return QVariant(false); }},
              {u"title", u"Название", 350, TGridValueKind::Text, Value(&TCompany::Title), u"name",
               &TFilterCompanies::SetTitle},
              {u"profile", u"Профиль", 80, TGridValueKind::Button, [](const TCompany &) { return QVariant(QStringLiteral("…")); }},
              {u"visible", u"Видимость", 100, TGridValueKind::Check, Value(&TCompany::Visible)},
              {u"type_taxation", u"Тип налогообложения по умолчанию", 300, TGridValueKind::Text,
               [](const TCompany &ACompany) { return QVariant(ACompany.TypeTaxation().Title()); }},
              {u"delete", u"Удаление", 80, TGridValueKind::Text, {}, {}, {}, TGridColumnVisibility::AlwaysInvisible},
          })
{
    LabelHeaderTitle->setText(QStringLiteral("ЮРИДИЧЕСКИЕ ЛИЦА"));
    LabelHeaderTitle->setFixedWidth(LabelHeaderTitle->sizeHint().width());
    connect(GridEntities, &TGrid::SelectedRowChanged, this, [this](int ARow) { UpdateTypeTaxationButtons(ARow); });
    connect(GridEntities, &TGrid::HoveredCellChanged, this,
            [this](int, int) { UpdateTypeTaxationButtons(GridEntities->SelectedRow()); });
}

void TViewCompanies::LazyRegisterView(RViewBase ASelf)
{
    if (ASelf != StaticViewClass())
        return;
    RegisterViewTexts(RetrieveTranslateGroup(), CompaniesTexts);
}

QString TViewCompanies::ScreenTitleText() const { return CompaniesText("companies_title"); }

void TViewCompanies::ApplyScreenOptions()
{
    TViewGridTenantOf::ApplyScreenOptions();
    try {
        SetColumnHeaderTitle(SelectColumn, CompaniesText("companies_grid_column_select"));
        SetColumnHeaderTitle(TitleColumn, CompaniesText("companies_grid_column_title"));
        SetColumnHeaderTitle(ProfileColumn, CompaniesText("companies_grid_column_profile"));
        SetColumnHeaderTitle(VisibleColumn, CompaniesText("companies_grid_column_visible"));
        SetColumnHeaderTitle(TypeTaxationColumn, CompaniesText("companies_grid_column_type_taxation"));
        SetColumnHeaderTitle(DeleteColumn, CompaniesText("companies_grid_column_delete"));
        SetColumnHeaderButton1Text(SelectColumn, CompaniesText("companies_grid_column_select_button_1"));
        SetColumnHeaderButton2Text(SelectColumn, CompaniesText("companies_grid_column_select_button_2"));
        SetTotalTitle(CompaniesText("companies_total_items"));
        FillGrid(true);
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ApplyScreenOptions"), e);
    }
}

// ---- gates ----

bool TViewCompanies::IsEditGranted() const
{
    if (IsUserAdmin())
        return true;
    const TRoleRight *right = SectionRight();
    return right && right->IsDataAccess() && right->IsView();
}

bool TViewCompanies::IsExportGranted() const
{
    if (IsUserAdmin())
        return true;
    const TRoleRight *right = SectionRight();
    return right && right->IsAdmin();
}

// ---- the page ----

void TViewCompanies::ApplySort(TFilterCompanies &AFilter, const QString &AKey, bool AIsAsc) const
{
    Q_UNUSED(AKey)
    AFilter.SetIsSortByTitle(true);
    AFilter.SetIsSortAsc(AIsAsc);
}

TFilterCompanies TViewCompanies::BuildFilter() const
{
    TFilterCompanies filter = TViewGridTenantOf::BuildFilter();
    // The screen lists the hidden companies too; the list always pages.
    filter.SetVisible(false);
    filter.SetResponse(TFilterResponseCompanies::List);
    return filter;
}

QString TViewCompanies::ListErrorText() const { return CompaniesText("companies_error_companies_retrieve"); }

void TViewCompanies::FillGrid(bool AIsBeginUpdate)
{
    TViewGridTenantOf::FillGrid(AIsBeginUpdate);
    UpdateTypeTaxationButtons(GridEntities->SelectedRow());
}

void TViewCompanies::RegisterGridColumns()
{
    TViewGridTenantOf::RegisterGridColumns();
    if (TGridColumn *title = GetColumn(TitleColumn))
        title->SetSort(TGridColumnSort::Asc);
}

void TViewCompanies::UpdateTypeTaxationButtons(int ASelectedRow)
{
    const int col = GetColumnOrder(TypeTaxationColumn);
    if (col < 0)
        return;
    // The cell of the selected row and of the row under the mouse becomes a
    // button that carries the type's title.
    const bool isEditable = IsEditGranted();
    const int hovered = GridEntities->HoveredRow();
    for (int row = TGrid::FixedRows; row < GridEntities->RowCount(); ++row) {
        const bool isShown = isEditable && (row == ASelectedRow || row == hovered);
        const bool isButton = GridEntities->CellKind(col, row) == TGridCellKind::Button;
        if (isShown && !isButton)
            GridEntities->AddButton(col, row, GridEntities->Cells(col, row));
        else if (!isShown && isButton)
            GridEntities->RemoveCellControl(col, row);
    }
}

// ---- user actions ----

void TViewCompanies::CellButtonClicked(int ACol, int ARow)
{
    if (ACol == GetColumnOrder(TypeTaxationColumn))
        ChooseTypeTaxation(ARow);
    else if (ACol == GetColumnOrder(ProfileColumn))
        ChooseProfile(ARow);
}

void TViewCompanies::ChooseProfile(int ARow)
{
    try {
        const TCompany *company = EntityAt(ARow);
        if (!company || !Broker())
            return;
        ResetErrors();
        ResetEditFocuses();
        const std::int64_t tenant = WorkingClientSystemId();
        const std::int64_t companyId = company->Id();
        const QString title = company->Title();
        TCompanyProfilesFindOptions options;
        options.FIsMultiSelect = false;
        options.FIsUnselect = false;
        options.FIsNewSelect = IsEditGranted();
        options.FTitle = SharedText("select_items", "Выбор");
        options.FSearchTitle = CompaniesText("companies_select_profile");
        options.FFilter.SetClientSystemId(tenant);
        options.FFilter.SetCompanyId(companyId);
        TFormCompanyProfilesFind form(nullptr, Broker());
        if (!RunPickerForm(*this, form, GridEntities, [&] { return form.StartModal(&options, nullptr); }))
            return;
        const TCompanyProfile *chosen = form.SelectedItem();
        if (!chosen)
            return;
        FSelectedProfile.Assign(chosen);
        // The "Новый профиль" row: a new profile starts empty.
        if (chosen->Id() == TCompanyProfilesFindDecl::NewProfileId)
            FSelectedProfile.Clear();
        FSelectedProfile.SetClientSystemId(tenant);
        FSelectedProfile.SetCompanyId(companyId);
        FSelectedProfile.SetCompany(title);
        FIsProfileChosen = true;
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ChooseProfile"), e);
    }
}

void TViewCompanies::ScreenTasks(RViewBase &ANewView)
{
    TViewGridTenantOf::ScreenTasks(ANewView);
    if (!FIsProfileChosen || GetWaitState() != WaitNone)
        return;
    FIsProfileChosen = false;
    ANewView = TViewCompanyProfile::StaticViewClass();
}

void TViewCompanies::ChooseTypeTaxation(int ARow)
{
    try {
        const TCompany *company = EntityAt(ARow);
        if (!company || !Broker() || !IsEditGranted())
            return;
        ResetErrors();
        ResetEditFocuses();
        const std::int64_t id = company->Id();
        const std::int64_t tenant = WorkingClientSystemId();
        TTypeTaxation current;
        current.SetClientSystemId(tenant);
        current.SetId(company->TypeTaxation().Id());
        current.SetTitle(company->TypeTaxation().Title());
        TFormTypeTaxationsFind form(nullptr, Broker());
        const bool isOk = RunPickerForm(*this, form, GridEntities, [&] {
            return form.StartModal(CompaniesText("companies_select_type_taxation"), false, tenant, &current);
        });
        const TTypeTaxation *chosen = isOk ? form.SelectedItem() : nullptr;
        // The page may have been replaced while the picker was open.
        const int index = List().IndexOfById(id, false);
        if (!chosen || index < 0)
            return;
        TCompany &target = MutableList().GetItem(index);
        target.SetTypeTaxation(chosen);
        if (const int col = GetColumnOrder(TypeTaxationColumn); col >= 0) {
            const int row = TGrid::FixedRows + index;
            GridEntities->SetCells(col, row, chosen->Title());
            if (GridEntities->CellKind(col, row) == TGridCellKind::Button)
                GridEntities->AddButton(col, row, chosen->Title());
        }
        StartUpdate(target, QString::fromLatin1(CompanyTypeTaxationMask));
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ChooseTypeTaxation"), e);
    }
}

void TViewCompanies::RecordAdded(const TCompany &ACompany)
{
    Q_UNUSED(ACompany)
    TCompanies &page = MutableList();
    page.SetTotalItems(page.TotalItems() + 1);
    page.SetTotalPages(std::max(1, page.TotalPages()));
    page.SetCurrentPage(std::max(1, page.CurrentPage()));
    UpdatePages();
    StartPopupMessage(CompaniesText("companies_success_company_add"), ClassName(), TPopupMessageType::Info);
}

// ---- errors and export ----

std::vector<std::pair<QString, QString>> TViewCompanies::ErrorTexts() const
{
    return {{ExportTag(), CompaniesText("companies_error_export_companies_retrieve")},
            {QStringLiteral("#error_companies_retrieve#"), CompaniesText("companies_error_companies_retrieve")},
            {AddTag(), CompaniesText("companies_error_company_add")},
            {DeleteTag(), CompaniesText("companies_error_company_delete")},
            {UpdateTag(), CompaniesText("companies_error_company_update")},
            {QStringLiteral("#error_profile_retrieve#"), CompaniesText("companies_error_profile_retrieve")}};
}

QString TViewCompanies::DeleteQuestion() const { return CompaniesText("companies_company_delete"); }

QString TViewCompanies::DeletedText() const { return CompaniesText("companies_success_company_delete"); }

QString TViewCompanies::ExportText(const QString &ACode, const TCompany &ACompany) const
{
    // Both exports write the taxation type's title from the record, whatever
    // the cell shows.
    if (ACode == TypeTaxationColumn)
        return ACompany.TypeTaxation().Title();
    return TViewGridTenantOf::ExportText(ACode, ACompany);
}
