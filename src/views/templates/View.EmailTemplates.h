#pragma once
// The tenant's e-mail templates ("ШАБЛОНЫ ПИСЕМ"), a register edited in
// place: the name (filtered and sorted), visibility, the kind (always the
// test message) and the language (always Russian, with a language dialog
// whose choice changes nothing: every template is sent as "ru"), an options
// button that only marks its template as the selected one, adding (a hidden
// template without a name, typed in its new row) and deleting after a
// question. The "email_message_templates" right decides: its editing levels
// allow changes, and only its administration level changes visibility (a box
// that could not be saved is never offered); a super administrator with
// that level picks the tenant, and the whole program follows the choice.
#include "controllers/email_template/Controller.EmailTemplate.h"
#include "views/base/View.Base.Register.Of.h"

class TViewEmailTemplates : public TViewRegisterEntityOf<TEmailTemplateEntity>
{
    CORVANTA_VIEW_CLASS(TViewEmailTemplates)

public:
    explicit TViewEmailTemplates(TBroker *ABroker);

    // The template of the last options click; null when it is not on the page.
    const TEmailTemplate *SelectedEmailTemplate() const;

protected:
    void PrepareNewItem(TEmailTemplate &ATemplate) const override;
    bool IsItemCellLocked(int AIndex, int AColumn) const override;

private:
    // The language dialog over the row's button; its answer is not used.
    void ChooseLocale(const TEmailTemplate &ATemplate);
    bool IsVisibleEditable() const;

    std::int64_t FSelectedEmailTemplateId = -1;
};
