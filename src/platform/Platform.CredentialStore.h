#pragma once
// The system credential store: a password kept under a login, so that the
// sign-in screen can fill it in again. Every call answers later on the UI
// thread (the store behind it works asynchronously), and only while the
// context object is alive. Where no store is running the calls answer
// Unavailable, quickly, and nothing is remembered: a password never falls
// back into a file of ours.
//
// The screens use the process-wide store (Current); tests put an in-memory
// one in its place.
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

enum class TCredentialResult : std::uint8_t { Done, NotFound, Unavailable };

class TCredentialStore
{
public:
    using TReadProc = std::function<void(TCredentialResult AResult, const QString &APassword)>;
    using TDoneProc = std::function<void(TCredentialResult AResult)>;

    virtual ~TCredentialStore() = default;

    // An empty login is answered NotFound (reads) or Done (writes) without
    // touching the store.
    virtual void ReadPassword(const QString &ALogin, QObject *AContext, TReadProc AProc) = 0;
    virtual void WritePassword(const QString &ALogin, const QString &APassword, QObject *AContext,
                               TDoneProc AProc) = 0;
    // A login without an entry is Done as well.
    virtual void DeletePassword(const QString &ALogin, QObject *AContext, TDoneProc AProc) = 0;

    // The store of the process: the system's (TCredentialStoreKeychain) until replaced.
    static std::shared_ptr<TCredentialStore> Current();
    // Null puts the system's back.
    static void SetCurrent(std::shared_ptr<TCredentialStore> AStore);
};

// The desktop's secret service through QtKeychain, entries under the service
// name "Corvanta". Without a session bus, after a call failed (no backend,
// access refused, any error but a missing entry), or once a call went
// unanswered for the time limit, the store counts as absent for the rest of
// the run.
class TCredentialStoreKeychain : public TCredentialStore
{
public:
    static QString ServiceName() { return QStringLiteral("Corvanta"); }
    static constexpr std::chrono::milliseconds DefaultTimeLimit{10000};

    explicit TCredentialStoreKeychain(std::chrono::milliseconds ATimeLimit = DefaultTimeLimit);

    void ReadPassword(const QString &ALogin, QObject *AContext, TReadProc AProc) override;
    void WritePassword(const QString &ALogin, const QString &APassword, QObject *AContext,
                       TDoneProc AProc) override;
    void DeletePassword(const QString &ALogin, QObject *AContext, TDoneProc AProc) override;

    bool IsUnavailable() const { return *FIsUnavailable; }
    // A session bus the secret service could be reached on.
    static bool IsSessionBusPresent();

private:
    // Shared with the running jobs, which may outlive the store.
    std::shared_ptr<bool> FIsUnavailable;
    std::chrono::milliseconds FTimeLimit;
};
