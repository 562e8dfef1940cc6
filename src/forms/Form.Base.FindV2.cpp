#include "forms/Form.Base.FindV2.h"

#include "core/Core.Common.Release.h"

#include <QTimer>

#include <cmath>

namespace {
constexpr int FindFormWidth = 464;
constexpr int FindFormHeight = 560;
} // namespace

TFormBaseFindV2::TFormBaseFindV2(QWidget *AOwner, RViewBase AViewClass, TBroker *ABroker)
    : TFormBaseModal(QStringLiteral("FormBaseFindV2"), FindFormWidth, FindFormHeight)
{
    Q_UNUSED(AOwner)
    CreateHostedView(AViewClass, TViewBaseFindV2::StaticViewClass(), ABroker, QStringLiteral("find"), false);
}

QString TFormBaseFindV2::LogClassName() const { return RetrieveClassName(StaticClassName(), ClassName()); }

void TFormBaseFindV2::PlaceView()
{
    if (TViewBaseFindV2 *view = View())
        view->setGeometry(rect());
}

void TFormBaseFindV2::ApplyTheme(const QString &AStyleBook, const QString &ATheme, const QString &ABaseFontName,
                                 int ABaseFontSize, const QString &ALocale)
{
    ApplyHostedTheme(AStyleBook, ATheme, ABaseFontName, ABaseFontSize, ALocale);
}

bool TFormBaseFindV2::StartModal()
{
    try {
        TViewBaseFindV2 *view = View();
        if (!view)
            return false;
        view->SetIsInitialized(true);
        view->ApplyScreenOptions();
        view->ApplyDefaultValues();
        resize(width(), int(std::trunc(double(view->height()))));
        PlaceView();
        view->ResizeView();
        view->BeforeSwitchToView();
        return RunModal();
    } catch (const std::exception &e) {
        LogFailure("StartModal", e);
        return false;
    }
}

void TFormBaseFindV2::PollView(bool &AIsOk, bool &AIsCancel) { View()->ScreenTasks(AIsOk, AIsCancel); }

void TFormBaseFindV2::FormClose()
{
    View()->TimerAutoFocus->stop();
    TFormBaseModal::FormClose();
}

void TFormBaseFindV2::resizeEvent(QResizeEvent *AEvent)
{
    TFormBaseModal::resizeEvent(AEvent);
    PlaceView();
    if (TViewBaseFindV2 *view = View())
        view->ResizeView();
}
