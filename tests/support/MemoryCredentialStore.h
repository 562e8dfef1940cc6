#pragma once
// A credential store in memory for screen tests: answers at once, or
// Unavailable throughout when switched off (as where no store is running).
#include "platform/Platform.CredentialStore.h"

#include <QMap>

class TestMemoryCredentialStore : public TCredentialStore
{
public:
    explicit TestMemoryCredentialStore(bool AIsAvailable = true) : FIsAvailable(AIsAvailable) {}

    void ReadPassword(const QString &ALogin, QObject *, TReadProc AProc) override
    {
        ++FReads;
        if (!FIsAvailable)
            AProc(TCredentialResult::Unavailable, QString());
        else if (FEntries.contains(ALogin))
            AProc(TCredentialResult::Done, FEntries.value(ALogin));
        else
            AProc(TCredentialResult::NotFound, QString());
    }
    void WritePassword(const QString &ALogin, const QString &APassword, QObject *, TDoneProc AProc) override
    {
        if (FIsAvailable && !ALogin.isEmpty())
            FEntries.insert(ALogin, APassword);
        if (AProc)
            AProc(FIsAvailable ? TCredentialResult::Done : TCredentialResult::Unavailable);
    }
    void DeletePassword(const QString &ALogin, QObject *, TDoneProc AProc) override
    {
        if (FIsAvailable)
            FEntries.remove(ALogin);
        if (AProc)
            AProc(FIsAvailable ? TCredentialResult::Done : TCredentialResult::Unavailable);
    }

    bool FIsAvailable;
    QMap<QString, QString> FEntries;
    int FReads = 0;
};

// Puts a store in place of the process's for a scope.
class TestCredentialStoreScope
{
public:
    explicit TestCredentialStoreScope(std::shared_ptr<TCredentialStore> AStore) { TCredentialStore::SetCurrent(AStore); }
    ~TestCredentialStoreScope() { TCredentialStore::SetCurrent(std::make_shared<TestMemoryCredentialStore>(false)); }
    TestCredentialStoreScope(const TestCredentialStoreScope &) = delete;
    TestCredentialStoreScope &operator=(const TestCredentialStoreScope &) = delete;
};
