#include "Form.Main.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nelvarion ERP"));
    TFormMain form;
    form.show();
    return app.exec();
}
