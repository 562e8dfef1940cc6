#include "Form.Base.FindV2.h"

#include "Form.Base.Modal.h"
#include "Core.Common.Release.h"
#include "Core.Exceptions.h"
#include "Core.Logging.h"

#include <QKeyEvent>
#include <QTimer>

#include <cmath>

namespace {
constexpr int FindFormWidth = 464;
constexpr int FindFormHeight = 560;
} // namespace

TFormBaseFindV2::TFormBaseFindV2(QWidget *AOwner, RViewBase AViewClass, TBroker *ABroker) : QDialog(nullptr)
{
    Q_UNUSED(AOwner)
    InitializePickerForm(this, QStringLiteral("FormBaseFindV2"), FindFormWidth, FindFormHeight);
    TimerTasks = CreateTasksTimer(this, [this] { TimerTasksTimer(); });

    if (!AViewClass || !AViewClass->InheritsFrom(TViewBaseFindV2::StaticViewClass()))
        throw EArgumentException(QStringLiteral("Not a find view: ")
                                 + (AViewClass ? AViewClass->ClassName() : QStringLiteral("nil")));
    TViewBase *view = AViewClass->Create(this, ABroker);
    FView = qobject_cast<TViewBaseFindV2 *>(view);
    if (!FView) {
        delete view;
        throw EArgumentException(QStringLiteral("Not a find view: ") + AViewClass->ClassName());
    }
    FView->InitializeView();
}

TFormBaseFindV2::~TFormBaseFindV2()
{
    TimerTasks->stop();
    FreeHostedView(FView);
}

QString TFormBaseFindV2::Tag(const char *ARoutine) const
{
    return QStringLiteral("[") + RetrieveClassName(StaticClassName(), ClassName()) + u'.' + QLatin1String(ARoutine)
           + QStringLiteral("] exception: ");
}

void TFormBaseFindV2::PlaceView()
{
    if (FView)
        FView->setGeometry(rect());
}

void TFormBaseFindV2::ApplyTheme(const QString &AStyleBook, const QString &ATheme, const QString &ABaseFontName,
                                 int ABaseFontSize, const QString &ALocale)
{
    setStyleSheet(AStyleBook);
    ApplyViewTheme(FView, ATheme, ABaseFontName, ABaseFontSize, ALocale);
}

bool TFormBaseFindV2::StartModal()
{
    bool result = false;
    try {
        if (!FView)
            return false;
        FView->SetIsInitialized(true);
        FView->ApplyScreenOptions();
        FView->ApplyDefaultValues();
        resize(width(), int(std::trunc(double(FView->height()))));
        PlaceView();
        FView->ResizeView();
        FView->BeforeSwitchToView();
        FIsShowPending = true;
        result = ExecWithTasksTimer(this, TimerTasks) == QDialog::Accepted;
    } catch (const std::exception &e) {
        TLogger::Send(Tag("StartModal") + ExceptionDetail(e), TLogLevel::Error);
        result = false;
    }
    return result;
}

void TFormBaseFindV2::showEvent(QShowEvent *AEvent)
{
    QDialog::showEvent(AEvent);
    if (!FIsShowPending)
        return;
    FIsShowPending = false;
    FormShow();
}

void TFormBaseFindV2::FormShow()
{
    try {
        if (!FView)
            return;
        FView->raise();
        FView->setFocus();
        FView->AfterSwitchToView();
    } catch (const std::exception &e) {
        TLogger::Send(Tag("FormShow") + ExceptionDetail(e), TLogLevel::Error);
    }
}

void TFormBaseFindV2::TimerTasksTimer()
{
    try {
        if (!FView)
            return;
        bool isOk = false;
        bool isCancel = false;
        FView->ScreenTasks(isOk, isCancel);
        CloseOnViewFlags(this, TimerTasks, isOk, isCancel);
    } catch (const std::exception &e) {
        TLogger::Send(Tag("TimerTasksTimer") + ExceptionDetail(e), TLogLevel::Error);
    }
}

void TFormBaseFindV2::done(int AResult)
{
    FormClose();
    QDialog::done(AResult);
}

void TFormBaseFindV2::FormClose()
{
    try {
        if (FView)
            FView->TimerAutoFocus->stop();
        SwitchFromHostedView(TimerTasks, FView);
    } catch (const std::exception &e) {
        TLogger::Send(Tag("FormClose") + ExceptionDetail(e), TLogLevel::Error);
    }
}

// Escape cancels whatever was chosen.
void TFormBaseFindV2::keyPressEvent(QKeyEvent *AEvent)
{
    if (!CancelOnEscapePress(this, AEvent))
        QDialog::keyPressEvent(AEvent);
}

void TFormBaseFindV2::resizeEvent(QResizeEvent *AEvent)
{
    QDialog::resizeEvent(AEvent);
    PlaceView();
    if (FView)
        FView->ResizeView();
}
