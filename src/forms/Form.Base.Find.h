#pragma once
// TFormBaseFind: the modal tool window around one first-generation picker
// (TViewBaseFind). It creates and owns the view, hands it the caller's
// theme, watches it every 50 ms and closes with OK or Cancel when the view
// says so. Escape and the close icon cancel.
//
// Caller: create the form (or a TFormBaseFindOf<TView>) with the broker,
// ApplyTheme, hand the current selection to the view, StartModal(heading,
// unselect allowed); on true read the selection from the view; delete the form.
#include "View.Base.Find.h"

#include <QDialog>

class QTimer;

class TFormBaseFind : public QDialog
{
    Q_OBJECT
public:
    // AOwner is not used (the form has no owner). AViewClass must be a
    // TViewBaseFind class; anything else raises EArgumentException.
    TFormBaseFind(QWidget *AOwner, RViewBase AViewClass, TBroker *ABroker);
    ~TFormBaseFind() override;

    // AStyleBook is the style sheet the form takes; AThemeBitmaps the themed icons (not owned).
    void ApplyTheme(const QString &AStyleBook, const QString &ATheme, QObject *AThemeBitmaps,
                    const QString &ABaseFontName, int ABaseFontSize, const QString &ALocale);
    // True when the dialog was closed with OK; the selection stays in the view.
    bool StartModal(const QString &ATitle, bool AIsUnselectEnable);
    TViewBaseFind *GetView() const { return FView; }

    // The 50 ms watch; public so that tests can step it.
    void TimerTasksTimer();
    QTimer *TimerTasks = nullptr;

    // Every way out of the modal loop passes here.
    void done(int AResult) override;

protected:
    void showEvent(QShowEvent *AEvent) override;
    void keyPressEvent(QKeyEvent *AEvent) override;
    void resizeEvent(QResizeEvent *AEvent) override;

private:
    void FormShow();
    void FormClose();
    void LogFailure(const char *ARoutine, const std::exception &e) const;

    TViewBaseFind *FView = nullptr;
    // Set by each modal start: the next show runs FormShow once.
    bool FIsShowPending = false;
};

// A picker form of one view class: the short declaration of an entity picker.
//   using TFormUsersFind = TFormBaseFindOf<TViewUsersFind>;
//   TFormUsersFind form(nullptr, broker);
//   form.View()->SetSelectedItemId(current);
//   if (form.StartModal(heading, false)) current = form.View()->GetSelectedItemId();
template <class TView>
class TFormBaseFindOf : public TFormBaseFind
{
public:
    TFormBaseFindOf(QWidget *AOwner, TBroker *ABroker) : TFormBaseFind(AOwner, TView::StaticViewClass(), ABroker) {}
    TView *View() const { return static_cast<TView *>(GetView()); }
};
