#pragma once
// TFormBaseFindV2: the modal tool window around one TViewBaseFindV2. It
// creates the view, hands it the caller's theme, prepares it at every modal
// start, drives it with a 50 ms timer and closes with OK or Cancel when the
// view says so. An entity picker's form derives from TFormFindV2Of
// (Form.Base.FindV2.Of.h), which passes its view class and hands the
// caller's options and selection over before the modal start.
//
// Caller protocol: create the form with the broker, ApplyTheme, StartModal;
// on true read the choice from the form; then delete it.
#include "forms/Form.Base.Modal.h"
#include "views/base/View.Base.FindV2.h"

class TFormBaseFindV2 : public TFormBaseModal
{
    Q_OBJECT
public:
    static QString StaticClassName() { return QStringLiteral("TFormBaseFindV2"); }
    // AOwner is not used: the form has no owner. AViewClass must be a
    // TViewBaseFindV2 (EArgumentException otherwise); its InitializeView runs here.
    TFormBaseFindV2(QWidget *AOwner, RViewBase AViewClass, TBroker *ABroker);

    // AStyleBook is the style sheet the form takes.
    void ApplyTheme(const QString &AStyleBook, const QString &ATheme, const QString &ABaseFontName,
                    int ABaseFontSize, const QString &ALocale);
    // True exactly when the dialog was closed with OK; the choice stays in the view.
    bool StartModal();
    TViewBaseFindV2 *View() const { return static_cast<TViewBaseFindV2 *>(HostedView()); }
    // The running form's class name, for log lines.
    virtual QString ClassName() const { return StaticClassName(); }

protected:
    void PollView(bool &AIsOk, bool &AIsCancel) override;
    void FormClose() override;
    QString LogClassName() const override;
    void resizeEvent(QResizeEvent *AEvent) override;

private:
    void PlaceView();
};
