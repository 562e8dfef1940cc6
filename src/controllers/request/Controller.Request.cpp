#include "controllers/request/Controller.Request.h"

#include "controllers/Controller.Broker.Status.h"
#include "controllers/Controller.Broker.Thread.h"
#include "controllers/Controller.Broker.h"
#include "controllers/user/Controller.User.h"
#include "core/Core.Common.h"
#include "core/Core.Exceptions.h"
#include "core/Core.Common.Release.h"
#include "models/requests/Model.Request.Json.h"
#include "models/requests/Model.Request.Kinds.h"

#include <QLatin1StringView>
#include <array>
#include <utility>

namespace {

// What a task does with the request a reply carries, beyond reading it.
struct TRequestReplyUse
{
    bool IsFiles = true;    // prefetch its attachments
    bool IsAuthor = true;   // fetch the author's name when the reply left it out
    bool IsExecutor = true; // the same for the executor
    bool IsPhotos = true;   // prefetch the photos of its steps
};

std::int64_t SignedInUserId(const TBroker *ABroker)
{
    if (!ABroker)
        return -1;
    return ABroker->Auth().User().Id();
}

// The name of the user with AId (0 or more) when ACurrent is empty; nothing
// when the user cannot be fetched.
QString FetchedName(const TBrokerHttpTask &ATask, std::int64_t AId, const QString &ACurrent)
{
    if (AId < 0 || !ACurrent.isEmpty())
        return ACurrent;
    const std::unique_ptr<TUser> user = LoadUser(ATask.FindOwner(), ATask.Locale(), AId);
    return user ? user->Title() : ACurrent;
}

// Reads one request of a reply with the signed-in user's id and completes it
// as AUse says. Without the task's broker only the reading happens.
bool ReadRequestReply(const TBrokerHttpTask &ATask, TRequest &ARequest, const TJsonValue &AData, TRequestReplyUse AUse)
{
    TBroker *broker = OwnerBroker(ATask);
    if (!ParseRequest(&AData, &ARequest, SignedInUserId(broker)))
        return false;
    if (!broker)
        return true;
    QStringList urls;
    if (AUse.IsFiles)
        for (int i = 0; i < ARequest.FileAttachments().Count(); ++i)
            urls << ARequest.FileAttachments().GetItem(i).Url();
    if (AUse.IsAuthor)
        ARequest.SetAuthor(FetchedName(ATask, ARequest.AuthorId(), ARequest.Author()));
    if (AUse.IsExecutor)
        ARequest.SetExecutor(FetchedName(ATask, ARequest.ExecutorId(), ARequest.Executor()));
    if (AUse.IsPhotos)
        for (int i = 0; i < ARequest.Activities().Count(); ++i) {
            const TRequestActivity &activity = ARequest.Activities().GetItem(i);
            urls << activity.PlannedSignerPhoto() << activity.SignerPhoto();
        }
    StartTaskDownloads(ATask, urls);
    return true;
}

void AssertRequestId(std::int64_t AId)
{
    if (AId < 0)
        throw EAssertionFailed(QStringLiteral("Empty request id"));
}

// --- Current generation ---------------------------------------------------------------

// A new signer of a request; the answer is the request as it is then.
class TBrokerTaskRequestSignerAdd
    : public TBrokerTaskEntityResult<TRequestEntity, TBrokerHttpTaskEntity<TRequest>>
{
    using TDecl = TRequestEntity;
    CORVANTA_ENTITY_TASK(TBrokerTaskRequestSignerAdd, "SignerAdd", false)
    using TBase = TBrokerTaskEntityResult<TRequestEntity, TBrokerHttpTaskEntity<TRequest>>;

public:
    TBrokerTaskRequestSignerAdd(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                                TRequestStatusPtr AStatus, const TRequest *ARequest, std::int64_t ASignerId)
        : TBase(AOwner, ALocale, AUrlBase, std::move(AStatus), ARequest), FSignerId(ASignerId)
    {
    }
    TBrokerTaskRequestSignerAdd(const TBrokerTaskRequestSignerAdd &ASource) = default;

protected:
    TBrokerHttpRequest Request() const override
    {
        TBrokerUrl url(UrlBase(), QStringLiteral("/requests/#id#/add_signer?#locale#&#signer_id#"));
        url.SetLocale(Locale()).SetId(QStringLiteral("id"), Entity().Id());
        url.SetText(QStringLiteral("signer_id"), QStringLiteral("user_id="), IdToStr(FSignerId));
        return TBrokerHttpRequest::Json(TBrokerHttpVerb::Post, url.Text(), QByteArray());
    }
    QString FailureMessage() const override { return QStringLiteral("Add signer to entity failed."); }

private:
    std::int64_t FSignerId;
};

// --- Older generation -----------------------------------------------------------------

// One older operation: its task's class name, call, failure message and
// what it does with the request answered.
struct TRequestOperation
{
    const char *ClassName;
    TBrokerHttpVerb Verb;
    // After the base URL; "#id" and "#comment" are filled in.
    const char *Template;
    bool IsWithBody;
    const char *FailureMessage;
    TRequestReplyUse Use;
};

constexpr TRequestOperation RequestAdd{"TBrokerTaskRequestAdd", TBrokerHttpVerb::Post, "/requests", true,
                                       "Add a entity failed.", {true, true, false, true}};
constexpr TRequestOperation RequestUpdate{"TBrokerTaskRequestUpdate", TBrokerHttpVerb::Put, "/requests/#id", true,
                                          "Update a entity failed.", {}};
constexpr TRequestOperation RequestReopen{"TBrokerTaskRequestReopen", TBrokerHttpVerb::Post,
                                          "/requests/#id/resend", true, "Reopen a entity failed.", {}};
constexpr TRequestOperation RequestSign{"TBrokerTaskRequestSign", TBrokerHttpVerb::Get,
                                        "/signatures/#id/agreed?#comment", false, "Sign a entity failed.",
                                        {false, false, false, false}};
constexpr TRequestOperation RequestReject{"TBrokerTaskRequestReject", TBrokerHttpVerb::Get,
                                          "/signatures/#id/rejected?#comment", false, "Reject a entity failed.",
                                          {true, false, false, false}};
constexpr TRequestOperation RequestRetrieve{"TBrokerTaskRequestRetrieve", TBrokerHttpVerb::Get, "/requests/#id",
                                            false, "Retrieve a entity failed.", {}};

template <class TStatus>
using TBrokerObjectOf = TStatus &(*)(TBroker &);

// The request a status object of the older operations carries.
TRequest &StatusRequest(TStatusRequestAdd_OLD &AStatus) { return AStatus.Request(); }
TRequest &StatusRequest(TRequest &AStatus) { return AStatus; }

// An older operation reporting into a status object of its own start and
// passing its reports on to the broker's object of the operation (AHeldOf)
// while it is the latest start: states always, the request on success.
template <class TStatus, TBrokerObjectOf<TStatus> AHeldOf, const TRequestOperation &AOperation>
class TBrokerTaskRequestOld : public TBrokerHttpBrokerTask
{
public:
    // ARequest: what a create, update or resend sends (copied); AId: the
    // step (sign, reject) or the request (fetch) acted on.
    TBrokerTaskRequestOld(TBrokerThread *AOwner, const QString &ALocale, std::shared_ptr<TStatus> AStatus,
                          const TRequest *ARequest, std::int64_t AId, QString AComment)
        : TBrokerHttpBrokerTask(AOwner, ALocale), FStatus(std::move(AStatus)),
          FRequest(ARequest ? CopyRequestOfKind(*ARequest) : nullptr), FId(ARequest ? ARequest->Id() : AId),
          FComment(std::move(AComment))
    {
    }
    TBrokerTaskRequestOld(const TBrokerTaskRequestOld &ASource)
        : TBrokerHttpBrokerTask(ASource), FStatus(ASource.FStatus),
          FRequest(ASource.FRequest ? CopyRequestOfKind(*ASource.FRequest) : nullptr), FId(ASource.FId),
          FComment(ASource.FComment)
    {
    }

    QString ClassName() const override { return QLatin1StringView(AOperation.ClassName); }
    std::unique_ptr<TBrokerTask> TaskClone() const override
    {
        return std::make_unique<TBrokerTaskRequestOld>(*this);
    }

protected:
    TRemoteData *StatusObject() const override { return FStatus.get(); }
    TBrokerHttpRequest Request() const override
    {
        TBrokerUrl url(BaseUrl(), QLatin1StringView(AOperation.Template));
        url.SetNumber(QStringLiteral("id"), QString(), FId);
        url.SetText(QStringLiteral("comment"), QStringLiteral("comment="), FComment);
        if (!AOperation.IsWithBody) {
            TBrokerHttpRequest request;
            request.Verb = AOperation.Verb;
            request.Url = url.Text();
            return request;
        }
        return TBrokerHttpRequest::Json(AOperation.Verb, url.Text(), MakeRequestBody(FRequest.get()));
    }
    QString FailureMessage() const override { return QLatin1StringView(AOperation.FailureMessage); }
    QString RefusalError(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply) const override
    {
        const QString word = RequestRefusalWord(AReply.Text);
        return word.isEmpty() ? TBrokerHttpBrokerTask::RefusalError(AEnvelope, AReply) : word;
    }
    void Attempt(TBrokerHttpThread &AWorker) override
    {
        if (!Broker())
            Raise(QStringLiteral("Owner thread not exists."));
        TBrokerHttpBrokerTask::Attempt(AWorker);
    }
    // A reply without "data" leaves the request as it was.
    void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &) override
    {
        const TJsonValue *data = AEnvelope.Find(u"data");
        if (!data)
            return;
        TRequest request;
        if (!ReadRequestReply(*this, request, *data, AOperation.Use))
            FailTakeOver(QStringLiteral("Parse answer failed."));
        TObjectLock lock(*FStatus);
        if (!lock || !StoreRequest(*FStatus, request))
            FailTakeOver(QStringLiteral("Parse answer failed."));
    }
    void AfterStates() const override
    {
        try {
            TBroker *broker = Broker();
            if (!broker)
                return;
            TStatus &held = AHeldOf(*broker);
            if (!broker->IsLatestStatus(held, FStatus.get()))
                return;
            TObjectLock heldLock(held);
            TObjectLock ownLock(*FStatus);
            if (!heldLock || !ownLock)
                return;
            if (FStatus->State() == TDataState::Success)
                StoreRequest(held, StatusRequest(*FStatus));
            held.SetState(FStatus->State());
            held.SetRemoteState(FStatus->RemoteState());
            held.SetRemoteError(FStatus->RemoteError());
        } catch (...) {
            LogCurrentException(QStringLiteral("[") + ClassName() + QStringLiteral(".AfterStates] exception: "));
        }
    }

private:
    // The request into a status object, its states kept (a fetch's status
    // object is a request itself). Called under the object's lock.
    static bool StoreRequest(TStatus &AStatus, const TRequest &ARequest)
    {
        const TDataState state = AStatus.State();
        const TRemoteDataState remoteState = AStatus.RemoteState();
        const QString error = AStatus.RemoteError();
        const bool isStored = StatusRequest(AStatus).Assign(&ARequest) == 0;
        AStatus.SetState(state);
        AStatus.SetRemoteState(remoteState);
        AStatus.SetRemoteError(error);
        return isStored;
    }

    std::shared_ptr<TStatus> FStatus;
    std::unique_ptr<TRequest> FRequest;
    std::int64_t FId;
    QString FComment;
};

TStatusRequestAdd_OLD &HeldAdd(TBroker &ABroker) { return ABroker.StatusRequestAdd(); }
TStatusRequestUpdate_OLD &HeldUpdate(TBroker &ABroker) { return ABroker.StatusRequestUpdate(); }
TStatusRequestReopen_OLD &HeldReopen(TBroker &ABroker) { return ABroker.StatusRequestReopen(); }
TStatusRequestSign_OLD &HeldSign(TBroker &ABroker) { return ABroker.StatusRequestSign(); }
TStatusRequestReject_OLD &HeldReject(TBroker &ABroker) { return ABroker.StatusRequestReject(); }
TRequest &HeldRetrieve(TBroker &ABroker) { return ABroker.Request(); }

// Marks a new status object and the broker's object Waiting, makes the new
// one the latest of the operation and queues the task; nothing (the status
// object stays Idle) once the broker has let its worker go.
template <class TStatus, TBrokerObjectOf<TStatus> AHeldOf, const TRequestOperation &AOperation>
std::shared_ptr<TStatus> StartOld(TBroker &ABroker, const TRequest *ARequest, std::int64_t AId,
                                  const QString &AComment)
{
    auto status = std::make_shared<TStatus>();
    ABroker.StartOnHttpThread([&](TBrokerHttpThread &AWorker, const QString &ALocale) {
        status->SetState(TDataState::Waiting);
        ABroker.SetLatestStatus(AHeldOf(ABroker), status);
        AWorker.StartStatusTask([](TBroker &AOwner) -> TData & { return AHeldOf(AOwner); },
                                [&] {
                                    return std::make_unique<TBrokerTaskRequestOld<TStatus, AHeldOf, AOperation>>(
                                        &AWorker, ALocale, status, ARequest, AId, AComment);
                                },
                                false, false);
    });
    return status;
}

} // namespace

// --- TRequestEntity ------------------------------------------------------------------

bool TRequestEntity::Read(TRequest &ARequest, const TJsonValue &AData) { return ParseRequest(&AData, &ARequest, -1); }

TJsonValue TRequestEntity::Write(const TRequest &ARequest, const QString &) { return MakeRequestJson(&ARequest, true, true); }

QStringList TRequestEntity::DownloadUrls(const TRequest &ARequest)
{
    return {ARequest.AuthorPhotoUrl(), ARequest.ExecutorPhotoUrl(), ARequest.SignerPhotoUrl()};
}

bool TRequestEntity::ReadItem(const TBrokerHttpTask &ATask, TRequest &ARequest, const TJsonValue &AData)
{
    return ReadRequestReply(ATask, ARequest, AData, {});
}

QString RequestRefusalWord(const QString &AReplyText)
{
    static const std::array<std::pair<QLatin1StringView, QLatin1StringView>, 3> words{{
        {QLatin1StringView(R"("data":[10])"), QLatin1StringView("PROCESS_DISABLED")},
        {QLatin1StringView(R"("data":[11])"), QLatin1StringView("PROCESS_UNCONFIGURED")},
        {QLatin1StringView(R"("data":[12])"), QLatin1StringView("PROCESS_ACCESS_DENIED")},
    }};
    for (const auto &[code, word] : words)
        if (AReplyText.indexOf(code) >= 1)
            return word;
    return {};
}

// --- Current generation: start routines -----------------------------------------------

void StartRequestsRetrieve(TBroker *ABroker, const TRequestsStatusPtr &AStatus, const TFilterRequests *AFilter)
{
    StartEntitiesRetrieve<TRequestEntity>(ABroker, AStatus, AFilter);
}

void StartRequestRetrieve(TBroker *ABroker, const TRequestStatusPtr &AStatus, std::int64_t ARequestId,
                          const TFilterRequestActivities *AFilter)
{
    AssertBrokerStart(ABroker, AStatus.get());
    AssertRequestId(ARequestId);
    TFilterRequestActivities filter;
    filter.Assign(AFilter);
    StartHttpTaskOf<TBrokerTaskEntityRetrieve<TRequestEntity>>(ABroker, AStatus, ARequestId, filter.ToHttpsParams());
}

void StartRequestRetrieve(TBroker *ABroker, const TRequestStatusPtr &AStatus, const TRequest *ARequest,
                          const TFilterRequestActivities *AFilter)
{
    if (!ARequest)
        throw EAssertionFailed(QStringLiteral("Empty data"));
    StartRequestRetrieve(ABroker, AStatus, ARequest->Id(), AFilter);
}

void StartRequestDelete(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> &AStatus,
                        std::int64_t AClientSystemId, std::int64_t ARequestId)
{
    AssertBrokerStart(ABroker, AStatus.get());
    AssertRequestId(ARequestId);
    StartHttpTaskOf<TBrokerTaskEntityDelete<TRequestEntity>>(
        ABroker, AStatus, ARequestId, QStringLiteral("&client_system_id=") + IdToStr(AClientSystemId));
}

void StartRequestSignerAdd(TBroker *ABroker, const TRequestStatusPtr &AStatus, const TRequest *ARequest,
                           std::int64_t ASignerId)
{
    AssertBrokerStart(ABroker, AStatus.get());
    if (!ARequest)
        throw EAssertionFailed(QStringLiteral("Empty data"));
    if (ASignerId < 0)
        throw EAssertionFailed(QStringLiteral("Empty signer"));
    StartHttpTaskOf<TBrokerTaskRequestSignerAdd>(ABroker, AStatus, ARequest, ASignerId);
}

// --- Older generation: TBroker's start methods ------------------------------------------

std::shared_ptr<TStatusRequestAdd_OLD> TBroker::StartRequestAdd(const TRequest &ARequest, const QString &AComment)
{
    return StartOld<TStatusRequestAdd_OLD, &HeldAdd, RequestAdd>(*this, &ARequest, -1, AComment);
}

std::shared_ptr<TStatusRequestUpdate_OLD> TBroker::StartRequestUpdate(const TRequest &ARequest)
{
    return StartOld<TStatusRequestUpdate_OLD, &HeldUpdate, RequestUpdate>(*this, &ARequest, -1, QString());
}

std::shared_ptr<TStatusRequestSign_OLD> TBroker::StartRequestSign(std::int64_t AActionId, const QString &AComment)
{
    return StartOld<TStatusRequestSign_OLD, &HeldSign, RequestSign>(*this, nullptr, AActionId, AComment);
}

std::shared_ptr<TStatusRequestReject_OLD> TBroker::StartRequestReject(std::int64_t AActionId,
                                                                      const QString &AComment)
{
    return StartOld<TStatusRequestReject_OLD, &HeldReject, RequestReject>(*this, nullptr, AActionId, AComment);
}

std::shared_ptr<TStatusRequestReopen_OLD> TBroker::StartRequestReopen(const TRequest &ARequest,
                                                                      const QString &AComment)
{
    return StartOld<TStatusRequestReopen_OLD, &HeldReopen, RequestReopen>(*this, &ARequest, -1, AComment);
}

std::shared_ptr<TRequest> TBroker::StartRequestRetrieve(std::int64_t ARequestId)
{
    return StartOld<TRequest, &HeldRetrieve, RequestRetrieve>(*this, nullptr, ARequestId, QString());
}
