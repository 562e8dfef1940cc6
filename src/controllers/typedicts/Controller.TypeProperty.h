#pragma once
// Type properties on the service ("/type_properties", wrapper
// "type_property"), as the small dictionaries go (Controller.WorkDicts.h);
// the new-tenant wizard lists "/sign_up/type_properties" of the country
// being registered.
#include "controllers/workdicts/Controller.WorkDicts.h"
#include "models/typedicts/Model.TypeProperty.h"

struct TTypePropertyEntity : TWorkDictEntity<TTypeProperty, TTypeProperties>
{
    static constexpr char Name[] = "TypeProperty";
    static constexpr char Names[] = "TypeProperties";
    static constexpr char Path[] = "/type_properties";
    static constexpr char Wrapper[] = "type_property";
    static constexpr char HeldListError[] = "Add new type property to list failed.";

    static QString ListPath(const TFilterDictionaries &AFilter)
    {
        return WorkDictListPath(AFilter, Path, "/sign_up/type_properties");
    }
    static QString HeldListQuery(const TFilterDictionaries &AFilter) { return WorkDictQuery::HeldList(AFilter, true); }
    static TTypeProperties &HeldList(TBroker &ABroker) { return ABroker.TypeProperties(); }
    static TStatusTypePropertyAdd &HeldAdd(TBroker &ABroker) { return ABroker.StatusTypePropertyAdd(); }
    static TStatusTypePropertyUpdate &HeldUpdate(TBroker &ABroker) { return ABroker.StatusTypePropertyUpdate(); }
    static TStatusTypePropertyDelete &HeldDelete(TBroker &ABroker) { return ABroker.StatusTypePropertyDelete(); }
    static TStatusTypePropertyCheck &HeldCheck(TBroker &ABroker) { return ABroker.StatusTypePropertyCheck(); }
};

using TBrokerTaskTypePropertiesRetrieve = TBrokerTaskHeldEntitiesRetrieve<TTypePropertyEntity>;
using TBrokerTaskTypePropertyAdd = TBrokerTaskHeldEntityAdd<TTypePropertyEntity>;
using TBrokerTaskTypePropertyUpdate = TBrokerTaskHeldEntityUpdate<TTypePropertyEntity>;
using TBrokerTaskTypePropertyDelete = TBrokerTaskHeldEntityDelete<TTypePropertyEntity>;
using TBrokerTaskTypePropertyCheck = TBrokerTaskHeldEntityCheck<TTypePropertyEntity>;
