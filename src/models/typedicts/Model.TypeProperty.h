#pragma once
// Property types: the tenant's ownership forms, the legal forms client
// companies, contractors and company profiles are registered under. Those
// records refer to one by id ("type_property_id") and show its title; the
// new-tenant wizard lists those of the country being registered. The JSON is
// that of the small dictionaries (Model.WorkDict.h).
#include "models/workdicts/Model.WorkDict.h"

CORVANTA_DECLARE_EXCEPTION(ETypePropertyError, Exception)
CORVANTA_DECLARE_EXCEPTION(ETypePropertiesError, Exception)

class TTypeProperty : public TWorkDictRecordOf<TTypeProperty>
{
    CORVANTA_DATA_CLASS(TTypeProperty)
};

class TTypeProperties : public TBaseListOf<TTypeProperty, ETypePropertiesError, ETypePropertyError>
{
    CORVANTA_DATA_CLASS(TTypeProperties)

public:
    using TListOf::Add;
    int Add(std::int64_t AId, std::int64_t AClientSystemId, const QString &ATitle, bool AVisible);
};
