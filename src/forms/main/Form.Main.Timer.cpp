// The main window's 50 ms tick and the application update.
#include "controllers/Controller.Broker.h"
#include "core/Core.Logging.h"
#include "forms/main/Form.Main.Locale.h"
#include "forms/main/Form.Main.h"
#include "controllers/locale/Controller.Locale.h"
#include "core/Model.UpdaterFile.h"
#include "core/Core.StatusWatch.h"

#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Clears a flag when the scope ends, however it ends.
class TFormMainFlagScope
{
public:
    explicit TFormMainFlagScope(bool &AFlag) : FFlag(AFlag) { FFlag = true; }
    ~TFormMainFlagScope() { FFlag = false; }
    TFormMainFlagScope(const TFormMainFlagScope &) = delete;
    TFormMainFlagScope &operator=(const TFormMainFlagScope &) = delete;

private:
    bool &FFlag;
};

QString FormMainUpdateFailedText()
{
    return QStringLiteral("Не удалось обновить приложение.");
}

} // namespace

void TFormMain::TimerAppTimer()
{
    // A modal dialog opened inside a tick runs its own event loop, which
    // would tick again into a half-done tick.
    if (FIsInTimer || FIsReleased)
        return;
    const TFormMainFlagScope inTimer(FIsInTimer);
    try {
        if (TViewBase *view = CurrentView()) {
            RViewBase next = ViewClassByName(view->ClassName());
            if (view->IsScreenTasksEnabled())
                view->ScreenTasks(next);
            if (next != CurrentRView()) {
                FIsSwitchFromMenu = false;
                SetCurrentRView(next);
            }
        }
        if (FStatusFindLocales)
            ApplyFindLocales(*FStatusFindLocales);
        UpdateDownloadState();
        ConsumeUpdaterState();
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[TFormMain.TimerAppTimer] exception: ") + ExceptionDetail(e), TLogLevel::Error);
    }
}

void TFormMain::UpdateDownloadState()
{
    bool isDownloading = false;
    int downloaded = 0;
    bool isAvailable = false;
    if (FBroker) {
        TLockScope lock(*FBroker);
        if (!lock)
            return;
        isDownloading = FBroker->IsUpdateDownloading();
        downloaded = FBroker->UpdateDownloaded();
        isAvailable = FBroker->IsUpdateAvailable();
    }
    if (isDownloading) {
        if (FLayoutUpdateDownload->isHidden()) {
            FButtonAppUpdate->hide();
            FProgressBarUpdateDownload->setRange(0, 100);
            FProgressBarUpdateDownload->setValue(0);
            FLayoutUpdateDownload->show();
            FLabelUpdateDownload->setText(QStringLiteral("0 %"));
            UpdateStatusBar();
        }
        if (FProgressBarUpdateDownload->value() != downloaded) {
            FProgressBarUpdateDownload->setValue(downloaded);
            FLabelUpdateDownload->setText(QString::number(downloaded) + QStringLiteral(" %"));
        }
    } else if (!FLayoutUpdateDownload->isHidden()) {
        FLayoutUpdateDownload->hide();
        UpdateStatusBar();
    }
    if (FButtonAppUpdate->isHidden() && isAvailable && !isDownloading) {
        FLayoutUpdateDownload->hide();
        FButtonAppUpdate->show();
        UpdateStatusBar();
    } else if (!FButtonAppUpdate->isHidden() && !isAvailable) {
        FButtonAppUpdate->hide();
        UpdateStatusBar();
    }
}

void TFormMain::ConsumeUpdaterState()
{
    if (!FUpdaterFiles)
        return;
    const TStatusOutcome outcome = WatchStatus(FUpdaterFiles.get(), QString());
    if (!outcome.IsDone())
        return;
    HideShadow(true);
    if (outcome.IsFailed()) {
        StartPopupMessage(QStringLiteral("Не удается обновить приложение."), QStringLiteral("TFormMain.Updater"),
                          TPopupMessageType::Error);
        return;
    }
    // The new files are in place: offer the restart instead of leaving the
    // window dimmed.
    TMessageDialogRequest request;
    request.Type = TMsgDlgType::Confirmation;
    request.Title = QStringLiteral("Внимание");
    request.Content = QStringLiteral("Приложение обновлено. Перезапустить его сейчас?");
    request.Buttons = TMsgDlgBtn::Yes | TMsgDlgBtn::No;
    if (ShowDialogOverShadow(request) != TModalResult(TMsgDlgBtn::Yes))
        return;
    const QStringList arguments = QCoreApplication::arguments();
    if (FSeams.StartProcess(QCoreApplication::applicationFilePath(), arguments.mid(1)))
        close();
}

TModalResult TFormMain::ShowDialogOverShadow(const TMessageDialogRequest &ARequest)
{
    ShowShadow();
    TModalResult result = 0;
    try {
        result = FSeams.MessageDialog(ARequest);
    } catch (...) {
        HideShadow(true);
        throw;
    }
    HideShadow(true);
    return result;
}

void TFormMain::ButtonAppUpdateClick()
{
    if (!FUpdaterFiles || !FBroker)
        return;
    try {
        FUpdaterFiles->Assign(&FBroker->UpdaterFiles());
        FUpdaterFiles->SetState(TDataState::Idle);

        TMessageDialogRequest request;
        request.Type = TMsgDlgType::Confirmation;
        request.Title = QStringLiteral("Внимание");
        request.Content = QStringLiteral("Обновить приложение до версии ") + FUpdaterFiles->Version() +
                          QStringLiteral("?\n\nВажно: после обновления приложение будет перезапущено.");
        request.Buttons = TMsgDlgBtn::Yes | TMsgDlgBtn::No;
        if (ShowDialogOverShadow(request) != TModalResult(TMsgDlgBtn::Yes))
            return;

        bool isDone = true;
        switch (FUpdaterFiles->MacOSUpdaterMode()) {
        case TUpdaterMode::Setup: {
            const QString fileName = FBroker->RetrieveDownloadedFileName(FUpdaterFiles->MacOSSetup());
            isDone = RunInstaller(fileName);
            if (isDone) {
                close();
                return;
            }
            break;
        }
        case TUpdaterMode::Store:
            isDone = FSeams.OpenDocument(FUpdaterFiles->MacOSStoreUrl());
            break;
        case TUpdaterMode::Files:
            FSeams.StartUpdater(FBroker.get(), FUpdaterFiles);
            ShowShadow();
            if (FRectangleShadow)
                FRectangleShadow->setCursor(Qt::WaitCursor);
            break;
        }
        if (!isDone) {
            TMessageDialogRequest failed;
            failed.Type = TMsgDlgType::Error;
            failed.Title = QStringLiteral("Внимание");
            failed.Content = FormMainUpdateFailedText();
            failed.Buttons = TMsgDlgButtons(TMsgDlgBtn::OK);
            ShowDialogOverShadow(failed);
        }
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[TFormMain.ButtonAppUpdateClick] exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
    }
}

bool TFormMain::RunInstaller(const QString &APackageFileName)
{
    // Nothing downloaded, or not signed as the update must be: never run it.
    if (APackageFileName.isEmpty() || !FSeams.VerifyPackage(APackageFileName, FBroker->UpdaterPublicKey()))
        return false;
    return FSeams.StartProcess(APackageFileName, {});
}
