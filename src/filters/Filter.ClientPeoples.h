#pragma once
// The filter of a client-people list: the tenant, the people of one client
// company, the name search and the sort by name.
#include "filters/Filter.ListBase.h"

#include <QString>
#include <cstdint>

class TFilterClientPeoples : public TFilterOf<TFilterClientPeoples>
{
public:
    static constexpr char ClassName[] = "TFilterClientPeoples";

    // -1: not sent.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    // -1: the people of every client company.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientCompanyId, -1)
    // A part of the full name; sent trimmed, blanks only send nothing.
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, false)
};
