// The HTTP session through real libcurl against servers on 127.0.0.1: a small
// cpp-httplib server with a journal, and a raw listener that drops every
// connection to count attempts.
#include "Controller.Broker.Http.Session.h"
#include "Core.Exceptions.h"
#include "Core.Logging.h"
#include "support/TestHttpServer.h"

#include <QBuffer>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace
{

// Accepts and closes every connection at once: a server that never answers.
class TDroppingServer
{
public:
    TDroppingServer()
    {
        FSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(FSocket, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::listen(FSocket, 16);
        socklen_t length = sizeof address;
        ::getsockname(FSocket, reinterpret_cast<sockaddr *>(&address), &length);
        FPort = ntohs(address.sin_port);
        FThread = std::thread([this] {
            for (;;) {
                const int client = ::accept(FSocket, nullptr, nullptr);
                if (client < 0)
                    return;
                ++FAccepted;
                ::close(client);
            }
        });
    }

    ~TDroppingServer()
    {
        ::shutdown(FSocket, SHUT_RDWR);
        ::close(FSocket);
        FThread.join();
    }

    QString Url(const QString &APath) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(FPort).arg(APath); }
    int Port() const { return FPort; }
    int Accepted() const { return FAccepted.load(); }

private:
    int FSocket = -1;
    int FPort = 0;
    std::thread FThread;
    std::atomic<int> FAccepted{0};
};

using TRotation = std::array<QString, 3>;

class BrokerHttpSession : public ::testing::Test
{
protected:
    // Declared before the sessions: the sessions close their connections first.
    TTestServer Server;
    TBrokerSessionAuth Auth{QStringLiteral("secret-token"), QStringLiteral("client-1"), QStringLiteral("user@corvanta.test")};
    std::vector<TRotation> Rotations;
    std::vector<std::unique_ptr<TBrokerHttpSession>> Sessions;

    TBrokerHttpSession &MakeSession(TBrokerHttpSessionKind AKind = TBrokerHttpSessionKind::Api,
                                    TBrokerHttpTimeouts ATimeouts = {})
    {
        Sessions.push_back(std::make_unique<TBrokerHttpSession>(
            AKind, [this] { return Auth; },
            [this](const QString &AToken, const QString &AClient, const QString &AUid) {
                Rotations.push_back({AToken, AClient, AUid});
            },
            ATimeouts));
        return *Sessions.back();
    }

    void Answer(const std::string &APath, const std::string &ABody = "{}")
    {
        Server.Http().Get(APath, [ABody](const httplib::Request &, httplib::Response &AResponse) {
            AResponse.set_content(ABody, "application/json");
        });
    }

    TJournalEntry LastRequest()
    {
        const auto journal = Server.Journal();
        return journal.empty() ? TJournalEntry{} : journal.back();
    }
};

TEST_F(BrokerHttpSession, SendsProfileAndSessionHeaders)
{
    Answer("/echo");
    struct TCase
    {
        const char *Name;
        TBrokerHttpSessionKind Kind;
        bool IsWithAuth;
        QString Token;
        QString ContentType;
        std::string TokenType, AccessToken, Client, ContentTypeSent, Accept, AcceptCharset;
    } cases[] = {
        {"authenticated", TBrokerHttpSessionKind::Api, true, "tok", "application/json",
         "Bearer", "tok", "client-1", "application/json", "application/json", "utf-8"},
        {"empty token", TBrokerHttpSessionKind::Api, true, "", "",
         "<absent>", "<absent>", "client-1", "<absent>", "application/json", "utf-8"},
        {"anonymous", TBrokerHttpSessionKind::Api, false, "tok", "",
         "<absent>", "<absent>", "<absent>", "<absent>", "application/json", "utf-8"},
        {"download", TBrokerHttpSessionKind::Download, true, "tok", "text/plain",
         "Bearer", "tok", "client-1", "text/plain", "<absent>", "<absent>"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Auth.AccessToken = c.Token;
        TBrokerHttpSession &session = MakeSession(c.Kind);
        int status = 0;
        session.Get(Server.Url("/echo"), c.IsWithAuth, false, c.ContentType, status);
        ASSERT_EQ(status, 200);
        const TJournalEntry request = LastRequest();
        EXPECT_EQ(request.Header("token-type"), c.TokenType);
        EXPECT_EQ(request.Header("access-token"), c.AccessToken);
        EXPECT_EQ(request.Header("client"), c.Client);
        EXPECT_EQ(request.Header("uid"), c.IsWithAuth ? "user@corvanta.test" : "<absent>");
        EXPECT_EQ(request.Header("Content-Type"), c.ContentTypeSent);
        EXPECT_EQ(request.Header("Accept"), c.Accept);
        EXPECT_EQ(request.Header("Accept-Charset"), c.AcceptCharset);
        EXPECT_EQ(request.Header("Accept-Encoding"), "gzip, deflate, br");
        EXPECT_EQ(QString::fromStdString(request.Header("User-Agent")), session.UserAgent());
    }
    EXPECT_EQ(Sessions[3]->UserAgent(), "NelvarionERP");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^NelvarionERP/\\d+\\.\\d+\\.\\d+\\.Linux_x64$"))
                    .match(Sessions[0]->UserAgent())
                    .hasMatch());
}

TEST_F(BrokerHttpSession, RotatesTokensFromEveryAuthenticatedResponseAndLogsNoSecret)
{
    TLogger::ResetToDefaults();
    TLogger::SetLevel(TLogLevel::Info);
    TLogger::SetIsLogToList(true);
    Server.Http().Post("/sign_in", [](const httplib::Request &, httplib::Response &AResponse) {
        AResponse.set_header("access-token", "next-token");
        AResponse.set_header("client", "client-2");
        AResponse.set_header("uid", "user@corvanta.test");
        AResponse.status = 401; // an error status still carries a session
        AResponse.set_content("{}", "application/json");
    });
    Answer("/plain");
    TBrokerHttpSession &session = MakeSession();
    int status = 0;

    session.Post(Server.Url("/sign_in"), QStringList{QStringLiteral("email=user@corvanta.test"),
                                                     QStringLiteral("password=Pa55 word")},
                 true, true, QString(), status);
    EXPECT_EQ(status, 401);
    ASSERT_EQ(Rotations.size(), 1u);
    EXPECT_EQ(Rotations[0], (TRotation{"next-token", "client-2", "user@corvanta.test"}));

    session.Get(Server.Url("/plain"), true, false, QString(), status);
    ASSERT_EQ(Rotations.size(), 2u);
    EXPECT_EQ(Rotations[1], (TRotation{"", "", ""})) << "absent headers empty the session";

    session.Post(Server.Url("/sign_in"), false, false, status);
    session.Get(Server.Url("/plain"), false, false, QString(), status);
    EXPECT_EQ(Rotations.size(), 2u) << "anonymous requests leave the session alone";

    MakeSession(TBrokerHttpSessionKind::Download).GetSize(Server.Url("/plain"), true, false);
    EXPECT_EQ(Rotations.size(), 3u);

    TLogger::Lock();
    for (const TLogMessage &message : TLogger::Messages())
        for (const QString &secret : {QStringLiteral("secret-token"), QStringLiteral("next-token"),
                                      QStringLiteral("Pa55")})
            EXPECT_FALSE(message.Message.contains(secret) || message.Value.contains(secret)) << message.Message.toStdString();
    TLogger::UnLock();
    TLogger::ResetToDefaults();
}

TEST_F(BrokerHttpSession, PagedGetReadsPagingHeaders)
{
    struct TCase
    {
        const char *Path;
        httplib::Headers Headers;
        int TotalItems, TotalPages, CurrentPage;
    } cases[] = {
        {"/all", {{"Total-Count", "57"}, {"Total-Pages", "3"}, {"Current-Page", "2"}}, 57, 3, 2},
        {"/no-pages", {{"Total-Count", "57"}, {"Current-Page", "1"}}, 57, 0, 1},
        {"/garbage", {{"Total-Count", "5x"}, {"Total-Pages", ""}, {"Current-Page", "9"}}, 0, 0, 9},
    };
    TBrokerHttpSession &session = MakeSession();
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Path);
        const httplib::Headers headers = c.Headers;
        Server.Http().Get(c.Path, [headers](const httplib::Request &, httplib::Response &AResponse) {
            for (const auto &[name, value] : headers)
                AResponse.set_header(name.c_str(), value);
            AResponse.set_content("[1]", "application/json");
        });
        int items = -1, pages = -1, page = -1, status = 0;
        EXPECT_EQ(session.GetWithPagesInfo(Server.Url(c.Path), items, pages, page, true, false, QString(), status),
                  "[1]");
        EXPECT_EQ(status, 200);
        EXPECT_EQ((std::array{items, pages, page}), (std::array{c.TotalItems, c.TotalPages, c.CurrentPage}));
        pages = page = -1;
        session.GetWithPagesInfo(Server.Url(c.Path), pages, page, true, false, QString(), status);
        EXPECT_EQ((std::array{pages, page}), (std::array{c.TotalPages, c.CurrentPage}));
    }
}

TEST_F(BrokerHttpSession, RepeatsOnlyReadsThatGotNoResponse)
{
    using TCall = std::function<void(TBrokerHttpSession &, const QString &)>;
    struct TCase
    {
        const char *Name;
        int Attempts;
        TCall Call;
    } cases[] = {
        {"Get", 3, [](TBrokerHttpSession &s, const QString &u) {
             int status = -1;
             EXPECT_EQ(s.Get(u, true, true, QString(), status), QString());
             EXPECT_EQ(status, 0);
         }},
        {"GetWithPagesInfo", 3, [](TBrokerHttpSession &s, const QString &u) {
             int items = -1, pages = -1, page = -1, status = -1;
             s.GetWithPagesInfo(u, items, pages, page, true, true, QString(), status);
             EXPECT_EQ((std::array{items, pages, page, status}), (std::array{0, 0, 0, 0}));
         }},
        {"download Get", 3, [](TBrokerHttpSession &s, const QString &u) {
             QBuffer dest;
             dest.open(QIODevice::WriteOnly);
             EXPECT_EQ(s.Get(u, &dest, false, false), 0);
         }},
        {"GetRange", 3, [](TBrokerHttpSession &s, const QString &u) {
             QBuffer dest;
             dest.open(QIODevice::WriteOnly);
             EXPECT_EQ(s.GetRange(u, 0, 10, &dest, false, false), 0);
         }},
        {"GetSize", 3, [](TBrokerHttpSession &s, const QString &u) { EXPECT_EQ(s.GetSize(u, false, false), -1); }},
        {"GetFile", 1, [](TBrokerHttpSession &s, const QString &u) {
             QBuffer dest;
             dest.open(QIODevice::WriteOnly);
             int status = -1;
             EXPECT_FALSE(s.GetFile(u, true, false, &dest, status));
             EXPECT_EQ(status, 0);
         }},
        {"Post", 1, [](TBrokerHttpSession &s, const QString &u) {
             int status = -1;
             EXPECT_EQ(s.Post(u, QByteArray("{}"), true, false, "application/json", status), QString());
             EXPECT_EQ(status, 0);
         }},
        {"Put", 1, [](TBrokerHttpSession &s, const QString &u) {
             int status = -1;
             s.Put(u, QStringList{"a=1"}, true, false, QString(), status);
             EXPECT_EQ(status, 0);
         }},
        {"Delete", 1, [](TBrokerHttpSession &s, const QString &u) {
             int status = -1;
             s.Delete(u, true, false, status);
             EXPECT_EQ(status, 0);
         }},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TDroppingServer dropping;
        TBrokerHttpSession &session = MakeSession();
        EXPECT_NO_THROW(c.Call(session, dropping.Url(QStringLiteral("/x"))));
        EXPECT_EQ(dropping.Accepted(), c.Attempts);
    }
    EXPECT_TRUE(Rotations.empty());

    // Nothing listening at all.
    int port = 0;
    {
        TDroppingServer closed;
        port = closed.Port();
    }
    int status = -1;
    EXPECT_EQ(MakeSession().Get(QStringLiteral("http://127.0.0.1:%1/x").arg(port), true, false, QString(), status),
              QString());
    EXPECT_EQ(status, 0);
}

TEST_F(BrokerHttpSession, SpaceInUrlIsAnAssertionAndNothingIsSent)
{
    Answer("/a b");
    TBrokerHttpSession &session = MakeSession();
    const QString url = Server.Url(QStringLiteral("/a b"));
    QBuffer dest;
    dest.open(QIODevice::WriteOnly);
    const std::function<void(int &)> calls[] = {
        [&](int &s) { session.Get(url, true, true, QString(), s); },
        [&](int &s) { int a, b, c; session.GetWithPagesInfo(url, a, b, c, true, true, QString(), s); },
        [&](int &s) { session.GetFile(url, true, true, &dest, s); },
        [&](int &s) { session.Delete(url, true, true, s); },
        [&](int &s) { session.Post(url, true, true, s); },
        [&](int &s) { session.Post(url, QByteArray("{}"), true, true, "application/json", s); },
        [&](int &s) { session.Put(url, QStringList{"a=1"}, true, true, QString(), s); },
        [&](int &s) { session.Put(url, TBrokerMultipartFormData{}, true, true, s); },
    };
    for (const auto &call : calls) {
        int status = 77;
        try {
            call(status);
            ADD_FAILURE() << "no assertion";
        } catch (const EAssertionFailed &e) {
            EXPECT_EQ(e.Message(), "Invalid space char in url");
        }
        EXPECT_EQ(status, 77);
    }
    EXPECT_TRUE(Server.Journal().empty());
    EXPECT_TRUE(Rotations.empty());

    // The download operations do not check; encoding turns the space into %20.
    EXPECT_EQ(session.Get(url, &dest, false, true), 200);
    EXPECT_EQ(LastRequest().Target, "/a%20b");
}

TEST_F(BrokerHttpSession, EncodesUrlBytesOutsidePrintableAscii)
{
    const std::pair<QString, QByteArray> cases[] = {
        {QStringLiteral("/find?name=Иван&x=1"), "/find?name=%D0%98%D0%B2%D0%B0%D0%BD&x=1"},
        {QStringLiteral("/a%2fb%2F?%zz=%"), "/a%2fb%2F?%zz=%"},
        {QStringLiteral("a b\t\x7f~!"), "a%20b%09%7F~!"},
        {QStringLiteral("€"), "%E2%82%AC"},
    };
    for (const auto &[url, encoded] : cases)
        EXPECT_EQ(TBrokerHttpSession::EncodeUrl(url), encoded) << url.toStdString();

    Answer("/find");
    int status = 0;
    MakeSession().Get(Server.Url(QStringLiteral("/find?name=Иван&path=a%2fb")), true, true, QString(), status);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(LastRequest().Target, "/find?name=%D0%98%D0%B2%D0%B0%D0%BD&path=a%2fb");
}

TEST_F(BrokerHttpSession, PostsFormsAndPutsBodies)
{
    const auto record = [](const httplib::Request &ARequest, httplib::Response &AResponse) {
        AResponse.set_content("ответ " + ARequest.method, "text/plain; charset=utf-8");
    };
    Server.Http().Post("/r", record);
    Server.Http().Put("/r", record);
    Server.Http().Delete("/r", record);
    TBrokerHttpSession &session = MakeSession();
    const QString url = Server.Url(QStringLiteral("/r"));
    int status = 0;

    EXPECT_EQ(session.Post(url, QStringList{"email=a b@x.ru", "password=п&=1", "flag"}, true, false, QString(), status),
              "ответ POST");
    EXPECT_EQ(LastRequest().Body, "email=a+b%40x.ru&password=%D0%BF%26%3D1&flag=");
    EXPECT_EQ(LastRequest().Header("Content-Type"), "application/x-www-form-urlencoded");

    session.Post(url, true, false, status);
    EXPECT_EQ(LastRequest().Body, "");

    session.Post(url, QByteArray("raw"), true, false, QString(), status);
    EXPECT_EQ(LastRequest().Header("Content-Type"), "<absent>");

    EXPECT_EQ(session.Put(url, QByteArray(R"({"name":"Отдел"})"), true, false, "application/json", status),
              "ответ PUT");
    EXPECT_EQ(status, 200);
    EXPECT_EQ(LastRequest().Method, "PUT");
    EXPECT_EQ(LastRequest().Body, R"({"name":"Отдел"})");
    EXPECT_EQ(LastRequest().Header("Content-Type"), "application/json");

    session.Put(url, TBrokerMultipartFormData{{"note", "hello", "", ""}, {"file", "PDF", "a.pdf", "application/pdf"}},
                true, false, status);
    EXPECT_EQ(LastRequest().Method, "PUT");
    EXPECT_NE(LastRequest().Header("Content-Type").find("multipart/form-data; boundary="), std::string::npos);
    const httplib::MultipartFormDataMap files = LastRequest().Files;
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files.find("note")->second.content, "hello");
    EXPECT_EQ(files.find("file")->second.filename, "a.pdf");
    EXPECT_EQ(files.find("file")->second.content_type, "application/pdf");

    EXPECT_EQ(session.Delete(url, true, false, status), "ответ DELETE");
    EXPECT_EQ(status, 200);
}

TEST_F(BrokerHttpSession, DownloadsFilesRangesAndSizes)
{
    std::string content;
    for (int i = 0; i < 1000; ++i)
        content += char('a' + i % 26);
    Server.Http().Get("/file", [content](const httplib::Request &, httplib::Response &AResponse) {
        AResponse.set_content(content, "application/octet-stream");
    });
    Server.Http().Get("/empty", [](const httplib::Request &, httplib::Response &AResponse) {
        AResponse.set_content("", "application/octet-stream");
    });
    Server.Http().Get("/missing", [](const httplib::Request &, httplib::Response &AResponse) {
        AResponse.status = 404;
        AResponse.set_content("not here", "text/plain");
    });
    TBrokerHttpSession &session = MakeSession(TBrokerHttpSessionKind::Download);
    const QString url = Server.Url(QStringLiteral("/file"));

    EXPECT_EQ(session.GetSize(url, false, false), 1000);
    EXPECT_EQ(LastRequest().Method, "HEAD");

    QBuffer range;
    range.open(QIODevice::WriteOnly);
    EXPECT_EQ(session.GetRange(url, 0, 10, &range, false, false), 206);
    EXPECT_EQ(LastRequest().Header("Range"), "bytes=0-9");
    EXPECT_EQ(session.GetRange(url, 990, 10, &range, false, false), 206);
    EXPECT_EQ(range.data().toStdString(), content.substr(0, 10) + content.substr(990));

    QBuffer whole;
    whole.open(QIODevice::WriteOnly);
    EXPECT_EQ(session.Get(url, &whole, false, false), 200);
    EXPECT_EQ(whole.data().toStdString(), content);

    struct TCase
    {
        const char *Path;
        bool Result;
        int Status;
    } cases[] = {{"/file", true, 200}, {"/empty", false, 0}, {"/missing", false, 404}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Path);
        QBuffer dest;
        dest.open(QIODevice::WriteOnly);
        int status = -1;
        EXPECT_EQ(session.GetFile(Server.Url(c.Path), false, false, &dest, status), c.Result);
        EXPECT_EQ(status, c.Status);
    }
}

// gzip framing around zlib's raw deflate stream.
QByteArray Gzip(const QByteArray &AData)
{
    const QByteArray zlib = qCompress(AData).mid(4); // drop Qt's length prefix
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : AData) {
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xFFFFFFFFu;
    QByteArray out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
    out += zlib.mid(2, zlib.size() - 6);
    for (const quint32 value : {crc, static_cast<quint32>(AData.size())})
        for (int shift = 0; shift < 32; shift += 8)
            out += char((value >> shift) & 0xFF);
    return out;
}

TEST_F(BrokerHttpSession, DecodesCompressedBodies)
{
    const QByteArray body = QStringLiteral(R"({"data":"Сжатый ответ, сжатый ответ, сжатый ответ"})").toUtf8();
    // An octet-stream type keeps the server from compressing on its own; for
    // JSON it picks brotli from our Accept-Encoding.
    const std::pair<const char *, QByteArray> encodings[] = {
        {"gzip", Gzip(body)}, {"deflate", qCompress(body).mid(4)}, {"", body}};
    for (const auto &[encoding, wire] : encodings) {
        const std::string name = encoding;
        const std::string path = "/encoded-" + name;
        const std::string bytes = wire.toStdString();
        Server.Http().Get(path, [bytes, name](const httplib::Request &, httplib::Response &AResponse) {
            if (name.empty()) {
                AResponse.set_content(bytes, "application/json");
                return;
            }
            AResponse.set_header("Content-Encoding", name);
            AResponse.set_content(bytes, "application/octet-stream");
        });
        int status = 0;
        EXPECT_EQ(MakeSession().Get(Server.Url(QString::fromStdString(path)), true, false, QString(), status),
                  QString::fromUtf8(body))
            << encoding;
    }
}

TEST_F(BrokerHttpSession, AbortEndsAStalledAnswerAndEveryLaterRequest)
{
    Server.Stall("/stall");
    TBrokerHttpSession &session = MakeSession();
    int status = -1;
    auto running = std::async(std::launch::async,
                              [&] { return session.Get(Server.Url("/stall"), true, false, QString(), status); });
    ASSERT_TRUE(Server.WaitStalled(1));
    session.Abort();
    ASSERT_EQ(running.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(running.get(), QString());
    EXPECT_EQ(status, 0);

    EXPECT_EQ(session.GetSize(Server.Url("/stall"), false, false), -1);
    EXPECT_EQ(Server.StalledCount(), 1) << "no retry after an abort, no request once aborted";
    EXPECT_TRUE(session.IsAborted());
    EXPECT_TRUE(Rotations.empty());
}

TEST_F(BrokerHttpSession, IdleLimitEndsAStalledAnswerAsNoResponse)
{
    Server.Stall("/stall");
    TBrokerHttpSession &session = MakeSession(TBrokerHttpSessionKind::Api, {.ConnectMs = 2000, .IdleMs = 50});
    int status = -1;
    EXPECT_EQ(session.Get(Server.Url("/stall"), true, false, QString(), status), QString());
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Server.StalledCount(), 3);
}

TEST_F(BrokerHttpSession, FollowsRedirectsOnlyWithoutTheSession)
{
    Server.Http().Get("/moved", [](const httplib::Request &, httplib::Response &AResponse) {
        AResponse.set_redirect("/target");
    });
    Answer("/target", "arrived");
    TBrokerHttpSession &session = MakeSession();
    int status = 0;
    session.Get(Server.Url("/moved"), true, false, QString(), status);
    EXPECT_EQ(status, 302);
    EXPECT_EQ(session.Get(Server.Url("/moved"), false, false, QString(), status), "arrived");
    EXPECT_EQ(status, 200);
}

} // namespace
