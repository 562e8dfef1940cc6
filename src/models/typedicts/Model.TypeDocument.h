#pragma once
// A document type and a list of document types with page counters.
#include "core/Model.RemoteData.h"

class TTypeDocument : public TRemoteData
{
    CORVANTA_DATA_CLASS(TTypeDocument)
};

class TTypeDocuments : public TRemoteData
{
    CORVANTA_DATA_CLASS(TTypeDocuments)
};
