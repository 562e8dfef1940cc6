#pragma once
// Lead sources: where a client company or a client request came from.
#include "models/workdicts/Model.WorkDict.h"

CORVANTA_DECLARE_EXCEPTION(ELeadsourceError, Exception)
CORVANTA_DECLARE_EXCEPTION(ELeadsourcesError, Exception)

class TLeadsource : public TWorkDictRecordOf<TLeadsource>
{
    CORVANTA_DATA_CLASS(TLeadsource)
};

class TLeadsources : public TBaseListOf<TLeadsource, ELeadsourcesError, ELeadsourceError>
{
    CORVANTA_DATA_CLASS(TLeadsources)
};
