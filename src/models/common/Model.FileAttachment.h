#pragma once
// Files attached to a record: one stored on the service (an id, its URL, who
// sent it and when) or one picked on this computer and not sent yet (id -1,
// LocalFileName set). Content is the kind of document the file is; a
// record's save sends the new files and the stored ones marked IsDelete.
#include "core/Core.DateTime.h"
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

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
    CORVANTA_FIELD(QString, Content, QString())
    CORVANTA_FIELD(QString, Description, QString())
    CORVANTA_FIELD(std::int64_t, Size, -1)
    // The path of a file picked for upload; empty for a stored file.
    CORVANTA_FIELD(QString, LocalFileName, QString())
    CORVANTA_FIELD(std::int64_t, AuthorId, -1)
    CORVANTA_FIELD(QString, Author, QString())
    CORVANTA_FIELD(QString, Url, QString())
    // Local time.
    CORVANTA_FIELD(TDateTime, Changed, 0)
    CORVANTA_FIELD(bool, IsDelete, false)

public:
    // The stored file as the service lists it; nothing is written from here
    // (each owner writes its own "_attributes" elements).
    static const TJsonFields<TFileAttachment> &Fields();
    // The file's name for messages: the local name, else the one in the URL.
    QString FileName() const;
};

class TFileAttachments : public TBaseListOf<TFileAttachment, EFileAttachmentsError, EFileAttachmentError>
{
    CORVANTA_DATA_CLASS(TFileAttachments)

public:
    // Clears the list and appends every object of the array AJson; false without a list.
    static bool Parse(const TJsonValue &AJson, TFileAttachments *AList);
};
