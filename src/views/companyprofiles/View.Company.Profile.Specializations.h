#pragma once
// TViewCompanyProfileSpecializations: the grid "Специализация и география"
// inside the company profile card. It edits, in memory, the products and
// cities of one profile with their accreditation status: "+" adds a row, a
// click on a product, city or status cell opens its picker, the delete
// button removes a row after a question. Nothing goes to the service from
// here: the card takes the list when it saves. Products are those of the
// tenant the card sets (ClientSystemId). Without the right (SetIsEditable
// false) there is no "+", no delete column and no picker.
#include "models/companies/Model.Company.Profile.Specialization.h"
#include "views/base/View.Base.h"

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class TGrid;

class TViewCompanyProfileSpecializations : public TViewBase
{
    CORVANTA_VIEW_CLASS(TViewCompanyProfileSpecializations)

public:
    using TNotifyEvent = std::function<void(TViewBase *ASender)>;
    enum TColumn : int { ColumnProduct = 0, ColumnCity = 1, ColumnStatus = 2, ColumnDelete = 3 };

    explicit TViewCompanyProfileSpecializations(TBroker *ABroker);
    ~TViewCompanyProfileSpecializations() override;

    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("company_profile_specializations"); }
    static QString TranslateTitleItem() { return QStringLiteral("company_profile_specializations_title"); }

    // ---- components ----
    QLabel *LabelHeaderTitle = nullptr;
    QPushButton *ButtonAdd = nullptr;
    TGrid *GridEntities = nullptr;

    const TCompanyProfileSpecializations &Specializations() const { return *FSpecializations; }
    // Copies the list (null empties it) and refills the grid.
    void SetSpecializations(const TCompanyProfileSpecializations *AValue);
    bool IsEditable() const { return FIsEditable; }
    void SetIsEditable(bool AValue);
    // The tenant whose products the product picker lists.
    std::int64_t ClientSystemId() const { return FClientSystemId; }
    void SetClientSystemId(std::int64_t AValue) { FClientSystemId = AValue; }
    void SetOnHeightChange(TNotifyEvent AValue) { FOnHeightChange = std::move(AValue); }
    void SetOnResetErrors(TNotifyEvent AValue) { FOnResetErrors = std::move(AValue); }
    // The shown name of a status ("Не аккредитован"); empty for none.
    static QString StatusTitle(TCompanyProfileSpecializationStatus AStatus);

    // ---- what the user does (ARow: 0-based data row) ----
    void ButtonAddClick();
    void ChooseProduct(int ARow);
    void ChooseCity(int ARow);
    void ChooseStatus(int ARow);
    // Asks first; Yes removes the row.
    void DeleteRow(int ARow);

    // ---- from the base ----
    void InitializeView() override;
    void ApplyScreenOptions() override;
    void ApplyDefaultValues() override;
    void DisableClicks() override;
    void EnableClicks() override;
    // The header and room for the rows: at least 3, at most 10.
    double RetrieveHeight() const override;
    // The column widths the user left ("widths", one whole number a column).
    TJsonValue JsonConfig() const override;
    void SetJsonConfig(const TJsonValue *AValue) override;

private:
    void FillGrid();
    void FillRow(int ARow);
    void UpdateHeight();
    void NotifyResetErrors();
    void CellClicked(int ACol, int ARow);
    bool IsRow(int ARow) const;

    std::unique_ptr<TCompanyProfileSpecializations> FSpecializations;
    std::int64_t FClientSystemId = -1;
    bool FIsEditable = false;
    bool FIsClicksEnabled = true;
    TNotifyEvent FOnHeightChange;
    TNotifyEvent FOnResetErrors;
};
