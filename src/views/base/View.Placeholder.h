#pragma once
// TViewPlaceholder: stands in for a registered view whose screen is not built
// yet, so that every road to it works; it shows the class name it stands for.
#include "View.Base.h"

// Shows AView's class name in the middle of its content area (screens that
// are not built yet, in whole or in part).
void ShowViewClassName(TViewBase *AView);

class TViewPlaceholder : public TViewBase
{
    Q_OBJECT
public:
    static QString StaticClassName() { return QStringLiteral("TViewPlaceholder"); }
    static RViewBase StaticViewClass();
    // The class this view stands for (a class made by the registration table).
    RViewBase ViewClass() const override { return FClass; }

    TViewPlaceholder(RViewBase AClass, TBroker *ABroker);

protected:
    void InitializeView() override;

private:
    RViewBase FClass;
};
