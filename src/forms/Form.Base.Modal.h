#pragma once
// TFormBaseModal: what the modal picker windows share. A tool window with
// the system menu as its only icon and the caption "Выбор", centred on the
// main window; it owns one hosted view, polls it every 50 ms (only while the
// modal run lasts) and closes with OK or Cancel when the view says so.
// Escape and the close icon cancel. Failures of its steps are logged as
// "[<class>.<routine>] exception: <detail>" and leave the dialog as it was.
#include "views/base/View.Base.h"

#include <QDialog>

class QKeyEvent;
class QTimer;

class TFormBaseModal : public QDialog
{
    Q_OBJECT
public:
    ~TFormBaseModal() override;

    // The 50 ms watch; public so that hosts and tests can step it.
    void TimerTasksTimer();
    QTimer *TimerTasks = nullptr;

    // Every way out of the modal loop passes here.
    void done(int AResult) override;

protected:
    TFormBaseModal(const QString &AObjectName, int AWidth, int AHeight);

    // Creates the hosted view of AViewClass, which must be an ABaseClass
    // (EArgumentException "Not a <AKind> view: <class>" otherwise), and
    // runs its InitializeView; AFillForm lays it over the whole form first.
    TViewBase *CreateHostedView(RViewBase AViewClass, RViewBase ABaseClass, TBroker *ABroker, const QString &AKind,
                                bool AFillForm);
    TViewBase *HostedView() const { return FHostedView; }
    // The style sheet for the form; the theme, fonts and locale for its view.
    void ApplyHostedTheme(const QString &AStyleBook, const QString &ATheme, const QString &ABaseFontName,
                          int ABaseFontSize, const QString &ALocale);
    // Runs the dialog modally with the watch on meanwhile (also when the run
    // raises); the next show runs FormShow once. True when closed with OK.
    bool RunModal();

    // The hosted view's OK and Cancel flags, read by every watch tick.
    virtual void PollView(bool &AIsOk, bool &AIsCancel) = 0;

    // Forms sized to their view (SetSizedToView): the view spans the form's
    // width at its own height, and a resize that leaves the form at another
    // width than MinClientWidth fits it to the content again (UpdateClientWidth).
    void SetSizedToView(bool AValue) { FIsSizedToView = AValue; }
    void PlaceView();
    virtual int MinClientWidth() const { return width(); }
    virtual void UpdateClientWidth() {}
    // The width of a bottom row with OK at its right and Cancel to its left:
    // the row's margins, both buttons and the gap (OK's left margin), made even.
    static int ButtonRowWidth(const QWidget *ARow, const QWidget *AOk, const QWidget *ACancel);
    // Width := the larger of MinClientWidth and AContentWidth; then centred
    // on the main window, when there is one.
    void FitWidthCentred(int AContentWidth);
    void CentreOnMainWindow();
    // The caption from the view's translated title, then the view's switch-to steps.
    void ShowTitledView();
    // Runs once per modal start when the form shows: by default the view
    // comes to the front, takes the focus and runs AfterSwitchToView.
    virtual void FormShow();
    // The watch is already off: by default the view's switch-away steps.
    virtual void FormClose();
    // The class named in log lines.
    virtual QString LogClassName() const;
    void LogFailure(const char *ARoutine, const std::exception &AError) const;

    void showEvent(QShowEvent *AEvent) override;
    void resizeEvent(QResizeEvent *AEvent) override;
    // Escape acts on the press: an edit holding the focus keeps the release to itself.
    void keyPressEvent(QKeyEvent *AEvent) override;

private:
    void FormResize();

    TViewBase *FHostedView = nullptr;
    bool FIsShowPending = false;
    bool FIsSizedToView = false;
    bool FIsResizing = false;
};
