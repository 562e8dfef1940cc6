#pragma once
// TViewRequestUserFire: the card of a dismissal. Its data area names the
// employee and the job (read-only), four balances the service does not
// report yet (shown as "0"), and, while the author may edit it, the last
// working day, the successor, the reason, the written statement (a file of
// the content "resignation") and the two settlement flags. A save first
// checks those four; the statement is uploaded with the request.
//
// Opened from the requests list with the chosen request, or from the user
// card for that user (SetUser builds a new dismissal of the user, with the
// signed-in user as the first approver).
#include "models/requests/Model.Request.UserFire.h"
#include "views/request/View.Request.Base.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDropDownEditButton;
class TUser;

class TViewRequestUserFire : public TViewRequestOf<TRequestUserFire>
{
    CORVANTA_VIEW_CLASS(TViewRequestUserFire)

public:
    explicit TViewRequestUserFire(TBroker *ABroker);
    ~TViewRequestUserFire() override;

    // ---- components ----
    QLabel *LabelPeopleUser = nullptr;
    QLabel *LabelPeopleJob = nullptr;
    QLabel *LabelPeopleDebt = nullptr;
    QLabel *LabelPeopleMaterialValues = nullptr;
    QPushButton *ButtonPeopleMaterialValues = nullptr;
    QLabel *LabelPeopleAssignments = nullptr;
    QPushButton *ButtonPeopleAssignments = nullptr;
    QLabel *LabelPeopleProjects = nullptr;
    QPushButton *ButtonPeopleProjects = nullptr;
    QLabel *LabelPeopleDissmisedMark = nullptr;
    QLabel *LabelPeopleDissmised = nullptr;
    QLineEdit *EditPeopleDissmised = nullptr;
    TDropDownEditButton *ButtonPeopleDissmised = nullptr;
    QLabel *LabelPeopleSuccessorMark = nullptr;
    QLabel *LabelPeopleSuccessor = nullptr;
    QLineEdit *EditPeopleSuccessor = nullptr;
    TDropDownEditButton *ButtonPeopleSuccessor = nullptr;
    QLabel *LabelPeopleReasonMark = nullptr;
    QLabel *LabelPeopleReason = nullptr;
    QLineEdit *EditPeopleReason = nullptr;
    QLabel *LabelPeopleDocumentMark = nullptr;
    QPushButton *ButtonPeopleDocumentView = nullptr;
    QPushButton *ButtonPeopleDocumentDelete = nullptr;
    QPushButton *ButtonPeopleDocumentSelect = nullptr;
    QCheckBox *CheckBoxPeopleVacation = nullptr;
    QCheckBox *CheckBoxPeopleBonuses = nullptr;

    // The employee a new dismissal is built for (see SetUser).
    const TUser &User() const { return *FUser; }
    // A new dismissal of AValue (null: of nobody) in AValue's tenant, the
    // signed-in user its first approver; then shown.
    void SetUser(const TUser *AValue);

    void ApplyRequestToComponents() override;
    void ApplyComponentsToRequest() override;
    void DisableClicks() override;
    void EnableClicks() override;

    void ButtonPeopleDissmisedClick();
    void ButtonPeopleSuccessorClick();
    void ButtonPeopleDocumentSelectClick();
    void ButtonPeopleDocumentViewClick();

protected:
    void InitializeComponents() override;
    QStringList CheckRequestData() const override;
    std::vector<TRequestErrorText> KindErrorTexts() const override;

private:
    // The signed-in user is the author and the request is open to its author.
    bool IsDataEditable() const;
    void ResetClick();

    std::unique_ptr<TUser> FUser;
};

// The dismissal card takes the user of the user card it was opened from.
void HandOverDismissedUser(TViewBase *AView, TViewBase *APrevView);
