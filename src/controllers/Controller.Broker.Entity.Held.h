#pragma once
// The broker-held generations of the entity engine: the same declaration
// (Controller.Broker.Entity.h) also gives the older tasks whose results go to
// objects the broker holds for every screen (TBroker::StatusTypeDocumentAdd,
// TBroker::TypeDocuments, ...), started by the broker's own Start methods.
// They read the broker's base URL each time they run, send no locale, and
// reach their status object through the worker's broker when they report;
// once the broker has let the worker go they write nothing.
//
// What the declaration adds for them:
//   static constexpr TBrokerHeldForm HeldForm = TBrokerHeldForm::Query; // "_OLD": fields in the query
//   using THeldFilter = ...;                                   // the list's parameters (default TFilter)
//   static QString HeldListQuery(const THeldFilter &);          // after the path: "?page=1&count=50&..."
//   static TTypeDocuments &HeldList(TBroker &);                 // where each operation reports
//   static TStatusTypeDocumentAdd &HeldAdd(TBroker &);          //   (only those the entity has)
//   static TStatusTypeDocumentUpdate &HeldUpdate(TBroker &);
//   static TStatusTypeDocumentDelete &HeldDelete(TBroker &);
//   static TStatusTypeDocumentCheck &HeldCheck(TBroker &);
//   static TTypeDocument &HeldEntity(TBroker &);                // a single retrieval
//   static void AfterHeld(TBroker &, const TTypeDocument &);    // optional, after a result (and
//   static void AfterHeld(TBroker &, const TTypeDocuments &);   //   a page) was taken over
// and the defaults it may override: IsHeldUnique (queue the task unique),
// IsHeldClearedAtRun (see below), IsHeldFailedUnowned (a task that finds no
// worker or broker when it runs still reports its failure, into the object of
// the broker it was queued by, so nobody waits on that object for ever),
// HeldBody(entity, mask) (the add or update body of the JSON form, in place
// of {"<wrapper>": ...}), ReadItem(task, entity, data) (as for the generic
// retrieve: what a single retrieval reads, with the task at hand),
// HeldListError, HeldItemTemplate "/#id", HeldDeleteTemplate "/#id?id=#id",
// HeldCheckTemplate "/entity_link_check?id=#id", HeldAddMask, HeldUpdateMask,
// and HeldQueryFields(entity, mask) for "_OLD" fields the field table does not
// write that way (default: the written fields, see QueryFields).
//
//   TBroker::StartTypeDocumentAdd(const TTypeDocument &A) { StartHeldEntityAdd<TTypeDocumentEntity>(*this, A); }
//
// Requests:
//   list      GET    HeldListQuery(filter) after ListPath(filter) when the
//                    declaration has one, paging headers read
//   retrieve  GET    HeldItemTemplate
//   add       POST   (Json) body {"<wrapper>": ...}  (Query) "?<wrapper>[<key>]=<value>&..." and an empty form
//   update    PUT    HeldItemTemplate, the body or query of the add
//   delete    DELETE HeldDeleteTemplate
//   check     GET    HeldCheckTemplate
// Results, by the shape of the broker's object: an entity payload takes the
// entity, an Id (UserId) the new id, a PreviewPhotoUrl that of the entity,
// an entity object itself the entity; a list merges the page by id (elements
// without an id left out; records the page does not hold stay). A check sets
// IsUsed: "success" "false" in an answer of the service means still used.
//
// Every operation but the list clears its object when it starts to run
// (unless IsHeldClearedAtRun is false), so nothing of an earlier run is read
// as this one's result; an add whose answer carries no id is a failure, so a
// Success always comes with the new id. With IsIdRequired an update, delete,
// check or retrieve of an id below 0 fails unsent (TBrokerHttpRunTask::IsRequestable).
#include "controllers/Controller.Broker.Entity.h"
#include "controllers/Controller.Broker.Thread.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Common.h"
#include "core/Core.Strings.h"

#include <QLatin1StringView>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace BrokerHeldDetail {

// "<wrapper>[<key>]=<value>" pairs of the written fields, joined by "&":
// texts and numbers percent-encoded (numbers in their shortest form with a
// point), flags "true"/"false", null as an empty value.
template <class TDecl>
QString QueryFields(const typename TDecl::TEntity &AEntity, const QString &AMask)
{
    const TJsonValue fields = BrokerEntityDetail::Write<TDecl>(AEntity, AMask);
    QStringList pairs;
    for (const TJsonMember &member : fields.Members()) {
        QString value;
        if (member.Value.IsBoolean())
            value = member.Value.BooleanValue() ? QStringLiteral("true") : QStringLiteral("false");
        else if (member.Value.IsNumber())
            value = PercentEncode(QString::number(member.Value.Text().toDouble(), 'g', 15));
        else if (member.Value.IsString())
            value = PercentEncode(member.Value.Text());
        else if (!member.Value.IsNull())
            continue;
        pairs << QLatin1StringView(TDecl::Wrapper) + u'[' + PercentEncode(member.Key.ToString()) + QStringLiteral("]=") +
                     value;
    }
    return pairs.join(u'&');
}

// The add or update request of the declaration's held form.
template <class TDecl>
TBrokerHttpRequest WriteRequest(TBrokerHttpVerb AVerb, const QString &AUrl, const typename TDecl::TEntity &AEntity,
                                const QString &AMask)
{
    if constexpr (TDecl::HeldForm == TBrokerHeldForm::Query) {
        TBrokerHttpRequest request;
        request.Verb = AVerb;
        QString fields;
        if constexpr (requires { TDecl::HeldQueryFields(AEntity, AMask); })
            fields = TDecl::HeldQueryFields(AEntity, AMask);
        else
            fields = QueryFields<TDecl>(AEntity, AMask);
        request.Url = fields.isEmpty() ? AUrl : AUrl + (AUrl.contains(u'?') ? u'&' : u'?') + fields;
        return BrokerEntityDetail::Prepare<TDecl>(std::move(request));
    } else if constexpr (requires { TDecl::HeldBody(AEntity, AMask); }) {
        return BrokerEntityDetail::Prepare<TDecl>(
            TBrokerHttpRequest::Json(AVerb, AUrl, TDecl::HeldBody(AEntity, AMask)));
    } else {
        return BrokerEntityDetail::Prepare<TDecl>(
            TBrokerHttpRequest::Json(AVerb, AUrl, BrokerEntityDetail::Body<TDecl>(AEntity, AMask)));
    }
}

// The result of an operation into the broker's object AHeld, by its shape
// (see the header comment). Called under AHeld's lock.
template <class THeld, class TEntity>
void Store(THeld &AHeld, const TEntity &AEntity)
{
    if constexpr (std::is_base_of_v<TEntity, THeld>) {
        // The object reports the run until its last state: the copy brings
        // the reply's values, not the states of the record read.
        const TDataState state = AHeld.State();
        const TRemoteDataState remoteState = AHeld.RemoteState();
        const QString error = AHeld.RemoteError();
        AHeld.Assign(&AEntity);
        AHeld.SetState(state);
        AHeld.SetRemoteState(remoteState);
        AHeld.SetRemoteError(error);
    } else if constexpr (requires { AHeld.Entity().Assign(&AEntity); })
        AHeld.Entity().Assign(&AEntity);
    else if constexpr (requires { AHeld.SetId(AEntity.Id()); })
        AHeld.SetId(AEntity.Id());
    else if constexpr (requires { AHeld.SetUserId(AEntity.Id()); })
        AHeld.SetUserId(AEntity.Id());
    else if constexpr (requires { AHeld.SetPreviewPhotoUrl(AEntity.PreviewPhotoUrl()); })
        AHeld.SetPreviewPhotoUrl(AEntity.PreviewPhotoUrl());
}

template <class TDecl, class TResult>
void AfterHeld(TBroker &ABroker, const TResult &AResult)
{
    if constexpr (requires { TDecl::AfterHeld(ABroker, AResult); })
        TDecl::AfterHeld(ABroker, AResult);
}

} // namespace BrokerHeldDetail

// The class names: "_OLD" tasks log under the name without the suffix, so
// the generations share TBrokerTask<Name><Op> (CORVANTA_ENTITY_TASK).

// The common part of a held task: the broker's object it reports into
// (AHeldOf(broker)), the URL of a held template, and the clearing at start.
template <class TDecl, auto AHeldOf>
class TBrokerHeldTask : public TBrokerHttpBrokerTask
{
public:
    using THeld = std::remove_reference_t<decltype(AHeldOf(std::declval<TBroker &>()))>;
    static THeld &HeldOf(TBroker &ABroker) { return AHeldOf(ABroker); }

protected:
    TBrokerHeldTask(TBrokerThread *AOwner, const QString &ALocale, bool AIsClearedAtStart)
        : TBrokerHttpBrokerTask(AOwner, ALocale), FIsClearedAtStart(AIsClearedAtStart),
          FQueuedBy(AOwner ? AOwner->Owner() : nullptr)
    {
    }
    TBrokerHeldTask(const TBrokerHeldTask &ASource) = default;

    // The broker's object, null once the broker has let the worker go
    // (unless the declaration reports without one: the queuing broker's then;
    // its objects outlive every worker).
    THeld *Held() const
    {
        TBroker *broker = Broker();
        if (!broker && TDecl::IsHeldFailedUnowned)
            broker = FQueuedBy;
        return broker ? &AHeldOf(*broker) : nullptr;
    }
    TRemoteData *StatusObject() const override { return Held(); }
    TBrokerSuccessTest SuccessTest() const override { return TDecl::SuccessTest; }
    void BeginRun() override
    {
        if (!FIsClearedAtStart)
            return;
        if (TBroker *broker = Broker())
            AHeldOf(*broker).Clear();
    }
    // Without the broker there is neither a base URL nor an object to report into.
    void Attempt(TBrokerHttpThread &AWorker) override
    {
        if (!Broker())
            Raise(QStringLiteral("Owner thread not exists."));
        TBrokerHttpBrokerTask::Attempt(AWorker);
    }

    QString Url(const QString &ATemplate, std::int64_t AId) const
    {
        return TBrokerUrl(BaseUrl(), QLatin1StringView(TDecl::Path) + ATemplate)
            .SetId(QStringLiteral("id"), AId)
            .Text();
    }
    // AResult into the broker's object under its lock, then the declaration's AfterHeld.
    template <class TResult>
    void StoreResult(const TResult &AResult)
    {
        THeld *held = Held();
        if (!held)
            return;
        {
            TObjectLock lock(*held);
            if (!lock)
                FailTakeOver(QStringLiteral("Parse answer failed."));
            BrokerHeldDetail::Store(*held, AResult);
        }
        if (TBroker *broker = Broker())
            BrokerHeldDetail::AfterHeld<TDecl>(*broker, AResult);
    }

private:
    bool FIsClearedAtStart;
    TBroker *FQueuedBy;
};

// An operation on the entity with an id: a GET or DELETE of a held template.
template <class TDecl, auto AHeldOf>
class TBrokerHeldIdTask : public TBrokerHeldTask<TDecl, AHeldOf>
{
public:
    std::int64_t Id() const { return FId; }

protected:
    TBrokerHeldIdTask(TBrokerThread *AOwner, const QString &ALocale, std::int64_t AId)
        : TBrokerHeldTask<TDecl, AHeldOf>(AOwner, ALocale, TDecl::IsHeldClearedAtRun), FId(AId)
    {
    }
    TBrokerHeldIdTask(const TBrokerHeldIdTask &ASource) = default;

    // An id below 0 would address the whole resource (or nothing).
    bool IsRequestable() const override { return !TDecl::IsIdRequired || FId >= 0; }

    TBrokerHttpRequest IdRequest(TBrokerHttpVerb AVerb, const QString &ATemplate) const
    {
        TBrokerHttpRequest request;
        request.Verb = AVerb;
        request.Url = this->Url(ATemplate, FId);
        return BrokerEntityDetail::Prepare<TDecl>(std::move(request));
    }

private:
    std::int64_t FId;
};

// A page of the list merged by id into the broker's list.
template <class TDecl>
class TBrokerTaskHeldEntitiesRetrieve : public TBrokerHeldTask<TDecl, &TDecl::HeldList>
{
    CORVANTA_ENTITY_TASK(TBrokerTaskHeldEntitiesRetrieve, "Retrieve", true)
    using TList = typename TDecl::TList;
    using TBase = TBrokerHeldTask<TDecl, &TDecl::HeldList>;

public:
    using TFilter = typename TDecl::THeldFilter;

    TBrokerTaskHeldEntitiesRetrieve(TBrokerThread *AOwner, const QString &ALocale, const TFilter &AFilter)
        : TBase(AOwner, ALocale, false), FFilter(AFilter)
    {
    }
    TBrokerTaskHeldEntitiesRetrieve(const TBrokerTaskHeldEntitiesRetrieve &ASource) = default;

    const TFilter &Filter() const { return FFilter; }

protected:
    TBrokerHttpRequest Request() const override
    {
        return BrokerEntityDetail::Prepare<TDecl>(TBrokerHttpRequest::PagedGet(
            this->BaseUrl() + BrokerEntityDetail::ListPath<TDecl>(FFilter) + TDecl::HeldListQuery(FFilter)));
    }
    QString FailureMessage() const override { return QStringLiteral("Retrieve the list failed."); }

    void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply) override
    {
        const QString error = QString::fromLatin1(TDecl::HeldListError);
        TList page;
        if (!BrokerEntityDetail::ReadList<TDecl>(AEnvelope[u"data"], page, TBrokerListRead::Lenient, true))
            this->FailTakeOver(error);
        page.SetTotalItems(AReply.TotalItems);
        page.SetTotalPages(AReply.TotalPages);
        page.SetCurrentPage(AReply.CurrentPage);
        TList *target = this->Held();
        if (!target)
            return;
        {
            TObjectLock lock(*target);
            if (!lock || !BrokerEntityDetail::MergeById(*target, page))
                this->FailTakeOver(error);
            BrokerEntityDetail::SetPaging(*target, page);
        }
        if (TBroker *broker = this->Broker())
            BrokerHeldDetail::AfterHeld<TDecl>(*broker, page);
    }

private:
    TFilter FFilter;
};

// One entity by its id into the broker's entity object.
template <class TDecl>
class TBrokerTaskHeldEntityRetrieve : public TBrokerHeldIdTask<TDecl, &TDecl::HeldEntity>
{
    CORVANTA_ENTITY_TASK(TBrokerTaskHeldEntityRetrieve, "Retrieve", false)

public:
    TBrokerTaskHeldEntityRetrieve(TBrokerThread *AOwner, const QString &ALocale, std::int64_t AId)
        : TBrokerHeldIdTask<TDecl, &TDecl::HeldEntity>(AOwner, ALocale, AId)
    {
    }
    TBrokerTaskHeldEntityRetrieve(const TBrokerTaskHeldEntityRetrieve &ASource) = default;

protected:
    TBrokerHttpRequest Request() const override
    {
        return this->IdRequest(TBrokerHttpVerb::Get, TDecl::HeldItemTemplate());
    }
    QString FailureMessage() const override { return QStringLiteral("Retrieve a entity failed."); }
    void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &) override
    {
        const TJsonValue *data = AEnvelope.Find(u"data");
        if (!data)
            return;
        typename TDecl::TEntity entity;
        bool isRead = false;
        if constexpr (requires { TDecl::ReadItem(*this, entity, *data); })
            isRead = TDecl::ReadItem(*this, entity, *data);
        else
            isRead = BrokerEntityDetail::Read<TDecl>(entity, *data);
        if (!isRead)
            this->FailTakeOver(QStringLiteral("Parse answer failed."));
        this->StoreResult(entity);
    }
};

// An add or an update of the task's copy of an entity.
template <class TDecl, auto AHeldOf, bool AIsAdd>
class TBrokerTaskHeldEntityWrite : public TBrokerHeldTask<TDecl, AHeldOf>
{
    using TBase = TBrokerHeldTask<TDecl, AHeldOf>;
    using TEntity = typename TDecl::TEntity;

public:
    const TEntity &Entity() const { return FEntity; }

protected:
    TBrokerTaskHeldEntityWrite(TBrokerThread *AOwner, const QString &ALocale, const TEntity &AEntity)
        : TBase(AOwner, ALocale, TDecl::IsHeldClearedAtRun)
    {
        FEntity.Assign(&AEntity);
    }
    TBrokerTaskHeldEntityWrite(const TBrokerTaskHeldEntityWrite &ASource) : TBase(ASource)
    {
        FEntity.Assign(&ASource.FEntity);
    }

    TBrokerHttpRequest Request() const override
    {
        if constexpr (AIsAdd)
            return BrokerHeldDetail::WriteRequest<TDecl>(TBrokerHttpVerb::Post, this->Url(QString(), -1), FEntity,
                                                         TDecl::HeldAddMask());
        else
            return BrokerHeldDetail::WriteRequest<TDecl>(
                TBrokerHttpVerb::Put, this->Url(TDecl::HeldItemTemplate(), FEntity.Id()), FEntity,
                TDecl::HeldUpdateMask());
    }
    QString FailureMessage() const override
    {
        return AIsAdd ? QStringLiteral("Add a entity failed.") : QStringLiteral("Update a entity failed.");
    }
    // An update of a record without an id would go to "<path>/-1".
    bool IsRequestable() const override { return AIsAdd || !TDecl::IsIdRequired || FEntity.Id() >= 0; }
    // An add must tell the new id: without it the caller would go on with the
    // id of nothing (or, without the clearing at start, of the previous add).
    void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &) override
    {
        const TJsonValue *data = AEnvelope.Find(u"data");
        TEntity entity;
        if (data && !BrokerEntityDetail::Read<TDecl>(entity, *data))
            this->FailTakeOver(QStringLiteral("Parse answer failed."));
        if (AIsAdd && entity.Id() < 0)
            this->FailTakeOver(QStringLiteral("Parse answer failed."));
        if (data)
            this->StoreResult(entity);
    }

private:
    TEntity FEntity;
};

template <class TDecl>
class TBrokerTaskHeldEntityAdd : public TBrokerTaskHeldEntityWrite<TDecl, &TDecl::HeldAdd, true>
{
    CORVANTA_ENTITY_TASK(TBrokerTaskHeldEntityAdd, "Add", false)

public:
    TBrokerTaskHeldEntityAdd(TBrokerThread *AOwner, const QString &ALocale, const typename TDecl::TEntity &AEntity)
        : TBrokerTaskHeldEntityWrite<TDecl, &TDecl::HeldAdd, true>(AOwner, ALocale, AEntity)
    {
    }
    TBrokerTaskHeldEntityAdd(const TBrokerTaskHeldEntityAdd &ASource) = default;
};

template <class TDecl>
class TBrokerTaskHeldEntityUpdate : public TBrokerTaskHeldEntityWrite<TDecl, &TDecl::HeldUpdate, false>
{
    CORVANTA_ENTITY_TASK(TBrokerTaskHeldEntityUpdate, "Update", false)

public:
    TBrokerTaskHeldEntityUpdate(TBrokerThread *AOwner, const QString &ALocale, const typename TDecl::TEntity &AEntity)
        : TBrokerTaskHeldEntityWrite<TDecl, &TDecl::HeldUpdate, false>(AOwner, ALocale, AEntity)
    {
    }
    TBrokerTaskHeldEntityUpdate(const TBrokerTaskHeldEntityUpdate &ASource) = default;
};

// Deletes the entity with the id; only the outcome is reported.
template <class TDecl>
class TBrokerTaskHeldEntityDelete : public TBrokerHeldIdTask<TDecl, &TDecl::HeldDelete>
{
    CORVANTA_ENTITY_TASK(TBrokerTaskHeldEntityDelete, "Delete", false)

public:
    TBrokerTaskHeldEntityDelete(TBrokerThread *AOwner, const QString &ALocale, std::int64_t AId)
        : TBrokerHeldIdTask<TDecl, &TDecl::HeldDelete>(AOwner, ALocale, AId)
    {
    }
    TBrokerTaskHeldEntityDelete(const TBrokerTaskHeldEntityDelete &ASource) = default;

protected:
    TBrokerHttpRequest Request() const override
    {
        return this->IdRequest(TBrokerHttpVerb::Delete, TDecl::HeldDeleteTemplate());
    }
    QString FailureMessage() const override { return QStringLiteral("Delete a entity failed."); }
};

// Whether the entity with the id is still used elsewhere: "success" "true"
// or "false" in an answer of the service (a 2xx status) is the answer; any
// other "success", or "false" with another status, is a refusal.
template <class TDecl>
class TBrokerTaskHeldEntityCheck : public TBrokerHeldIdTask<TDecl, &TDecl::HeldCheck>
{
    CORVANTA_ENTITY_TASK(TBrokerTaskHeldEntityCheck, "Check", false)

public:
    TBrokerTaskHeldEntityCheck(TBrokerThread *AOwner, const QString &ALocale, std::int64_t AId)
        : TBrokerHeldIdTask<TDecl, &TDecl::HeldCheck>(AOwner, ALocale, AId)
    {
    }
    TBrokerTaskHeldEntityCheck(const TBrokerTaskHeldEntityCheck &ASource) = default;

protected:
    TBrokerHttpRequest Request() const override
    {
        return this->IdRequest(TBrokerHttpVerb::Get, TDecl::HeldCheckTemplate());
    }
    QString FailureMessage() const override { return QStringLiteral("Check a entity failed."); }
    bool IsAccepted(const TJsonValue &AEnvelope, int AStatusCode) const override
    {
        return TBrokerHttpRunTask::IsAccepted(AEnvelope, AStatusCode) || IsAnsweredInUse(AEnvelope, AStatusCode);
    }
    void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply) override
    {
        auto *held = this->Held();
        if (!held)
            return;
        TObjectLock lock(*held);
        if (!lock)
            this->FailTakeOver(QStringLiteral("Parse answer failed."));
        held->SetIsUsed(IsAnsweredInUse(AEnvelope, AReply.StatusCode));
    }

private:
    static bool IsAnsweredInUse(const TJsonValue &AEnvelope, int AStatusCode)
    {
        return AStatusCode >= 200 && AStatusCode < 300 &&
               SameText(SafeJsonString(AEnvelope, u"success"), QStringLiteral("false"));
    }
};


// --- Start routines (TBroker's Start methods call them on the UI thread) ------------------
// Each marks the broker's object Waiting (the operation clears it when it
// runs) and queues the task on the HTTP worker, unique when the declaration
// says so; nothing once the broker has let its worker go.

namespace BrokerHeldDetail {
template <class TTask, class TDecl, class TPayload>
void Start(TBroker &ABroker, const TPayload &APayload)
{
    ABroker.StartOnHttpThread([&](TBrokerHttpThread &AWorker, const QString &ALocale) {
        AWorker.StartStatusTask([](TBroker &AOwner) -> TData & { return TTask::HeldOf(AOwner); },
                                [&] { return std::make_unique<TTask>(&AWorker, ALocale, APayload); },
                                TDecl::IsHeldUnique, false);
    });
}
} // namespace BrokerHeldDetail

template <class TDecl>
void StartHeldEntitiesRetrieve(TBroker &ABroker, const typename TDecl::THeldFilter &AFilter)
{
    BrokerHeldDetail::Start<TBrokerTaskHeldEntitiesRetrieve<TDecl>, TDecl>(ABroker, AFilter);
}

template <class TDecl>
void StartHeldEntityRetrieve(TBroker &ABroker, std::int64_t AId)
{
    BrokerHeldDetail::Start<TBrokerTaskHeldEntityRetrieve<TDecl>, TDecl>(ABroker, AId);
}

template <class TDecl>
void StartHeldEntityAdd(TBroker &ABroker, const typename TDecl::TEntity &AEntity)
{
    BrokerHeldDetail::Start<TBrokerTaskHeldEntityAdd<TDecl>, TDecl>(ABroker, AEntity);
}

template <class TDecl>
void StartHeldEntityUpdate(TBroker &ABroker, const typename TDecl::TEntity &AEntity)
{
    BrokerHeldDetail::Start<TBrokerTaskHeldEntityUpdate<TDecl>, TDecl>(ABroker, AEntity);
}

template <class TDecl>
void StartHeldEntityDelete(TBroker &ABroker, std::int64_t AId)
{
    BrokerHeldDetail::Start<TBrokerTaskHeldEntityDelete<TDecl>, TDecl>(ABroker, AId);
}

template <class TDecl>
void StartHeldEntityCheck(TBroker &ABroker, std::int64_t AId)
{
    BrokerHeldDetail::Start<TBrokerTaskHeldEntityCheck<TDecl>, TDecl>(ABroker, AId);
}
