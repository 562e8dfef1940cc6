#include "Form.Base.Modal.h"

#include "View.Base.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace {
QWidget *MainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (dynamic_cast<TViewHost *>(widget))
            return widget;
    return nullptr;
}
} // namespace

void InitializePickerForm(QDialog *AForm, const QString &AObjectName, int AWidth, int AHeight)
{
    AForm->setObjectName(AObjectName);
    AForm->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint);
    AForm->setWindowTitle(QStringLiteral("Выбор"));
    AForm->resize(AWidth, AHeight);
    if (QWidget *main = MainWindow()) {
        const QRect around = main->frameGeometry();
        AForm->move(around.left() + (around.width() - AForm->width()) / 2,
                    around.top() + (around.height() - AForm->height()) / 2);
    }
}

QTimer *CreateTasksTimer(QDialog *AForm, std::function<void()> ATick)
{
    auto *timer = new QTimer(AForm);
    timer->setObjectName(QStringLiteral("TimerTasks"));
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, AForm, std::move(ATick));
    return timer;
}

int ExecWithTasksTimer(QDialog *AForm, QTimer *ATimer)
{
    ATimer->start();
    int result = QDialog::Rejected;
    try {
        result = AForm->exec();
    } catch (...) {
        ATimer->stop();
        throw;
    }
    ATimer->stop();
    return result;
}

void ApplyViewTheme(TViewBase *AView, const QString &ATheme, const QString &ABaseFontName, int ABaseFontSize,
                    const QString &ALocale)
{
    if (!AView)
        return;
    AView->SetTheme(ATheme);
    AView->SetBaseFontName(ABaseFontName);
    AView->SetBaseFontSize(ABaseFontSize);
    AView->SetLocale(ALocale);
}

bool CloseOnViewFlags(QDialog *AForm, QTimer *ATimer, bool AIsOk, bool AIsCancel)
{
    if (!AIsOk && !AIsCancel)
        return false;
    ATimer->stop();
    AForm->done(AIsOk ? QDialog::Accepted : QDialog::Rejected);
    return true;
}

void SwitchFromHostedView(QTimer *ATimer, TViewBase *AView)
{
    ATimer->stop();
    if (!AView)
        return;
    AView->BeforeSwitchFromView();
    AView->AfterSwitchFromView();
}

bool CancelOnEscapePress(QDialog *AForm, QKeyEvent *AEvent)
{
    if (AEvent->key() != Qt::Key_Escape)
        return false;
    AEvent->accept();
    if (AForm->isVisible())
        AForm->done(QDialog::Rejected);
    return true;
}
