#include "View.BaseWelcome.h"

#include <QLabel>
#include <QVBoxLayout>

CORVANTA_VIEW_CLASS_IMPL(TViewBaseWelcome, TViewBase)

TViewBaseWelcome::TViewBaseWelcome(TBroker *ABroker) : TViewBase(ABroker) {}

void TViewBaseWelcome::InitializeView()
{
    TViewBase::InitializeView();
    auto *layout = new QVBoxLayout(Container());
    auto *title = new QLabel(ClassName(), Container());
    title->setObjectName(QStringLiteral("LabelViewClass"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
}
