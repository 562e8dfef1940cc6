#pragma once
// Screen tests of the sign-in road: the main window with the production
// view table, pointed at the service stand-in, its timer stepped by hand.
#include "controllers/auth/Controller.Auth.h"
#include "controllers/Controller.Broker.Thread.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Config.h"
#include "fake_service/FakeService.h"
#include "support/FormMainHelpers.h"
#include "support/MemoryCredentialStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

class SignInFixture : public ::testing::Test, public TestFormMainFixture
{
protected:
    SignInFixture() { RegisterControllerAuth(); }
    ~SignInFixture() override
    {
        if (FForm)
            FForm->close();
        FForm.reset();
        TBrokerHttpThread::RegisterAuthTask({});
    }

    // A settings file as an earlier run left it: not the first run, plus AEntries.
    void SeedSettings(const QMap<QString, QString> &AEntries = {})
    {
        QDir(FHome.Path()).mkpath(QStringLiteral("Corvanta"));
        TApplicationConfig seed;
        seed.SetViewConfig(QStringLiteral("TFormMain"), QStringLiteral(R"({"Config":{"IsFirstRun":"FALSE"}})"));
        for (auto it = AEntries.begin(); it != AEntries.end(); ++it)
            seed.SetViewConfig(it.key(), it.value());
        ASSERT_EQ(seed.SaveToFile(TFormMain::SettingsFileName()), 0);
    }

    // The window on its first screen, its timer left to the test.
    void Open()
    {
        FForm = MakeForm({QStringLiteral("corvanta"), QStringLiteral("-server:") + QString::fromStdString(FService.BaseUrl())});
        FForm->show();
        FForm->TimerApp()->stop();
    }
    void Close()
    {
        FForm->close();
        FForm.reset();
    }

    QString Current() const { return FForm->CurrentView() ? FForm->CurrentView()->ClassName() : QString(); }
    template <class T = QWidget>
    T *Child(const char *AName) const
    {
        return FForm->findChild<T *>(QLatin1String(AName));
    }
    // The error pop-up's text; cleared by ClearPopup.
    QString Popup() const { return Child<QLabel>("LabelMessageError")->text(); }
    void ClearPopup() const { Child<QLabel>("LabelMessageError")->clear(); }

    // Ticks the window until ADone holds; false after a generous limit.
    template <class TDone>
    bool TickUntil(TDone ADone)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            FForm->TimerAppTimer();
            QCoreApplication::processEvents();
            if (ADone())
                return true;
            QThread::msleep(2);
        }
        return false;
    }
    // Ticks until the current view waits for nothing.
    bool TickIdle()
    {
        return TickUntil([this] { return FForm->CurrentView() && FForm->CurrentView()->GetWaitState() == 0; });
    }

    // What the stand-in was asked, "METHOD /path".
    QStringList Road() const
    {
        QStringList result;
        for (const FakeJournalEntry &entry : FService.Journal())
            if (entry.Path != "/locales" && entry.Path.rfind("/locales", 0) != 0)
                result << QString::fromStdString(entry.Method + ' ' + entry.Path);
        return result;
    }

    // The settings file as text, its Base64 lines decoded.
    static QString SettingsText()
    {
        TApplicationConfig saved;
        if (saved.LoadFromFile(TFormMain::SettingsFileName()) != 0)
            return {};
        QFile file(TFormMain::SettingsFileName());
        QString text;
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray &line : file.readAll().split('\n'))
                text += QString::fromUtf8(QByteArray::fromBase64(line.trimmed())) + u'\n';
        return text;
    }

    FakeService FService;
    std::shared_ptr<TestMemoryCredentialStore> FStore = std::make_shared<TestMemoryCredentialStore>();
    TestCredentialStoreScope FStoreScope{FStore};
    std::unique_ptr<TFormMain> FForm;
};
