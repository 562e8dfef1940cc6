#pragma once
// A contractor: the outside firm or person a project's work is bought from.
// Screens that hand one over need its id and its title only.
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

class TContractor : public TRecordOf<TContractor>
{
    CORVANTA_DATA_CLASS(TContractor)
    // -1: no contractor.
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(QString, Title, QString())

public:
    static const TJsonFields<TContractor> &Fields();
};
