#include "views/base/View.Placeholder.h"
#include "views/base/View.Registrations.h"

#include <QLabel>
#include <QVBoxLayout>

RViewBase TViewPlaceholder::StaticViewClass()
{
    static const TViewClass Class(
        StaticClassName(), TViewBase::StaticViewClass(),
        [](QWidget *AParent, TBroker *ABroker) -> TViewBase * {
            return Construct(new TViewPlaceholder(StaticViewClass(), ABroker), AParent);
        },
        &TViewBase::LazyRegisterView, &TViewBase::RetrieveIsViewHelp, &TViewBase::RetrieveTranslateGroup,
        &TViewBase::TranslateTitleItem, &TViewBase::TranslateVideoItem);
    return &Class;
}

TViewPlaceholder::TViewPlaceholder(RViewBase AClass, TBroker *ABroker)
    : TViewBase(ABroker), FClass(AClass ? AClass : StaticViewClass())
{
}

bool TViewPlaceholder::IsWelcomeFamily() const
{
    return ViewInheritsFrom(FClass, QStringLiteral("TViewBaseWelcome"));
}

void ShowViewClassName(TViewBase *AView)
{
    auto *layout = new QVBoxLayout(AView->Container());
    auto *title = new QLabel(AView->ClassName(), AView->Container());
    title->setObjectName(QStringLiteral("LabelViewClass"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
}

void TViewPlaceholder::InitializeView()
{
    TViewBase::InitializeView();
    ShowViewClassName(this);
}
