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

#include <cstdint>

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

// The form of a picker over a broker-held list (TViewBaseFindHeldOf): the
// caller's tenant and current record (an id below 0, or none: nothing
// chosen) go to the view before the modal start; on true SelectedItem is the
// choice, or null when the user cleared it (only with unselect allowed), to
// be copied before the form goes.
//   using TFormGradesFind = TFormBaseFindHeldOf<TViewGradesFind>;
//   if (form.StartModal(heading, true, clientSystemId, &current)) ... form.SelectedItem() ...
template <class TView>
class TFormBaseFindHeldOf : public TFormBaseFindOf<TView>
{
public:
    using TItem = typename TView::TItem;
    using TFormBaseFindOf<TView>::TFormBaseFindOf;

    bool StartModal(const QString &ATitle, bool AIsUnselectEnable, std::int64_t AClientSystemId, const TItem *ASelected)
    {
        if (TView *view = this->View()) {
            view->Filter().SetClientSystemId(AClientSystemId);
            view->SetSelectedItem(ASelected);
        }
        return TFormBaseFind::StartModal(ATitle, AIsUnselectEnable);
    }
    bool StartModal(const QString &ATitle, std::int64_t AClientSystemId, const TItem *ASelected)
    {
        return StartModal(ATitle, false, AClientSystemId, ASelected);
    }
    // Null without a view or a choice.
    const TItem *SelectedItem() const { return this->View() ? this->View()->SelectedItem() : nullptr; }
};

// The same for the lists the new-tenant wizard reads too: a registration
// country of 0 or more lists the sign-up entries of that country.
template <class TView>
class TFormBaseFindSignUpOf : public TFormBaseFindHeldOf<TView>
{
    using TBase = TFormBaseFindHeldOf<TView>;

public:
    using TItem = typename TView::TItem;
    using TBase::TBase;

    bool StartModal(const QString &ATitle, bool AIsUnselectEnable, std::int64_t AClientSystemId, const TItem *ASelected,
                    std::int64_t ARegistrationCountryId)
    {
        if (TView *view = this->View())
            view->Filter().SetRegistrationCountryId(ARegistrationCountryId);
        return TBase::StartModal(ATitle, AIsUnselectEnable, AClientSystemId, ASelected);
    }
    bool StartModal(const QString &ATitle, std::int64_t AClientSystemId, const TItem *ASelected,
                    std::int64_t ARegistrationCountryId)
    {
        return StartModal(ATitle, false, AClientSystemId, ASelected, ARegistrationCountryId);
    }
};

// The form of a picker that takes the caller's whole filter (TViewBaseFindOf):
// a copy of the filter (null: the defaults) and the current record go to the
// view before the modal start.
template <class TView>
class TFormBaseFindFilteredOf : public TFormBaseFindOf<TView>
{
public:
    using TItem = typename TView::TItem;
    using TFilter = typename TView::TFilterType;
    using TFormBaseFindOf<TView>::TFormBaseFindOf;

    bool StartModal(const QString &ATitle, bool AIsUnselectEnable, const TFilter *AFilter, const TItem *ASelected)
    {
        if (TView *view = this->View()) {
            view->Filter() = AFilter ? *AFilter : TFilter();
            view->SetSelectedItem(ASelected);
        }
        return TFormBaseFind::StartModal(ATitle, AIsUnselectEnable);
    }
    bool StartModal(const QString &ATitle, const TFilter *AFilter, const TItem *ASelected)
    {
        return StartModal(ATitle, false, AFilter, ASelected);
    }
    // Null without a view or a choice.
    const TItem *SelectedItem() const { return this->View() ? this->View()->SelectedItem() : nullptr; }
};
