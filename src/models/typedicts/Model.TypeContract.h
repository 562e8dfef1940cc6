#pragma once
// Contract types: the tenant's kinds of employment contract. A user record
// carries a contract type's id and title, picked in the user and employee
// cards; pickers ask only for visible types. The model does not keep a single
// default per tenant: the dictionary screen and the service do.
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(ETypeContractError, Exception)
CORVANTA_DECLARE_EXCEPTION(ETypeContractsError, Exception)

class TTypeContract : public TRecordOf<TTypeContract>
{
    CORVANTA_DATA_CLASS(TTypeContract)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    // As typed: never trimmed.
    CORVANTA_FIELD(QString, Title, QString())
    CORVANTA_FIELD(bool, IsDefault, false)
    CORVANTA_FIELD(bool, Visible, false)

public:
    // The JSON of a contract type: ids read as 32-bit numbers; written with
    // "id" first and only when set, "client_system_id" null without a
    // tenant, "name" always text (an empty one too), the flags as JSON booleans.
    static const TJsonFields<TTypeContract> &Fields();
};

class TTypeContracts : public TBaseListOf<TTypeContract, ETypeContractsError, ETypeContractError>
{
    CORVANTA_DATA_CLASS(TTypeContracts)
};
