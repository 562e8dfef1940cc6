#pragma once
// TViewWelcomeForm: the form screens before sign-in (the password recovery
// and the steps of the sign-up wizard): a title, rows of edits, ДАЛЕЕ, the
// НАЗАД link and a red message under the form. The message marks the edits
// it is about; typing into any edit takes it away again.
//
// Wait states: 1 a request runs (WaitRequest polls it), 2 on to
// ForwardClass, 3 back to BackClass; the switch comes with the next tick.
#include "views/auth/View.BaseWelcome.h"

#include <QHash>
#include <QList>

#include <functional>
#include <initializer_list>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TDropDownEditButton;
struct TStatusOutcome;

class TViewWelcomeForm : public TViewBaseWelcome
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewWelcomeForm)
public:
    enum TFormWaitState : std::uint16_t { FormWaitRequest = 1, FormWaitForward = 2, FormWaitBack = 3 };

    // ADataHeight: the height of the centred data area.
    explicit TViewWelcomeForm(TBroker *ABroker, int ADataHeight = 430);

    void AfterSwitchToView() override;
    void BeforeSwitchToView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    void InitializeView() override;
    void ResetEditFocuses() override;
    void ResizeView() override;
    void ScreenTasks(RViewBase &ANewView) override;

    virtual void ButtonNextClick() {}
    void LabelBackClick();

    QLabel *LabelTitle = nullptr;
    QLabel *LabelStep = nullptr;
    QLabel *LabelInfo = nullptr;
    QPushButton *ButtonNext = nullptr;
    QLabel *LabelBack = nullptr;
    QLabel *LabelError = nullptr;

    // The message on show; empty when none.
    QString ErrorText() const;
    // Whether AEdit carries the error look.
    bool IsMarked(const QLineEdit *AEdit) const { return FMarked.contains(AEdit); }

protected:
    virtual QString ForwardClass() const { return {}; }
    virtual QString BackClass() const { return {}; }
    // Wait state 1, every tick: polls the request the screen started.
    virtual void WaitRequest() {}
    // Whether ButtonNext may be enabled with the other inputs.
    virtual bool IsNextAllowed() const { return true; }

    QLabel *AddTitle(const QString &AText, int ATopMargin, int AHeight = 50);
    QLabel *AddStep(const QString &AText);
    QLabel *AddInfo(const QString &AText, int ATopMargin, int AHeight);
    // A row holding one edit, AHint as its prompt.
    QLineEdit *AddEdit(const QString &AName, const QString &AHint, int ATopMargin, bool AIsPassword = false);
    // A row with a caption on the left and the edit on the right; with
    // AButton the edit is chosen through the drop-down button only.
    QLineEdit *AddCaptionEdit(const QString &AName, const QString &ACaption, int ATopMargin,
                              TDropDownEditButton **AButton = nullptr);
    // ButtonNext, LabelBack and, at the bottom, LabelError.
    void AddButtons(int ATopMargin);
    // Shows AMessage under the form (nothing when empty), marks AMarked and
    // returns every other edit to its normal look; then the wait ends and
    // the inputs are enabled again.
    void ShowFormError(const QString &AMessage, const QList<QLineEdit *> &AMarked);
    // As ShowFormError, except that "#server" or "#connection" in AErrorCodes
    // shows the no-connection text and marks nothing.
    void FinishFormError(const QString &AErrorCodes, const QString &AMessage, const QList<QLineEdit *> &AMarked);
    // The end of the request of wait state 1 (AOutcome done): a refusal goes
    // to MakeError as ARefusalTag + "[<code>]", no answer as "#connection";
    // a success moves on (wait state 2) after AOnSuccess.
    void FinishRequest(const TStatusOutcome &AOutcome, const QString &ARefusalTag,
                       const std::function<void()> &AOnSuccess = {});
    // The edits of AFields whose tag is in AErrors are marked; the first
    // found gives the message (with its final period).
    struct TFieldError
    {
        const char *Tag;
        QLineEdit *Edit;
        const char *Text;
    };
    static QString FieldErrors(const QString &AErrors, std::initializer_list<TFieldError> AFields,
                               QList<QLineEdit *> &AMarked);
    // The locale's no-connection text.
    QString ConnectionText() const;
    // The list of tags for MakeError; empty: nothing to report.
    static QString JoinTags(const QStringList &ATags) { return ATags.join(u','); }

    bool eventFilter(QObject *AWatched, QEvent *AEvent) override;

private:
    void StyleEdits();
    void EditChange();

    QList<QLineEdit *> FEdits;
    QHash<const QLineEdit *, TDropDownEditButton *> FEditButtons;
    QList<QLabel *> FCaptions;
    QList<const QLineEdit *> FMarked;
};
