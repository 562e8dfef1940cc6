#include "views/typedicts/View.TypeTaxations.h"

#include "core/Core.Common.h"
#include "views/base/View.Translate.h"

#include <QLabel>
#include <QLocale>

CORVANTA_VIEW_CLASS_IMPL(TViewTypeTaxations, TViewBaseGridBound)

const QString TViewTypeTaxations::VATColumn = QStringLiteral("vat");

namespace {

constexpr TViewTextDefault TypeTaxationsTexts[] = {
    {"type_taxations_title", "ТИПЫ НАЛОГООБЛОЖЕНИЯ"},
    {"type_taxations_video", ""},
    {"type_taxations_error_export_retrieve", "Не удается загрузить список типов налогообложения для экспорта в Excel"},
    {"type_taxations_error_add", "Не удается добавить тип налогообложения"},
    {"type_taxations_error_delete", "Не удается удалить тип налогообложения"},
    {"type_taxations_error_update", "Не удается обновить тип налогообложения"},
    {"type_taxations_error_all_retrieve", "Не удается загрузить список типов налогообложения"},
    {"type_taxations_grid_column_select", "Выбор строк"},
    {"type_taxations_grid_column_title", "Тип налогообложения"},
    {"type_taxations_grid_column_vat", "Размер НДС (%)"},
    {"type_taxations_grid_column_visible", "Видимость"},
    {"type_taxations_grid_column_delete", "Удаление"},
    {"type_taxations_delete", "Вы действительно желаете удалить тип налогообложения?"},
    {"type_taxations_success_deleted", "Тип налогообложения успешно удален"},
};

QString TypeTaxationsText(const char *AKey)
{
    return TranslateViewText(TypeTaxationsTexts, QString::fromLatin1(AKey));
}

} // namespace

TViewTypeTaxations::TViewTypeTaxations(TBroker *ABroker)
    : TViewGridTenantOf(
          ABroker,
          {
              {u"select", u"Выбор строк", 100, TGridValueKind::Check, [](const TTypeTaxation &) { return QVariant(false); }},
              {u"title", u"Тип налогообложения", 200, TGridValueKind::Text, Value(&TTypeTaxation::Title), u"name",
               &TFilterTypeTaxations::SetTitle, TGridColumnVisibility::AlwaysVisible},
              {u"vat", u"Размер НДС (%)", 150, TGridValueKind::Text,
               [](const TTypeTaxation &ATaxation) { return QVariant(VATText(ATaxation.VAT())); }, u"vat",
               &TFilterTypeTaxations::SetVAT},
              // The list cannot be ordered by visibility, so the column offers no sort.
              {u"visible", u"Видимость", 100, TGridValueKind::Check, Value(&TTypeTaxation::Visible)},
              {u"delete", u"Удаление", 80, TGridValueKind::Text, {}, {}, {}, TGridColumnVisibility::AlwaysInvisible},
          })
{
    LabelHeaderTitle->setText(QStringLiteral("ТИПЫ НАЛОГООБЛОЖЕНИЯ"));
    LabelHeaderTitle->setFixedWidth(LabelHeaderTitle->sizeHint().width());
}

void TViewTypeTaxations::LazyRegisterView(RViewBase ASelf)
{
    if (ASelf != StaticViewClass())
        return;
    RegisterViewTexts(RetrieveTranslateGroup(), TypeTaxationsTexts);
}

QString TViewTypeTaxations::VATText(double AVAT)
{
    QString text = FloatToText(RoundAmount(AVAT), 0);
    return text.replace(u'.', QLocale().decimalPoint());
}

QString TViewTypeTaxations::ScreenTitleText() const { return TypeTaxationsText("type_taxations_title"); }

void TViewTypeTaxations::ApplyScreenOptions()
{
    TViewGridTenantOf::ApplyScreenOptions();
    try {
        SetColumnHeaderTitle(SelectColumn, TypeTaxationsText("type_taxations_grid_column_select"));
        SetColumnHeaderTitle(TitleColumn, TypeTaxationsText("type_taxations_grid_column_title"));
        SetColumnHeaderTitle(VATColumn, TypeTaxationsText("type_taxations_grid_column_vat"));
        SetColumnHeaderTitle(VisibleColumn, TypeTaxationsText("type_taxations_grid_column_visible"));
        SetColumnHeaderTitle(DeleteColumn, TypeTaxationsText("type_taxations_grid_column_delete"));
        SetColumnHeaderButton1Text(SelectColumn, SharedText("button_select_all", "Выбрать все"));
        SetColumnHeaderButton2Text(SelectColumn, SharedText("button_unselect_all", "Снять все"));
        FillGrid(true);
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ApplyScreenOptions"), e);
    }
}

void TViewTypeTaxations::ApplySort(TFilterTypeTaxations &AFilter, const QString &AKey, bool AIsAsc) const
{
    // The filter lets the title win when both are set.
    AFilter.SetIsSortByTitle(AKey == u"name");
    AFilter.SetIsSortByVAT(AKey == u"vat");
    AFilter.SetIsSortAsc(AIsAsc);
}

bool TViewTypeTaxations::IsTypedColumn(const QString &ACode) const
{
    return ACode == VATColumn || TViewGridTenantOf::IsTypedColumn(ACode);
}

QString TViewTypeTaxations::ApplyTyped(const QString &ACode, TTypeTaxation &ATaxation, const QString &AText) const
{
    if (ACode != VATColumn)
        return TViewGridTenantOf::ApplyTyped(ACode, ATaxation, AText);
    // "12,5" and "12.5" alike; text that is no number keeps the rate it had.
    ATaxation.SetVAT(SafeNumber(AText, ATaxation.VAT()));
    return QStringLiteral("#vat#");
}

QString TViewTypeTaxations::ExportText(const QString &ACode, const TTypeTaxation &ATaxation) const
{
    if (ACode == VATColumn)
        return VATText(ATaxation.VAT());
    return TViewGridTenantOf::ExportText(ACode, ATaxation);
}

QString TViewTypeTaxations::ListErrorText() const { return TypeTaxationsText("type_taxations_error_all_retrieve"); }

std::vector<std::pair<QString, QString>> TViewTypeTaxations::ErrorTexts() const
{
    return {{ExportTag(), TypeTaxationsText("type_taxations_error_export_retrieve")},
            {AddTag(), TypeTaxationsText("type_taxations_error_add")},
            {DeleteTag(), TypeTaxationsText("type_taxations_error_delete")},
            {UpdateTag(), TypeTaxationsText("type_taxations_error_update")}};
}

QString TViewTypeTaxations::DeleteQuestion() const { return TypeTaxationsText("type_taxations_delete"); }

QString TViewTypeTaxations::DeletedText() const { return TypeTaxationsText("type_taxations_success_deleted"); }
