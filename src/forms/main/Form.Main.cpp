#include "Form.Main.h"
#include "Core.Config.h"
#include "Core.ErrorReporting.h"
#include "Core.Logging.h"
#include "Platform.Application.h"

#include <QCloseEvent>
#include <QDir>

TFormMain::TFormMain(QWidget *parent) : QMainWindow(parent), FConfig(std::make_unique<TApplicationConfig>())
{
    // First, so that anything failing below is logged where it belongs.
    TLogger::SetFileNamePrefix(QStringLiteral("corvanta"));
    TLogger::SetIsLogToFile(false);
    TLogger::SetIsLogToList(false);
    TLogger::SetLevel(TLogLevel::Error);
    TLogger::SetPath(QDir(QDir::homePath()).filePath(QStringLiteral("Corvanta/cached/log")));

    if (TApplication *application = TApplication::Current())
        application->SetOnException(TErExceptionReporter::GetApplicationExceptionHandler());
    FExceptionReportSubscription = TMessageManager::DefaultManager().SubscribeScoped(
        typeid(TErExceptionReportMessage),
        [this](const void *sender, const TMessageBase &message) { RecieveExceptionReport(sender, message); });

    LoadSettings();
}

TFormMain::~TFormMain()
{
    FExceptionReportSubscription.Reset();
}

void TFormMain::closeEvent(QCloseEvent *AEvent)
{
    SaveSettings();
    QMainWindow::closeEvent(AEvent);
}

void TFormMain::RecieveExceptionReport(const void *, const TMessageBase &AMessage)
{
    try {
        const auto &report = static_cast<const TErExceptionReportMessage &>(AMessage).Report();
        TLogger::Send(QStringLiteral("[TFormMain.RecieveExceptionReport] unhandled exception: \n"),
                      report ? report->GetReport() : QString(), TLogLevel::Error);
    } catch (...) {
    }
}

QString TFormMain::SettingsFileName()
{
    return QDir(QDir::homePath()).filePath(QStringLiteral("Corvanta/corvanta.cfg"));
}

void TFormMain::LoadSettings()
{
    // A missing file leaves the store empty and the window on its defaults.
    FConfig->LoadFromFile(SettingsFileName());
    FViewConfig = FConfig->GetViewConfig(QStringLiteral("TFormMain"));
}

void TFormMain::SaveSettings()
{
    FConfig->SetViewConfig(QStringLiteral("TFormMain"), FViewConfig);
    FConfig->SaveToFile(SettingsFileName());
}
