// The HTTP server around the stand-in's protocol: start, stop, turning
// cpp-httplib's requests into FakeRequests and dropping connections. The only
// source that includes httplib.h.
#include "fake_service/FakeService.Impl.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace {

// "a=1&b=%D0%B8" as decoded pairs, in order ("+" is a space, as in forms).
FakeParams SplitQuery(const std::string &text)
{
    FakeParams out;
    httplib::detail::split(text.data(), text.data() + text.size(), '&', [&](const char *b, const char *e) {
        const std::string pair(b, e);
        const std::size_t eq = pair.find('=');
        out.emplace_back(httplib::detail::decode_url(pair.substr(0, eq), true),
                         eq == std::string::npos ? std::string() : httplib::detail::decode_url(pair.substr(eq + 1), true));
    });
    return out;
}

bool IsFormBody(const httplib::Request &req)
{
    const std::string type = req.get_header_value("Content-Type");
    if (req.body.empty() || type.find("json") != std::string::npos || type.rfind("multipart/", 0) == 0)
        return false;
    const std::size_t first = req.body.find_first_not_of(" \t\r\n");
    return first != std::string::npos && req.body[first] != '{' && req.body[first] != '[';
}

int PortOf(const sockaddr_storage &address)
{
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in &>(address).sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6 &>(address).sin6_port);
    return -1;
}

// cpp-httplib keeps its connection sockets to itself; they are found among
// the process's descriptors by their ports. Shutting one down makes the
// server's next read or write on it fail at once, so its worker ends the
// connection without an answer. peerPort < 0 takes every connection of the
// listening port (on stop, so that idle keep-alive waits end at once).
int ShutdownConnections(int localPort, int peerPort)
{
    int count = 0;
    DIR *dir = opendir("/proc/self/fd");
    if (!dir)
        return 0;
    while (const dirent *item = readdir(dir)) {
        char *end = nullptr;
        const long fd = std::strtol(item->d_name, &end, 10);
        if (end == item->d_name || *end != '\0' || fd == dirfd(dir))
            continue;
        sockaddr_storage local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr *>(&local), &localSize) != 0 ||
            PortOf(local) != localPort)
            continue;
        if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr *>(&peer), &peerSize) != 0 ||
            (peerPort >= 0 && PortOf(peer) != peerPort))
            continue;
        ::shutdown(static_cast<int>(fd), SHUT_RDWR);
        ++count;
    }
    closedir(dir);
    return count;
}

} // namespace

FakeService::TImpl::~TImpl() = default;

void FakeService::TImpl::Serve(const httplib::Request &req, httplib::Response &res)
{
    FakeRequest request;
    request.Method = req.method;
    request.Path = req.path;
    if (const std::size_t q = req.target.find('?'); q != std::string::npos)
        request.QueryString = req.target.substr(q + 1);
    request.Query = SplitQuery(request.QueryString);
    for (const auto &[name, value] : req.headers)
        request.Headers.emplace_back(name, value);
    request.Body = req.body;
    if (IsFormBody(req))
        request.Form = SplitQuery(req.body);

    TOutcome outcome = Dispatch(std::move(request));
    if (outcome.Drop) {
        if (ShutdownConnections(Port, req.remote_port) > 0)
            return; // what cpp-httplib writes now goes nowhere
        outcome.Reply = FakeReply::Failure(500, JsonQuote("the connection could not be dropped"));
    }
    res.status = outcome.Reply.Status;
    for (const auto &[name, value] : outcome.Reply.Headers)
        res.set_header(name, value);
    res.set_content(outcome.Reply.Body, outcome.Reply.ContentType);
}

FakeService::FakeService(int port) : FImpl(std::make_unique<TImpl>())
{
    // A dropped or abandoned connection must not end the process when the
    // server writes to it.
    static std::once_flag ignoreBrokenPipe;
    std::call_once(ignoreBrokenPipe, [] { std::signal(SIGPIPE, SIG_IGN); });

    FImpl->Server = std::make_unique<httplib::Server>();
    httplib::Server &server = *FImpl->Server;
    const auto serve = [impl = FImpl.get()](const httplib::Request &req, httplib::Response &res) {
        impl->Serve(req, res);
    };
    server.Get(".*", serve);
    server.Post(".*", serve);
    server.Put(".*", serve);
    server.Patch(".*", serve);
    server.Delete(".*", serve);
    // Without the library's default SO_REUSEPORT, a fixed port already in
    // use fails instead of being shared with another instance.
    server.set_socket_options([](socket_t sock) {
        const int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    const int bound = port == 0 ? server.bind_to_any_port("127.0.0.1")
                                : (server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0)
        throw std::runtime_error("FakeService: cannot listen on 127.0.0.1:" + std::to_string(port));
    FImpl->Port = bound;

    auto finished = std::make_shared<std::atomic<bool>>(false);
    FImpl->Thread = std::thread([&server, finished] {
        server.listen_after_bind();
        *finished = true;
    });
    // stop() only takes effect once the loop runs.
    while (!server.is_running() && !*finished)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeService::~FakeService()
{
    {
        std::lock_guard lock(FImpl->Lock);
        FImpl->Stopping = true;
    }
    FImpl->Changed.notify_all();
    FImpl->Server->stop();
    ShutdownConnections(FImpl->Port, -1);
    if (FImpl->Thread.joinable())
        FImpl->Thread.join();
}
