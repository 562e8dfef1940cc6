#pragma once
// The filter of a client-company list: the tenant, the client's name search
// and the sort by that name.
#include "filters/Filter.ListBase.h"

#include <QString>
#include <cstdint>

class TFilterClientCompanies : public TFilterOf<TFilterClientCompanies>
{
public:
    static constexpr char ClassName[] = "TFilterClientCompanies";

    // -1: not sent.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    // A part of the client's name; sent trimmed, blanks only send nothing.
    CORVANTA_FILTER_FIELD(QString, ClientStructure, QString())
    CORVANTA_FILTER_FIELD(bool, IsSortByClientStructure, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, false)
};
