// What a run with sign-ins leaves on disk: the log files and the settings
// file never hold a password or a session token.
#include "controllers/auth/Controller.Auth.h"
#include "controllers/Controller.Broker.Thread.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Config.h"
#include "core/Core.Logging.h"
#include "fake_service/FakeService.h"
#include "models/auth/Model.Auth.h"
#include "support/FormMainHelpers.h"
#include "support/StatusHelpers.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>


namespace {

class FormMainSignIn : public ::testing::Test, public TestFormMainFixture
{
protected:
    // The program registers the sign-in where it starts.
    FormMainSignIn() { RegisterControllerAuth(); }
    ~FormMainSignIn() override { TBrokerHttpThread::RegisterAuthTask({}); }
};

TEST_F(FormMainSignIn, NoPasswordOrTokenReachesTheLogOrTheSettingsFile)
{
    const std::string login = "boss@firm.test";
    const std::string password = "Pa55-w0rd!";
    const std::string wrong = "Wr0ng-pa55";
    FakeService service;
    service.AddUser({login, password, {R"({"id":10,"client_system_id":7})"}});
    QDir(FHome.Path()).mkpath(QStringLiteral("Corvanta"));
    {
        const auto form = MakeForm({QStringLiteral("corvanta"),
                                    QStringLiteral("-server:") + QString::fromStdString(service.BaseUrl())});
        // Everything the run says goes to the file, as with logging switched on.
        TLogger::SetPath(FLogger.LogFolder());
        TLogger::SetIsLogToFile(true);
        TLogger::SetLevel(TLogLevel::Info);
        TBroker &broker = *form->Broker();
        const auto signIn = [&](const std::string &APassword, TDataState AExpected) {
            broker.Auth().SetState(TDataState::Idle);
            broker.StartAuth(QString::fromStdString(login), QString::fromStdString(APassword));
            ASSERT_TRUE(WaitStatusDone(broker.Auth()));
            ASSERT_EQ(broker.Auth().State(), AExpected);
        };
        signIn(password, TDataState::Success);
        signIn(wrong, TDataState::Failed);
        // An unreadable answer is logged.
        service.AddFault("GET", "/current_user", FakeFault::Html(), 1);
        signIn(password, TDataState::Failed);
        form->close();
    }

    QStringList secrets = {QString::fromStdString(password), QString::fromStdString(wrong)};
    for (const FakeJournalEntry &entry : service.Journal())
        for (const char *header : {"access-token", "client"})
            if (const std::string token = entry.ResponseHeader(header); !token.empty())
                secrets << QString::fromStdString(token);
    ASSERT_GE(secrets.size(), 4) << "the run handed out tokens";

    const QString log = FLogger.LogText();
    ASSERT_FALSE(log.isEmpty()) << "the run was logged";
    QFile settings(TFormMain::SettingsFileName());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray raw = settings.readAll();
    // Every line is Base64: look at it decoded as well.
    QString decoded;
    for (const QByteArray &line : raw.split('\n'))
        decoded += QString::fromUtf8(QByteArray::fromBase64(line.trimmed())) + u'\n';
    for (const QString &secret : secrets) {
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
        EXPECT_FALSE(QString::fromUtf8(raw).contains(secret)) << secret.toStdString();
        EXPECT_FALSE(decoded.contains(secret)) << secret.toStdString();
    }
}

} // namespace
