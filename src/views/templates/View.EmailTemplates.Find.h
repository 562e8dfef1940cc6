#pragma once
// The e-mail template picker: the templates of the caller's tenant (its
// filter), searched by the trimmed name and always ordered by name
// ascending, one page at a time; a row shows the name. No screen opens it
// yet. Its form is TFormEmailTemplatesFind (forms/templates/Form.EmailTemplates.Find.h).
#include "controllers/email_template/Controller.EmailTemplate.h"
#include "views/base/View.Base.Find.Of.h"

class TViewEmailTemplatesFind : public TViewBaseFindOf<TEmailTemplates, TFilterEMailTemplates>
{
    CORVANTA_VIEW_CLASS(TViewEmailTemplatesFind)
public:
    explicit TViewEmailTemplatesFind(TBroker *ABroker);

    const TEmailTemplate *SelectedTemplate() const { return SelectedItem(); }

    QString GetItemTitle(int AIndex) const override;

protected:
    void ApplyFilterText(TFilterEMailTemplates &AFilter, const QString &AText) override;
};
