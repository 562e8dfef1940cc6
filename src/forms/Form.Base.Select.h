#pragma once
// TFormBaseSelect: the small modal tool window around a TViewBaseSelect. It
// sizes itself to the entries, watches the view every 50 ms for OK or Cancel
// and closes with that result. The caller creates it without a parent, runs
// StartModal once, reads SelectedItems or OrderedItems and deletes it.
#include "View.Base.Select.h"

#include <QDialog>

class QTimer;

class TFormBaseSelect : public QDialog
{
    Q_OBJECT
public:
    // AParent is not used (the form has no owner). AViewClass null selects
    // TViewBaseSelect; a class that is no TViewBaseSelect raises.
    explicit TFormBaseSelect(QWidget *AParent = nullptr, RViewBase AViewClass = nullptr);
    ~TFormBaseSelect() override;

    // True when the dialog was closed with OK.
    virtual bool StartModal(const QString &ATitle, const TSelectItems *AItems, bool AIsMultiSelect,
                            bool AIsUnselect, bool AIsSelectOrder, bool AIsUpDownButtons, TNotifyEvent AOnChange);
    // AStyleBook is the style sheet the form takes.
    void ApplyTheme(const QString &AStyleBook, const QString &ATheme, const QString &ABaseFontName,
                    int ABaseFontSize, const QString &ALocale);
    int MinClientWidth() const;
    // Null without a view.
    const TSelectItems *OrderedItems() const;
    const TSelectItems *SelectedItems() const;
    // Fits the width to the content, keeping the right edge where it is.
    void UpdateClientWidth();
    TViewBaseSelect *View() const { return FView; }

    // The 50 ms watch; public so that hosts and tests can step it.
    void TimerTasksTimer();
    QTimer *TimerTasks = nullptr;

protected:
    void showEvent(QShowEvent *AEvent) override;
    void resizeEvent(QResizeEvent *AEvent) override;
    void keyReleaseEvent(QKeyEvent *AEvent) override;
    void keyPressEvent(QKeyEvent *AEvent) override;

public:
    // Every way out of the modal loop passes here.
    void done(int AResult) override;

private:
    QString Tag(const char *ARoutine) const;
    void FormShow();
    void FormClose();
    void FormResize();
    void PlaceView();

    TViewBaseSelect *FView = nullptr;
    bool FIsShown = false;
    bool FIsResizing = false;
};
