#pragma once
// Inside of the stand-in, shared by its two sources: FakeService.Protocol.cpp
// (what the service answers) and FakeService.cpp (the HTTP server around it).
// Tests use FakeService.h only.
#include "fake_service/FakeService.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

struct FakeService::TImpl
{
    struct TOutcome
    {
        bool Drop = false; // close the connection without an answer
        FakeReply Reply;
    };

    struct TCollection
    {
        std::string Wrapper;
        std::vector<std::pair<std::int64_t, FakeObject>> Items; // in creation order
        std::int64_t NextId = 1;
        std::set<std::int64_t> InUse;
        FakeListFilter Filter;
        std::string AdditionalData;
        std::string FileMember;
        std::string UrlMember;
    };

    struct TRoute
    {
        std::string Method;
        std::string Pattern;
        FakeHandler Handler;
    };

    struct TFaultSwitch
    {
        std::string Method;
        std::string Pattern;
        FakeFault Fault;
        int Times = Always;
    };

    struct TSession
    {
        std::string Login;
        std::string Client;
        std::string Token;
        std::int64_t AccountId = -1;
        std::uint64_t LastUse = 0; // orders the sessions of a login
    };

    ~TImpl(); // where the server type is complete

    // Journals the request, applies faults and sessions and answers it. May
    // wait on a stall; called on the server's worker threads.
    TOutcome Dispatch(FakeRequest request);

    // HTTP side (FakeService.cpp).
    void Serve(const httplib::Request &req, httplib::Response &res);

    // Protocol helpers, called with Lock held.
    bool IsSessionOf(const FakeRequest &request, const TSession &session) const;
    std::optional<FakeFault> TakeFault(const FakeRequest &request);
    bool IsPublic(const std::string &path) const;
    const FakeHandler *FindRoute(const FakeRequest &request) const;
    FakeReply Answer(const FakeRequest &request);
    FakeReply SignIn(const FakeRequest &request, bool byEmail);
    FakeReply CurrentUser(const FakeRequest &request);
    FakeReply SelectAccount(const FakeRequest &request);
    std::optional<FakeReply> AnswerCollection(const FakeRequest &request);
    // A data URL in the collection's file member becomes a served file and its URL.
    void StoreFileMember(const TCollection &collection, std::int64_t id, FakeObject &record);
    void Rotate(const std::string &client, FakeReply &reply);
    void Finish(std::uint64_t seq, const TOutcome &outcome);
    std::string NewToken();
    const FakeUser *FindUser(const std::string &login) const;

    mutable std::mutex Lock;
    mutable std::condition_variable Changed; // journal, stalls, stop
    bool Stopping = false;

    std::vector<FakeUser> Users;
    std::map<std::string, std::int64_t> SelectedAccount; // by login
    std::map<std::string, TSession> Sessions;            // by client id
    std::uint64_t SessionUses = 0;
    bool RequireSession = false;
    std::vector<std::string> PublicPaths{"/login/sign_in", "/auth/sign_in"};

    std::map<std::string, TCollection> Collections; // by path
    std::vector<TRoute> Routes;
    std::map<std::string, std::string> Files; // plain files by path
    int UploadCount = 0;                       // names the files records upload
    std::vector<TFaultSwitch> Faults;

    std::vector<FakeJournalEntry> Journal;
    std::uint64_t NextSeq = 1;
    std::size_t Stalled = 0;
    std::uint64_t ReleaseRound = 0;

    std::mt19937_64 Random{std::random_device{}()};

    std::unique_ptr<httplib::Server> Server;
    std::thread Thread;
    int Port = 0;
};
