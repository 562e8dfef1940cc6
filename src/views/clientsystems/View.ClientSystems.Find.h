#pragma once
// The tenant picker: one tenant, or one ERP template, of the service's list.
// The check box at the right of the search switches between tenants and
// templates (hidden in the sign-up mode, where the caller's filter decides);
// rows read "name, user's phone" for tenants and "name, country" for
// templates. Its form is TFormClientSystemsFind
// (forms/clientsystems/Form.ClientSystems.Find.h).
#include "controllers/clientsystem/Controller.ClientSystem.h"
#include "views/base/View.Base.Find.Of.h"

class QCheckBox;

class TViewClientSystemsFind : public TViewBaseFindOf<TClientSystems, TFilterClientSystems>
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewClientSystemsFind)
public:
    explicit TViewClientSystemsFind(TBroker *ABroker);

    // A copy of the caller's filter; null clears it.
    void SetFilter(const TFilterClientSystems *AFilter);
    // The chosen tenant while it is on the page shown; null otherwise.
    const TClientSystem *SelectedClientSystem() const { return SelectedItem(); }
    // Preselects by id (null: none); counts as typing, so a request follows
    // after the typing delay.
    void SetSelectedClientSystem(const TClientSystem *AClientSystem);
    // Sign-up mode hides the tenant/template switch.
    bool IsRegistration() const;
    void SetIsRegistration(bool AValue);

    QString GetItemTitle(int AIndex) const override;
    void InitializeView() override;
    void BeforeSwitchToView() override;
    void ResizeView() override;
    void StartListRetrieve(int APage, int APerPage) override;

    // Re-lists after the typing delay and retitles the dialog.
    void CheckBoxIsTemplateChange();

    QCheckBox *CheckBoxIsTemplate = nullptr;
    QLabel *LabelIsTemplate = nullptr;

private:
    bool FIsRegistration = false;
};
