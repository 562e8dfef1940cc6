#pragma once
// The classes of the broker's operation status objects, generated from the
// table in Controller.Broker.Status.Table.h by payload shape, and the models
// of its result objects. A status object carries the outcome of the last
// operation (State, and for TRemoteData ones RemoteState and RemoteError) and
// its payload; Assign copies the payload only from an object of the same class
// (or one derived from it), Clear resets it.
#include "controllers/Controller.Broker.Status.Table.h"
#include "controllers/Controller.Broker.Task.h"
#include "models/requests/Model.Assignment.h"
#include "models/auth/Model.Auth.h"
#include "models/estimatetemplates/Model.Bet.h"
#include "models/clientrequests/Model.ClientRequest.h"
#include "models/clientsystems/Model.ClientSystem.h"
#include "models/companies/Model.Company.h"
#include "models/contracts/Model.Contract.h"
#include "models/clientpeople/Model.DepartmentJob.h"
#include "models/templates/Model.DocumentTemplate.h"
#include "models/estimates/Model.Estimate.h"
#include "models/workdicts/Model.Grade.h"
#include "models/workdicts/Model.Industry.h"
#include "models/workdicts/Model.Job.h"
#include "models/workdicts/Model.Leadsource.h"
#include "models/workdicts/Model.Leadway.h"
#include "models/workdicts/Model.Product.h"
#include "models/projectblocks/Model.Project.Block.Teams.h"
#include "models/projects/Model.Project.h"
#include "models/requests/Model.Request.h"
#include "models/users/Model.Role.h"
#include "models/structure/Model.Structure.h"
#include "models/typedicts/Model.TypeContract.h"
#include "models/typedicts/Model.TypeDocument.h"
#include "models/typedicts/Model.TypeExpense.h"
#include "models/typedicts/Model.TypeProperty.h"
#include "models/typedicts/Model.TypeTaxation.h"
#include "models/users/Model.User.h"
#include "models/workprocedures/Model.WorkProcedure.h"

#include <cstdint>
#include <memory>
#include <type_traits>

// A status object whose payload is one value. An empty id is -1 (no id).
template <class TSelf, class TValue>
class TBrokerStatusValue : public TRemoteData
{
public:
    static TValue EmptyValue()
    {
        if constexpr (std::is_same_v<TValue, std::int64_t>)
            return -1;
        else
            return TValue{};
    }

    TValue Value() const { return LockedRead(FValue, EmptyValue()); }
    void SetValue(const TValue &AValue) { LockedWrite(FValue, AValue); }

protected:
    int AssignFields(const TData &ASource) override
    {
        const int result = TRemoteData::AssignFields(ASource);
        if (result == 0)
            if (const auto source = dynamic_cast<const TSelf *>(&ASource))
                FValue = static_cast<const TBrokerStatusValue &>(*source).FValue;
        return result;
    }
    void ClearFields() override
    {
        TRemoteData::ClearFields();
        FValue = EmptyValue();
    }

private:
    TValue FValue = EmptyValue();
};

#define CORVANTA_BROKER_STATUS_RESULT(Class, A1, A2)
#define CORVANTA_BROKER_STATUS_STATE(Class, A1, A2)                                                   \
    class Class : public TRemoteData                                                                  \
    {                                                                                                 \
        CORVANTA_DATA_CLASS(Class)                                                                    \
    };
#define CORVANTA_BROKER_STATUS_VALUE(Class, TValue, Name)                                             \
    class Class : public TBrokerStatusValue<Class, TValue>                                            \
    {                                                                                                 \
        CORVANTA_DATA_CLASS(Class)                                                                    \
    public:                                                                                           \
        TValue Name() const { return Value(); }                                                       \
        void Set##Name(const TValue &AValue) { SetValue(AValue); }                                    \
    };
#define CORVANTA_BROKER_STATUS_ID(Class, A1, A2) CORVANTA_BROKER_STATUS_VALUE(Class, std::int64_t, Id)
#define CORVANTA_BROKER_STATUS_USERID(Class, A1, A2) CORVANTA_BROKER_STATUS_VALUE(Class, std::int64_t, UserId)
#define CORVANTA_BROKER_STATUS_ISUSED(Class, A1, A2) CORVANTA_BROKER_STATUS_VALUE(Class, bool, IsUsed)
#define CORVANTA_BROKER_STATUS_URL(Class, A1, A2) CORVANTA_BROKER_STATUS_VALUE(Class, QString, PreviewPhotoUrl)
#define CORVANTA_BROKER_STATUS_ENTITY_OF(Class, TBase, TEntity, Name)                                 \
    class Class : public TBrokerStatusEntity<Class, TBase, TEntity>                                   \
    {                                                                                                 \
        CORVANTA_DATA_CLASS(Class)                                                                    \
    public:                                                                                           \
        TEntity &Name() const { return this->Entity(); }                                              \
        void Set##Name(const TEntity *AValue) { this->SetEntity(AValue); }                            \
    };
#define CORVANTA_BROKER_STATUS_ENTITY(Class, A1, A2) CORVANTA_BROKER_STATUS_ENTITY_OF(Class, TRemoteData, A1, A2)
#define CORVANTA_BROKER_STATUS_CALC(Class, A1, A2) CORVANTA_BROKER_STATUS_ENTITY_OF(Class, TData, A1, A2)
#define CORVANTA_BROKER_STATUS_DERIVED(Class, A1, A2)

// First every class on a template, then the subclasses of siblings (a base
// may come later in the table than its subclass).
#define CORVANTA_BROKER_STATUS_DECLARE(Name, Class, Shape, A1, A2) CORVANTA_BROKER_STATUS_##Shape(Class, A1, A2)
CORVANTA_BROKER_STATUS_OBJECTS(CORVANTA_BROKER_STATUS_DECLARE)
#undef CORVANTA_BROKER_STATUS_DECLARE

#undef CORVANTA_BROKER_STATUS_RESULT
#undef CORVANTA_BROKER_STATUS_STATE
#undef CORVANTA_BROKER_STATUS_VALUE
#undef CORVANTA_BROKER_STATUS_ID
#undef CORVANTA_BROKER_STATUS_USERID
#undef CORVANTA_BROKER_STATUS_ISUSED
#undef CORVANTA_BROKER_STATUS_URL
#undef CORVANTA_BROKER_STATUS_ENTITY_OF
#undef CORVANTA_BROKER_STATUS_ENTITY
#undef CORVANTA_BROKER_STATUS_CALC
#undef CORVANTA_BROKER_STATUS_DERIVED

#define CORVANTA_BROKER_SUBCLASS_DERIVED(Class, TBase)                                                \
    class Class : public TBase                                                                        \
    {                                                                                                 \
        CORVANTA_DATA_CLASS(Class)                                                                    \
    };
#define CORVANTA_BROKER_SUBCLASS_RESULT(Class, TBase)
#define CORVANTA_BROKER_SUBCLASS_STATE(Class, TBase)
#define CORVANTA_BROKER_SUBCLASS_ID(Class, TBase)
#define CORVANTA_BROKER_SUBCLASS_USERID(Class, TBase)
#define CORVANTA_BROKER_SUBCLASS_ISUSED(Class, TBase)
#define CORVANTA_BROKER_SUBCLASS_URL(Class, TBase)
#define CORVANTA_BROKER_SUBCLASS_ENTITY(Class, TBase)
#define CORVANTA_BROKER_SUBCLASS_CALC(Class, TBase)
#define CORVANTA_BROKER_STATUS_DECLARE(Name, Class, Shape, A1, A2) CORVANTA_BROKER_SUBCLASS_##Shape(Class, A1)
CORVANTA_BROKER_STATUS_OBJECTS(CORVANTA_BROKER_STATUS_DECLARE)
#undef CORVANTA_BROKER_STATUS_DECLARE
#undef CORVANTA_BROKER_SUBCLASS_DERIVED
#undef CORVANTA_BROKER_SUBCLASS_RESULT
#undef CORVANTA_BROKER_SUBCLASS_STATE
#undef CORVANTA_BROKER_SUBCLASS_ID
#undef CORVANTA_BROKER_SUBCLASS_USERID
#undef CORVANTA_BROKER_SUBCLASS_ISUSED
#undef CORVANTA_BROKER_SUBCLASS_URL
#undef CORVANTA_BROKER_SUBCLASS_ENTITY
#undef CORVANTA_BROKER_SUBCLASS_CALC
