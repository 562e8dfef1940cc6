#pragma once
// TFormBaseSelect: the small modal tool window around a TViewBaseSelect. It
// sizes itself to the entries, watches the view every 50 ms for OK or Cancel
// and closes with that result. The caller creates it without a parent, runs
// StartModal once, reads SelectedItems or OrderedItems and deletes it.
#include "forms/Form.Base.Modal.h"
#include "views/base/View.Base.Select.h"

class TFormBaseSelect : public TFormBaseModal
{
    Q_OBJECT
public:
    // AParent is not used (the form has no owner). AViewClass null selects
    // TViewBaseSelect; a class that is no TViewBaseSelect raises.
    explicit TFormBaseSelect(QWidget *AParent = nullptr, RViewBase AViewClass = nullptr);

    // True when the dialog was closed with OK.
    virtual bool StartModal(const QString &ATitle, const TSelectItems *AItems, bool AIsMultiSelect,
                            bool AIsUnselect, bool AIsSelectOrder, bool AIsUpDownButtons, TNotifyEvent AOnChange);
    // AStyleBook is the style sheet the form takes.
    void ApplyTheme(const QString &AStyleBook, const QString &ATheme, const QString &ABaseFontName,
                    int ABaseFontSize, const QString &ALocale);
    int MinClientWidth() const override;
    // Null without a view.
    const TSelectItems *OrderedItems() const;
    const TSelectItems *SelectedItems() const;
    // Fits the width to the content, keeping the right edge where it is.
    void UpdateClientWidth() override;
    TViewBaseSelect *View() const { return static_cast<TViewBaseSelect *>(HostedView()); }

protected:
    void PollView(bool &AIsOk, bool &AIsCancel) override;
    // The caption is the view's translated title.
    void FormShow() override;
    QString LogClassName() const override { return QStringLiteral("TFormBaseSelect"); }
};
