#pragma once
// The legal entities screen ("ЮРИДИЧЕСКИЕ ЛИЦА"): one page of the tenant's
// own companies with a row-selection column, the name (edited in place), the
// profile button, the visibility check box, the default taxation type and a
// delete button. "+" adds an unnamed hidden company and opens its name for
// typing; a name edit, a visibility click and a taxation type chosen in its
// picker go to the service at once, each sending the whole company. The
// right "companies" at its data-access and view levels (or a service
// administrator) opens all editing, "+" and the delete column; its admin
// level (or a service administrator) the export. A service administrator
// chooses the tenant in the title row. The family's behaviour is the tenant
// register base's (View.Base.Grid.Tenant.Of.h).
#include "controllers/company/Controller.Company.h"
#include "models/companies/Model.Company.Profile.h"
#include "views/base/grid/View.Base.Grid.Tenant.Of.h"

#include <cstdint>

class TViewCompanies : public TViewGridTenantOf<TCompanyEntity>
{
    CORVANTA_VIEW_CLASS(TViewCompanies)

public:
    static const QString ProfileColumn;
    static const QString TypeTaxationColumn;

    explicit TViewCompanies(TBroker *ABroker);

    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("companies"); }
    static QString TranslateTitleItem() { return QStringLiteral("companies_title"); }

    // The company of the last clicked row; -1 for none.
    std::int64_t SelectedCompanyId() const { return SelectedId(); }
    // That company on the page shown; null when it is not there.
    const TCompany *SelectedCompany() const { return SelectedItem(); }

    // The taxation-type picker for the company of grid row ARow; a choice is
    // shown and sent at once.
    void ChooseTypeTaxation(int ARow);
    // The profile picker for the company of grid row ARow (with the "Новый
    // профиль" row for a user who may edit); a choice opens the profile card.
    void ChooseProfile(int ARow);
    // The profile the card takes when the screen switches to it: the chosen
    // one, or an empty one for a new profile, with the company's tenant, id and name.
    const TCompanyProfile *SelectedProfile() const { return &FSelectedProfile; }

    void ApplyScreenOptions() override;
    void ScreenTasks(RViewBase &ANewView) override;
    void FillGrid(bool AIsBeginUpdate) override;
    // The names start sorted ascending.
    void RegisterGridColumns() override;

protected:
    void ApplySort(TFilterCompanies &AFilter, const QString &AKey, bool AIsAsc) const override;
    TFilterCompanies BuildFilter() const override;
    QString ListErrorText() const override;
    QString ScreenTitleText() const override;
    QString RightSection() const override { return QStringLiteral("companies"); }
    bool IsEditGranted() const override;
    bool IsDeleteGranted() const override { return IsEditGranted(); }
    bool IsExportGranted() const override;
    std::vector<std::pair<QString, QString>> ErrorTexts() const override;
    QString DeleteQuestion() const override;
    QString DeletedText() const override;
    void PrepareNew(TCompany &ACompany) const override { ACompany.SetVisible(false); }
    QString AddMask() const override { return QString::fromLatin1(CompanyTitleMask); }
    QString TitleMask() const override { return QString::fromLatin1(CompanyTitleMask); }
    QString VisibleMask() const override { return QString::fromLatin1(CompanyVisibleMask); }
    QString ExportText(const QString &ACode, const TCompany &ACompany) const override;
    void RecordAdded(const TCompany &ACompany) override;
    void CellButtonClicked(int ACol, int ARow) override;
    QString UpdateTag() const override { return QStringLiteral("#error_company_update#"); }
    QString AddTag() const override { return QStringLiteral("#error_company_add#"); }
    QString DeleteTag() const override { return QStringLiteral("#error_company_delete#"); }
    QString ExportTag() const override { return QStringLiteral("#error_export_companies_retrieve#"); }

private:
    // The taxation type's cell is a button in the selected row and the row
    // under the mouse, and only for a user who may edit.
    void UpdateTypeTaxationButtons(int ASelectedRow);

    TCompanyProfile FSelectedProfile;
    // A profile was chosen: the next tick opens the card.
    bool FIsProfileChosen = false;
};
