#pragma once
// A product and a page of the server's list of products.
#include "core/Model.BaseList.h"

class TProduct : public TRemoteData
{
    CORVANTA_DATA_CLASS(TProduct)
};

class TProducts : public TBaseList
{
    CORVANTA_DATA_CLASS(TProducts)
};
