#pragma once
// A role with its rights and a page of the server's list of roles.
#include "Model.BaseList.h"

class TRole : public TRemoteData
{
    CORVANTA_DATA_CLASS(TRole)
};

class TRoles : public TBaseList
{
    CORVANTA_DATA_CLASS(TRoles)
};
