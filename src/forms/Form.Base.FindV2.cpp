#include "Form.Base.FindV2.h"

#include "Core.Common.Release.h"
#include "Core.Exceptions.h"
#include "Core.Logging.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <cmath>

namespace {
constexpr int ClientWidth = 464;
constexpr int ClientHeight = 560;

QWidget *MainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (dynamic_cast<TViewHost *>(widget))
            return widget;
    return nullptr;
}
} // namespace

TFormBaseFindV2::TFormBaseFindV2(QWidget *AOwner, RViewBase AViewClass, TBroker *ABroker) : QDialog(nullptr)
{
    Q_UNUSED(AOwner)
    setObjectName(QStringLiteral("FormBaseFindV2"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Выбор"));
    resize(ClientWidth, ClientHeight);
    if (QWidget *main = MainWindow()) {
        const QRect around = main->frameGeometry();
        move(around.left() + (around.width() - width()) / 2, around.top() + (around.height() - height()) / 2);
    }

    TimerTasks = new QTimer(this);
    TimerTasks->setObjectName(QStringLiteral("TimerTasks"));
    TimerTasks->setInterval(50);
    connect(TimerTasks, &QTimer::timeout, this, [this] { TimerTasksTimer(); });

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
    if (!FView)
        return;
    std::unique_ptr<TViewBaseFindV2> view(FView);
    FView = nullptr;
    view->setParent(nullptr);
    SafeFree(std::move(view));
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
    if (!FView)
        return;
    FView->SetTheme(ATheme);
    FView->SetBaseFontName(ABaseFontName);
    FView->SetBaseFontSize(ABaseFontSize);
    FView->SetLocale(ALocale);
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
        TimerTasks->start();
        FIsShowPending = true;
        int modalResult = QDialog::Rejected;
        try {
            modalResult = exec();
        } catch (...) {
            TimerTasks->stop();
            throw;
        }
        TimerTasks->stop();
        result = modalResult == QDialog::Accepted;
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
        if (!isOk && !isCancel)
            return;
        TimerTasks->stop();
        done(isOk ? QDialog::Accepted : QDialog::Rejected);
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
        TimerTasks->stop();
        if (!FView)
            return;
        FView->BeforeSwitchFromView();
        FView->AfterSwitchFromView();
    } catch (const std::exception &e) {
        TLogger::Send(Tag("FormClose") + ExceptionDetail(e), TLogLevel::Error);
    }
}

// Escape cancels whatever was chosen. It acts on the press: an edit holding
// the focus keeps the release to itself.
void TFormBaseFindV2::keyPressEvent(QKeyEvent *AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        AEvent->accept();
        if (isVisible())
            done(QDialog::Rejected);
        return;
    }
    QDialog::keyPressEvent(AEvent);
}

void TFormBaseFindV2::resizeEvent(QResizeEvent *AEvent)
{
    QDialog::resizeEvent(AEvent);
    PlaceView();
    if (FView)
        FView->ResizeView();
}
