#pragma once
// The generic tasks: operations that report into a status object of a model
// class T (TBrokerTaskStatus<T>) which the screen owns and shares with the
// running task (std::shared_ptr), so no task ever writes into a freed one.
//
//   TBrokerHttpTaskOf<T>       an operation on the service reporting a T
//   TBrokerHttpTaskEntity<T>   ... that carries its own copy of an entity
//   TBrokerHttpTaskId<T>       ... on the entity with an id
//   TBrokerLocalTaskOf<T>      a local job reporting a T
//   TBrokerLocalTaskEntity<T>  ... working on its own copy of an entity
//
// Every HTTP task runs one sequence (TBrokerHttpRunTask::TaskExecute): the
// status object goes Waiting; the attempt sends the operation's request,
// reads the reply envelope {"success", "data", "additional_data"} and takes
// the result over into the status object; the status object ends
//
//   success                                     Success  Success        ""
//   no worker, or a failure before the verb     Failed   ConnectFailed  ""
//   returned
//   no response, or a reply that is not a JSON  Failed   ParseFailed    ""
//   object with members
//   refusal ("success" not true)                Failed   Success        the status code (or the task's key)
//   success, but the data was not taken over    Failed   Success        ""
//
// and every failure but the last asks for a new sign-in (StartReAuth). The
// task's own error carries its messages and is never logged; any other
// exception is logged as "[<task class>.TaskExecute.N] exception: ...".
// Nothing escapes TaskExecute.
//
// A concrete operation is normally declared through the entity engine
// (Controller.Broker.Entity.h); special operations derive from these bases,
// state their request, their failure message and their take-over, and use
// CORVANTA_BROKER_TASK.
#include "controllers/Controller.Broker.Task.h"
#include "core/Core.Exceptions.h"
#include "core/Model.RemoteData.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class TBroker;
class TBrokerHttpThread;
class TBrokerLocalThread;
class TJsonValue;

// How a task reads the reply's "success": as text equal to "true" with ASCII
// case ignored, or as the JSON literal true. The literal true passes both.
enum class TBrokerSuccessTest : std::uint8_t { Text, Boolean };

enum class TBrokerHttpVerb : std::uint8_t { Get, Post, Put, Delete };

// One request of a task. Always URL-encoded.
struct TBrokerHttpRequest
{
    TBrokerHttpVerb Verb = TBrokerHttpVerb::Get;
    QString Url;
    // GET: read the paging headers too.
    bool IsPaged = false;
    // POST, PUT: "name=value" lines sent as a form when IsForm, else Body
    // (with ContentType; neither given: an empty form).
    bool IsForm = false;
    QStringList Form;
    QByteArray Body;
    QString ContentType;
    bool IsWithAuth = true;
    // A failure asks for a new sign-in (never for a sign-up path: nobody is
    // signed in there yet).
    bool IsReAuth = true;

    // A JSON text sent as "application/json".
    static TBrokerHttpRequest Json(TBrokerHttpVerb AVerb, QString AUrl, QByteArray ABody);
    // A GET of one page of a list, with its paging headers.
    static TBrokerHttpRequest PagedGet(QString AUrl)
    {
        TBrokerHttpRequest request;
        request.Url = std::move(AUrl);
        request.IsPaged = true;
        return request;
    }
};

// What the verb returned: status 0 and an empty text when no response came.
struct TBrokerHttpReply
{
    int StatusCode = 0;
    QString Text;
    // From the paging headers of a paged GET, 0 when absent.
    int TotalItems = 0;
    int TotalPages = 0;
    int CurrentPage = 0;
};

// A task's own error ("ETask" + entity + operation + "Error"): raised only by
// the task itself with one of its failure messages; never logged.
class EBrokerTaskError : public Exception
{
public:
    EBrokerTaskError(QString AClassName, QString AMessage)
        : Exception(std::move(AMessage)), FClassName(std::move(AClassName))
    {
    }
    QString ClassName() const override { return FClassName; }

private:
    QString FClassName;
};

namespace BrokerTaskDetail {
// Copies AResult into the payload of AStatus under its lock; false when the
// lock or the copy failed. Nothing (true) without a status object.
template <class T>
bool CopyResult(TBrokerTaskStatus<T> *AStatus, const T &AResult)
{
    if (!AStatus)
        return true;
    TObjectLock lock(*AStatus);
    return lock && AStatus->Entity().Assign(&AResult) == 0;
}
} // namespace BrokerTaskDetail

// The sequence every HTTP task that reports into a status object runs.
class TBrokerHttpRunTask : public TBrokerHttpTask
{
public:
    void TaskExecute() final;

    // What the last run reported (or is about to report).
    TRemoteDataState RemoteState() const { return FRemoteState; }
    QString ErrorText() const { return FErrorText; }

protected:
    // An owner, when given, must be the HTTP worker (EAssertionFailed
    // "TBrokerHttpThread for owner is required."). A task without one fails
    // when it runs; the broker frees it unrun.
    TBrokerHttpRunTask(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase);
    TBrokerHttpRunTask(const TBrokerHttpRunTask &ASource) = default;

    // --- What an operation states ----------------------------------------------
    // Where the outcome goes; null: nowhere.
    virtual TRemoteData *StatusObject() const = 0;
    virtual TBrokerHttpRequest Request() const = 0;
    // The message after the last failed attempt ("Retrieve the list failed.").
    virtual QString FailureMessage() const = 0;
    virtual TBrokerSuccessTest SuccessTest() const { return TBrokerSuccessTest::Text; }
    // Whether the envelope (a JSON object with members) reports success.
    virtual bool IsAccepted(const TJsonValue &AEnvelope, int AStatusCode) const;
    // The error text of a refusal: the status code in decimal.
    virtual QString RefusalError(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply) const;
    // Reads "data" of an accepted envelope and copies the result into the
    // status object; a reader that fails calls FailTakeOver. Nothing by default.
    virtual void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply);
    // False: the task has nothing it may send (a record without an id, a
    // local file that cannot be read), and fails at once, unsent, with
    // FailureMessage and without a new sign-in.
    virtual bool IsRequestable() const { return true; }
    // Before the first state is reported: a task whose status object keeps
    // the result of an earlier run (the broker's) clears it here.
    virtual void BeginRun() {}
    // After a failure was reported: a new sign-in, except when the service
    // said success but its data was not taken over, or the request said not
    // to (TBrokerHttpRequest::IsReAuth, sign-up paths).
    virtual void AfterFailure();
    // One attempt: Send(Request()), Accept, TakeOver, then TaskState Success.
    virtual void Attempt(TBrokerHttpThread &AWorker);

    // --- Steps for the overrides -----------------------------------------------
    // Calls the verb; the remote state becomes Answered once it returns.
    TBrokerHttpReply Send(TBrokerHttpThread &AWorker, const TBrokerHttpRequest &ARequest);
    // True with the envelope when "success" is true: remote state Success,
    // error text empty. False for an empty reply, and for a refusal: error
    // text RefusalError, remote state Success when the service answered, no
    // further attempt. Raises (a logged error) when the reply is not a JSON
    // object with at least one member.
    bool Accept(const TBrokerHttpReply &AReply, TJsonValue &AEnvelope);
    [[noreturn]] void Raise(const QString &AMessage) const;
    // The data could not be taken over: no further attempt, and the task's
    // own error with AMessage.
    [[noreturn]] void FailTakeOver(const QString &AMessage);
    // The three values into the status object under its lock; failures are
    // logged. AfterStates follows each report.
    void UpdateStates(TDataState AState, TRemoteDataState ARemoteState, const QString &AError) const;
    // After the status object took a report: a task may pass it on (to the
    // broker's object of an operation that several screens watch).
    virtual void AfterStates() const {}

private:
    TRemoteDataState FRemoteState = TRemoteDataState::Waiting;
    QString FErrorText;
    TBrokerHttpVerb FVerb = TBrokerHttpVerb::Get;
    bool FIsReAuth = true;
    bool FIsRefusedLocally = false;
};

// Whether the path of AUrl (the query left out) runs through the service's
// sign-up part ("/sign_up/"), which is reached before any sign-in.
bool IsSignUpUrl(const QString &AUrl);

// The broker of an HTTP task's worker, null once the broker has let the worker go.
TBroker *OwnerBroker(const TBrokerHttpTask &ATask);
// That broker's base URL now; empty without a broker.
QString OwnerBrokerBaseUrl(const TBrokerHttpTask &ATask);

// A task of the older generation (and the sign-in): created for the HTTP
// worker only, it reads the base URL and its status object from the worker's
// broker each time it runs instead of taking them at creation.
class TBrokerHttpBrokerTask : public TBrokerHttpRunTask
{
protected:
    // AOwner must be the HTTP worker: EInvalidCast "TBrokerHttpThread for
    // owner is required." otherwise.
    TBrokerHttpBrokerTask(TBrokerThread *AOwner, const QString &ALocale);
    TBrokerHttpBrokerTask(const TBrokerHttpBrokerTask &ASource) = default;

    // The owner's broker; null once the broker has let the worker go.
    TBroker *Broker() const;
    // The broker's base URL now; empty without a broker.
    QString BaseUrl() const;
};

// An operation on the service reporting a T into a shared status object.
template <class T>
class TBrokerHttpTaskOf : public TBrokerHttpRunTask
{
public:
    using TStatus = TBrokerTaskStatus<T>;
    using TStatusPtr = std::shared_ptr<TStatus>;

    TBrokerHttpTaskOf(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase, TStatusPtr AStatus)
        : TBrokerHttpRunTask(AOwner, ALocale, AUrlBase), FStatus(std::move(AStatus))
    {
    }

    const TStatusPtr &Status() const { return FStatus; }

protected:
    TBrokerHttpTaskOf(const TBrokerHttpTaskOf &ASource) = default;

    TRemoteData *StatusObject() const override { return FStatus.get(); }
    // Copies AResult into the payload under the status object's lock; a copy
    // that fails fails the take-over.
    void TakeOverResult(const T &AResult)
    {
        if (!BrokerTaskDetail::CopyResult(FStatus.get(), AResult))
            FailTakeOver(QStringLiteral("Parse answer failed."));
    }

private:
    TStatusPtr FStatus;
};

// An operation that sends its own copy of an entity (taken at creation).
template <class T>
class TBrokerHttpTaskEntity : public TBrokerHttpTaskOf<T>
{
public:
    TBrokerHttpTaskEntity(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                          typename TBrokerHttpTaskOf<T>::TStatusPtr AStatus, const T *AEntity)
        : TBrokerHttpTaskOf<T>(AOwner, ALocale, AUrlBase, std::move(AStatus))
    {
        FEntity.Assign(AEntity);
    }

    const T &Entity() const { return FEntity; }

protected:
    TBrokerHttpTaskEntity(const TBrokerHttpTaskEntity &ASource) : TBrokerHttpTaskOf<T>(ASource)
    {
        FEntity.Assign(&ASource.FEntity);
    }

private:
    T FEntity;
};

// An operation on the entity with an id.
template <class T>
class TBrokerHttpTaskId : public TBrokerHttpTaskOf<T>
{
public:
    TBrokerHttpTaskId(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                      typename TBrokerHttpTaskOf<T>::TStatusPtr AStatus, std::int64_t AId)
        : TBrokerHttpTaskOf<T>(AOwner, ALocale, AUrlBase, std::move(AStatus)), FId(AId)
    {
    }

    std::int64_t Id() const { return FId; }

protected:
    TBrokerHttpTaskId(const TBrokerHttpTaskId &ASource) = default;

private:
    std::int64_t FId;
};

// The sequence of a local job: the status object goes Waiting, the work runs
// and copies its result in, and the status object ends Success or Failed
// (remote state Waiting: nothing was asked of the service, and no new sign-in).
class TBrokerLocalRunTask : public TBrokerLocalTask
{
public:
    void TaskExecute() final;

protected:
    // An owner, when given, must be a local worker (EAssertionFailed
    // "TBrokerLocalThread for owner is required.").
    TBrokerLocalRunTask(TBrokerThread *AOwner, const QString &ALocale);
    TBrokerLocalRunTask(const TBrokerLocalRunTask &ASource) = default;

    virtual TRemoteData *StatusObject() const = 0;
    // The work: copies its result into the status object or raises.
    virtual void TaskWork() = 0;

    [[noreturn]] void Raise(const QString &AMessage) const;
    void UpdateStates(TDataState AState, TRemoteDataState ARemoteState, const QString &AError) const;
};

// A local job reporting a T into a shared status object.
template <class T>
class TBrokerLocalTaskOf : public TBrokerLocalRunTask
{
public:
    using TStatus = TBrokerTaskStatus<T>;
    using TStatusPtr = std::shared_ptr<TStatus>;

    TBrokerLocalTaskOf(TBrokerThread *AOwner, const QString &ALocale, TStatusPtr AStatus)
        : TBrokerLocalRunTask(AOwner, ALocale), FStatus(std::move(AStatus))
    {
    }

    const TStatusPtr &Status() const { return FStatus; }

protected:
    TBrokerLocalTaskOf(const TBrokerLocalTaskOf &ASource) = default;

    TRemoteData *StatusObject() const override { return FStatus.get(); }
    // Copies AResult into the payload under the status object's lock; raises when that fails.
    void TakeOverResult(const T &AResult)
    {
        if (!BrokerTaskDetail::CopyResult(FStatus.get(), AResult))
            Raise(QStringLiteral("Copy the result failed."));
    }

private:
    TStatusPtr FStatus;
};

// A local job on its own copy of an entity (taken at creation).
template <class T>
class TBrokerLocalTaskEntity : public TBrokerLocalTaskOf<T>
{
public:
    TBrokerLocalTaskEntity(TBrokerThread *AOwner, const QString &ALocale,
                           typename TBrokerLocalTaskOf<T>::TStatusPtr AStatus, const T *AEntity)
        : TBrokerLocalTaskOf<T>(AOwner, ALocale, std::move(AStatus))
    {
        FEntity.Assign(AEntity);
    }

    const T &Entity() const { return FEntity; }

protected:
    TBrokerLocalTaskEntity(const TBrokerLocalTaskEntity &ASource) : TBrokerLocalTaskOf<T>(ASource)
    {
        FEntity.Assign(&ASource.FEntity);
    }

private:
    T FEntity;
};

// --- Start routines ---------------------------------------------------------------

// Creates an operation's task for the given worker, locale and base URL.
// AOwner is the broker's worker of the task's kind (null once the broker has
// let its workers go: the broker then frees the task unrun).
using TBrokerHttpTaskMaker = std::function<std::unique_ptr<TBrokerHttpTask>(
    TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase)>;
using TBrokerLocalTaskMaker =
    std::function<std::unique_ptr<TBrokerLocalTask>(TBrokerThread *AOwner, const QString &ALocale)>;

// The checks every start routine begins with, raising EAssertionFailed with
// "Empty broker", "Empty status" and (list retrievals) "Empty filter".
void AssertBrokerStart(const TBroker *ABroker, const TData *AStatus, bool AIsFilterGiven = true);

// The body of a start routine, on the caller's thread: checks the broker and
// the status object, clears the status object, and under the broker's lock
// creates the task for the HTTP worker with the broker's locale and base URL
// and queues it with the two flags. When the broker lock cannot be entered
// nothing is created.
void StartBrokerHttpTask(TBroker *ABroker, TRemoteData *AStatus, const TBrokerHttpTaskMaker &AMake,
                         bool AIsCheckDublicate = false, bool AIsOutOfTurn = false);
// The same for a local job, on the less loaded local worker.
void StartBrokerLocalTask(TBroker *ABroker, TRemoteData *AStatus, const TBrokerLocalTaskMaker &AMake,
                          bool AIsCheckDublicate = false, bool AIsOutOfTurn = false);

// The start routine of a generic HTTP task whose constructor takes (owner,
// locale, URL base, status object, AArgs...): neither unique nor out of turn.
//   StartHttpTaskOf<TBrokerTaskRolesRetrieve>(broker, status, &filter);
template <class TTask, class TStatus, class... TArgs>
void StartHttpTaskOf(TBroker *ABroker, const std::shared_ptr<TStatus> &AStatus, const TArgs &...AArgs)
{
    StartBrokerHttpTask(ABroker, AStatus.get(),
                        [&](TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase) {
                            return std::make_unique<TTask>(AOwner, ALocale, AUrlBase, AStatus, AArgs...);
                        });
}

// The same, the status object marked Waiting before its task is queued, so
// the screen never sees the state of an earlier run.
template <class TTask, class TStatus, class... TArgs>
void StartHttpTaskWaiting(TBroker *ABroker, const std::shared_ptr<TStatus> &AStatus, const TArgs &...AArgs)
{
    StartBrokerHttpTask(ABroker, AStatus.get(),
                        [&](TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase) {
                            auto task = std::make_unique<TTask>(AOwner, ALocale, AUrlBase, AStatus, AArgs...);
                            AStatus->SetState(TDataState::Waiting);
                            return task;
                        });
}
