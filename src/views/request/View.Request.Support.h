#pragma once
// TViewRequestSupport: the card of a ticket to the service's support. While
// the ticket is open to its author it asks for the kind of help wanted, a
// description (its lines travel joined by "<br>"), at most one file and the
// consent to a remote connection; once under way the type shows as text and
// the author is named, and the service's staff see the tenant, its name and
// its tariff plan as the service reports them.
//
// A file picked for upload lives only in the pick button's tag until the
// save turns it into an attachment; removing it ("x") forgets it, and "view"
// opens the picked file itself, or the stored one from the download cache.
// Opened from the main window's support link (a new ticket of the signed-in
// user's tenant) and from the requests list.
#include "models/requests/Model.Request.Support.h"
#include "views/request/View.Request.Base.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TDropDownEditButton;

class TViewRequestSupport : public TViewRequestOf<TRequestSupport>
{
    CORVANTA_VIEW_CLASS(TViewRequestSupport)

public:
    explicit TViewRequestSupport(TBroker *ABroker);

    // ---- components ----
    QPushButton *ButtonRequestClear = nullptr;
    // The tenant rows: number, name, tariff plan.
    QWidget *LayoutClientSystemId = nullptr;
    QWidget *LayoutClientSystem = nullptr;
    QWidget *LayoutTariffPlan = nullptr;
    QLabel *LabelClientSystemId = nullptr;
    QLabel *LabelClientSystem = nullptr;
    QLabel *LabelTariffPlan = nullptr;
    QWidget *LayoutAuthor = nullptr;
    QLabel *LabelAuthor = nullptr;
    QLabel *LabelSupportTypeMark = nullptr;
    QLabel *LabelSupportType = nullptr;
    QLineEdit *EditSupportType = nullptr;
    TDropDownEditButton *ButtonSupportType = nullptr;
    QPlainTextEdit *MemoDescription = nullptr;
    QPushButton *ButtonAttachmentView = nullptr;
    QPushButton *ButtonAttachmentDelete = nullptr;
    QPushButton *ButtonAttachmentSelect = nullptr;
    QLabel *LabelAttachmentNone = nullptr;
    QCheckBox *CheckBoxIsRemoteConnectionAgree = nullptr;
    QLabel *LabelIsRemoteConnectionAgree = nullptr;

    void ApplyRequestToComponents() override;
    void ApplyComponentsToRequest() override;
    void DisableClicks() override;
    void EnableClicks() override;

    void ButtonRequestClearClick();
    void ButtonSupportTypeClick();
    void ButtonAttachmentViewClick();
    void ButtonAttachmentDeleteClick();
    void ButtonAttachmentSelectClick();

    // The description's lines joined by "<br>", and back.
    QString GetDescriptionText() const;
    void SetDescriptionText(const QString &AText);

protected:
    void InitializeComponents() override;
    QStringList CheckRequestData() const override;
    std::vector<TRequestErrorText> KindErrorTexts() const override;

private:
    bool IsDataEditable() const;
    bool IsStaff() const;
    // The row's buttons for a picked file (view and remove) or for none (pick).
    void ShowAttachmentButtons(bool AIsPicked);
    void ResetClick();
};

// From the requests list the chosen ticket; from anywhere else a new ticket
// of the signed-in user's tenant, unless one is being written.
void HandOverSupportTicket(TViewBase *AView, TViewBase *APrevView);
