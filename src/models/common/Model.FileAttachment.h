#pragma once
// Files attached to a record: one stored on the service (an id, its URL, who
// sent it and when) or one picked on this computer and not sent yet (id -1,
// LocalFileName set). Content is the kind of document the file is; a
// record's save sends the new files and, where the owner marks removals, the
// stored ones marked IsDelete.
//
// The JSON forms, the same for every owner:
//   from the service  {"id", "kind", "description", "author_id",
//                      "author": {"surname", "name", "patronymic"}, "file_url",
//                      "updated_at" (else "created_at"), in UTC}
//   a new file        {"file": "data:<mime>;base64,...", "kind", "description", "author_id"}
//   a removal         {"id", "kind", "_destroy": true}
// The local path never comes from the service: only a file the user picked
// is ever read and sent.
#include "core/Core.DateTime.h"
#include "core/Model.BaseList.h"
#include "core/Model.Record.Trimmed.h"

#include <QString>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(EFileAttachmentError, Exception)
CORVANTA_DECLARE_EXCEPTION(EFileAttachmentsError, Exception)

class TFileAttachment : public TRecordOf<TFileAttachment>
{
    CORVANTA_DATA_CLASS(TFileAttachment)
    // -1: a file not uploaded yet.
    CORVANTA_FIELD(std::int64_t, Id, -1)
    // The kind of document; JSON "kind".
    CORVANTA_TRIMMED_FIELD(Content)
    CORVANTA_TRIMMED_FIELD(Description)
    // Of a picked file, measured when it was picked; -1: it did not open.
    CORVANTA_FIELD(std::int64_t, Size, 0)
    // The path of a file picked for upload; empty for a stored file.
    CORVANTA_TRIMMED_FIELD(LocalFileName)
    CORVANTA_FIELD(std::int64_t, AuthorId, -1)
    CORVANTA_TRIMMED_FIELD(Author)
    CORVANTA_FIELD(QString, Url, QString())
    // Local time; 0 for a picked file.
    CORVANTA_FIELD(TDateTime, Changed, 0)
    CORVANTA_FIELD(bool, IsDelete, false)

public:
    // The stored file as the service lists it; nothing is written from here
    // (MakeFileAttachmentJson and MakeFileAttachmentRemovalJson write).
    static const TJsonFields<TFileAttachment> &Fields();
    // The file's name for messages: the local name, else the one in the URL.
    QString FileName() const;
    // The text after the last "." of the local path (else of the URL), case
    // kept; empty without a dot.
    QString Extension() const;
};

class TFileAttachments : public TBaseListOf<TFileAttachment, EFileAttachmentsError, EFileAttachmentError>
{
    CORVANTA_DATA_CLASS(TFileAttachments)

public:
    using TListOf::Add;
    // Position of the first (AIsSorted: a binary search on a list sorted by
    // kind) whose kind matches, ASCII letters folded; -5 when none.
    int IndexOfByContent(const QString &AContent, bool AIsSorted) const;
    // The newest of a kind among the stored files (AIsUploaded) or the picked
    // ones; the first in list order among equally new ones; -5 when none.
    int LastIndexOfByContent(const QString &AContent, bool AIsUploaded) const;
    void SortByDescription(bool AIsAsc) { SortByKey(AIsAsc, &TFileAttachment::Description); }
    void SortByAuthor(bool AIsAsc) { SortByKey(AIsAsc, &TFileAttachment::Author); }
    // Dates equal to the millisecond compare equal.
    void SortByChanged(bool AIsAsc);
};

// Clears AAttachment and reads the object AValue into it (a value that is no
// object leaves it cleared); false only without an attachment.
bool ParseFileAttachment(const TJsonValue *AValue, TFileAttachment *AAttachment);
// Clears AList and appends every object element of the array AValue (other
// elements are skipped; a value that is no array leaves it empty); false
// only without a list.
bool ParseFileAttachments(const TJsonValue *AValue, TFileAttachments *AList);

// The new-file object of a picked file that can be read; null for a stored
// attachment or a picked file that is gone or unreadable.
TJsonValue MakeFileAttachmentJson(const TFileAttachment &AAttachment);
// The removal object of a stored attachment marked IsDelete; null otherwise.
TJsonValue MakeFileAttachmentRemovalJson(const TFileAttachment &AAttachment);
// The attachments' new-file objects (and with AIsWithRemovals their removal
// objects, in list order) as the array AKey of AObject; no key when none is written.
void AddFileAttachmentsJson(TJsonValue &AObject, const QString &AKey, const TFileAttachments &AList,
                            bool AIsWithRemovals);
