#pragma once
// Keeps a widget from painting while its children change (a view's
// BeginUpdate/EndUpdate); painting comes back as it was, also on an exception.
// "As it was" is the widget's own switch: a widget that paints no updates only
// because an ancestor holds them paints again with that ancestor, instead of
// staying switched off for good.
#include <QWidget>

class TUpdateBracket
{
public:
    explicit TUpdateBracket(QWidget *AWidget)
        : FWidget(AWidget), FWasForcedOff(AWidget->testAttribute(Qt::WA_ForceUpdatesDisabled))
    {
        FWidget->setUpdatesEnabled(false);
    }
    ~TUpdateBracket() { FWidget->setUpdatesEnabled(!FWasForcedOff); }
    TUpdateBracket(const TUpdateBracket &) = delete;
    TUpdateBracket &operator=(const TUpdateBracket &) = delete;

private:
    QWidget *FWidget;
    bool FWasForcedOff;
};
