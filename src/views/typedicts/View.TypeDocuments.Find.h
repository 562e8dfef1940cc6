#pragma once
// The document-type picker: the document types of the caller's filter (its
// tenant and flags), searched by the trimmed title, always by title
// ascending, through a list task of its own. Its form is
// TFormTypeDocumentsFind (forms/typedicts/Form.TypeDicts.Find.h).
#include "controllers/typedicts/Controller.TypeDocument.h"
#include "views/base/View.Base.Find.Of.h"

class TViewTypeDocumentsFind : public TViewBaseFindTitleOf<TTypeDocuments, TFilterTypeDocuments>
{
    CORVANTA_VIEW_CLASS(TViewTypeDocumentsFind)
public:
    explicit TViewTypeDocumentsFind(TBroker *ABroker);

    const TTypeDocument *SelectedTypeDocument() const { return SelectedItem(); }
};
