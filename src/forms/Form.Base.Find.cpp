#include "forms/Form.Base.Find.h"

#include <QKeyEvent>
#include <QTimer>

namespace {
constexpr int FindClientWidth = 464;
constexpr int FindClientHeight = 560;
} // namespace

TFormBaseFind::TFormBaseFind(QWidget *AOwner, RViewBase AViewClass, TBroker *ABroker)
    : TFormBaseModal(QStringLiteral("FormBaseFind"), FindClientWidth, FindClientHeight)
{
    Q_UNUSED(AOwner)
    CreateHostedView(AViewClass, TViewBaseFind::StaticViewClass(), ABroker, QStringLiteral("find"), true);
    GetView()->DialogMoveToCenter(this);
}

void TFormBaseFind::ApplyTheme(const QString &AStyleBook, const QString &ATheme, QObject *AThemeBitmaps,
                               const QString &ABaseFontName, int ABaseFontSize, const QString &ALocale)
{
    ApplyHostedTheme(AStyleBook, ATheme, ABaseFontName, ABaseFontSize, ALocale);
    if (TViewBaseFind *view = GetView()) {
        view->SetThemeBitmaps(AThemeBitmaps);
        view->ApplyScreenOptions();
    }
}

bool TFormBaseFind::StartModal(const QString &ATitle, bool AIsUnselectEnable)
{
    try {
        TViewBaseFind *view = GetView();
        if (!view)
            return false;
        view->setGeometry(rect());
        view->SetIsInitialized(true);
        view->SetTitle(ATitle);
        view->SetIsUnselectEnable(AIsUnselectEnable);
        view->BeforeSwitchToView();
        return RunModal();
    } catch (const std::exception &e) {
        LogFailure("StartModal", e);
        return false;
    }
}

void TFormBaseFind::PollView(bool &AIsOk, bool &AIsCancel) { GetView()->ScreenTasks(AIsOk, AIsCancel); }

void TFormBaseFind::FormClose()
{
    GetView()->TimerAutoFocus->stop();
    TFormBaseModal::FormClose();
}

void TFormBaseFind::keyPressEvent(QKeyEvent *AEvent)
{
    // Return has no default button to press here.
    if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
        AEvent->accept();
        return;
    }
    TFormBaseModal::keyPressEvent(AEvent);
}

void TFormBaseFind::resizeEvent(QResizeEvent *AEvent)
{
    TFormBaseModal::resizeEvent(AEvent);
    if (TViewBaseFind *view = GetView())
        view->setGeometry(rect());
}
