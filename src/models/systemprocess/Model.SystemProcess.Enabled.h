#pragma once
// The request kinds whose system process is switched on for a tenant, as
// kind codes ("project_tender", "invoice_order"). Screens test single codes
// with IndexOf; the kinds picker lists them (a kind is identified by its
// code: it has no numeric id). Codes compare with ASCII letters folded;
// duplicates are kept as the service sends them.
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(ESystemProcessEnabledsError, Exception)

class TSystemProcessKind : public TRecordOf<TSystemProcessKind>
{
    CORVANTA_DATA_CLASS(TSystemProcessKind)
    CORVANTA_FIELD(QString, Code, QString())

public:
    // Kinds have no numeric id.
    std::int64_t Id() const { return -1; }

    static const TJsonFields<TSystemProcessKind> &Fields();
};

class TSystemProcessEnableds : public TBaseListOf<TSystemProcessKind, ESystemProcessEnabledsError>
{
    CORVANTA_DATA_CLASS(TSystemProcessEnableds)

public:
    using TBaseListOf<TSystemProcessKind, ESystemProcessEnabledsError>::Add;
    // Appends AKind as it is.
    int Add(const QString &AKind);
    // The code at AIndex; raises "Out of bounds." as GetItem.
    QString Kind(int AIndex) const { return GetItem(AIndex).Code(); }
    // The first equal code, or -5.
    int IndexOf(const QString &AKind) const { return IndexOfByKey(AKind, false, &TSystemProcessKind::Code); }
    void Sort(bool AIsByAsc) { SortByKey(AIsByAsc, &TSystemProcessKind::Code); }
    // The codes joined by ",".
    QString ToString() const;
};
