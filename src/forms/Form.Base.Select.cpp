#include "Form.Base.Select.h"

#include "Core.Common.Release.h"
#include "Form.Base.Modal.h"
#include "Core.Exceptions.h"
#include "Core.Logging.h"
#include "Helper.Align.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace {
constexpr int ClientWidth = 460;
constexpr int ClientHeight = 560;
constexpr int MinWidthWithoutView = 300;
// DialogMoveToButton marks a form placed above its control with Tag 1.
constexpr int PlacedAboveTag = 1;

} // namespace

TFormBaseSelect::TFormBaseSelect(QWidget *AParent, RViewBase AViewClass) : QDialog(nullptr)
{
    Q_UNUSED(AParent)
    InitializePickerForm(this, QStringLiteral("FormBaseSelect"), ClientWidth, ClientHeight);
    TimerTasks = CreateTasksTimer(this, [this] { TimerTasksTimer(); });

    RViewBase viewClass = AViewClass ? AViewClass : TViewBaseSelect::StaticViewClass();
    if (!viewClass->InheritsFrom(TViewBaseSelect::StaticViewClass()))
        throw EArgumentException(QStringLiteral("Not a select view: ") + viewClass->ClassName());
    TViewBase *view = viewClass->Create(this, nullptr);
    FView = qobject_cast<TViewBaseSelect *>(view);
    if (!FView) {
        delete view;
        throw EArgumentException(QStringLiteral("Not a select view: ") + viewClass->ClassName());
    }
    FView->InitializeView();
    PlaceView();
}

TFormBaseSelect::~TFormBaseSelect()
{
    TimerTasks->stop();
    FreeHostedView(FView);
}

QString TFormBaseSelect::Tag(const char *ARoutine) const
{
    return QStringLiteral("TFormBaseSelect.") + QLatin1String(ARoutine);
}

void TFormBaseSelect::PlaceView()
{
    if (FView)
        FView->setGeometry(0, 0, width(), FView->height());
}

void TFormBaseSelect::ApplyTheme(const QString &AStyleBook, const QString &ATheme, const QString &ABaseFontName,
                                 int ABaseFontSize, const QString &ALocale)
{
    setStyleSheet(AStyleBook);
    ApplyViewTheme(FView, ATheme, ABaseFontName, ABaseFontSize, ALocale);
}

const TSelectItems *TFormBaseSelect::OrderedItems() const { return FView ? &FView->OrderedItems() : nullptr; }

const TSelectItems *TFormBaseSelect::SelectedItems() const { return FView ? &FView->SelectedItems() : nullptr; }

int TFormBaseSelect::MinClientWidth() const
{
    if (!FView)
        return MinWidthWithoutView;
    const auto rowWidth = [](const QWidget *ARow) {
        const QMargins m = MarginsOf(ARow);
        return m.left() + m.right();
    };
    const int okRow = rowWidth(FView->LayoutButtons2) + FView->ButtonOk->width() + FView->ButtonCancel->width()
                      + MarginsOf(FView->ButtonOk).left();
    const int bulkRow = FView->IsMultiSelect() ? rowWidth(FView->LayoutButtons1) + FView->ButtonSelectAll->width()
                                                     + FView->ButtonUnselectAll->width()
                                                     + MarginsOf(FView->ButtonUnselectAll).left()
                                               : 0;
    return std::max(okRow, bulkRow) / 2 * 2;
}

void TFormBaseSelect::UpdateClientWidth()
{
    const int newWidth = std::max(MinClientWidth(), FView ? int(std::lround(FView->RetrieveContentWidth())) : 0);
    // The right edge stays where it is.
    move(x() - (newWidth - width()), y());
    resize(newWidth, height());
}

bool TFormBaseSelect::StartModal(const QString &ATitle, const TSelectItems *AItems, bool AIsMultiSelect,
                                 bool AIsUnselect, bool AIsSelectOrder, bool AIsUpDownButtons, TNotifyEvent AOnChange)
{
    bool result = false;
    try {
        if (!FView)
            return false;
        const int oldHeight = height();
        FView->SetIsInitialized(true);
        FView->ApplyScreenOptions();
        FView->ApplyDefaultValues();
        FView->SetTitle(ATitle);
        FView->SetIsMultiSelect(AIsMultiSelect);
        FView->SetIsUnselect(AIsUnselect);
        FView->SetIsSelectOrder(AIsSelectOrder);
        FView->SetIsUpDownButtons(AIsUpDownButtons);
        FView->SetItems(AItems);
        FView->SetOnChange(std::move(AOnChange));
        FView->EnableClicks();
        // The buttons take their final widths first: the minimum width is made of them.
        FView->ResizeView();

        UpdateClientWidth();
        FView->UpdateHeight();
        resize(width(), FView->height());
        // Placed above its control, the form keeps its bottom edge there.
        if (property("Tag").toInt() == PlacedAboveTag && height() != oldHeight)
            move(x(), y() + oldHeight - height());
        PlaceView();

        FView->ResizeView();
        FView->BeforeSwitchToView();

        result = ExecWithTasksTimer(this, TimerTasks) == QDialog::Accepted;
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[") + Tag("StartModal") + QStringLiteral("] exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
        result = false;
    }
    return result;
}

void TFormBaseSelect::TimerTasksTimer()
{
    try {
        if (!FView)
            return;
        bool isOk = false;
        bool isCancel = false;
        FView->ScreenTasks(isOk, isCancel);
        CloseOnViewFlags(this, TimerTasks, isOk, isCancel);
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[") + Tag("TimerTasksTimer") + QStringLiteral("] exception: ")
                          + ExceptionDetail(e),
                      TLogLevel::Error);
    }
}

void TFormBaseSelect::showEvent(QShowEvent *AEvent)
{
    QDialog::showEvent(AEvent);
    if (!FIsShown) {
        FIsShown = true;
        FormShow();
    }
}

void TFormBaseSelect::FormShow()
{
    try {
        if (!FView)
            return;
        setWindowTitle(FView->TranslateTitle());
        FView->BeforeSwitchToView();
        FView->AfterSwitchToView();
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[") + Tag("FormShow") + QStringLiteral("] exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
    }
}

void TFormBaseSelect::done(int AResult)
{
    FormClose();
    QDialog::done(AResult);
}

void TFormBaseSelect::FormClose()
{
    try {
        SwitchFromHostedView(TimerTasks, FView);
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[") + Tag("FormClose") + QStringLiteral("] exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
    }
}

void TFormBaseSelect::keyPressEvent(QKeyEvent *AEvent)
{
    // Escape acts on release.
    if (AEvent->key() == Qt::Key_Escape) {
        AEvent->accept();
        return;
    }
    QDialog::keyPressEvent(AEvent);
}

void TFormBaseSelect::keyReleaseEvent(QKeyEvent *AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        AEvent->accept();
        done(QDialog::Rejected);
        return;
    }
    QDialog::keyReleaseEvent(AEvent);
}

void TFormBaseSelect::resizeEvent(QResizeEvent *AEvent)
{
    QDialog::resizeEvent(AEvent);
    PlaceView();
    FormResize();
}

void TFormBaseSelect::FormResize()
{
    try {
        if (!FView)
            return;
        FView->ResizeView();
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
        TLogger::Send(QStringLiteral("[") + Tag("FormResize") + QStringLiteral("] exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
    }
}
