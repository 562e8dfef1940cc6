#pragma once
// Industries on the service ("/industries", wrapper "industry"), as the
// small dictionaries go (Controller.WorkDicts.h); the new-tenant wizard
// lists "/sign_up/industries" of the country being registered.
#include "controllers/workdicts/Controller.WorkDicts.h"
#include "models/workdicts/Model.Industry.h"

struct TIndustryEntity : TWorkDictEntity<TIndustry, TIndustries>
{
    static constexpr char Name[] = "Industry";
    static constexpr char Names[] = "Industries";
    static constexpr char Path[] = "/industries";
    static constexpr char Wrapper[] = "industry";
    static constexpr char HeldListError[] = "Add new industry to list failed.";

    static QString ListPath(const TFilterDictionaries &AFilter)
    {
        return WorkDictListPath(AFilter, Path, "/sign_up/industries");
    }
    static QString HeldListQuery(const TFilterDictionaries &AFilter) { return WorkDictQuery::HeldList(AFilter, true); }
    static TIndustries &HeldList(TBroker &ABroker) { return ABroker.Industries(); }
    static TStatusIndustryAdd &HeldAdd(TBroker &ABroker) { return ABroker.StatusIndustryAdd(); }
    static TStatusIndustryUpdate &HeldUpdate(TBroker &ABroker) { return ABroker.StatusIndustryUpdate(); }
    static TStatusIndustryDelete &HeldDelete(TBroker &ABroker) { return ABroker.StatusIndustryDelete(); }
    static TStatusIndustryCheck &HeldCheck(TBroker &ABroker) { return ABroker.StatusIndustryCheck(); }
};

using TBrokerTaskIndustriesRetrieve = TBrokerTaskHeldEntitiesRetrieve<TIndustryEntity>;
using TBrokerTaskIndustryAdd = TBrokerTaskHeldEntityAdd<TIndustryEntity>;
using TBrokerTaskIndustryUpdate = TBrokerTaskHeldEntityUpdate<TIndustryEntity>;
using TBrokerTaskIndustryDelete = TBrokerTaskHeldEntityDelete<TIndustryEntity>;
using TBrokerTaskIndustryCheck = TBrokerTaskHeldEntityCheck<TIndustryEntity>;
