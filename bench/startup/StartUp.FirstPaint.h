#pragma once
// For the start-up benchmark's two programs: once the watched window has
// painted for the first time, writes "shown" on stdout and quits the
// application, so that the driver measures process start to first screen.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>

class TStartUpFirstPaint : public QObject
{
public:
    explicit TStartUpFirstPaint(QObject &AWindow) : QObject(&AWindow) { AWindow.installEventFilter(this); }

protected:
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override
    {
        if (AEvent->type() == QEvent::Paint && !FShown) {
            FShown = true;
            // After this paint event has been handled in full.
            QTimer::singleShot(0, AWatched, [] {
                std::fputs("shown\n", stdout);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool FShown = false;
};
