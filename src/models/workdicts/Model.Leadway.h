#pragma once
// Lead ways: the ways of contact by which a client request reaches the tenant.
#include "models/workdicts/Model.WorkDict.h"

CORVANTA_DECLARE_EXCEPTION(ELeadwayError, Exception)
CORVANTA_DECLARE_EXCEPTION(ELeadwaysError, Exception)

class TLeadway : public TWorkDictRecordOf<TLeadway>
{
    CORVANTA_DATA_CLASS(TLeadway)
};

class TLeadways : public TBaseListOf<TLeadway, ELeadwaysError, ELeadwayError>
{
    CORVANTA_DATA_CLASS(TLeadways)
};
