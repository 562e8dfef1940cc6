// The system credential store where none is running: every call answers
// Unavailable, later and on the UI thread, and never inside the call.
#include "platform/Platform.CredentialStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Sets (or with a null value removes) an environment variable for the scope.
class EnvScope
{
public:
    EnvScope(const char *AName, const QByteArray &AValue)
        : FName(AName), FOld(qgetenv(AName)), FWasSet(qEnvironmentVariableIsSet(AName))
    {
        if (AValue.isNull())
            qunsetenv(AName);
        else
            qputenv(AName, AValue);
    }
    ~EnvScope()
    {
        if (FWasSet)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
    }

private:
    const char *FName;
    QByteArray FOld;
    bool FWasSet;
};

// Runs the event loop until ADone or a generous limit (reached only on a hang).
template <class TDone>
bool RunUntil(TDone ADone)
{
    QElapsedTimer timer;
    timer.start();
    while (!ADone() && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return ADone();
}

struct Answers
{
    std::optional<TCredentialResult> Read;
    QString Password = QStringLiteral("untouched");
    std::optional<TCredentialResult> Write;
    std::optional<TCredentialResult> Delete;

    void Start(TCredentialStore &AStore, const QString &ALogin, QObject *AContext)
    {
        AStore.ReadPassword(ALogin, AContext, [this](TCredentialResult AResult, const QString &APassword) {
            Read = AResult;
            Password = APassword;
        });
        AStore.WritePassword(ALogin, QStringLiteral("s3cret"), AContext, [this](TCredentialResult AResult) { Write = AResult; });
        AStore.DeletePassword(ALogin, AContext, [this](TCredentialResult AResult) { Delete = AResult; });
    }
    bool IsComplete() const { return Read && Write && Delete; }
};

TEST(CredentialStoreKeychain, WithoutASessionBusEveryCallAnswersUnavailableLater)
{
    QTemporaryDir runtime;
    const EnvScope bus("DBUS_SESSION_BUS_ADDRESS", QByteArray());
    const EnvScope dir("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    ASSERT_FALSE(TCredentialStoreKeychain::IsSessionBusPresent());
    TCredentialStoreKeychain store;
    EXPECT_TRUE(store.IsUnavailable());

    Answers answers;
    QObject context;
    answers.Start(store, QStringLiteral("boss@firm.test"), &context);
    EXPECT_FALSE(answers.Read || answers.Write || answers.Delete) << "answered inside the call";
    ASSERT_TRUE(RunUntil([&] { return answers.IsComplete(); }));
    EXPECT_EQ(*answers.Read, TCredentialResult::Unavailable);
    EXPECT_TRUE(answers.Password.isEmpty());
    EXPECT_EQ(*answers.Write, TCredentialResult::Unavailable);
    EXPECT_EQ(*answers.Delete, TCredentialResult::Unavailable);

    // An empty login asks the store nothing.
    Answers empty;
    empty.Start(store, QString(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return empty.IsComplete(); }));
    EXPECT_EQ(*empty.Read, TCredentialResult::NotFound);
    EXPECT_EQ(*empty.Write, TCredentialResult::Done);
    EXPECT_EQ(*empty.Delete, TCredentialResult::Done);
}

TEST(CredentialStoreKeychain, ABusThatLeadsNowhereMakesTheStoreAbsentForTheRun)
{
    QTemporaryDir runtime;
    const EnvScope bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime.filePath(QStringLiteral("no-bus")).toLocal8Bit());
    ASSERT_TRUE(TCredentialStoreKeychain::IsSessionBusPresent());
    // A short limit: an unanswered call counts as no store as well.
    TCredentialStoreKeychain store(std::chrono::milliseconds(1500));
    EXPECT_FALSE(store.IsUnavailable());

    std::optional<TCredentialResult> read;
    store.ReadPassword(QStringLiteral("boss@firm.test"), nullptr,
                       [&read](TCredentialResult AResult, const QString &) { read = AResult; });
    ASSERT_TRUE(RunUntil([&] { return read.has_value(); }));
    EXPECT_EQ(*read, TCredentialResult::Unavailable);
    EXPECT_TRUE(store.IsUnavailable());
}

TEST(CredentialStoreKeychain, AnAnswerForAContextThatIsGoneIsDropped)
{
    QTemporaryDir runtime;
    const EnvScope bus("DBUS_SESSION_BUS_ADDRESS", QByteArray());
    const EnvScope dir("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    TCredentialStoreKeychain store;
    Answers gone;
    auto context = std::make_unique<QObject>();
    gone.Start(store, QStringLiteral("boss@firm.test"), context.get());
    context.reset();
    // A later call of a live caller is answered; the dropped ones never are.
    Answers live;
    live.Start(store, QStringLiteral("boss@firm.test"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return live.IsComplete(); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(gone.Read || gone.Write || gone.Delete);
}

} // namespace
