#pragma once
// A document template and a list of templates with page counters.
#include "core/Model.RemoteData.h"

class TDocumentTemplate : public TRemoteData
{
    CORVANTA_DATA_CLASS(TDocumentTemplate)
};

class TDocumentTemplates : public TRemoteData
{
    CORVANTA_DATA_CLASS(TDocumentTemplates)
};
