// The yardstick of the start-up benchmark: a bare Qt program showing one
// empty window.
#include "StartUp.FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(800, 600);
    new TStartUpFirstPaint(window);
    window.show();
    return QApplication::exec();
}
