#pragma once
// TFormBaseFind: the modal tool window around one first-generation picker
// (TViewBaseFind). It creates and owns the view, hands it the caller's
// theme, watches it every 50 ms and closes with OK or Cancel when the view
// says so. Escape and the close icon cancel.
//
// Caller: create the form (or a TFormBaseFindOf<TView>) with the broker,
// ApplyTheme, hand the current selection to the view, StartModal(heading,
// unselect allowed); on true read the selection from the view; delete the form.
#include "forms/Form.Base.Modal.h"
#include "views/base/View.Base.Find.h"

class TFormBaseFind : public TFormBaseModal
{
    Q_OBJECT
public:
    // AOwner is not used (the form has no owner). AViewClass must be a
    // TViewBaseFind class; anything else raises EArgumentException.
    TFormBaseFind(QWidget *AOwner, RViewBase AViewClass, TBroker *ABroker);

    // AStyleBook is the style sheet the form takes; AThemeBitmaps the themed icons (not owned).
    void ApplyTheme(const QString &AStyleBook, const QString &ATheme, QObject *AThemeBitmaps,
                    const QString &ABaseFontName, int ABaseFontSize, const QString &ALocale);
    // True when the dialog was closed with OK; the selection stays in the view.
    bool StartModal(const QString &ATitle, bool AIsUnselectEnable);
    TViewBaseFind *GetView() const { return static_cast<TViewBaseFind *>(HostedView()); }

protected:
    void PollView(bool &AIsOk, bool &AIsCancel) override;
    void FormClose() override;
    void keyPressEvent(QKeyEvent *AEvent) override;
    void resizeEvent(QResizeEvent *AEvent) override;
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
