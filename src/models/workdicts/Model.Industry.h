#pragma once
// Industries: the industry of a client company (client companies and client
// requests pick one) and, during sign-up, of the new tenant itself.
#include "models/workdicts/Model.WorkDict.h"

CORVANTA_DECLARE_EXCEPTION(EIndustryError, Exception)
CORVANTA_DECLARE_EXCEPTION(EIndustriesError, Exception)

class TIndustry : public TWorkDictRecordOf<TIndustry>
{
    CORVANTA_DATA_CLASS(TIndustry)
};

class TIndustries : public TBaseListOf<TIndustry, EIndustriesError, EIndustryError>
{
    CORVANTA_DATA_CLASS(TIndustries)
};
