#pragma once
// Keeps a widget from painting while its children change (a view's
// BeginUpdate/EndUpdate); painting comes back as it was, also on an exception.
#include <QWidget>

class TUpdateBracket
{
public:
    explicit TUpdateBracket(QWidget *AWidget) : FWidget(AWidget), FWasEnabled(AWidget->updatesEnabled())
    {
        FWidget->setUpdatesEnabled(false);
    }
    ~TUpdateBracket() { FWidget->setUpdatesEnabled(FWasEnabled); }
    TUpdateBracket(const TUpdateBracket &) = delete;
    TUpdateBracket &operator=(const TUpdateBracket &) = delete;

private:
    QWidget *FWidget;
    bool FWasEnabled;
};
