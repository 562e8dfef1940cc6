#pragma once
// Scoped sandboxes for tests that touch process-wide state: the logger's
// class-level settings and the user's home folder.
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

// Resets the logger, points its Path into a fresh temporary folder (which does
// not exist yet, so the first written line creates it) and resets it again at
// the end of the scope.
class TestLoggerSandbox
{
public:
    TestLoggerSandbox()
    {
        TLogger::ResetToDefaults();
        TLogger::SetPath(LogFolder());
    }
    ~TestLoggerSandbox() { TLogger::ResetToDefaults(); }
    TestLoggerSandbox(const TestLoggerSandbox &) = delete;
    TestLoggerSandbox &operator=(const TestLoggerSandbox &) = delete;

    QString Root() const { return FDir.path(); }
    QString LogFolder() const { return QDir(FDir.path()).filePath(QStringLiteral("nested/log")); }
    // Names of the log files written so far (several only across midnight).
    QStringList LogFiles() const { return QDir(LogFolder()).entryList(QDir::Files, QDir::Name); }
    // The text of every log file, oldest day first.
    QString LogText() const
    {
        QString text;
        for (const QString &name : LogFiles()) {
            QFile file(QDir(LogFolder()).filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        return text;
    }

private:
    QTemporaryDir FDir;
};

// Points HOME at a fresh temporary folder for the scope.
class TestHomeSandbox
{
public:
    TestHomeSandbox() : FOldHome(qgetenv("HOME")), FHadHome(qEnvironmentVariableIsSet("HOME"))
    {
        qputenv("HOME", FDir.path().toLocal8Bit());
    }
    ~TestHomeSandbox()
    {
        if (FHadHome)
            qputenv("HOME", FOldHome);
        else
            qunsetenv("HOME");
    }
    TestHomeSandbox(const TestHomeSandbox &) = delete;
    TestHomeSandbox &operator=(const TestHomeSandbox &) = delete;

    QString Path() const { return FDir.path(); }

private:
    QTemporaryDir FDir;
    QByteArray FOldHome;
    bool FHadHome;
};

// No current locale for the scope, so texts read their built-in defaults
// whatever an earlier test of the process selected.
class TestLocaleSandbox
{
public:
    TestLocaleSandbox() { TLocaleManager::SetLocale(QString()); }
    ~TestLocaleSandbox() { TLocaleManager::SetLocale(QString()); }
    TestLocaleSandbox(const TestLocaleSandbox &) = delete;
    TestLocaleSandbox &operator=(const TestLocaleSandbox &) = delete;
};
