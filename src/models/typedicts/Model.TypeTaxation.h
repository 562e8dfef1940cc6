#pragma once
// Taxation types: a tenant's named taxation regimes with their VAT rate.
// Companies, contractors and several payment requests keep one and read its
// Id, Title, VAT and ClientSystemId; pickers ask only for visible ones.
#include "core/Core.DateTime.h"
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(ETypeTaxationError, Exception)
CORVANTA_DECLARE_EXCEPTION(ETypeTaxationsError, Exception)

class TTypeTaxation : public TRecordOf<TTypeTaxation>
{
    CORVANTA_DATA_CLASS(TTypeTaxation)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    // Local time.
    CORVANTA_FIELD(TDateTime, Created, 0)
    CORVANTA_FIELD(TDateTime, Updated, 0)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FIELD(QString, Title, QString())
    // As the service sends it; its unit is the service's.
    CORVANTA_FIELD(double, VAT, 0)
    CORVANTA_FIELD(bool, Visible, false)

public:
    // The JSON of a taxation type (also nested in companies as
    // "type_taxation"): ids read as 32-bit numbers, dates from UTC. Every
    // written member has its mask tag: "#client_system_id#" (left out
    // without a tenant), "#title#" (null when empty), "#vat#" (always with a
    // fraction: 20.0) and "#visible#"; an empty mask writes them all. The id
    // and the dates are never written.
    static const TJsonFields<TTypeTaxation> &Fields();
};

class TTypeTaxations : public TBaseListOf<TTypeTaxation, ETypeTaxationsError>
{
    CORVANTA_DATA_CLASS(TTypeTaxations)

public:
    // Oldest first when AIsByAsc; creation times equal to the millisecond are equal.
    void SortByCreated(bool AIsByAsc);
};
