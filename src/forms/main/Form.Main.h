#pragma once
// The main window. For now it holds the start-up and shutdown duties that
// the core services rely on (logger set-up, exception reports, settings
// file); the shell grows around it.
#include "Core.Messaging.h"

#include <QMainWindow>
#include <memory>

class TApplicationConfig;

class TFormMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFormMain(QWidget *parent = nullptr);
    ~TFormMain() override;

    // "corvanta.cfg" in the product folder "Corvanta" of the user's home.
    static QString SettingsFileName();
    TApplicationConfig &Config() { return *FConfig; }

protected:
    void closeEvent(QCloseEvent *AEvent) override;

private:
    // Logs every exception report of the process.
    void RecieveExceptionReport(const void *ASender, const TMessageBase &AMessage);
    void LoadSettings();
    void SaveSettings();

    TMessageSubscription FExceptionReportSubscription;
    std::unique_ptr<TApplicationConfig> FConfig;
    // The window's own settings text, as read at start-up.
    QString FViewConfig;
};
