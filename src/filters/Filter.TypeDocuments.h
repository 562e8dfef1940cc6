#pragma once
// The filter of the document-type list: the tenant, the name search, the
// mandatory-only and visible-only switches and the sort by name.
#include "filters/Filter.ListBase.h"

#include <cstdint>

class TFilterTypeDocuments : public TFilterOf<TFilterTypeDocuments>
{
public:
    static constexpr char ClassName[] = "TFilterTypeDocuments";

    // -1: any tenant.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    CORVANTA_FILTER_FIELD(bool, Mandatory, false)
    CORVANTA_FILTER_FIELD(bool, Visible, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, false)
};
