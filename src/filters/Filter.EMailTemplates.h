#pragma once
// The filter of a page of e-mail templates: the tenant, the name search and
// the sort by name. Visible is kept and copied with the filter but never sent.
#include "filters/Filter.ListBase.h"

#include <cstdint>

class TFilterEMailTemplates : public TFilterOf<TFilterEMailTemplates>
{
public:
    static constexpr char ClassName[] = "TFilterEMailTemplates";

    // Below 0: no tenant.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    // Trimmed when sent; nothing but blanks is no search.
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    CORVANTA_FILTER_FIELD(bool, Visible, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, false)
};
