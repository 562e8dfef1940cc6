#pragma once
// A small cpp-httplib server on 127.0.0.1 for the transport and broker tests:
// handlers are set per test through Http(), every request lands in a journal,
// and Stall makes a path answer only once the server shuts down.
#include <QString>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct TJournalEntry
{
    std::string Method;
    std::string Target;
    std::string Body;
    httplib::Headers Headers;
    httplib::MultipartFormDataMap Files;

    std::string Header(const char *AName) const
    {
        const auto it = Headers.find(AName);
        return it == Headers.end() ? std::string("<absent>") : it->second;
    }
};

class TTestServer
{
public:
    TTestServer()
    {
        FServer.set_keep_alive_timeout(1);
        // Recorded before the response goes out, so a test sees it once its call returns.
        FServer.set_post_routing_handler([this](const httplib::Request &ARequest, httplib::Response &) {
            std::lock_guard lock(FMutex);
            FJournal.push_back({ARequest.method, ARequest.target, ARequest.body, ARequest.headers, ARequest.files});
        });
        FPort = FServer.bind_to_any_port("127.0.0.1");
        FThread = std::thread([this] { FServer.listen_after_bind(); });
    }

    ~TTestServer()
    {
        {
            std::lock_guard lock(FMutex);
            FReleased = true;
        }
        FStallChanged.notify_all();
        FServer.stop();
        FThread.join();
    }

    httplib::Server &Http() { return FServer; }
    QString Url(const QString &APath) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(FPort).arg(APath); }

    std::vector<TJournalEntry> Journal()
    {
        std::lock_guard lock(FMutex);
        return FJournal;
    }

    // APath answers only once the server is shut down.
    void Stall(const std::string &APath)
    {
        FServer.Get(APath, [this](const httplib::Request &, httplib::Response &) {
            std::unique_lock lock(FMutex);
            ++FStalled;
            FStallChanged.notify_all();
            FStallChanged.wait(lock, [this] { return FReleased; });
        });
    }

    int StalledCount()
    {
        std::lock_guard lock(FMutex);
        return FStalled;
    }

    bool WaitStalled(int ACount)
    {
        std::unique_lock lock(FMutex);
        return FStallChanged.wait_for(lock, std::chrono::seconds(10), [&] { return FStalled >= ACount; });
    }

private:
    httplib::Server FServer;
    int FPort = 0;
    std::thread FThread;
    std::mutex FMutex;
    std::condition_variable FStallChanged;
    std::vector<TJournalEntry> FJournal;
    int FStalled = 0;
    bool FReleased = false;
};

