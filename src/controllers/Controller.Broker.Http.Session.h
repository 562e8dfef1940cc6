#pragma once
// The HTTP client of one worker thread: the service's JSON API for the HTTP
// worker, file downloads for the slow worker. Synchronous; used by the worker's
// own thread only, except Abort, which any thread may call.
//
// The session knows neither its worker nor the broker. It reads the current
// session values through a provider (the owner takes its own lock in there)
// and hands the tokens of every response to an authenticated request to a
// rotation hook, never holding a lock of its own meanwhile.
//
// Transport failures (no connection, time-out, refused certificate, broken
// transfer, abort) raise nothing: the request ends without a response, the
// status stays 0 and the text is empty.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;

// JSON API: Accept/Accept-Charset and the versioned User-Agent.
// Download: Accept-Encoding only and the bare User-Agent.
enum class TBrokerHttpSessionKind { Api, Download };

struct TBrokerSessionAuth
{
    QString AccessToken;
    QString Client;
    QString Uid;
};

// Called while a verb sets up its headers, once per verb.
using TBrokerSessionProvider = std::function<TBrokerSessionAuth()>;
// Called after every response to an authenticated request with the values the
// response carried (empty when a header is absent).
using TBrokerSessionRotation =
    std::function<void(const QString &AAccessToken, const QString &AClient, const QString &AUid)>;

struct TBrokerHttpTimeouts
{
    int ConnectMs = 20000;
    // Longest time without a byte moving either way (response and send),
    // counted once the connection is up: connecting has its own limit.
    int IdleMs = 60000;
};

// One part of a multipart form: a field when FileName is empty, else a file.
struct TBrokerMultipartPart
{
    QString Name;
    QByteArray Data;
    QString FileName;
    QString ContentType;
};
using TBrokerMultipartFormData = std::vector<TBrokerMultipartPart>;

class TBrokerHttpSession
{
public:
    static constexpr int MaxAttempts = 3;
    static constexpr int RetryPauseMs = 10;

    TBrokerHttpSession(TBrokerHttpSessionKind AKind, TBrokerSessionProvider AProvider,
                       TBrokerSessionRotation ARotation, TBrokerHttpTimeouts ATimeouts = {});
    ~TBrokerHttpSession();
    TBrokerHttpSession(const TBrokerHttpSession &) = delete;
    TBrokerHttpSession &operator=(const TBrokerHttpSession &) = delete;

    TBrokerHttpSessionKind Kind() const { return FKind; }
    QString UserAgent() const;

    // JSON API verbs. A URL holding a space raises EAssertionFailed before
    // anything is sent and leaves AStatusCode as it was.
    QString Get(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode, const QString &AContentType,
                int &AStatusCode);
    QString GetWithPagesInfo(const QString &AUrl, int &ATotalItems, int &ATotalPages, int &ACurrentPage,
                             bool AIsWithAuth, bool AIsURLEncode, const QString &AContentType, int &AStatusCode);
    QString GetWithPagesInfo(const QString &AUrl, int &ATotalPages, int &ACurrentPage, bool AIsWithAuth,
                             bool AIsURLEncode, const QString &AContentType, int &AStatusCode);
    // True only for status 200 with at least one byte written into ADest.
    bool GetFile(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode, QIODevice *ADest, int &AStatusCode);
    QString Delete(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode, int &AStatusCode);

    // An empty form.
    QString Post(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode, int &AStatusCode);
    // "name=value" lines sent as application/x-www-form-urlencoded (or AContentType when given).
    QString Post(const QString &AUrl, const QStringList &ASource, bool AIsWithAuth, bool AIsURLEncode,
                 const QString &AContentType, int &AStatusCode);
    QString Post(const QString &AUrl, const TBrokerMultipartFormData &ASource, bool AIsWithAuth,
                 bool AIsURLEncode, int &AStatusCode);
    // Raw bytes; Content-Type only when AContentType is not empty.
    QString Post(const QString &AUrl, const QByteArray &ASource, bool AIsWithAuth, bool AIsURLEncode,
                 const QString &AContentType, int &AStatusCode);

    QString Put(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode, int &AStatusCode);
    QString Put(const QString &AUrl, const QStringList &ASource, bool AIsWithAuth, bool AIsURLEncode,
                const QString &AContentType, int &AStatusCode);
    QString Put(const QString &AUrl, const TBrokerMultipartFormData &ASource, bool AIsWithAuth,
                bool AIsURLEncode, int &AStatusCode);
    QString Put(const QString &AUrl, const QByteArray &ASource, bool AIsWithAuth, bool AIsURLEncode,
                const QString &AContentType, int &AStatusCode);

    // Download operations (no space check). Each returns the status code, 0
    // when no response came; ADest receives the body only from an attempt that
    // got a response, so a retried request never writes twice.
    int Get(const QString &AUrl, QIODevice *ADest, bool AIsWithAuth, bool AIsURLEncode);
    // Bytes AOffset .. AOffset + ACount - 1.
    int GetRange(const QString &AUrl, std::int64_t AOffset, std::int64_t ACount, QIODevice *ADest,
                 bool AIsWithAuth, bool AIsURLEncode);
    // HEAD: the response's Content-Length, -1 without a response or without the header.
    std::int64_t GetSize(const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode);

    // Ends the running transfer at once and fails every later one (shutdown).
    void Abort();
    bool IsAborted() const { return FAborted.load(); }

    // Bytes outside "!".."~" (in the UTF-8 form) become %XX; everything else is kept.
    static QByteArray EncodeUrl(const QString &AUrl);
    // "name=value" lines as an application/x-www-form-urlencoded body.
    static QByteArray EncodeForm(const QStringList &ALines);

private:
    struct TImpl;
    struct TRequest;
    struct TReply;

    // Header set-up, the attempts and the token rotation; true when a response arrived.
    bool Exchange(const TRequest &ARequest, int AAttempts, TReply &AReply);
    QString Text(const TRequest &ARequest, int AAttempts, int &AStatusCode, TReply *AReplyOut = nullptr);
    QString Upload(bool AIsPut, const QString &AUrl, bool AIsWithAuth, bool AIsURLEncode,
                   const QString &AContentType, const QByteArray &ABody, const TBrokerMultipartFormData *AMultipart,
                   int &AStatusCode);
    int Download(const TRequest &ARequest, QIODevice *ADest);
    void Rotate(const TReply &AReply);

    TBrokerHttpSessionKind FKind;
    TBrokerSessionProvider FProvider;
    TBrokerSessionRotation FRotation;
    TBrokerHttpTimeouts FTimeouts;
    std::atomic<bool> FAborted{false};
    std::unique_ptr<TImpl> FImpl;
};
