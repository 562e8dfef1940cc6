#pragma once
// Own companies: the tenant's legal entities, under which its projects,
// contracts, payments, cash boxes and payroll are recorded. Most screens use
// only Id, Title and ClientSystemId, and join a list's ids with IDs() for
// their list filters. The JSON form belongs to controllers/company.
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"
#include "models/typedicts/Model.TypeTaxation.h"

#include <QString>
#include <cstdint>
#include <memory>

CORVANTA_DECLARE_EXCEPTION(ECompanyError, Exception)
CORVANTA_DECLARE_EXCEPTION(ECompaniesError, Exception)

class TCompany : public TRecordOf<TCompany>
{
    CORVANTA_DATA_CLASS(TCompany)
    // -1: the record stands for no company.
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    // Stored as given (not trimmed).
    CORVANTA_FIELD(QString, Title, QString())
    // Offered in choice lists.
    CORVANTA_FIELD(bool, Visible, false)

public:
    TCompany();
    ~TCompany() override;

    // The company's default taxation type: an object created with the company
    // and never replaced. Writing copies AValue in (null clears it); a failed
    // copy fails the company's Assign, which then leaves it cleared.
    TTypeTaxation &TypeTaxation() const { return *FTypeTaxation; }
    void SetTypeTaxation(const TTypeTaxation *AValue);

    // Read: "id" and "client_system_id" as 32-bit numbers, "name", "visible"
    // as a text flag ("true", "on", "1"; a JSON true too) and the nested
    // "type_taxation". Written in this order: "id" (left out without one),
    // "client_system_id" (null without one), "name" (null when empty),
    // "visible", "type_taxation_id" (null without one).
    static const TJsonFields<TCompany> &Fields();

private:
    const std::unique_ptr<TTypeTaxation> FTypeTaxation;
};

// A page of the tenant's companies; IDs() gives "3,17,42" for list filters.
class TCompanies : public TBaseListOf<TCompany, ECompaniesError>
{
    CORVANTA_DATA_CLASS(TCompanies)
};
