#pragma once
// The taxation types screen ("ТИПЫ НАЛОГООБЛОЖЕНИЯ"): one page of a tenant's
// taxation types with a row-selection column, the title and the VAT rate
// (both edited in place and searched in their headers), the visibility check
// box and a delete button. "+" adds an untitled hidden type with VAT 0 and
// opens its title for typing; every edit goes to the service at once, that
// field alone. The right "type_taxations" granted (or a service
// administrator) opens "+" and the editing; only a service administrator or
// an admin level the role editor offers deletes and exports. A service
// administrator also chooses the tenant in the title row. The family's
// behaviour is the tenant register base's (View.Base.Grid.Tenant.Of.h).
#include "controllers/typedicts/Controller.TypeTaxation.h"
#include "views/base/grid/View.Base.Grid.Tenant.Of.h"

#include <cstdint>

class TViewTypeTaxations : public TViewGridTenantOf<TTypeTaxationEntity>
{
    CORVANTA_VIEW_CLASS(TViewTypeTaxations)

public:
    static const QString VATColumn;

    explicit TViewTypeTaxations(TBroker *ABroker);

    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("type_taxations"); }
    static QString TranslateTitleItem() { return QStringLiteral("type_taxations_title"); }
    // A rate as the grid and the export show it: rounded to two decimals,
    // shortest form, the locale's decimal separator (12.5 → "12,5" in Russian).
    static QString VATText(double AVAT);

    // The type of the last clicked row; -1 for none.
    std::int64_t SelectedTypeTaxationId() const { return SelectedId(); }
    void SetSelectedTypeTaxationId(std::int64_t AValue) { SetSelectedId(AValue); }
    // That type on the page shown; null when it is not there.
    const TTypeTaxation *SelectedTypeTaxation() const { return SelectedItem(); }

    void ApplyScreenOptions() override;

protected:
    void ApplySort(TFilterTypeTaxations &AFilter, const QString &AKey, bool AIsAsc) const override;
    QString ListErrorText() const override;
    QString ScreenTitleText() const override;
    QString RightSection() const override { return QStringLiteral("type_taxations"); }
    std::vector<std::pair<QString, QString>> ErrorTexts() const override;
    QString DeleteQuestion() const override;
    QString DeletedText() const override;
    QString TitleMask() const override { return QStringLiteral("#title#"); }
    QString VisibleMask() const override { return QStringLiteral("#visible#"); }
    bool IsTypedColumn(const QString &ACode) const override;
    QString ApplyTyped(const QString &ACode, TTypeTaxation &ATaxation, const QString &AText) const override;
    QString ExportText(const QString &ACode, const TTypeTaxation &ATaxation) const override;
    QString UpdateTag() const override { return QStringLiteral("#type_taxation_update"); }
    QString AddTag() const override { return QStringLiteral("#type_taxation_add"); }
    QString DeleteTag() const override { return QStringLiteral("#type_taxation_delete"); }
    QString ExportTag() const override { return QStringLiteral("#export_type_taxations_retrieve"); }
};
