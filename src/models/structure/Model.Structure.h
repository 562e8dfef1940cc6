#pragma once
// Structures: the tenant's business units (shown to users as brands or
// companies). Users, projects, requests, cash boxes and many other records
// carry the id of their structure; lists and reports filter by one or several
// (TStructures::IDs gives the comma-separated ids such filters send).
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(EStructureError, Exception)
CORVANTA_DECLARE_EXCEPTION(EStructuresError, Exception)

class TStructure : public TRecordOf<TStructure>
{
    CORVANTA_DATA_CLASS(TStructure)
    // -1: not stored yet, or no structure chosen.
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    // JSON "name".
    CORVANTA_FIELD(QString, Title, QString())
    // Lists that ask for visible structures only leave the others out.
    CORVANTA_FIELD(bool, Visible, false)

public:
    // The JSON of a structure: ids read as 32-bit numbers, "visible" as a
    // text flag ("true", "on", "1"). Written in this order: "id" only when
    // stored, "client_system_id" (null without a tenant), "name" (null when
    // empty), "visible".
    static const TJsonFields<TStructure> &Fields();
};

class TStructures : public TBaseListOf<TStructure, EStructuresError, EStructureError>
{
    CORVANTA_DATA_CLASS(TStructures)
};
