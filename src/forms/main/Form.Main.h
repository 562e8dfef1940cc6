#pragma once
// The main window. For now it holds the start-up and shutdown duties that
// the core services rely on (logger set-up, exception reports, settings
// file); the shell grows around it.
#include "Core.Messaging.h"

#include <QMainWindow>

class TFormMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFormMain(QWidget *parent = nullptr);
    ~TFormMain() override;

protected:
    void closeEvent(QCloseEvent *AEvent) override;

private:
    // Logs every exception report of the process.
    void RecieveExceptionReport(const void *ASender, const TMessageBase &AMessage);
    void LoadSettings();
    void SaveSettings();

    TMessageSubscription FExceptionReportSubscription;
};
