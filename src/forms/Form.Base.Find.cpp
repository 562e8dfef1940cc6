#include "Form.Base.Find.h"

#include "Form.Base.Modal.h"
#include "Core.Common.Release.h"
#include "Core.Exceptions.h"
#include "Core.Logging.h"

#include <QKeyEvent>
#include <QTimer>

namespace {
constexpr int FindClientWidth = 464;
constexpr int FindClientHeight = 560;
} // namespace

TFormBaseFind::TFormBaseFind(QWidget *AOwner, RViewBase AViewClass, TBroker *ABroker) : QDialog(nullptr)
{
    Q_UNUSED(AOwner)
    InitializePickerForm(this, QStringLiteral("FormBaseFind"), FindClientWidth, FindClientHeight);
    TimerTasks = CreateTasksTimer(this, [this] { TimerTasksTimer(); });

    if (!AViewClass || !AViewClass->InheritsFrom(TViewBaseFind::StaticViewClass()))
        throw EArgumentException(QStringLiteral("Not a find view: ")
                                 + (AViewClass ? AViewClass->ClassName() : QStringLiteral("nil")));
    std::unique_ptr<TViewBase> view(AViewClass->Create(this, ABroker));
    FView = qobject_cast<TViewBaseFind *>(view.get());
    if (!FView)
        throw EArgumentException(QStringLiteral("Not a find view: ") + AViewClass->ClassName());
    view.release();
    FView->setGeometry(rect());
    FView->InitializeView();
    FView->DialogMoveToCenter(this);
}

TFormBaseFind::~TFormBaseFind()
{
    TimerTasks->stop();
    FreeHostedView(FView);
}

void TFormBaseFind::LogFailure(const char *ARoutine, const std::exception &e) const
{
    TLogger::Send(QStringLiteral("[") + QLatin1String(metaObject()->className()) + u'.' + QLatin1String(ARoutine)
                      + QStringLiteral("] exception: ") + ExceptionDetail(e),
                  TLogLevel::Error);
}

void TFormBaseFind::ApplyTheme(const QString &AStyleBook, const QString &ATheme, QObject *AThemeBitmaps,
                               const QString &ABaseFontName, int ABaseFontSize, const QString &ALocale)
{
    setStyleSheet(AStyleBook);
    if (!FView)
        return;
    ApplyViewTheme(FView, ATheme, ABaseFontName, ABaseFontSize, ALocale);
    FView->SetThemeBitmaps(AThemeBitmaps);
    FView->ApplyScreenOptions();
}

bool TFormBaseFind::StartModal(const QString &ATitle, bool AIsUnselectEnable)
{
    try {
        if (!FView)
            return false;
        FView->setGeometry(rect());
        FView->SetIsInitialized(true);
        FView->SetTitle(ATitle);
        FView->SetIsUnselectEnable(AIsUnselectEnable);
        FView->BeforeSwitchToView();
        FIsShowPending = true;
        return ExecWithTasksTimer(this, TimerTasks) == QDialog::Accepted;
    } catch (const std::exception &e) {
        LogFailure("StartModal", e);
        return false;
    }
}

void TFormBaseFind::showEvent(QShowEvent *AEvent)
{
    QDialog::showEvent(AEvent);
    if (FIsShowPending) {
        FIsShowPending = false;
        FormShow();
    }
}

void TFormBaseFind::FormShow()
{
    try {
        if (!FView)
            return;
        FView->raise();
        FView->setFocus();
        FView->AfterSwitchToView();
    } catch (const std::exception &e) {
        LogFailure("FormShow", e);
    }
}

void TFormBaseFind::TimerTasksTimer()
{
    try {
        if (!FView)
            return;
        bool isOk = false;
        bool isCancel = false;
        FView->ScreenTasks(isOk, isCancel);
        CloseOnViewFlags(this, TimerTasks, isOk, isCancel);
    } catch (const std::exception &e) {
        LogFailure("TimerTasksTimer", e);
    }
}

void TFormBaseFind::done(int AResult)
{
    FormClose();
    QDialog::done(AResult);
}

void TFormBaseFind::FormClose()
{
    try {
        if (FView)
            FView->TimerAutoFocus->stop();
        SwitchFromHostedView(TimerTasks, FView);
    } catch (const std::exception &e) {
        LogFailure("FormClose", e);
    }
}

void TFormBaseFind::keyPressEvent(QKeyEvent *AEvent)
{
    if (CancelOnEscapePress(this, AEvent))
        return;
    // Return has no default button to press here.
    if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
        AEvent->accept();
        return;
    }
    QDialog::keyPressEvent(AEvent);
}

void TFormBaseFind::resizeEvent(QResizeEvent *AEvent)
{
    QDialog::resizeEvent(AEvent);
    if (FView)
        FView->setGeometry(rect());
}
