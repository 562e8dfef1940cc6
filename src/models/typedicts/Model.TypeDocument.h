#pragma once
// Document types: the kinds of documents a tenant's projects, office months,
// document flows and payment requests work with, each with a mandatory mark,
// a visible mark and twelve process flags (who creates and approves such a
// document and which steps of its signed hard copy's route are watched).
// Document records of other areas embed a TTypeDocument and read Id, Title
// and IsMandatory; the document-creation screens start with a card for
// every mandatory type.
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(ETypeDocumentError, Exception)
CORVANTA_DECLARE_EXCEPTION(ETypeDocumentsError, Exception)

// The stored fields in declaration order: X(type, name, value of a new type).
// The twelve process flags are edited together, in this order.
#define CORVANTA_TYPE_DOCUMENT_FIELDS(X)                                                                          \
    X(std::int64_t, Id, -1)                                                                                       \
    X(std::int64_t, ClientSystemId, -1)                                                                           \
    X(QString, Title, QString())                                                                                  \
    X(bool, IsMandatory, false)                                                                                   \
    /* a type that can no longer be deleted is hidden this way instead */                                       \
    X(bool, Visible, false)                                                                                       \
    X(bool, IsCreateByAccountant, false)                                                                          \
    X(bool, IsCreateByLawyer, false)                                                                              \
    X(bool, IsCreateByUser, false)                                                                                \
    X(bool, IsApproveByAccountant, false)                                                                         \
    X(bool, IsApproveByLawyer, false)                                                                             \
    X(bool, IsControlDocumentSign, false)                                                                         \
    X(bool, IsControlPartnerDocumentSend, false)                                                                  \
    X(bool, IsControlPartnerDocumentReceive, false)                                                               \
    /* the one flag a new type has set: the hard copy coming back is watched */                                 \
    X(bool, IsControlPartnerDocumentReturn, true)                                                                 \
    X(bool, IsControlPartnerDocumentSignSend, false)                                                              \
    X(bool, IsControlAccountantSend, false)                                                                       \
    X(bool, IsControlAccountantReceive, false)

class TTypeDocument : public TRecordOf<TTypeDocument>
{
    CORVANTA_DATA_CLASS(TTypeDocument)
    CORVANTA_TYPE_DOCUMENT_FIELDS(CORVANTA_FIELD)

public:
    // The JSON of a document type. Ids read as 32-bit numbers; the flags are
    // read from their text ("true", "on" or "1", any ASCII case; a missing
    // one is false, except the hard copy's return, which is true) and
    // written as JSON booleans. "client_system_id" is written null without a
    // tenant, "name" as it is, or null when nothing but blanks; never an id.
    static const TJsonFields<TTypeDocument> &Fields();
};

class TTypeDocuments : public TBaseListOf<TTypeDocument, ETypeDocumentsError, ETypeDocumentError>
{
    CORVANTA_DATA_CLASS(TTypeDocuments)

public:
    using TListOf::Add;
    // Appends a type with these fields, the rest as in a new type.
    int Add(std::int64_t AId, std::int64_t AClientSystemId, const QString &ATitle, bool AIsMandatory, bool AVisible);
};
