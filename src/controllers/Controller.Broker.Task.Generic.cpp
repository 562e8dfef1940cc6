#include "controllers/Controller.Broker.Task.Generic.h"

#include "controllers/Controller.Broker.Thread.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Common.Release.h"
#include "core/Core.Json.h"
#include "core/Core.Strings.h"

namespace {

QString VerbFailedMessage(TBrokerHttpVerb AVerb)
{
    switch (AVerb) {
    case TBrokerHttpVerb::Post: return QStringLiteral("POST failed.");
    case TBrokerHttpVerb::Put: return QStringLiteral("PUT failed.");
    case TBrokerHttpVerb::Delete: return QStringLiteral("DELETE failed.");
    case TBrokerHttpVerb::Get: break;
    }
    return QStringLiteral("GET failed.");
}

// "TBrokerTaskRolesRetrieve" → "ETaskRolesRetrieveError".
QString ErrorClassName(const QString &ATaskClassName)
{
    static const QString prefix = QStringLiteral("TBrokerTask");
    if (ATaskClassName.startsWith(prefix))
        return QStringLiteral("ETask") + ATaskClassName.mid(prefix.size()) + QStringLiteral("Error");
    return u'E' + ATaskClassName.mid(1) + QStringLiteral("Error");
}

QString Tag(const QString &AClassName, const char *AWhere)
{
    return u'[' + AClassName + QLatin1StringView(AWhere) + QStringLiteral("] exception: ");
}

// Inside a catch block: logs the exception being handled unless it is a task's own.
void LogUnlessOwn(const QString &AClassName, const char *AWhere) noexcept
{
    try {
        throw;
    } catch (const EBrokerTaskError &) {
    } catch (...) {
        LogCurrentException(Tag(AClassName, AWhere));
    }
}

void WriteStates(TRemoteData *AStatus, const QString &AClassName, TDataState AState, TRemoteDataState ARemoteState,
                 const QString &AError) noexcept
{
    if (!AStatus)
        return;
    try {
        TObjectLock lock(*AStatus);
        if (!lock)
            return;
        AStatus->SetState(AState);
        AStatus->SetRemoteState(ARemoteState);
        AStatus->SetRemoteError(AError);
    } catch (...) {
        LogCurrentException(Tag(AClassName, ".UpdateStates"));
    }
}

void RequireOwner(bool AIsRightKind, const char *AMessage)
{
    if (!AIsRightKind)
        throw EAssertionFailed(QString::fromLatin1(AMessage));
}

} // namespace

TBrokerHttpRequest TBrokerHttpRequest::Json(TBrokerHttpVerb AVerb, QString AUrl, QByteArray ABody)
{
    TBrokerHttpRequest request;
    request.Verb = AVerb;
    request.Url = std::move(AUrl);
    request.Body = std::move(ABody);
    request.ContentType = QStringLiteral("application/json");
    return request;
}

// --- TBrokerHttpRunTask ----------------------------------------------------------------

TBrokerHttpRunTask::TBrokerHttpRunTask(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase)
    : TBrokerHttpTask(AOwner, ALocale, AUrlBase)
{
    RequireOwner(!AOwner || dynamic_cast<TBrokerHttpThread *>(AOwner), "TBrokerHttpThread for owner is required.");
}

void TBrokerHttpRunTask::TaskExecute()
{
    try {
        FErrorText.clear();
        FRemoteState = TRemoteDataState::Waiting;
        FIsRefusedLocally = false;
        SetTaskState(TBrokerTaskState::Executing);
        BeginRun();
        UpdateStates(TDataState::Waiting, TRemoteDataState::Waiting, QString());
        try {
            TBrokerHttpThread *worker = FindOwner();
            if (!worker)
                Raise(QStringLiteral("Owner thread not exists."));
            if (!IsRequestable()) {
                FIsRefusedLocally = true;
                Raise(FailureMessage());
            }
            while (TaskState() != TBrokerTaskState::Success && RetryCount() >= 0) {
                SetRetryCount(RetryCount() - 1);
                try {
                    Attempt(*worker);
                    if (TaskState() != TBrokerTaskState::Success)
                        Raise(VerbFailedMessage(FVerb));
                } catch (...) {
                    LogUnlessOwn(ClassName(), ".TaskExecute.1");
                }
            }
            if (TaskState() != TBrokerTaskState::Success)
                Raise(FailureMessage());
        } catch (...) {
            SetTaskState(TBrokerTaskState::Failed);
            if (FRemoteState == TRemoteDataState::Waiting)
                FRemoteState = TRemoteDataState::ConnectFailed;
            else if (FRemoteState == TRemoteDataState::Answered)
                FRemoteState = TRemoteDataState::ParseFailed;
            LogUnlessOwn(ClassName(), ".TaskExecute.2");
        }
        if (TaskState() == TBrokerTaskState::Success) {
            UpdateStates(TDataState::Success, FRemoteState, QString());
        } else {
            UpdateStates(TDataState::Failed, FRemoteState, FErrorText);
            AfterFailure();
        }
    } catch (...) {
        LogCurrentException(Tag(ClassName(), ".TaskExecute.3"));
    }
}

bool TBrokerHttpRunTask::IsAccepted(const TJsonValue &AEnvelope, int) const
{
    if (SuccessTest() == TBrokerSuccessTest::Boolean)
        return SafeJsonBoolean(AEnvelope, u"success", false);
    return SameText(SafeJsonString(AEnvelope, u"success"), QStringLiteral("true"));
}

QString TBrokerHttpRunTask::RefusalError(const TJsonValue &, const TBrokerHttpReply &AReply) const
{
    return QString::number(AReply.StatusCode);
}

void TBrokerHttpRunTask::TakeOver(const TJsonValue &, const TBrokerHttpReply &) {}

void TBrokerHttpRunTask::AfterFailure()
{
    if (FIsReAuth && !FIsRefusedLocally && (FRemoteState != TRemoteDataState::Success || !FErrorText.isEmpty()))
        StartReAuth();
}

void TBrokerHttpRunTask::Attempt(TBrokerHttpThread &AWorker)
{
    const TBrokerHttpReply reply = Send(AWorker, Request());
    TJsonValue envelope;
    if (!Accept(reply, envelope))
        return;
    TakeOver(envelope, reply);
    SetTaskState(TBrokerTaskState::Success);
}

TBrokerHttpReply TBrokerHttpRunTask::Send(TBrokerHttpThread &AWorker, const TBrokerHttpRequest &ARequest)
{
    FVerb = ARequest.Verb;
    FIsReAuth = ARequest.IsReAuth && !IsSignUpUrl(ARequest.Url);
    TBrokerHttpReply reply;
    const QString &url = ARequest.Url;
    const bool auth = ARequest.IsWithAuth;
    const bool isPut = ARequest.Verb == TBrokerHttpVerb::Put;
    switch (ARequest.Verb) {
    case TBrokerHttpVerb::Get:
        reply.Text = ARequest.IsPaged
                         ? AWorker.GetWithPagesInfo(url, reply.TotalItems, reply.TotalPages, reply.CurrentPage, auth,
                                                    true, ARequest.ContentType, reply.StatusCode)
                         : AWorker.Get(url, auth, true, ARequest.ContentType, reply.StatusCode);
        break;
    case TBrokerHttpVerb::Post:
    case TBrokerHttpVerb::Put:
        if (ARequest.IsForm)
            reply.Text = isPut ? AWorker.Put(url, ARequest.Form, auth, true, ARequest.ContentType, reply.StatusCode)
                               : AWorker.Post(url, ARequest.Form, auth, true, ARequest.ContentType, reply.StatusCode);
        else if (!ARequest.Body.isEmpty() || !ARequest.ContentType.isEmpty())
            reply.Text = isPut ? AWorker.Put(url, ARequest.Body, auth, true, ARequest.ContentType, reply.StatusCode)
                               : AWorker.Post(url, ARequest.Body, auth, true, ARequest.ContentType, reply.StatusCode);
        else
            reply.Text = isPut ? AWorker.Put(url, auth, true, reply.StatusCode)
                               : AWorker.Post(url, auth, true, reply.StatusCode);
        break;
    case TBrokerHttpVerb::Delete:
        reply.Text = AWorker.Delete(url, auth, true, reply.StatusCode);
        break;
    }
    FRemoteState = TRemoteDataState::Answered;
    return reply;
}

bool TBrokerHttpRunTask::Accept(const TBrokerHttpReply &AReply, TJsonValue &AEnvelope)
{
    const QString text = Trim(AReply.Text);
    if (text.isEmpty())
        return false;
    QString error;
    AEnvelope = TJsonValue::Parse(text.toUtf8(), &error);
    if (!error.isEmpty())
        throw EConvertError(QStringLiteral("The reply is not JSON: ") + error);
    if (!AEnvelope.IsObject() || AEnvelope.Count() == 0)
        throw EConvertError(QStringLiteral("The reply is not a JSON object with members."));
    if (!IsAccepted(AEnvelope, AReply.StatusCode)) {
        FErrorText = RefusalError(AEnvelope, AReply);
        if (AReply.StatusCode > 0)
            FRemoteState = TRemoteDataState::Success;
        SetRetryCount(-1);
        return false;
    }
    FRemoteState = TRemoteDataState::Success;
    FErrorText.clear();
    return true;
}

void TBrokerHttpRunTask::Raise(const QString &AMessage) const
{
    throw EBrokerTaskError(ErrorClassName(ClassName()), AMessage);
}

void TBrokerHttpRunTask::FailTakeOver(const QString &AMessage)
{
    SetRetryCount(-1);
    Raise(AMessage);
}

void TBrokerHttpRunTask::UpdateStates(TDataState AState, TRemoteDataState ARemoteState, const QString &AError) const
{
    WriteStates(StatusObject(), ClassName(), AState, ARemoteState, AError);
    AfterStates();
}

bool IsSignUpUrl(const QString &AUrl)
{
    const qsizetype query = AUrl.indexOf(u'?');
    return QStringView(AUrl).left(query < 0 ? AUrl.size() : query).contains(u"/sign_up/");
}

// --- TBrokerHttpBrokerTask --------------------------------------------------------------

namespace {

TBrokerThread *RequireHttpOwner(TBrokerThread *AOwner)
{
    if (!dynamic_cast<TBrokerHttpThread *>(AOwner))
        throw EInvalidCast(QStringLiteral("TBrokerHttpThread for owner is required."));
    return AOwner;
}

} // namespace

TBrokerHttpBrokerTask::TBrokerHttpBrokerTask(TBrokerThread *AOwner, const QString &ALocale)
    : TBrokerHttpRunTask(RequireHttpOwner(AOwner), ALocale, QString())
{
}

TBroker *OwnerBroker(const TBrokerHttpTask &ATask)
{
    TBrokerHttpThread *worker = ATask.FindOwner();
    return worker ? worker->Owner() : nullptr;
}

QString OwnerBrokerBaseUrl(const TBrokerHttpTask &ATask)
{
    TBroker *broker = OwnerBroker(ATask);
    return broker ? broker->BaseUrl() : QString();
}

TBroker *TBrokerHttpBrokerTask::Broker() const
{
    return OwnerBroker(*this);
}

QString TBrokerHttpBrokerTask::BaseUrl() const
{
    return OwnerBrokerBaseUrl(*this);
}

// --- TBrokerLocalRunTask ----------------------------------------------------------------

TBrokerLocalRunTask::TBrokerLocalRunTask(TBrokerThread *AOwner, const QString &ALocale)
    : TBrokerLocalTask(AOwner, ALocale)
{
    RequireOwner(!AOwner || dynamic_cast<TBrokerLocalThread *>(AOwner), "TBrokerLocalThread for owner is required.");
}

void TBrokerLocalRunTask::TaskExecute()
{
    try {
        SetTaskState(TBrokerTaskState::Executing);
        UpdateStates(TDataState::Waiting, TRemoteDataState::Waiting, QString());
        try {
            if (!FindOwner())
                Raise(QStringLiteral("Owner thread not exists."));
            TaskWork();
            SetTaskState(TBrokerTaskState::Success);
        } catch (...) {
            SetTaskState(TBrokerTaskState::Failed);
            LogUnlessOwn(ClassName(), ".TaskExecute.1");
        }
        UpdateStates(TaskState() == TBrokerTaskState::Success ? TDataState::Success : TDataState::Failed,
                     TRemoteDataState::Waiting, QString());
    } catch (...) {
        LogCurrentException(Tag(ClassName(), ".TaskExecute.2"));
    }
}

void TBrokerLocalRunTask::Raise(const QString &AMessage) const
{
    throw EBrokerTaskError(ErrorClassName(ClassName()), AMessage);
}

void TBrokerLocalRunTask::UpdateStates(TDataState AState, TRemoteDataState ARemoteState, const QString &AError) const
{
    WriteStates(StatusObject(), ClassName(), AState, ARemoteState, AError);
}

// --- Start routines ------------------------------------------------------------------------

void AssertBrokerStart(const TBroker *ABroker, const TData *AStatus, bool AIsFilterGiven)
{
    if (!ABroker)
        throw EAssertionFailed(QStringLiteral("Empty broker"));
    if (!AStatus)
        throw EAssertionFailed(QStringLiteral("Empty status"));
    if (!AIsFilterGiven)
        throw EAssertionFailed(QStringLiteral("Empty filter"));
}

namespace {

// Checks, clears the status object, and queues under the broker lock.
template <class TQueue>
void StartUnderBrokerLock(TBroker *ABroker, TRemoteData *AStatus, TQueue &&AQueue)
{
    AssertBrokerStart(ABroker, AStatus);
    AStatus->Clear();
    TLockScope lock(*ABroker);
    if (lock)
        AQueue();
}

} // namespace

void StartBrokerHttpTask(TBroker *ABroker, TRemoteData *AStatus, const TBrokerHttpTaskMaker &AMake,
                         bool AIsCheckDublicate, bool AIsOutOfTurn)
{
    StartUnderBrokerLock(ABroker, AStatus, [&] {
        ABroker->StartHttpTask(AMake(ABroker->HttpThread(), ABroker->Locale(), ABroker->BaseUrl()), AIsCheckDublicate,
                               AIsOutOfTurn);
    });
}

void StartBrokerLocalTask(TBroker *ABroker, TRemoteData *AStatus, const TBrokerLocalTaskMaker &AMake,
                          bool AIsCheckDublicate, bool AIsOutOfTurn)
{
    StartUnderBrokerLock(ABroker, AStatus, [&] {
        ABroker->StartLocalTask(AMake(ABroker->LocalThread(), ABroker->Locale()), AIsCheckDublicate, AIsOutOfTurn);
    });
}
