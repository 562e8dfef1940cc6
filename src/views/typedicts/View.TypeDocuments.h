#pragma once
// The register of a tenant's document types: names, the mandatory and
// visibility flags edited in place and, behind each row's options button, the
// twelve process flags of the type in one dialog, for users whose role may
// edit "type_documents"; the others only look.
#include "controllers/typedicts/Controller.TypeDocument.h"
#include "views/base/View.Base.Register.Of.h"

class TViewTypeDocuments : public TViewRegisterOf<TTypeDocumentEntity>
{
    CORVANTA_VIEW_CLASS(TViewTypeDocuments)

public:
    explicit TViewTypeDocuments(TBroker *ABroker);

    // The process flags in the dialog's order (its item ids are 1 to 12).
    struct TOption
    {
        const char16_t *Caption;
        bool (TTypeDocument::*Get)() const;
        void (TTypeDocument::*Set)(const bool &);
    };
    static const std::vector<TOption> &Options();

protected:
    void RegisterHelp() override;
    // A new type is what a cleared record holds.
    void PrepareNewItem(TTypeDocument &AEntity) const override { Q_UNUSED(AEntity) }

private:
    // Offers the flags of AType as stored; true when the user confirmed.
    bool ChooseOptions(TTypeDocument &AType);
};
