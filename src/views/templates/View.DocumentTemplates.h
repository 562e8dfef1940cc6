#pragma once
// The register of a tenant's document templates: names edited in place, the
// visibility switch, the stored file opened from the download cache, a new
// file uploaded into a template and deletes, for users whose role may edit
// "document_templates"; the others list the templates and open their files.
//
// An upload sends the picked file once, in an update of its own that the
// screen waits for; the entries on screen never hold the picked path, so a
// later rename or visibility switch does not send the file again. A file
// that cannot be read is refused here and nothing is sent.
#include "controllers/templates/Controller.DocumentTemplate.h"
#include "views/base/View.Base.Register.Of.h"

class TViewDocumentTemplates : public TViewRegisterOf<TDocumentTemplateEntity>
{
    CORVANTA_VIEW_CLASS(TViewDocumentTemplates)

public:
    explicit TViewDocumentTemplates(TBroker *ABroker);

protected:
    void RegisterHelp() override;
    // A new template is what a cleared record holds (hidden until switched on).
    void PrepareNewItem(TDocumentTemplate &AEntity) const override { Q_UNUSED(AEntity) }
    TStatusOutcome WaitItemAction() override;

private:
    // The stored file in its application; a warning when there is none to open.
    void OpenStoredFile(const TDocumentTemplate &ATemplate);
    void UploadFile(const TDocumentTemplate &ATemplate);

    TEntityStatusPtr<TDocumentTemplateEntity> FStatusUpload;
    std::int64_t FUploadId = -1;
};
