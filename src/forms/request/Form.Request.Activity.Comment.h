#pragma once
// TFormRequestActivityComment: the modal tool window around the comment
// view of a request step. The caller creates it, applies its theme, runs
// StartModal once and on true reads Comment ("<br>" between lines). OK
// wins when both buttons were clicked; Escape and the close icon cancel.
#include "forms/Form.Base.Modal.h"
#include "views/request/View.Request.Activity.Comment.h"

class TFormRequestActivityComment : public TFormBaseModal
{
    Q_OBJECT
public:
    // AParent is not used (the form has no owner); ABroker goes to the view.
    TFormRequestActivityComment(QWidget *AParent, TBroker *ABroker);

    void ApplyTheme(const QString &AStyleBook, const QString &ATheme, const QString &ABaseFontName,
                    int ABaseFontSize, const QString &ALocale);
    // Shows AComment, read-only or not; true when closed with OK.
    bool StartModal(const QString &AComment, bool AIsReadOnly);
    // Empty without a view.
    QString Comment() const;
    // The buttons' row with its margins, made even; 500 without a view.
    int MinClientWidth() const override;
    // At least the content's width, centred on the main window.
    void UpdateClientWidth() override;
    TViewRequestActivityComment *View() const { return static_cast<TViewRequestActivityComment *>(HostedView()); }

protected:
    void PollView(bool &AIsOk, bool &AIsCancel) override;
    void FormShow() override;
    QString LogClassName() const override { return QStringLiteral("TFormRequestActivityComment"); }
};
