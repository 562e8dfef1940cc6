#pragma once
// The filter of the document-template list: the tenant, a part of the name,
// visible templates only and the order by name.
#include "filters/Filter.ListBase.h"

#include <cstdint>

class TFilterDocumentTemplates : public TFilterOf<TFilterDocumentTemplates>
{
public:
    static constexpr char ClassName[] = "TFilterDocumentTemplates";

    // Negative: no tenant.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    // False lists hidden templates too.
    CORVANTA_FILTER_FIELD(bool, Visible, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, false)
};
