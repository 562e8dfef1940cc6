#include "Form.Main.h"

TFormMain::TFormMain(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Nelvarion ERP"));
}

TFormMain::~TFormMain() = default;
