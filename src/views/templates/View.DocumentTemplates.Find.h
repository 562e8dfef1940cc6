#pragma once
// The document-template picker: the tenant's visible templates by name,
// searched by a part of the name, one name a row. Its form is
// TFormDocumentTemplatesFind (forms/templates/Form.DocumentTemplates.Find.h).
#include "controllers/templates/Controller.DocumentTemplate.h"
#include "views/workdicts/View.WorkDicts.Find.h"

class TViewDocumentTemplatesFind : public TViewWorkDictFindOf<TDocumentTemplateEntity>
{
    CORVANTA_VIEW_CLASS(TViewDocumentTemplatesFind)
public:
    using TViewWorkDictFindOf::TViewWorkDictFindOf;

    const TDocumentTemplate *SelectedDocumentTemplate() const { return SelectedItem(); }
};
