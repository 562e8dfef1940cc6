#include "forms/Form.Base.Modal.h"
#include "views/base/View.Base.h"

#include "core/Core.Common.Release.h"
#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"
#include "helpers/Helper.Align.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <memory>

TFormBaseModal::TFormBaseModal(const QString &AObjectName, int AWidth, int AHeight) : QDialog(nullptr)
{
    setObjectName(AObjectName);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Выбор"));
    resize(AWidth, AHeight);
    CentreOnMainWindow();

    TimerTasks = new QTimer(this);
    TimerTasks->setObjectName(QStringLiteral("TimerTasks"));
    TimerTasks->setInterval(50);
    connect(TimerTasks, &QTimer::timeout, this, [this] { TimerTasksTimer(); });
}

TFormBaseModal::~TFormBaseModal()
{
    TimerTasks->stop();
    if (!FHostedView)
        return;
    // Detached first, and forgotten even when freeing it fails.
    std::unique_ptr<TViewBase> view(FHostedView);
    FHostedView = nullptr;
    view->setParent(nullptr);
    SafeFree(std::move(view));
}

TViewBase *TFormBaseModal::CreateHostedView(RViewBase AViewClass, RViewBase ABaseClass, TBroker *ABroker,
                                            const QString &AKind, bool AFillForm)
{
    const QString refusal = QStringLiteral("Not a ") + AKind + QStringLiteral(" view: ");
    if (!AViewClass || !AViewClass->InheritsFrom(ABaseClass))
        throw EArgumentException(refusal + (AViewClass ? AViewClass->ClassName() : QStringLiteral("nil")));
    std::unique_ptr<TViewBase> view(AViewClass->Create(this, ABroker));
    if (!view)
        throw EArgumentException(refusal + AViewClass->ClassName());
    if (AFillForm)
        view->setGeometry(rect());
    view->InitializeView();
    FHostedView = view.release();
    return FHostedView;
}

void TFormBaseModal::ApplyHostedTheme(const QString &AStyleBook, const QString &ATheme, const QString &ABaseFontName,
                                      int ABaseFontSize, const QString &ALocale)
{
    setStyleSheet(AStyleBook);
    if (!FHostedView)
        return;
    FHostedView->SetTheme(ATheme);
    FHostedView->SetBaseFontName(ABaseFontName);
    FHostedView->SetBaseFontSize(ABaseFontSize);
    FHostedView->SetLocale(ALocale);
}

bool TFormBaseModal::RunModal()
{
    FIsShowPending = true;
    TimerTasks->start();
    int result = QDialog::Rejected;
    try {
        result = exec();
    } catch (...) {
        TimerTasks->stop();
        throw;
    }
    TimerTasks->stop();
    return result == QDialog::Accepted;
}

QString TFormBaseModal::LogClassName() const { return QLatin1String(metaObject()->className()); }

void TFormBaseModal::LogFailure(const char *ARoutine, const std::exception &AError) const
{
    TLogger::Send(QStringLiteral("[") + LogClassName() + u'.' + QLatin1String(ARoutine)
                      + QStringLiteral("] exception: ") + ExceptionDetail(AError),
                  TLogLevel::Error);
}

void TFormBaseModal::TimerTasksTimer()
{
    try {
        if (!FHostedView)
            return;
        bool isOk = false;
        bool isCancel = false;
        PollView(isOk, isCancel);
        if (!isOk && !isCancel)
            return;
        TimerTasks->stop();
        done(isOk ? QDialog::Accepted : QDialog::Rejected);
    } catch (const std::exception &e) {
        LogFailure("TimerTasksTimer", e);
    }
}

void TFormBaseModal::showEvent(QShowEvent *AEvent)
{
    QDialog::showEvent(AEvent);
    if (!FIsShowPending)
        return;
    FIsShowPending = false;
    try {
        if (FHostedView)
            FormShow();
    } catch (const std::exception &e) {
        LogFailure("FormShow", e);
    }
}

void TFormBaseModal::FormShow()
{
    FHostedView->raise();
    FHostedView->setFocus();
    FHostedView->AfterSwitchToView();
}

void TFormBaseModal::done(int AResult)
{
    try {
        TimerTasks->stop();
        if (FHostedView)
            FormClose();
    } catch (const std::exception &e) {
        LogFailure("FormClose", e);
    }
    QDialog::done(AResult);
}

void TFormBaseModal::FormClose()
{
    FHostedView->BeforeSwitchFromView();
    FHostedView->AfterSwitchFromView();
}

void TFormBaseModal::keyPressEvent(QKeyEvent *AEvent)
{
    if (AEvent->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(AEvent);
        return;
    }
    AEvent->accept();
    if (isVisible())
        done(QDialog::Rejected);
}

void TFormBaseModal::CentreOnMainWindow()
{
    if (QWidget *main = TopLevelViewHost()) {
        const QRect around = main->frameGeometry();
        move(around.left() + (around.width() - width()) / 2, around.top() + (around.height() - height()) / 2);
    }
}

int TFormBaseModal::ButtonRowWidth(const QWidget *ARow, const QWidget *AOk, const QWidget *ACancel)
{
    const QMargins row = MarginsOf(ARow);
    return (row.left() + row.right() + AOk->width() + ACancel->width() + MarginsOf(AOk).left()) / 2 * 2;
}

void TFormBaseModal::FitWidthCentred(int AContentWidth)
{
    resize(std::max(MinClientWidth(), AContentWidth), height());
    CentreOnMainWindow();
}

void TFormBaseModal::PlaceView()
{
    if (FHostedView)
        FHostedView->setGeometry(0, 0, width(), FHostedView->height());
}

void TFormBaseModal::ShowTitledView()
{
    setWindowTitle(FHostedView->TranslateTitle());
    FHostedView->BeforeSwitchToView();
    FHostedView->AfterSwitchToView();
}

void TFormBaseModal::resizeEvent(QResizeEvent *AEvent)
{
    QDialog::resizeEvent(AEvent);
    if (!FIsSizedToView)
        return;
    PlaceView();
    FormResize();
}

void TFormBaseModal::FormResize()
{
    try {
        if (!FHostedView)
            return;
        FHostedView->ResizeView();
        if (FIsResizing || width() == MinClientWidth())
            return;
        // Not narrower than the content; our own width change does not come back here.
        FIsResizing = true;
        try {
            UpdateClientWidth();
        } catch (...) {
            FIsResizing = false;
            throw;
        }
        FIsResizing = false;
    } catch (const std::exception &e) {
        LogFailure("FormResize", e);
    }
}
