// The HTTP session through real libcurl against the service stand-in on
// 127.0.0.1 (its journal shows what arrived, its faults drop or stall
// requests). Multipart forms and ranged downloads go to a plain cpp-httplib
// server: the stand-in keeps no parsed parts and serves no byte ranges.
#include "controllers/Controller.Broker.Http.Session.h"
#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"
#include "fake_service/FakeService.h"
#include "support/TestHttpServer.h"

#include <QBuffer>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <array>
#include <future>

namespace
{

using namespace std::chrono_literals;
using TRotation = std::array<QString, 3>;

class BrokerHttpSession : public ::testing::Test
{
protected:
    // Declared before the sessions: the sessions close their connections first.
    FakeService Service;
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

    QString Url(const QString &APath) const { return QString::fromStdString(Service.BaseUrl()) + APath; }

    // GET APath answers with AReply (HEAD too).
    void Answer(const std::string &APath, FakeReply AReply)
    {
        Service.On("GET", APath, [AReply](const FakeRequest &) { return AReply; });
    }
    void Answer(const std::string &APath, const std::string &ABody = "{}")
    {
        FakeReply reply;
        reply.Body = ABody;
        Answer(APath, reply);
    }

    FakeJournalEntry LastRequest() const
    {
        const auto journal = Service.Journal();
        return journal.empty() ? FakeJournalEntry{} : journal.back();
    }
};

std::string HeaderOf(const FakeRequest &ARequest, const char *AName)
{
    return ARequest.HasHeader(AName) ? ARequest.Header(AName) : std::string("<absent>");
}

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
        session.Get(Url("/echo"), c.IsWithAuth, false, c.ContentType, status);
        ASSERT_EQ(status, 200);
        const FakeJournalEntry request = LastRequest();
        EXPECT_EQ(HeaderOf(request, "token-type"), c.TokenType);
        EXPECT_EQ(HeaderOf(request, "access-token"), c.AccessToken);
        EXPECT_EQ(HeaderOf(request, "client"), c.Client);
        EXPECT_EQ(HeaderOf(request, "uid"), c.IsWithAuth ? "user@corvanta.test" : "<absent>");
        EXPECT_EQ(HeaderOf(request, "Content-Type"), c.ContentTypeSent);
        EXPECT_EQ(HeaderOf(request, "Accept"), c.Accept);
        EXPECT_EQ(HeaderOf(request, "Accept-Charset"), c.AcceptCharset);
        EXPECT_EQ(HeaderOf(request, "Accept-Encoding"), "gzip, deflate, br");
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
    Service.On("POST", "/sign_in", [](const FakeRequest &) {
        FakeReply reply;
        reply.Status = 401; // an error status still carries a session
        reply.Headers = {{"access-token", "next-token"}, {"client", "client-2"}, {"uid", "user@corvanta.test"}};
        return reply;
    });
    Answer("/plain");
    TBrokerHttpSession &session = MakeSession();
    int status = 0;

    session.Post(Url("/sign_in"), QStringList{QStringLiteral("email=user@corvanta.test"), QStringLiteral("password=Pa55 word")},
                 true, true, QString(), status);
    EXPECT_EQ(status, 401);
    ASSERT_EQ(Rotations.size(), 1u);
    EXPECT_EQ(Rotations[0], (TRotation{"next-token", "client-2", "user@corvanta.test"}));

    session.Get(Url("/plain"), true, false, QString(), status);
    ASSERT_EQ(Rotations.size(), 2u);
    EXPECT_EQ(Rotations[1], (TRotation{"", "", ""})) << "absent headers empty the session";

    session.Post(Url("/sign_in"), false, false, status);
    session.Get(Url("/plain"), false, false, QString(), status);
    EXPECT_EQ(Rotations.size(), 2u) << "anonymous requests leave the session alone";

    MakeSession(TBrokerHttpSessionKind::Download).GetSize(Url("/plain"), true, false);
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
        FakeHeaders Headers;
        int TotalItems, TotalPages, CurrentPage;
    } cases[] = {
        {"/all", {{"Total-Count", "57"}, {"Total-Pages", "3"}, {"Current-Page", "2"}}, 57, 3, 2},
        {"/no-pages", {{"Total-Count", "57"}, {"Current-Page", "1"}}, 57, 0, 1},
        {"/garbage", {{"Total-Count", "5x"}, {"Total-Pages", ""}, {"Current-Page", "9"}}, 0, 0, 9},
    };
    TBrokerHttpSession &session = MakeSession();
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Path);
        FakeReply reply;
        reply.Body = "[1]";
        reply.Headers = c.Headers;
        Answer(c.Path, reply);
        int items = -1, pages = -1, page = -1, status = 0;
        EXPECT_EQ(session.GetWithPagesInfo(Url(c.Path), items, pages, page, true, false, QString(), status), "[1]");
        EXPECT_EQ(status, 200);
        EXPECT_EQ((std::array{items, pages, page}), (std::array{c.TotalItems, c.TotalPages, c.CurrentPage}));
        pages = page = -1;
        session.GetWithPagesInfo(Url(c.Path), pages, page, true, false, QString(), status);
        EXPECT_EQ((std::array{pages, page}), (std::array{c.TotalPages, c.CurrentPage}));
    }
}

TEST_F(BrokerHttpSession, RepeatsOnlyReadsThatGotNoResponse)
{
    using TCall = std::function<void(TBrokerHttpSession &, const QString &)>;
    struct TCase
    {
        const char *Name;
        std::size_t Attempts;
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
    Service.AddFault("*", "/x", FakeFault::Drop());
    Answer("/warm");
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Service.ClearJournal();
        // A new session; for writes also one whose connection is open from an
        // answered request: libcurl sends again on its own over a reused
        // connection that dies, which a write must never be.
        const bool isWrite = c.Name == std::string_view("Post") || c.Name == std::string_view("Put")
                          || c.Name == std::string_view("Delete");
        for (const bool isReused : isWrite ? std::vector{false, true} : std::vector{false}) {
            SCOPED_TRACE(isReused ? "reused connection" : "new connection");
            TBrokerHttpSession &session = MakeSession();
            if (isReused) {
                int status = 0;
                session.Get(Url(QStringLiteral("/warm")), false, false, QString(), status);
                ASSERT_EQ(status, 200);
            }
            Service.ClearJournal();
            EXPECT_NO_THROW(c.Call(session, Url(QStringLiteral("/x"))));
            EXPECT_EQ(Service.Requests("*", "/x").size(), c.Attempts);
        }
    }
    EXPECT_TRUE(Rotations.empty());

    // Nothing listening at all.
    int port = 0;
    {
        FakeService closed;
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
    const QString url = Url(QStringLiteral("/a b"));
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
    EXPECT_TRUE(Service.Journal().empty());
    EXPECT_TRUE(Rotations.empty());

    // The download operations do not check; encoding sends the space as %20.
    EXPECT_EQ(session.Get(url, &dest, false, true), 200);
    EXPECT_EQ(LastRequest().Path, "/a b");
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
    MakeSession().Get(Url(QStringLiteral("/find?name=Иван&path=a%2fb")), true, true, QString(), status);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(LastRequest().QueryString, "name=%D0%98%D0%B2%D0%B0%D0%BD&path=a%2fb");
    EXPECT_EQ(LastRequest().Param("name"), "Иван");
}

TEST_F(BrokerHttpSession, PostsFormsAndPutsBodies)
{
    Service.On("*", "/r", [](const FakeRequest &ARequest) {
        FakeReply reply;
        reply.Body = "ответ " + ARequest.Method;
        reply.ContentType = "text/plain; charset=utf-8";
        return reply;
    });
    TBrokerHttpSession &session = MakeSession();
    const QString url = Url(QStringLiteral("/r"));
    int status = 0;

    EXPECT_EQ(session.Post(url, QStringList{"email=a b@x.ru", "password=п&=1", "flag"}, true, false, QString(), status),
              "ответ POST");
    EXPECT_EQ(LastRequest().Body, "email=a+b%40x.ru&password=%D0%BF%26%3D1&flag=");
    EXPECT_EQ(LastRequest().Form, (FakeParams{{"email", "a b@x.ru"}, {"password", "п&=1"}, {"flag", ""}}));
    EXPECT_EQ(LastRequest().Header("Content-Type"), "application/x-www-form-urlencoded");

    session.Post(url, true, false, status);
    EXPECT_EQ(LastRequest().Body, "");

    session.Post(url, QByteArray("raw"), true, false, QString(), status);
    EXPECT_FALSE(LastRequest().HasHeader("Content-Type"));

    EXPECT_EQ(session.Put(url, QByteArray(R"({"name":"Отдел"})"), true, false, "application/json", status),
              "ответ PUT");
    EXPECT_EQ(status, 200);
    EXPECT_EQ(LastRequest().Method, "PUT");
    EXPECT_EQ(LastRequest().Body, R"({"name":"Отдел"})");
    EXPECT_EQ(LastRequest().Header("Content-Type"), "application/json");

    EXPECT_EQ(session.Delete(url, true, false, status), "ответ DELETE");
    EXPECT_EQ(status, 200);
}

TEST(BrokerHttpSessionMultipart, PutsMultipartForms)
{
    TTestServer server;
    server.Http().Put("/r", [](const httplib::Request &, httplib::Response &AResponse) {
        AResponse.set_content("ok", "text/plain");
    });
    TBrokerHttpSession session(
        TBrokerHttpSessionKind::Api, [] { return TBrokerSessionAuth{}; },
        [](const QString &, const QString &, const QString &) {});
    int status = 0;
    session.Put(server.Url(QStringLiteral("/r")),
                TBrokerMultipartFormData{{"note", "hello", "", ""}, {"file", "PDF", "a.pdf", "application/pdf"}}, true,
                false, status);
    EXPECT_EQ(status, 200);
    const TJournalEntry request = server.Journal().back();
    EXPECT_EQ(request.Method, "PUT");
    EXPECT_NE(request.Header("Content-Type").find("multipart/form-data; boundary="), std::string::npos);
    const httplib::MultipartFormDataMap files = request.Files;
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files.find("note")->second.content, "hello");
    EXPECT_EQ(files.find("file")->second.filename, "a.pdf");
    EXPECT_EQ(files.find("file")->second.content_type, "application/pdf");
}

// Ranged downloads need a server that serves byte ranges, which the stand-in does not.
TEST(BrokerHttpSessionFiles, DownloadsFilesRangesAndSizes)
{
    TTestServer server;
    std::string content;
    for (int i = 0; i < 1000; ++i)
        content += char('a' + i % 26);
    server.Http().Get("/file", [content](const httplib::Request &, httplib::Response &AResponse) {
        AResponse.set_content(content, "application/octet-stream");
    });
    server.Http().Get("/empty", [](const httplib::Request &, httplib::Response &AResponse) {
        AResponse.set_content("", "application/octet-stream");
    });
    server.Http().Get("/missing", [](const httplib::Request &, httplib::Response &AResponse) {
        AResponse.status = 404;
        AResponse.set_content("not here", "text/plain");
    });
    TBrokerHttpSession session(
        TBrokerHttpSessionKind::Download, [] { return TBrokerSessionAuth{}; },
        [](const QString &, const QString &, const QString &) {});
    const QString url = server.Url(QStringLiteral("/file"));
    const auto lastRequest = [&] { return server.Journal().back(); };

    EXPECT_EQ(session.GetSize(url, false, false), 1000);
    EXPECT_EQ(lastRequest().Method, "HEAD");

    QBuffer range;
    range.open(QIODevice::WriteOnly);
    EXPECT_EQ(session.GetRange(url, 0, 10, &range, false, false), 206);
    EXPECT_EQ(lastRequest().Header("Range"), "bytes=0-9");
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
        EXPECT_EQ(session.GetFile(server.Url(QString::fromLatin1(c.Path)), false, false, &dest, status), c.Result);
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
    // An octet-stream type keeps the server from compressing on its own.
    const std::pair<const char *, QByteArray> encodings[] = {
        {"gzip", Gzip(body)}, {"deflate", qCompress(body).mid(4)}, {"", body}};
    for (const auto &[encoding, wire] : encodings) {
        const std::string name = encoding;
        const std::string path = "/encoded-" + name;
        FakeReply reply;
        reply.Body = wire.toStdString();
        if (!name.empty()) {
            reply.Headers = {{"Content-Encoding", name}};
            reply.ContentType = "application/octet-stream";
        }
        Answer(path, reply);
        int status = 0;
        EXPECT_EQ(MakeSession().Get(Url(QString::fromStdString(path)), true, false, QString(), status),
                  QString::fromUtf8(body))
            << encoding;
    }
}

TEST_F(BrokerHttpSession, AbortEndsAStalledAnswerAndEveryLaterRequest)
{
    Service.AddFault("*", "/stall", FakeFault::Stall());
    TBrokerHttpSession &session = MakeSession();
    int status = -1;
    auto running =
        std::async(std::launch::async, [&] { return session.Get(Url("/stall"), true, false, QString(), status); });
    ASSERT_TRUE(Service.WaitForStalled(1, 10s));
    session.Abort();
    ASSERT_EQ(running.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(running.get(), QString());
    EXPECT_EQ(status, 0);

    EXPECT_EQ(session.GetSize(Url("/stall"), false, false), -1);
    EXPECT_EQ(Service.Requests("*", "/stall").size(), 1u) << "no retry after an abort, no request once aborted";
    EXPECT_TRUE(session.IsAborted());
    EXPECT_TRUE(Rotations.empty());
}

TEST_F(BrokerHttpSession, IdleLimitEndsAStalledAnswerAsNoResponse)
{
    Service.AddFault("GET", "/stall", FakeFault::Stall());
    // The idle clock starts when the connection is up, so however slowly this
    // machine connects, every attempt reaches the stand-in before it ends.
    TBrokerHttpSession &session = MakeSession(TBrokerHttpSessionKind::Api, {.ConnectMs = 20000, .IdleMs = 50});
    int status = -1;
    EXPECT_EQ(session.Get(Url("/stall"), true, false, QString(), status), QString());
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(Service.WaitForStalled(3, 120s));
    EXPECT_EQ(Service.Requests("GET", "/stall").size(), 3u);
}

TEST_F(BrokerHttpSession, FollowsRedirectsOnlyWithoutTheSession)
{
    FakeReply moved;
    moved.Status = 302;
    moved.Headers = {{"Location", "/target"}};
    Answer("/moved", moved);
    Answer("/target", "arrived");
    TBrokerHttpSession &session = MakeSession();
    int status = 0;
    session.Get(Url("/moved"), true, false, QString(), status);
    EXPECT_EQ(status, 302);
    EXPECT_EQ(session.Get(Url("/moved"), false, false, QString(), status), "arrived");
    EXPECT_EQ(status, 200);
}

} // namespace
