#pragma once
// Tasks of the broker: one unit of work for one worker thread (an operation on
// the service, a file download or a local job). A start routine creates the
// task for its worker (the owner) and hands it to the broker, which queues it
// there. The worker never runs the queued object: it takes the head, runs a
// clone of it and frees both, so a queue never holds a running task. A task
// reports through a status object that the screen polls.
//
// A concrete task derives from TBrokerHttpTask, TBrokerSlowHttpTask or
// TBrokerLocalTask (or a generic base on them), takes its own arguments in its
// constructor, copies them in its copy constructor and states
// CORVANTA_BROKER_TASK(TMyTask), which gives it its class name and a TaskClone
// built by that copy constructor.
#include "core/Core.Exceptions.h"
#include "core/Model.RemoteData.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

class TBrokerThread;
class TBrokerHttpThread;
class TBrokerLocalThread;
class TBrokerSlowHttpThread;

enum class TBrokerTaskState : std::uint8_t { Waiting = 0, Executing = 1, Success = 2, Failed = 3 };

struct TBrokerTaskStateHelper
{
    static int ToInteger(TBrokerTaskState AValue) { return static_cast<int>(AValue); }
    static QString ToString(TBrokerTaskState AValue);
    // The first name equal to AValue with ASCII case ignored; Waiting when none is.
    static TBrokerTaskState Parse(const QString &AValue);
};

// The class name and the clone of a concrete task (its copy constructor does the work).
#define CORVANTA_BROKER_TASK(Name)                                                                 \
public:                                                                                            \
    static QString StaticClassName() { return QStringLiteral(#Name); }                             \
    QString ClassName() const override { return StaticClassName(); }                               \
    std::unique_ptr<TBrokerTask> TaskClone() const override { return std::make_unique<Name>(*this); } \
                                                                                                   \
private:

class TBrokerTask
{
public:
    // AOwner: the worker that is to run the task (not owned; not checked here,
    // the concrete classes check its kind). An empty ALocale reads as "ru".
    TBrokerTask(TBrokerThread *AOwner, const QString &ALocale);
    virtual ~TBrokerTask() = default;
    TBrokerTask &operator=(const TBrokerTask &) = delete;

    static QString StaticClassName() { return QStringLiteral("TBrokerTask"); }
    virtual QString ClassName() const { return StaticClassName(); }

    // Runs the task on its owner's thread; reports through its status object.
    virtual void TaskExecute() = 0;
    // A new, independent task of the same class for the same work, built from
    // the creation arguments of this one; the caller owns it.
    virtual std::unique_ptr<TBrokerTask> TaskClone() const = 0;

    TBrokerThread *Owner() const { return FOwner; }
    void SetOwner(TBrokerThread *AValue) { FOwner = AValue; }
    // Whether the queue put the task ahead of the normal ones (written by the queue).
    bool IsOutOfTurn() const { return FIsOutOfTurn; }
    void SetIsOutOfTurn(bool AValue) { FIsOutOfTurn = AValue; }
    // The progress of the task itself, not of the status object it fills.
    TBrokerTaskState TaskState() const { return FTaskState; }
    // The attempts the task has left; only the task's own TaskExecute uses it.
    int RetryCount() const { return FRetryCount; }
    // The language the service is asked to answer in.
    QString Locale() const { return FLocale; }

protected:
    // Takes over the creation arguments only (owner, locale): the copy is a
    // fresh task, Waiting, not out of turn, with no retries.
    TBrokerTask(const TBrokerTask &ASource);

    void SetTaskState(TBrokerTaskState AValue) { FTaskState = AValue; }
    void SetRetryCount(int AValue) { FRetryCount = AValue; }

private:
    TBrokerThread *FOwner;
    bool FIsOutOfTurn = false;
    TBrokerTaskState FTaskState = TBrokerTaskState::Waiting;
    std::int32_t FRetryCount = 0;
    QString FLocale;
};

// A task run by the HTTP worker: one operation on the service's API.
class TBrokerHttpTask : public TBrokerTask
{
public:
    TBrokerHttpTask(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase);

    static QString StaticClassName() { return QStringLiteral("TBrokerHttpTask"); }
    QString ClassName() const override { return StaticClassName(); }

    // The base URL of the service, given at creation.
    QString UrlBase() const { return FUrlBase; }

    // The owner when it is the HTTP worker, else null.
    TBrokerHttpThread *FindOwner() const;
    // Asks the broker to sign in again with the credentials of the last
    // sign-in (one sign-in task, unique and out of turn). Call it without
    // holding the worker's lock; failures are logged, never raised.
    void StartReAuth() const;

protected:
    TBrokerHttpTask(const TBrokerHttpTask &ASource) = default;

private:
    QString FUrlBase;
};

// A task run by the download worker, so that a long download never delays an API call.
class TBrokerSlowHttpTask : public TBrokerHttpTask
{
public:
    using TBrokerHttpTask::TBrokerHttpTask;

    static QString StaticClassName() { return QStringLiteral("TBrokerSlowHttpTask"); }
    QString ClassName() const override { return StaticClassName(); }

    // The owner when it is the download worker, else null.
    TBrokerSlowHttpThread *FindOwner() const;
    // The URL of the file the task fetches: the download worker shows it while
    // the task runs and finds queued downloads by it. Empty for other tasks.
    virtual QString DownloadingUrl() const { return {}; }

protected:
    TBrokerSlowHttpTask(const TBrokerSlowHttpTask &ASource) = default;
};

// A task run by one of the two local workers: work that needs no network.
class TBrokerLocalTask : public TBrokerTask
{
public:
    using TBrokerTask::TBrokerTask;

    static QString StaticClassName() { return QStringLiteral("TBrokerLocalTask"); }
    QString ClassName() const override { return StaticClassName(); }

    // The owner when it is a local worker, else null.
    TBrokerLocalThread *FindOwner() const;

protected:
    TBrokerLocalTask(const TBrokerLocalTask &ASource) = default;
};

CORVANTA_DECLARE_EXCEPTION(EBrokerTasksError, Exception)

// The queue of one worker thread; index 0 is the head, the next task to run.
// It owns its tasks. It has no lock of its own: every access happens under the
// lock of the worker that owns it.
//
// Result codes: 0 done; -1 Delete failed, or Insert could not remove the
// queued duplicates (the task is then not queued); -2 Insert failed; -4 an
// index outside the queue; -5 IndexOf found nothing.
class TBrokerTasks
{
public:
    TBrokerTasks() = default;
    ~TBrokerTasks();
    TBrokerTasks(const TBrokerTasks &) = delete;
    TBrokerTasks &operator=(const TBrokerTasks &) = delete;

    // Frees every queued task, from the tail.
    void Clear();
    // Queues ATask: with AIsCheckDublicate it first frees every queued task of
    // exactly its class; with AIsOutOfTurn it goes behind the out-of-turn run
    // at the head, ahead of all the others; else to the tail. ATask is moved
    // into the queue only on 0; otherwise it stays the caller's.
    int Insert(std::unique_ptr<TBrokerTask> &ATask, bool AIsCheckDublicate, bool AIsOutOfTurn);
    // Frees the task at AIndex.
    int Delete(int AIndex);
    int Exchange(int AIndex1, int AIndex2);
    // Takes the task out at ACurrIndex and puts it in at ANewIndex.
    int Move(int ACurrIndex, int ANewIndex);
    // The first task of exactly that class (descendants do not count), or -5.
    int IndexOf(const std::type_info &ATaskClass) const;
    template <class TTask>
    int IndexOf() const
    {
        return IndexOf(typeid(TTask));
    }

    // The queued task itself (the queue keeps it); EBrokerTasksError "Out of bounds." for a bad index.
    TBrokerTask &GetItem(int AIndex) const;
    int Count() const { return static_cast<int>(FItems.size()); }
    // 0 and Count - 1, both -1 when the queue is empty.
    int First() const { return FItems.empty() ? -1 : 0; }
    int Last() const { return Count() - 1; }
    TBrokerTask &FirstTask() const { return GetItem(First()); }
    TBrokerTask &LastTask() const { return GetItem(Last()); }

    // Clones the head and frees it, also when cloning throws (the error then
    // passes on). Null for an empty queue.
    std::unique_ptr<TBrokerTask> TakeFirstClone();

private:
    bool IsValid(int AIndex) const { return AIndex >= 0 && AIndex < Count(); }

    std::vector<std::unique_ptr<TBrokerTask>> FItems;
};

// A status object whose payload is an entity, created with it and never
// replaced. TBase is TRemoteData, or TData for an object without a remote outcome.
template <class TSelf, class TBase, class TEntity>
class TBrokerStatusEntity : public TBase
{
    static_assert(std::is_base_of_v<TData, TEntity>, "the payload is a TData");

public:
    TBrokerStatusEntity() : FEntity(std::make_unique<TEntity>()) {}

    // The payload itself, not a copy: read or copy from it under this object's lock.
    TEntity &Entity() const { return *FEntity; }
    // Copies AValue into the payload (null clears it); AValue stays the caller's.
    void SetEntity(const TEntity *AValue)
    {
        TObjectLock lock(*this);
        if (!lock)
            return;
        if (AValue)
            FEntity->Assign(AValue);
        else
            FEntity->Clear();
    }

protected:
    int AssignFields(const TData &ASource) override
    {
        const int result = TBase::AssignFields(ASource);
        if (result != 0)
            return result;
        if (const auto source = dynamic_cast<const TSelf *>(&ASource))
            return FEntity->Assign(&source->Entity());
        return 0;
    }
    void ClearFields() override
    {
        TBase::ClearFields();
        FEntity->Clear();
    }

private:
    const std::unique_ptr<TEntity> FEntity;
};

// The status object of one operation: its outcome (the TRemoteData part) and
// its payload, a T created with the status object and never replaced. The
// screen and the task that fills it share it (std::shared_ptr), so a task never
// writes into a freed status object. The payload is copied only from a status
// object of this T.
template <class T>
class TBrokerTaskStatus : public TBrokerStatusEntity<TBrokerTaskStatus<T>, TRemoteData, T>
{
    static_assert(std::is_base_of_v<TRemoteData, T>, "the payload is a TRemoteData");

public:
    static QString StaticClassName() { return QStringLiteral("TBrokerTaskStatus<") + T::StaticClassName() + u'>'; }
    QString ClassName() const override { return StaticClassName(); }
};
