#pragma once
// Document templates: named files (Word, Excel, PowerPoint, PDF) a tenant
// keeps on the service, shown or hidden for use. A template read from the
// service carries the URL of its stored file; a file the user picked for the
// next save is a local path that never comes from the service.
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(EDocumentTemplateError, Exception)
CORVANTA_DECLARE_EXCEPTION(EDocumentTemplatesError, Exception)

class TDocumentTemplate : public TRecordOf<TDocumentTemplate>
{
    CORVANTA_DATA_CLASS(TDocumentTemplate)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    // JSON "name".
    CORVANTA_FIELD(QString, Title, QString())
    // The file picked for upload with the next save; empty: no new file.
    CORVANTA_FIELD(QString, DocumentFileName, QString())
    // Where the stored file is downloaded from; JSON "file_url".
    CORVANTA_FIELD(QString, DocumentUrl, QString())
    CORVANTA_FIELD(bool, Visible, false)

public:
    // Written: "id" (when stored), "client_system_id" (null without a
    // tenant), "name", "file" (the picked file's data URL, when it can be
    // read) and "visible". Read: the ids as 32-bit numbers, "name",
    // "file_url" and "visible" as text ("true", "on", "1").
    static const TJsonFields<TDocumentTemplate> &Fields();
};

class TDocumentTemplates : public TBaseListOf<TDocumentTemplate, EDocumentTemplatesError, EDocumentTemplateError>
{
    CORVANTA_DATA_CLASS(TDocumentTemplates)
};
