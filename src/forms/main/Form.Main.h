#pragma once
// The main window. For now it only owns the start-up and shutdown duties
// that the core services rely on; the shell grows around it.
#include <QMainWindow>

class TFormMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFormMain(QWidget *parent = nullptr);
    ~TFormMain() override;
};
