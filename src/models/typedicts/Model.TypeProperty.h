#pragma once
// Property types: the tenant's ownership forms, the legal forms client
// companies, contractors and company profiles are registered under. Those
// records refer to one by id ("type_property_id") and show its title. How
// property types travel to and from the service is not settled, so the
// record keeps its fields without a JSON form.
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(ETypePropertyError, Exception)
CORVANTA_DECLARE_EXCEPTION(ETypePropertiesError, Exception)

class TTypeProperty : public TRecordOf<TTypeProperty>
{
    CORVANTA_DATA_CLASS(TTypeProperty)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    // As typed: never trimmed.
    CORVANTA_FIELD(QString, Title, QString())
    CORVANTA_FIELD(bool, Visible, false)

public:
    // Stored rows only: copied and cleared, never read or written.
    static const TJsonFields<TTypeProperty> &Fields();
};

class TTypeProperties : public TBaseListOf<TTypeProperty, ETypePropertiesError, ETypePropertyError>
{
    CORVANTA_DATA_CLASS(TTypeProperties)

public:
    using TListOf::Add;
    int Add(std::int64_t AId, std::int64_t AClientSystemId, const QString &ATitle, bool AVisible);
};
