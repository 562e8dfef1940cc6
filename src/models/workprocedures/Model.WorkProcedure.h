#pragma once
// Work procedures: a tenant's named working rules, each a rich-text
// document (RTF) with a visibility flag, and a page of them. The broker
// keeps one page for the pickers; the screens keep their own.
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(EWorkProcedureError, Exception)
CORVANTA_DECLARE_EXCEPTION(EWorkProceduresError, Exception)

class TWorkProcedure : public TRecordOf<TWorkProcedure>
{
    CORVANTA_DATA_CLASS(TWorkProcedure)
    // Below 0: not stored yet.
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    // "name" on the wire; as typed, never trimmed.
    CORVANTA_FIELD(QString, Title, QString())
    // The text as RTF.
    CORVANTA_FIELD(QString, Document, QString())
    CORVANTA_FIELD(bool, Visible, false)

public:
    // "id" only when set, "client_system_id" null without a tenant, the
    // document as Base64 of its UTF-8 text under "description" (read back
    // the same way), "visible" a JSON boolean (read as text: "true", "on", "1").
    static const TJsonFields<TWorkProcedure> &Fields();
};

class TWorkProcedures : public TBaseListOf<TWorkProcedure, EWorkProceduresError, EWorkProcedureError>
{
    CORVANTA_DATA_CLASS(TWorkProcedures)
};
