#include "views/companyprofiles/View.Company.Profile.Specializations.h"

#include "controllers/Controller.Broker.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Common.SelectItems.h"
#include "forms/Form.Base.Select.h"
#include "forms/geography/Form.Cities.Find.h"
#include "forms/workdicts/Form.Products.Find.h"
#include "models/auth/Model.Auth.h"
#include "platform/Platform.Grid.h"
#include "views/base/View.Translate.h"
#include "views/base/View.Base.Pick.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CORVANTA_VIEW_CLASS_IMPL(TViewCompanyProfileSpecializations, TViewBase)

namespace {

constexpr TViewTextDefault CompanyProfileSpecializationsTexts[] = {
    {"company_profile_specializations_title", "Специализация и география"},
    {"company_profile_specializations_video", ""},
    {"company_profile_specializations_grid_column_product", "Вид деятельности"},
    {"company_profile_specializations_grid_column_city", "Город"},
    {"company_profile_specializations_grid_column_status", "Статус"},
    {"company_profile_specializations_grid_column_delete", "Удаление"},
    {"company_profile_specializations_status_no_accredited", "Не аккредитован"},
    {"company_profile_specializations_status_accredited", "Аккредитован"},
    {"company_profile_specializations_status_constant", "Постоянный"},
    {"company_profile_specializations_status_blocked", "Заблокирован"},
    {"company_profile_specializations_select_product", "Выберите вид деятельности:"},
    {"company_profile_specializations_select_city", "Выберите город:"},
    {"company_profile_specializations_select_status", "Выберите статус:"},
    {"company_profile_specializations_delete_specialization",
     "Вы действительно желаете удалить выбранную специализацию?"},
    {"company_profile_specializations_total_items", "НАЙДЕНО:"},
};

QString SpecializationsText(const char *AKey)
{
    return TranslateViewText(CompanyProfileSpecializationsTexts, QString::fromLatin1(AKey));
}

constexpr int SpecializationsHeaderHeight = 30;
constexpr int SpecializationsRowHeight = 30;

} // namespace

TViewCompanyProfileSpecializations::TViewCompanyProfileSpecializations(TBroker *ABroker)
    : TViewBase(ABroker), FSpecializations(std::make_unique<TCompanyProfileSpecializations>())
{
    auto *layout = new QVBoxLayout(Container());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *header = new QWidget(Container());
    header->setObjectName(QStringLiteral("LayoutHeader"));
    header->setFixedHeight(SpecializationsHeaderHeight);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    LabelHeaderTitle = new QLabel(header);
    LabelHeaderTitle->setObjectName(QStringLiteral("LabelHeaderTitle"));
    SetStyleName(LabelHeaderTitle, QStringLiteral("labelsubtitlestyle"));
    ButtonAdd = new QPushButton(QStringLiteral("+"), header);
    ButtonAdd->setObjectName(QStringLiteral("ButtonAdd"));
    ButtonAdd->setFixedSize(26, 26);
    headerLayout->addWidget(LabelHeaderTitle);
    headerLayout->addSpacing(40);
    headerLayout->addWidget(ButtonAdd);
    headerLayout->addStretch();
    layout->addWidget(header);
    GridEntities = new TGrid(Container());
    GridEntities->setObjectName(QStringLiteral("GridEntities"));
    GridEntities->SetColumnCount(4);
    GridEntities->SetRowCount(TGrid::FixedRows);
    GridEntities->SetDefaultRowHeight(SpecializationsRowHeight);
    for (int col : {ColumnProduct, ColumnCity, ColumnStatus})
        GridEntities->SetColumnWidths(col, 200);
    GridEntities->SetColumnWidths(ColumnDelete, 80);
    GridEntities->SetOnGetCellReadOnly([](int, int) { return true; });
    layout->addWidget(GridEntities, 1);
    connect(ButtonAdd, &QPushButton::clicked, this, [this] { ButtonAddClick(); });
    connect(GridEntities, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &AIndex) { CellClicked(AIndex.column(), TGrid::RowOfIndex(AIndex)); });
    connect(GridEntities, &TGrid::CellControlClicked, this, [this](int ACol, int ARow) {
        if (ACol == ColumnDelete)
            DeleteRow(ARow - TGrid::FixedRows);
    });
}

TViewCompanyProfileSpecializations::~TViewCompanyProfileSpecializations() = default;

void TViewCompanyProfileSpecializations::LazyRegisterView(RViewBase ASelf)
{
    if (ASelf != StaticViewClass())
        return;
    RegisterViewTexts(RetrieveTranslateGroup(), CompanyProfileSpecializationsTexts);
}

QString TViewCompanyProfileSpecializations::StatusTitle(TCompanyProfileSpecializationStatus AStatus)
{
    switch (AStatus) {
    case TCompanyProfileSpecializationStatus::NoAccredited:
        return SpecializationsText("company_profile_specializations_status_no_accredited");
    case TCompanyProfileSpecializationStatus::Accredited:
        return SpecializationsText("company_profile_specializations_status_accredited");
    case TCompanyProfileSpecializationStatus::Constant:
        return SpecializationsText("company_profile_specializations_status_constant");
    case TCompanyProfileSpecializationStatus::Blocked:
        return SpecializationsText("company_profile_specializations_status_blocked");
    default:
        return QString();
    }
}

void TViewCompanyProfileSpecializations::InitializeView()
{
    TViewBase::InitializeView();
    FOnHeightChange = nullptr;
    FOnResetErrors = nullptr;
    InitializeButtonAdd(ButtonAdd, false);
    ButtonAdd->setText(QStringLiteral("+"));
    InitializeGrid(GridEntities, false);
    GridEntities->DisableMouseWheel();
    SetIsEditable(false);
    ApplyDefaultValues();
}

void TViewCompanyProfileSpecializations::ApplyScreenOptions()
{
    TViewBase::ApplyScreenOptions();
    LabelHeaderTitle->setText(SpecializationsText("company_profile_specializations_title"));
    GridEntities->SetCells(ColumnProduct, 0, SpecializationsText("company_profile_specializations_grid_column_product"));
    GridEntities->SetCells(ColumnCity, 0, SpecializationsText("company_profile_specializations_grid_column_city"));
    GridEntities->SetCells(ColumnStatus, 0, SpecializationsText("company_profile_specializations_grid_column_status"));
    GridEntities->SetCells(ColumnDelete, 0, SpecializationsText("company_profile_specializations_grid_column_delete"));
    FillGrid();
}

void TViewCompanyProfileSpecializations::ApplyDefaultValues()
{
    TViewBase::ApplyDefaultValues();
    FClientSystemId = -1;
    FSpecializations->Clear();
    FillGrid();
}

void TViewCompanyProfileSpecializations::SetSpecializations(const TCompanyProfileSpecializations *AValue)
{
    FSpecializations->Assign(AValue);
    FillGrid();
}

void TViewCompanyProfileSpecializations::SetIsEditable(bool AValue)
{
    FIsEditable = AValue;
    ButtonAdd->setVisible(AValue);
    GridEntities->setColumnHidden(ColumnDelete, !AValue);
    FillGrid();
}

bool TViewCompanyProfileSpecializations::IsRow(int ARow) const
{
    return ARow >= 0 && ARow < FSpecializations->Count();
}

void TViewCompanyProfileSpecializations::FillGrid()
{
    GridEntities->BeginUpdate();
    GridEntities->SetRowCount(TGrid::FixedRows);
    GridEntities->SetRowCount(TGrid::FixedRows + FSpecializations->Count());
    for (int i = 0; i < FSpecializations->Count(); ++i)
        FillRow(i);
    GridEntities->EndUpdate();
    UpdateHeight();
}

void TViewCompanyProfileSpecializations::FillRow(int ARow)
{
    if (!IsRow(ARow))
        return;
    const TCompanyProfileSpecialization &item = FSpecializations->GetItem(ARow);
    const int row = TGrid::FixedRows + ARow;
    GridEntities->SetCells(ColumnProduct, row, item.Product());
    GridEntities->SetCells(ColumnCity, row, item.City());
    GridEntities->SetCells(ColumnStatus, row, StatusTitle(item.Status()));
    if (FIsEditable && GridEntities->CellKind(ColumnDelete, row) != TGridCellKind::Button)
        GridEntities->AddButton(ColumnDelete, row, QStringLiteral("✕"));
    if (GridEntities->CellKind(ColumnDelete, row) == TGridCellKind::Button)
        GridEntities->SetCellControlEnabled(ColumnDelete, row, FIsClicksEnabled);
}

double TViewCompanyProfileSpecializations::RetrieveHeight() const
{
    const int rows = std::clamp(int(FSpecializations->Count()), 3, 10);
    return SpecializationsHeaderHeight + 4 + GridEntities->RowHeights(0) + SpecializationsRowHeight * rows + 4;
}

void TViewCompanyProfileSpecializations::UpdateHeight()
{
    const int before = height();
    setFixedHeight(int(RetrieveHeight()));
    if (before != height() && FOnHeightChange)
        FOnHeightChange(this);
}

void TViewCompanyProfileSpecializations::NotifyResetErrors()
{
    if (FOnResetErrors)
        FOnResetErrors(this);
}

void TViewCompanyProfileSpecializations::CellClicked(int ACol, int ARow)
{
    const int index = ARow - TGrid::FixedRows;
    if (ACol == ColumnProduct)
        ChooseProduct(index);
    else if (ACol == ColumnCity)
        ChooseCity(index);
    else if (ACol == ColumnStatus)
        ChooseStatus(index);
}

void TViewCompanyProfileSpecializations::ButtonAddClick()
{
    try {
        if (!FIsEditable || !FIsClicksEnabled)
            return;
        NotifyResetErrors();
        TCompanyProfileSpecialization item;
        item.SetStatus(TCompanyProfileSpecializationStatus::NoAccredited);
        FSpecializations->Add(&item);
        FillGrid();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewCompanyProfileSpecializations.ButtonAddClick"), e);
    }
}

void TViewCompanyProfileSpecializations::ChooseProduct(int ARow)
{
    try {
        if (!FIsEditable || !FIsClicksEnabled || !IsRow(ARow) || !Broker())
            return;
        NotifyResetErrors();
        TCompanyProfileSpecialization &item = FSpecializations->GetItem(ARow);
        TProduct current;
        current.SetClientSystemId(FClientSystemId);
        current.SetId(item.ProductId());
        current.SetTitle(item.Product());
        TFormProductsFind form(nullptr, Broker());
        const bool isOk = RunPickerForm(*this, form, GridEntities, [&] {
            return form.StartModal(SpecializationsText("company_profile_specializations_select_product"), false,
                                   FClientSystemId, &current);
        });
        if (const TProduct *chosen = isOk ? form.SelectedItem() : nullptr) {
            item.SetProductId(chosen->Id());
            item.SetProduct(chosen->Title());
            FillRow(ARow);
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewCompanyProfileSpecializations.GridColumnCustomProductButtonClick"), e);
    }
}

void TViewCompanyProfileSpecializations::ChooseCity(int ARow)
{
    try {
        if (!FIsEditable || !FIsClicksEnabled || !IsRow(ARow) || !Broker())
            return;
        NotifyResetErrors();
        TCompanyProfileSpecialization &item = FSpecializations->GetItem(ARow);
        TCity current;
        current.SetId(item.CityId());
        current.SetTitle(item.City());
        TCitiesFindOptions options;
        options.FIsUnselect = false;
        options.FTitle = TranslateText(QStringLiteral("select_items"), QStringLiteral("Выбор"));
        options.FSearchTitle = SpecializationsText("company_profile_specializations_select_city");
        options.FCountry.Assign(&Broker()->Auth().Country());
        TFormCitiesFind form(nullptr, Broker());
        const bool isOk =
            RunPickerForm(*this, form, GridEntities, [&] { return form.StartModal(&options, &current); });
        if (const TCity *chosen = isOk ? form.SelectedItem() : nullptr) {
            item.SetCityId(chosen->Id());
            item.SetCity(chosen->Title());
            FillRow(ARow);
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewCompanyProfileSpecializations.GridColumnCustomCityButtonClick"), e);
    }
}

void TViewCompanyProfileSpecializations::ChooseStatus(int ARow)
{
    try {
        if (!FIsEditable || !FIsClicksEnabled || !IsRow(ARow))
            return;
        NotifyResetErrors();
        TCompanyProfileSpecialization &item = FSpecializations->GetItem(ARow);
        using S = TCompanyProfileSpecializationStatus;
        TSelectItems items;
        for (const S status : {S::NoAccredited, S::Accredited, S::Constant, S::Blocked})
            items.Add(int(status), StatusTitle(status), item.Status() == status, false);
        TFormBaseSelect form(nullptr);
        const bool isOk = RunPickerForm(*this, form, GridEntities, [&] {
            return form.StartModal(SpecializationsText("company_profile_specializations_select_status"), &items, false,
                                   false, false, true, nullptr);
        });
        if (!isOk || !form.SelectedItems())
            return;
        for (const TSelectItem &chosen : *form.SelectedItems())
            if (chosen.IsSelected) {
                if (chosen.Id >= 1 && chosen.Id <= 4)
                    item.SetStatus(TCompanyProfileSpecializationStatusHelper::Parse(int(chosen.Id)));
                break;
            }
        FillRow(ARow);
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewCompanyProfileSpecializations.GridColumnCustomStatusButtonClick"), e);
    }
}

void TViewCompanyProfileSpecializations::DeleteRow(int ARow)
{
    try {
        if (!FIsEditable || !FIsClicksEnabled || !IsRow(ARow))
            return;
        NotifyResetErrors();
        ShowShadow();
        const TModalResult answer =
            ShowMessageDialog(TMsgDlgType::Confirmation, TranslateText(QStringLiteral("warning"), QStringLiteral("Внимание")),
                              SpecializationsText("company_profile_specializations_delete_specialization"),
                              TMsgDlgBtn::Yes | TMsgDlgBtn::No);
        HideShadow();
        if (answer != TModalResult(TMsgDlgBtn::Yes))
            return;
        FSpecializations->Delete(ARow);
        FillGrid();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewCompanyProfileSpecializations.GridEntitiesCellButtonClick"), e);
    }
}

void TViewCompanyProfileSpecializations::DisableClicks()
{
    TViewBase::DisableClicks();
    FIsClicksEnabled = false;
    DisableButton(ButtonAdd);
    FillGrid();
}

void TViewCompanyProfileSpecializations::EnableClicks()
{
    TViewBase::EnableClicks();
    FIsClicksEnabled = true;
    EnableButton(ButtonAdd);
    FillGrid();
}

// ---- stored layout ----

TJsonValue TViewCompanyProfileSpecializations::JsonConfig() const
{
    TJsonValue config = TViewBase::JsonConfig();
    TJsonValue widths = TJsonValue::Array();
    for (int col = 0; col < GridEntities->ColumnCount(); ++col)
        widths.Append(TJsonValue::Integer(std::llround(GridEntities->ColumnWidths(col))));
    config.Set(QStringLiteral("widths"), std::move(widths));
    return config;
}

void TViewCompanyProfileSpecializations::SetJsonConfig(const TJsonValue *AValue)
{
    TViewBase::SetJsonConfig(AValue);
    const TJsonValue *widths = AValue && AValue->IsObject() ? AValue->Find(u"widths") : nullptr;
    if (!widths || !widths->IsArray())
        return;
    int col = 0;
    for (const TJsonValue &item : widths->Items()) {
        if (col >= GridEntities->ColumnCount())
            break;
        // A width that cannot be read, or one too narrow to grab, keeps the current one.
        const std::int32_t width = SafeJsonInteger(&item, std::int32_t(-1));
        if (width >= 20)
            GridEntities->SetColumnWidths(col, width);
        ++col;
    }
}
