#include "controllers/Controller.Broker.Http.Session.h"
#include "core/Core.Common.h"

#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"

#include <QIODevice>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>

namespace
{

using TClock = std::chrono::steady_clock;

const char *const FormContentType = "application/x-www-form-urlencoded";

struct TSlistDeleter
{
    void operator()(curl_slist *AList) const { curl_slist_free_all(AList); }
};
using TSlist = std::unique_ptr<curl_slist, TSlistDeleter>;

struct TMimeDeleter
{
    void operator()(curl_mime *AMime) const { curl_mime_free(AMime); }
};
using TMime = std::unique_ptr<curl_mime, TMimeDeleter>;

void EnsureCurlGlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void AppendEscaped(QByteArray &AOut, unsigned char AByte)
{
    static const char Hex[] = "0123456789ABCDEF";
    AOut += '%';
    AOut += Hex[AByte >> 4];
    AOut += Hex[AByte & 0x0F];
}

// application/x-www-form-urlencoded form of one name or value.
QByteArray EncodeFormComponent(const QString &AText)
{
    QByteArray out;
    for (const char c : AText.toUtf8()) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '*' || b == '-'
            || b == '.' || b == '_')
            out += c;
        else if (b == ' ')
            out += '+';
        else
            AppendEscaped(out, b);
    }
    return out;
}

void CheckUrl(const QString &AUrl)
{
    if (AUrl.contains(QLatin1Char(' ')))
        throw EAssertionFailed(QStringLiteral("Invalid space char in url"));
}

// Forms go out as forms unless the caller names another type.
QString FormType(const QString &AContentType)
{
    return AContentType.isEmpty() ? QString::fromLatin1(FormContentType) : AContentType;
}

int ToIntOrZero(const QByteArray &AText)
{
    bool ok = false;
    const int value = AText.toInt(&ok);
    return ok ? value : 0;
}

} // namespace

enum class TBrokerHttpMethod { Get, Head, Post, Put, Delete };

struct TBrokerHttpSession::TRequest
{
    TBrokerHttpMethod Method = TBrokerHttpMethod::Get;
    QString Url{};
    bool IsWithAuth = false;
    bool IsURLEncode = false;
    QString ContentType{};
    QByteArray Body{};
    const TBrokerMultipartFormData *Multipart = nullptr;
    QByteArray Range{};
    // Where the body goes; the reply's buffer when null.
    QIODevice *Sink = nullptr;
};

struct TBrokerHttpSession::TReply
{
    bool Arrived = false;
    int StatusCode = 0;
    QByteArray Body;
    std::int64_t SinkBytes = 0;
    std::int64_t ContentLength = -1;
    // Names in lower case; the headers of the final response only.
    std::vector<std::pair<QByteArray, QByteArray>> Headers;

    QByteArray Header(const QByteArray &ALowerName) const
    {
        for (const auto &[name, value] : Headers)
            if (name == ALowerName)
                return value;
        return {};
    }
};

struct TBrokerHttpSession::TImpl
{
    CURL *Easy = nullptr;
    CURLM *Multi = nullptr;
    QByteArray UserAgent;
    TBrokerHttpTimeouts Timeouts;
    const std::atomic<bool> *Aborted = nullptr;

    // State of the running transfer.
    TReply *Reply = nullptr;
    QIODevice *Sink = nullptr;
    TClock::time_point LastActivity;
    bool IsConnected = false;
    curl_off_t LastDownloaded = 0;
    curl_off_t LastUploaded = 0;

    ~TImpl()
    {
        if (Easy)
            curl_easy_cleanup(Easy);
        if (Multi)
            curl_multi_cleanup(Multi);
    }

    void Touch() { LastActivity = TClock::now(); }

    std::int64_t IdleMsLeft() const
    {
        const auto idle = std::chrono::duration_cast<std::chrono::milliseconds>(TClock::now() - LastActivity);
        return Timeouts.IdleMs - idle.count();
    }

    bool ShouldStop() const { return Aborted->load() || (IsConnected && IdleMsLeft() <= 0); }

    // The connection is up and the request is about to go out.
    static int OnConnected(void *AUser, char *, char *, int, int)
    {
        auto *self = static_cast<TImpl *>(AUser);
        self->IsConnected = true;
        self->Touch();
        return CURL_PREREQFUNC_OK;
    }

    static size_t OnBody(char *AData, size_t ASize, size_t ACount, void *AUser)
    {
        auto *self = static_cast<TImpl *>(AUser);
        const size_t n = ASize * ACount;
        self->Touch();
        if (self->Sink) {
            if (self->Sink->write(AData, static_cast<qint64>(n)) != static_cast<qint64>(n))
                return 0; // ends the transfer as a failure
            self->Reply->SinkBytes += static_cast<std::int64_t>(n);
        } else {
            self->Reply->Body.append(AData, static_cast<qsizetype>(n));
        }
        return n;
    }

    static size_t OnHeader(char *AData, size_t ASize, size_t ACount, void *AUser)
    {
        auto *self = static_cast<TImpl *>(AUser);
        const size_t n = ASize * ACount;
        self->Touch();
        const QByteArray line(AData, static_cast<qsizetype>(n));
        if (line.startsWith("HTTP/")) {
            // A new response begins (interim or redirected ones before it).
            self->Reply->Headers.clear();
            return n;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            self->Reply->Headers.emplace_back(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        return n;
    }

    static int OnProgress(void *AUser, curl_off_t, curl_off_t ADownloaded, curl_off_t, curl_off_t AUploaded)
    {
        auto *self = static_cast<TImpl *>(AUser);
        if (ADownloaded != self->LastDownloaded || AUploaded != self->LastUploaded) {
            self->LastDownloaded = ADownloaded;
            self->LastUploaded = AUploaded;
            self->Touch();
        }
        return self->ShouldStop() ? 1 : 0;
    }

    void Setup(const TRequest &ARequest, const QByteArray &AUrl, curl_slist *AHeaders, curl_mime *AMime)
    {
        curl_easy_reset(Easy);
        curl_easy_setopt(Easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(Easy, CURLOPT_URL, AUrl.constData());
        curl_easy_setopt(Easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(Easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // The session headers must never follow a redirect to another host:
        // authenticated requests do not follow redirects at all.
        curl_easy_setopt(Easy, CURLOPT_FOLLOWLOCATION, ARequest.IsWithAuth ? 0L : 1L);
        curl_easy_setopt(Easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(Easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(Easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(Easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(Timeouts.ConnectMs));
        curl_easy_setopt(Easy, CURLOPT_USERAGENT, UserAgent.constData());
        curl_easy_setopt(Easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate, br");
        curl_easy_setopt(Easy, CURLOPT_HTTPHEADER, AHeaders);
        curl_easy_setopt(Easy, CURLOPT_WRITEFUNCTION, &TImpl::OnBody);
        curl_easy_setopt(Easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(Easy, CURLOPT_HEADERFUNCTION, &TImpl::OnHeader);
        curl_easy_setopt(Easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(Easy, CURLOPT_XFERINFOFUNCTION, &TImpl::OnProgress);
        curl_easy_setopt(Easy, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(Easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(Easy, CURLOPT_PREREQFUNCTION, &TImpl::OnConnected);
        curl_easy_setopt(Easy, CURLOPT_PREREQDATA, this);
        // libcurl sends a request again on its own when a reused connection
        // dies before the answer. A write must go out once (it may have been
        // carried out already), so writes take a connection of their own.
        const bool isWrite = ARequest.Method == TBrokerHttpMethod::Post || ARequest.Method == TBrokerHttpMethod::Put
                          || ARequest.Method == TBrokerHttpMethod::Delete;
        curl_easy_setopt(Easy, CURLOPT_FRESH_CONNECT, isWrite ? 1L : 0L);
        curl_easy_setopt(Easy, CURLOPT_FORBID_REUSE, isWrite ? 1L : 0L);

        switch (ARequest.Method) {
        case TBrokerHttpMethod::Get:
            curl_easy_setopt(Easy, CURLOPT_HTTPGET, 1L);
            break;
        case TBrokerHttpMethod::Head:
            curl_easy_setopt(Easy, CURLOPT_NOBODY, 1L);
            break;
        case TBrokerHttpMethod::Delete:
            curl_easy_setopt(Easy, CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
        case TBrokerHttpMethod::Post:
        case TBrokerHttpMethod::Put:
            if (AMime) {
                curl_easy_setopt(Easy, CURLOPT_MIMEPOST, AMime);
            } else {
                curl_easy_setopt(Easy, CURLOPT_POST, 1L);
                curl_easy_setopt(Easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(ARequest.Body.size()));
                curl_easy_setopt(Easy, CURLOPT_POSTFIELDS, ARequest.Body.constData());
            }
            if (ARequest.Method == TBrokerHttpMethod::Put)
                curl_easy_setopt(Easy, CURLOPT_CUSTOMREQUEST, "PUT");
            break;
        }
        if (!ARequest.Range.isEmpty())
            curl_easy_setopt(Easy, CURLOPT_RANGE, ARequest.Range.constData());
    }

    TMime MakeMime(const TBrokerMultipartFormData &AParts)
    {
        TMime mime(curl_mime_init(Easy));
        if (!mime)
            throw EOutOfMemory(QStringLiteral("Multipart form not created."));
        for (const TBrokerMultipartPart &part : AParts) {
            curl_mimepart *field = curl_mime_addpart(mime.get());
            if (!field)
                throw EOutOfMemory(QStringLiteral("Multipart form not created."));
            curl_mime_name(field, part.Name.toUtf8().constData());
            curl_mime_data(field, part.Data.constData(), static_cast<size_t>(part.Data.size()));
            if (!part.FileName.isEmpty())
                curl_mime_filename(field, part.FileName.toUtf8().constData());
            if (!part.ContentType.isEmpty())
                curl_mime_type(field, part.ContentType.toUtf8().constData());
        }
        return mime;
    }

    // One exchange, driven here rather than by curl_easy_perform so that Abort
    // can wake the wait at once and the idle limit is kept in milliseconds.
    void Perform(const TRequest &ARequest, const QByteArray &AUrl, curl_slist *AHeaders, TReply &AReply)
    {
        TMime mime;
        if (ARequest.Multipart)
            mime = MakeMime(*ARequest.Multipart);
        Setup(ARequest, AUrl, AHeaders, mime.get());
        Reply = &AReply;
        Sink = ARequest.Sink;
        LastDownloaded = LastUploaded = 0;
        IsConnected = false;
        Touch();
        if (curl_multi_add_handle(Multi, Easy) != CURLM_OK) {
            Reply = nullptr;
            Sink = nullptr;
            return;
        }
        bool done = false;
        CURLcode result = CURLE_ABORTED_BY_CALLBACK;
        while (!done) {
            int running = 0;
            if (curl_multi_perform(Multi, &running) != CURLM_OK)
                break;
            int queued = 0;
            while (CURLMsg *message = curl_multi_info_read(Multi, &queued)) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == Easy) {
                    result = message->data.result;
                    done = true;
                }
            }
            if (done || running == 0 || ShouldStop())
                break;
            const auto wait = IsConnected ? std::clamp<std::int64_t>(IdleMsLeft(), 1, 1000) : 1000;
            curl_multi_poll(Multi, nullptr, 0, static_cast<int>(wait), nullptr);
        }
        if (done && result == CURLE_OK) {
            long code = 0;
            curl_easy_getinfo(Easy, CURLINFO_RESPONSE_CODE, &code);
            curl_off_t length = -1;
            curl_easy_getinfo(Easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            AReply.Arrived = code > 0;
            AReply.StatusCode = static_cast<int>(code);
            AReply.ContentLength = length;
        }
        // Removing an unfinished transfer ends it and drops its connection.
        curl_multi_remove_handle(Multi, Easy);
        Reply = nullptr;
        Sink = nullptr;
    }
};

TBrokerHttpSession::TBrokerHttpSession(TBrokerHttpSessionKind AKind, TBrokerSessionProvider AProvider,
                                       TBrokerSessionRotation ARotation, TBrokerHttpTimeouts ATimeouts)
    : FKind(AKind), FProvider(std::move(AProvider)), FRotation(std::move(ARotation)), FTimeouts(ATimeouts),
      FImpl(std::make_unique<TImpl>())
{
    EnsureCurlGlobalInit();
    FImpl->Easy = curl_easy_init();
    FImpl->Multi = curl_multi_init();
    if (!FImpl->Easy || !FImpl->Multi)
        throw EOutOfMemory(QStringLiteral("HTTP client not created."));
    FImpl->UserAgent = UserAgent().toUtf8();
    FImpl->Timeouts = FTimeouts;
    FImpl->Aborted = &FAborted;
}

TBrokerHttpSession::~TBrokerHttpSession() = default;

QString TBrokerHttpSession::UserAgent() const
{
    if (FKind == TBrokerHttpSessionKind::Download)
        return QStringLiteral("NelvarionERP");
    return QStringLiteral("NelvarionERP/") + FormatApplicationVersion(QStringLiteral("%0:d.%1:d.%3:d"))
         + QStringLiteral(".Linux_x64");
}

void TBrokerHttpSession::Abort()
{
    FAborted.store(true);
    curl_multi_wakeup(FImpl->Multi);
}

QByteArray TBrokerHttpSession::EncodeUrl(const QString &AUrl)
{
    QByteArray out;
    for (const char c : AUrl.toUtf8()) {
        const auto b = static_cast<unsigned char>(c);
        // "%" lies inside the kept range, so existing escapes pass unchanged.
        if (b >= '!' && b <= '~')
            out += c;
        else
            AppendEscaped(out, b);
    }
    return out;
}

QByteArray TBrokerHttpSession::EncodeForm(const QStringList &ALines)
{
    QByteArray out;
    for (const QString &line : ALines) {
        const qsizetype separator = line.indexOf(QLatin1Char('='));
        if (!out.isEmpty())
            out += '&';
        out += EncodeFormComponent(separator < 0 ? line : line.left(separator));
        out += '=';
        if (separator >= 0)
            out += EncodeFormComponent(line.mid(separator + 1));
    }
    return out;
}

void TBrokerHttpSession::Rotate(const TReply &AReply)
{
    if (!FRotation)
        return;
    try {
        FRotation(QString::fromUtf8(AReply.Header("access-token")), QString::fromUtf8(AReply.Header("client")),
                  QString::fromUtf8(AReply.Header("uid")));
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[TBrokerHttpSession.ChangeSessionAuth] exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
    }
}

bool TBrokerHttpSession::Exchange(const TRequest &ARequest, int AAttempts, TReply &AReply)
{
    TSlist headers;
    const auto add = [&headers](const QByteArray &ALine) {
        curl_slist *list = curl_slist_append(headers.get(), ALine.constData());
        if (!list)
            throw EOutOfMemory(QStringLiteral("Request headers not created."));
        headers.release();
        headers.reset(list);
    };
    if (FKind == TBrokerHttpSessionKind::Api) {
        add("Accept: application/json");
        add("Accept-Charset: utf-8");
    } else {
        add("Accept:"); // not even curl's own "*/*"
    }
    if (ARequest.IsWithAuth) {
        // Headers with an empty value are left out.
        const TBrokerSessionAuth auth = FProvider ? FProvider() : TBrokerSessionAuth{};
        if (!auth.AccessToken.isEmpty()) {
            add("token-type: Bearer");
            add("access-token: " + auth.AccessToken.toUtf8());
        }
        if (!auth.Client.isEmpty())
            add("client: " + auth.Client.toUtf8());
        if (!auth.Uid.isEmpty())
            add("uid: " + auth.Uid.toUtf8());
    }
    if (!ARequest.ContentType.isEmpty())
        add("Content-Type: " + ARequest.ContentType.toUtf8());
    else if (!ARequest.Multipart)
        add("Content-Type:"); // no type of curl's own either
    add("Expect:");

    const QByteArray url = ARequest.IsURLEncode ? EncodeUrl(ARequest.Url) : ARequest.Url.toUtf8();
    for (int attempt = 1; attempt <= AAttempts && !IsAborted(); ++attempt) {
        AReply = TReply{};
        FImpl->Perform(ARequest, url, headers.get(), AReply);
        if (AReply.Arrived) {
            if (ARequest.IsWithAuth)
                Rotate(AReply);
            return true;
        }
        if (attempt < AAttempts && !IsAborted())
            std::this_thread::sleep_for(std::chrono::milliseconds(RetryPauseMs));
    }
    AReply = TReply{};
    return false;
}

QString TBrokerHttpSession::Text(const TRequest &ARequest, int AAttempts, int &AStatusCode, TReply *AReplyOut)
{
    CheckUrl(ARequest.Url);
    AStatusCode = 0;
    TReply reply;
    if (!Exchange(ARequest, AAttempts, reply))
        return {};
    AStatusCode = reply.StatusCode;
    QString text = QString::fromUtf8(reply.Body);
    if (AReplyOut)
        *AReplyOut = std::move(reply);
    return text;
}

QString TBrokerHttpSession::Get(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode,
                                const QString &AContentType, int &AStatusCode)
{
    const TRequest request{.Url = AUrl, .IsWithAuth = AIsWithAuth, .IsURLEncode = AIsURLEncode,
                           .ContentType = AContentType};
    return Text(request, MaxAttempts, AStatusCode);
}

QString TBrokerHttpSession::GetWithPagesInfo(const QString &AUrl, int &ATotalItems, int &ATotalPages,
                                             int &ACurrentPage, bool AIsWithAuth, bool AIsURLEncode,
                                             const QString &AContentType, int &AStatusCode)
{
    CheckUrl(AUrl);
    ATotalItems = ATotalPages = ACurrentPage = 0;
    const TRequest request{.Url = AUrl, .IsWithAuth = AIsWithAuth, .IsURLEncode = AIsURLEncode,
                           .ContentType = AContentType};
    TReply reply;
    QString text = Text(request, MaxAttempts, AStatusCode, &reply);
    if (reply.Arrived) {
        ATotalItems = ToIntOrZero(reply.Header("total-count"));
        ATotalPages = ToIntOrZero(reply.Header("total-pages"));
        ACurrentPage = ToIntOrZero(reply.Header("current-page"));
    }
    return text;
}

QString TBrokerHttpSession::GetWithPagesInfo(const QString &AUrl, int &ATotalPages, int &ACurrentPage,
                                             bool AIsWithAuth, bool AIsURLEncode, const QString &AContentType,
                                             int &AStatusCode)
{
    int totalItems = 0;
    return GetWithPagesInfo(AUrl, totalItems, ATotalPages, ACurrentPage, AIsWithAuth, AIsURLEncode, AContentType,
                            AStatusCode);
}

bool TBrokerHttpSession::GetFile(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode, QIODevice *ADest,
                                 int &AStatusCode)
{
    CheckUrl(AUrl);
    AStatusCode = 0;
    if (!ADest)
        return false;
    const TRequest request{.Url = AUrl, .IsWithAuth = AIsWithAuth, .IsURLEncode = AIsURLEncode, .Sink = ADest};
    TReply reply;
    if (!Exchange(request, 1, reply) || reply.SinkBytes == 0)
        return false;
    AStatusCode = reply.StatusCode;
    return AStatusCode == 200;
}

QString TBrokerHttpSession::Delete(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode, int &AStatusCode)
{
    const TRequest request{.Method = TBrokerHttpMethod::Delete, .Url = AUrl, .IsWithAuth = AIsWithAuth,
                           .IsURLEncode = AIsURLEncode};
    return Text(request, 1, AStatusCode);
}

QString TBrokerHttpSession::Upload(bool AIsPut, const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode,
                                   const QString &AContentType, const QByteArray &ABody,
                                   const TBrokerMultipartFormData *AMultipart, int &AStatusCode)
{
    const TRequest request{.Method = AIsPut ? TBrokerHttpMethod::Put : TBrokerHttpMethod::Post, .Url = AUrl,
                           .IsWithAuth = AIsWithAuth, .IsURLEncode = AIsURLEncode, .ContentType = AContentType,
                           .Body = ABody, .Multipart = AMultipart};
    return Text(request, 1, AStatusCode);
}

QString TBrokerHttpSession::Post(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode, int &AStatusCode)
{
    return Post(AUrl, QStringList(), AIsWithAuth, AIsURLEncode, QString(), AStatusCode);
}

QString TBrokerHttpSession::Post(const QString &AUrl, const QStringList &ASource, bool AIsWithAuth,
                                 bool AIsURLEncode, const QString &AContentType, int &AStatusCode)
{
    return Upload(false, AUrl, AIsWithAuth, AIsURLEncode, FormType(AContentType), EncodeForm(ASource), nullptr,
                  AStatusCode);
}

QString TBrokerHttpSession::Post(const QString &AUrl, const TBrokerMultipartFormData &ASource, bool AIsWithAuth,
                                 bool AIsURLEncode, int &AStatusCode)
{
    return Upload(false, AUrl, AIsWithAuth, AIsURLEncode, QString(), QByteArray(), &ASource, AStatusCode);
}

QString TBrokerHttpSession::Post(const QString &AUrl, const QByteArray &ASource, bool AIsWithAuth,
                                 bool AIsURLEncode, const QString &AContentType, int &AStatusCode)
{
    return Upload(false, AUrl, AIsWithAuth, AIsURLEncode, AContentType, ASource, nullptr, AStatusCode);
}

QString TBrokerHttpSession::Put(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode, int &AStatusCode)
{
    return Put(AUrl, QStringList(), AIsWithAuth, AIsURLEncode, QString(), AStatusCode);
}

QString TBrokerHttpSession::Put(const QString &AUrl, const QStringList &ASource, bool AIsWithAuth,
                                bool AIsURLEncode, const QString &AContentType, int &AStatusCode)
{
    return Upload(true, AUrl, AIsWithAuth, AIsURLEncode, FormType(AContentType), EncodeForm(ASource), nullptr,
                  AStatusCode);
}

QString TBrokerHttpSession::Put(const QString &AUrl, const TBrokerMultipartFormData &ASource, bool AIsWithAuth,
                                bool AIsURLEncode, int &AStatusCode)
{
    return Upload(true, AUrl, AIsWithAuth, AIsURLEncode, QString(), QByteArray(), &ASource, AStatusCode);
}

QString TBrokerHttpSession::Put(const QString &AUrl, const QByteArray &ASource, bool AIsWithAuth,
                                bool AIsURLEncode, const QString &AContentType, int &AStatusCode)
{
    return Upload(true, AUrl, AIsWithAuth, AIsURLEncode, AContentType, ASource, nullptr, AStatusCode);
}

int TBrokerHttpSession::Download(const TRequest &ARequest, QIODevice *ADest)
{
    if (!ADest)
        return 0;
    TReply reply;
    if (!Exchange(ARequest, MaxAttempts, reply))
        return 0;
    ADest->write(reply.Body);
    return reply.StatusCode;
}

int TBrokerHttpSession::Get(const QString &AUrl, QIODevice *ADest, bool AIsWithAuth, bool AIsURLEncode)
{
    const TRequest request{.Url = AUrl, .IsWithAuth = AIsWithAuth, .IsURLEncode = AIsURLEncode};
    return Download(request, ADest);
}

int TBrokerHttpSession::GetRange(const QString &AUrl, std::int64_t AOffset, std::int64_t ACount, QIODevice *ADest,
                                 bool AIsWithAuth, bool AIsURLEncode)
{
    // Both ends included: "bytes=first-last".
    const TRequest request{.Url = AUrl, .IsWithAuth = AIsWithAuth, .IsURLEncode = AIsURLEncode,
                           .Range = QByteArray::number(AOffset) + '-' + QByteArray::number(AOffset + ACount - 1)};
    return Download(request, ADest);
}

std::int64_t TBrokerHttpSession::GetSize(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode)
{
    const TRequest request{.Method = TBrokerHttpMethod::Head, .Url = AUrl, .IsWithAuth = AIsWithAuth,
                           .IsURLEncode = AIsURLEncode};
    TReply reply;
    if (!Exchange(request, MaxAttempts, reply))
        return -1;
    return reply.ContentLength;
}
