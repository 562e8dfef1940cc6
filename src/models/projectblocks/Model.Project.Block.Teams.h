#pragma once
// The blocks of the project card report their own state; the teams block holds
// the project's client people and users.
#include "core/Model.RemoteData.h"

class TProjectBlockBase : public TRemoteData
{
    CORVANTA_DATA_CLASS(TProjectBlockBase)
};

class TProjectBlockTeams : public TProjectBlockBase
{
    CORVANTA_DATA_CLASS(TProjectBlockTeams)
};
