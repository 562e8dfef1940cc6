#pragma once
// The entity engine: an entity's operations on the service from one short
// declaration. The declaration names the entity, its resource and its JSON
// wrapper, reads and writes it (a field table, or Read/Write functions), and
// says how its lists are filtered, how "success" is read and how a page joins
// the status object's list; the engine supplies the tasks, their start
// routines and the outcome of every run (Controller.Broker.Task.Generic.h).
//
//   struct TThingEntity : TBrokerEntity<TThing, TThings, TFilterThings>
//   {
//       static constexpr char Name[] = "Thing";       // task class names:
//       static constexpr char Names[] = "Things";     // TBrokerTaskThingsRetrieve, TBrokerTaskThingAdd, ...
//       static constexpr char Path[] = "/things";     // the resource
//       static constexpr char Wrapper[] = "thing";    // request bodies: {"thing": {...}}
//       static const TJsonFields<TThing> &Fields();   // or: static bool Read(TThing &, const TJsonValue &);
//                                                     //     static TJsonValue Write(const TThing &, const QString &AMask);
//       static QString Query(const TFilterThings &AFilter)   // "&name=value" pieces, values percent-encoded
//       { return QStringLiteral("&filter_title=") + PercentEncode(AFilter.Title()); }
//       static constexpr TBrokerSuccessTest SuccessTest = TBrokerSuccessTest::Boolean;   // default Text
//       static constexpr TBrokerListTakeOver ListTakeOver = TBrokerListTakeOver::MergeById; // default Copy
//   };
//
// The other knobs a declaration may set (defaults in TBrokerEntity):
//   ListRead          Strict: "data" must be an array of readable objects;
//                     Lenient: a missing or non-array "data" is an empty
//                     list and elements that are no objects are skipped
//   IsListWithIdsOnly elements without an id (below 0) are left out
//   ListError         the message when a page cannot be read or joined
//   IsWithAuth        false: sent without the session headers
//   IsReAuth          false: a failure never asks for a new sign-in (a
//                     sign-up path never does, whatever this says)
//   IsIdRequired      a retrieve, update or delete of a record without an
//                     id (below 0) fails unsent instead of addressing the
//                     whole resource, and a reply record without an id
//                     (retrieve, add, update) is a failure
//   ListPath(filter)  the list's resource when the filter chooses it
//   ListLocale(filter, task locale)  the locale a list is asked in, when
//                     the filter may choose another than the broker's
//   Query(filter, locale)  the list's query when it names that locale
//   ReadListItem(item, element, filter, locale)  what a listed record
//                     takes from its element beyond the field table (a
//                     value the reply gives in the locale asked for)
//   ReadListData(data, list)  reads a list reply's "data" itself (rules that
//                     span rows); the list arrives empty
//   ReadListAdditionalData(additional, list)  reads what the list reply's
//                     "additional_data" adds to the page (sums over the
//                     whole filtered list); called also when it is missing
//   ItemId(entity)    the id an update addresses (default: the entity's Id)
//   DownloadUrls(e)   files of each listed record fetched into the download
//                     cache once the page is joined (photos a screen shows)
//   ReadItem(task, e, data)  reads the one record a retrieve, add or update
//                     answers, in place of Read: it may ask the task's worker
//                     for more (names the reply left out, files to prefetch)
//   ListTemplate(), ItemTemplate(), AddTemplate(), CheckTemplate()
// The broker-held and older generations have their own knobs
// (Controller.Broker.Entity.Held.h).
//
//   auto status = std::make_shared<TBrokerTaskStatus<TThings>>();
//   StartEntitiesRetrieve<TThingEntity>(broker, status, &filter);
//
// Requests (templates after the resource path; a declaration may hide them):
//   list      GET    "?#locale#&#page#&#count#" + Query(filter), paging headers read
//   retrieve  GET    "/#id#?#locale#"
//   add       POST   "?#locale#"          body {"<wrapper>": Write(entity, mask)}
//   update    PUT    "/#id#?#locale#" + ItemQuery(entity)   the same body, the entity's id
//   delete    DELETE "/#id#?#locale#" [+ DeleteQuery(entity) when started with the entity]
//   check     GET    "/entity_link_check?id=#id#&#locale#"
// Results: the list (page counters from the paging headers), the entity as
// the service returned it (retrieve, add, update), the outcome only (delete),
// TEntityCheck (check: "success" false in a 2xx answer means still used).
#include "core/Model.Record.h"
#include "controllers/Controller.Broker.Task.Generic.h"
#include "controllers/Controller.Broker.Task.Url.h"
#include "core/Core.Json.h"
#include "filters/Filter.ListBase.h"
#include "core/Model.RemoteData.h"

#include <QHash>
#include <QLatin1StringView>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// How a list retrieval joins a page to the status object's list: Copy
// replaces the whole list; MergeById overwrites, in place, the records whose
// id the list holds and appends the others.
enum class TBrokerListTakeOver : std::uint8_t { Copy, MergeById };

// How strictly a list reply's "data" is read (see TBrokerEntity::ListRead).
enum class TBrokerListRead : std::uint8_t { Strict, Lenient };

// How the broker-held tasks send an entity (Controller.Broker.Entity.Held.h):
// as the JSON body of the generic tasks, or, in the oldest generation ("_OLD"),
// as "<wrapper>[<key>]=<value>" pairs in the query with an empty form body.
enum class TBrokerHeldForm : std::uint8_t { Json, Query };

// The result of a check: whether the service reports the entity as still used elsewhere.
class TEntityCheck : public TRemoteData
{
    CORVANTA_DATA_CLASS(TEntityCheck)

public:
    bool IsUsed() const;
    void SetIsUsed(bool AValue);

protected:
    int AssignFields(const TData &ASource) override;
    void ClearFields() override;

private:
    bool FIsUsed = false;
};

// What a declaration starts from; it hides what differs.
template <class TEntityClass, class TListClass, class TFilterClass = TFilterListBase>
struct TBrokerEntity
{
    using TEntity = TEntityClass;
    using TList = TListClass;
    using TFilter = TFilterClass;

    static constexpr TBrokerSuccessTest SuccessTest = TBrokerSuccessTest::Text;
    static constexpr TBrokerListTakeOver ListTakeOver = TBrokerListTakeOver::Copy;
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Strict;
    static constexpr bool IsListWithIdsOnly = false;
    static constexpr char ListError[] = "Add new item to list failed.";
    static constexpr bool IsWithAuth = true;
    static constexpr bool IsReAuth = true;
    static constexpr bool IsIdRequired = false;

    static QString ListTemplate() { return QStringLiteral("?#locale#&#page#&#count#"); }
    static QString ItemTemplate() { return QStringLiteral("/#id#?#locale#"); }
    static QString AddTemplate() { return QStringLiteral("?#locale#"); }
    static QString CheckTemplate() { return QStringLiteral("/entity_link_check?id=#id#&#locale#"); }
    static QString Query(const TFilter &) { return {}; }
    // Appended to a delete's URL when the delete is started with the entity
    // ("&id=7&client_system_id=12"): what the resource wants beside the id.
    static QString DeleteQuery(const TEntity &) { return {}; }
    // Appended to an update's URL, and to a retrieve's when its creator
    // passes it ("&filter_client_system=12").
    static QString ItemQuery(const TEntity &) { return {}; }
    static std::int64_t ItemId(const TEntity &AEntity) { return AEntity.Id(); }

    // The broker-held tasks (Controller.Broker.Entity.Held.h); templates
    // after the resource path, without a locale.
    static constexpr TBrokerHeldForm HeldForm = TBrokerHeldForm::Json;
    static constexpr bool IsHeldUnique = false;
    static constexpr bool IsHeldClearedAtRun = true;
    static constexpr bool IsHeldFailedUnowned = false;
    static constexpr char HeldListError[] = "Add a new item to list failed.";
    using THeldFilter = TFilterClass;
    static QString HeldItemTemplate() { return QStringLiteral("/#id"); }
    static QString HeldDeleteTemplate() { return QStringLiteral("/#id?id=#id"); }
    static QString HeldCheckTemplate() { return QStringLiteral("/entity_link_check?id=#id"); }
    static QString HeldAddMask() { return {}; }
    static QString HeldUpdateMask() { return {}; }
};

template <class TDecl>
using TEntityStatusPtr = std::shared_ptr<TBrokerTaskStatus<typename TDecl::TEntity>>;
template <class TDecl>
using TEntitiesStatusPtr = std::shared_ptr<TBrokerTaskStatus<typename TDecl::TList>>;

namespace BrokerEntityDetail {

template <class TDecl>
bool Read(typename TDecl::TEntity &AEntity, const TJsonValue &AData)
{
    if constexpr (requires { TDecl::Fields(); })
        return TDecl::Fields().Read(AEntity, AData);
    else
        return TDecl::Read(AEntity, AData);
}

template <class TDecl>
TJsonValue Write(const typename TDecl::TEntity &AEntity, const QString &AMask)
{
    if constexpr (requires { TDecl::Fields(); })
        return TDecl::Fields().Write(AEntity, AMask);
    else
        return TDecl::Write(AEntity, AMask);
}

// Appends the elements of a "data" array to AList, each read into a new
// record, as the declaration's ListRead and IsListWithIdsOnly say; false when
// the data or an element cannot be read, or a record cannot be added.
// AFinish, when given, completes each record from its element before the id test.
template <class TDecl>
bool ReadList(const TJsonValue &AData, typename TDecl::TList &AList, TBrokerListRead ARead = TDecl::ListRead,
              bool AIsWithIdsOnly = TDecl::IsListWithIdsOnly,
              const std::function<void(typename TDecl::TEntity &, const TJsonValue &)> &AFinish = {})
{
    const bool isLenient = ARead == TBrokerListRead::Lenient;
    if (!AData.IsArray())
        return isLenient;
    AList.SetCapacity(AList.Count() + static_cast<int>(AData.Count()));
    for (const TJsonValue &element : AData.Items()) {
        if (isLenient && !element.IsObject())
            continue;
        typename TDecl::TEntity item;
        if (!Read<TDecl>(item, element))
            return false;
        if (AFinish)
            AFinish(item, element);
        if (AIsWithIdsOnly && item.Id() < 0)
            continue;
        if (AList.Add(&item) != 0)
            return false;
    }
    return true;
}

// The request flags every operation of the declaration shares.
template <class TDecl>
TBrokerHttpRequest Prepare(TBrokerHttpRequest ARequest)
{
    ARequest.IsWithAuth = TDecl::IsWithAuth;
    ARequest.IsReAuth = TDecl::IsReAuth;
    return ARequest;
}

// The list's resource: ListPath(filter) where the declaration has one, else Path.
template <class TDecl, class TFilter>
QString ListPath(const TFilter &AFilter)
{
    if constexpr (requires { TDecl::ListPath(AFilter); })
        return TDecl::ListPath(AFilter);
    else
        return QString::fromLatin1(TDecl::Path);
}

// A page's counters in the list it joined; none when that list is empty.
template <class TList>
void SetPaging(TList &ATarget, const TList &APage)
{
    const bool isEmpty = ATarget.Count() == 0;
    ATarget.SetTotalItems(isEmpty ? 0 : APage.TotalItems());
    ATarget.SetTotalPages(isEmpty ? 0 : APage.TotalPages());
    ATarget.SetCurrentPage(isEmpty ? 0 : APage.CurrentPage());
}

// The URL base, the resource path and the operation's template.
template <class TDecl>
TBrokerUrl Url(const QString &AUrlBase, const QString &ATemplate, const QString &ALocale,
               const QString &APath = QString::fromLatin1(TDecl::Path))
{
    TBrokerUrl url(AUrlBase, APath + ATemplate);
    url.SetLocale(ALocale);
    return url;
}

// The URL of an operation on the entity with AId.
template <class TDecl>
QString IdUrl(const QString &AUrlBase, const QString &ATemplate, const QString &ALocale, std::int64_t AId)
{
    return Url<TDecl>(AUrlBase, ATemplate, ALocale).SetId(QStringLiteral("id"), AId).Text();
}

// {"<wrapper>": <entity>} as UTF-8, or the declaration's own Body.
template <class TDecl>
QByteArray Body(const typename TDecl::TEntity &AEntity, const QString &AMask)
{
    if constexpr (requires { TDecl::Body(AEntity, AMask); }) {
        return TDecl::Body(AEntity, AMask);
    } else {
        TJsonValue body = TJsonValue::Object();
        body.Add(QString::fromLatin1(TDecl::Wrapper), Write<TDecl>(AEntity, AMask));
        return body.ToJson();
    }
}

template <class TDecl>
QString ClassName(const char *AOperation, bool AIsPlural = false)
{
    return QStringLiteral("TBrokerTask") + QLatin1StringView(AIsPlural ? TDecl::Names : TDecl::Name) +
           QLatin1StringView(AOperation);
}

// Overwrites the records of ATarget whose id ASource holds and appends the
// others, in the order of ASource. False when a record could not be added.
template <class TList>
bool MergeById(TList &ATarget, const TList &ASource)
{
    QHash<std::int64_t, int> positions;
    positions.reserve(ATarget.Count() + ASource.Count());
    for (int i = 0; i < ATarget.Count(); ++i)
        if (!positions.contains(ATarget.GetItem(i).Id()))
            positions.insert(ATarget.GetItem(i).Id(), i);
    for (int i = 0; i < ASource.Count(); ++i) {
        const auto &item = ASource.GetItem(i);
        const auto known = positions.constFind(item.Id());
        if (known != positions.constEnd()) {
            ATarget.SetItem(*known, item);
            continue;
        }
        if (ATarget.Add(&item) != 0)
            return false;
        positions.insert(item.Id(), ATarget.Count() - 1);
    }
    return true;
}

} // namespace BrokerEntityDetail

// Queues the downloads of AUrls (empty ones skipped) on the broker of the
// task's worker; nothing once the broker has let the worker go. Called
// outside every status lock: the broker's lock comes first.
void StartTaskDownloads(const TBrokerHttpTask &ATask, const QStringList &AUrls);

// On the HTTP worker, inside another task that needs one more record: GET
// of ATemplate ("/users/#id") with AId, the session headers on, no locale,
// the base URL of the worker's broker. The reply's "data" when "success"
// reads "true"; null for a negative id, no worker or broker, no answer, a
// refusal or an unreadable reply (exceptions logged under "[<ATag>] exception: ").
std::optional<TJsonValue> LoadEntityData(TBrokerHttpThread *AThread, const QString &ATemplate, std::int64_t AId,
                                         const QString &ATag);

// The same read into a new record of the declaration.
template <class TDecl>
std::unique_ptr<typename TDecl::TEntity> LoadEntity(TBrokerHttpThread *AThread, const QString &ATemplate,
                                                    std::int64_t AId, const QString &ATag)
{
    const std::optional<TJsonValue> data = LoadEntityData(AThread, ATemplate, AId, ATag);
    if (!data)
        return nullptr;
    auto entity = std::make_unique<typename TDecl::TEntity>();
    if (data->IsObject())
        BrokerEntityDetail::Read<TDecl>(*entity, *data);
    return entity;
}

// The readers other payloads use for embedded records of the declaration:
// ParseRecord clears AEntity and reads it from an object (anything else
// leaves it cleared); ParseRecords clears AList and appends the objects of an
// array (other values give an empty list). False without a target, or when an
// element could not be added (the list is then empty).
template <class TDecl>
bool ParseRecord(const TJsonValue &AJson, typename TDecl::TEntity *AEntity)
{
    if (!AEntity)
        return false;
    AEntity->Clear();
    if (AJson.IsObject())
        BrokerEntityDetail::Read<TDecl>(*AEntity, AJson);
    return true;
}

template <class TDecl>
bool ParseRecords(const TJsonValue &AJson, typename TDecl::TList *AList)
{
    if (!AList)
        return false;
    AList->Clear();
    if (BrokerEntityDetail::ReadList<TDecl>(AJson, *AList, TBrokerListRead::Lenient))
        return true;
    AList->Clear();
    return false;
}

// The class name and the clone of an engine task (the broker-held tasks use it too).
#define CORVANTA_ENTITY_TASK(Class, Operation, IsPlural)                                                  \
public:                                                                                                   \
    static QString StaticClassName() { return BrokerEntityDetail::ClassName<TDecl>(Operation, IsPlural); } \
    QString ClassName() const override { return StaticClassName(); }                                      \
    std::unique_ptr<TBrokerTask> TaskClone() const override { return std::make_unique<Class>(*this); }    \
                                                                                                          \
private:

// A page of the entity's list, filtered by the task's own copy of the filter.
template <class TDecl>
class TBrokerTaskEntitiesRetrieve : public TBrokerHttpTaskOf<typename TDecl::TList>
{
    CORVANTA_ENTITY_TASK(TBrokerTaskEntitiesRetrieve, "Retrieve", true)
    using TBase = TBrokerHttpTaskOf<typename TDecl::TList>;
    using TList = typename TDecl::TList;

public:
    using TFilter = typename TDecl::TFilter;

    TBrokerTaskEntitiesRetrieve(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                                typename TBase::TStatusPtr AStatus, const TFilter *AFilter)
        : TBase(AOwner, ALocale, AUrlBase, std::move(AStatus))
    {
        FFilter.Assign(AFilter);
    }
    TBrokerTaskEntitiesRetrieve(const TBrokerTaskEntitiesRetrieve &ASource) : TBase(ASource)
    {
        FFilter.Assign(&ASource.FFilter);
    }

    const TFilter &Filter() const { return FFilter; }

protected:
    TBrokerHttpRequest Request() const override
    {
        return BrokerEntityDetail::Prepare<TDecl>(TBrokerHttpRequest::PagedGet(
            BrokerEntityDetail::Url<TDecl>(this->UrlBase(), TDecl::ListTemplate(), ListLocale(),
                                           BrokerEntityDetail::ListPath<TDecl>(FFilter))
                .SetPaging(FFilter)
                .Append(ListQuery())
                .Text()));
    }
    QString FailureMessage() const override { return QStringLiteral("Retrieve the list failed."); }
    TBrokerSuccessTest SuccessTest() const override { return TDecl::SuccessTest; }

    void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply) override
    {
        const TJsonValue &data = AEnvelope[u"data"];
        if (TDecl::ListRead == TBrokerListRead::Strict && !data.IsArray())
            this->FailTakeOver(QStringLiteral("Parse answer failed."));
        TList list;
        bool isRead = false;
        if constexpr (requires { TDecl::ReadListData(data, list); })
            isRead = TDecl::ReadListData(data, list);
        else if constexpr (requires(typename TDecl::TEntity &AItem) {
                               TDecl::ReadListItem(AItem, data, FFilter, QString());
                           })
            isRead = BrokerEntityDetail::ReadList<TDecl>(
                data, list, TDecl::ListRead, TDecl::IsListWithIdsOnly,
                [this, locale = ListLocale()](typename TDecl::TEntity &AItem, const TJsonValue &AElement) {
                    TDecl::ReadListItem(AItem, AElement, FFilter, locale);
                });
        else
            isRead = BrokerEntityDetail::ReadList<TDecl>(data, list);
        if (!isRead)
            this->FailTakeOver(QString::fromLatin1(TDecl::ListError));
        if constexpr (requires { TDecl::ReadListAdditionalData(AEnvelope[u"additional_data"], list); })
            if (!TDecl::ReadListAdditionalData(AEnvelope[u"additional_data"], list))
                this->FailTakeOver(QString::fromLatin1(TDecl::ListError));
        list.SetTotalItems(AReply.TotalItems);
        list.SetTotalPages(AReply.TotalPages);
        list.SetCurrentPage(AReply.CurrentPage);
        Join(list);
        if constexpr (requires(const typename TDecl::TEntity &AItem) { TDecl::DownloadUrls(AItem); }) {
            QStringList urls;
            for (int i = 0; i < list.Count(); ++i)
                urls << TDecl::DownloadUrls(list.GetItem(i));
            StartTaskDownloads(*this, urls);
        }
    }

private:
    QString ListLocale() const
    {
        if constexpr (requires { TDecl::ListLocale(FFilter, QString()); })
            return TDecl::ListLocale(FFilter, this->Locale());
        else
            return this->Locale();
    }
    QString ListQuery() const
    {
        if constexpr (requires { TDecl::Query(FFilter, QString()); })
            return TDecl::Query(FFilter, ListLocale());
        else
            return TDecl::Query(FFilter);
    }
    // Copies or merges the page into the status object's list under its lock.
    void Join(const TList &APage)
    {
        const auto &status = this->Status();
        if (!status)
            return;
        TObjectLock lock(*status);
        TList &target = status->Entity();
        bool isJoined = static_cast<bool>(lock);
        if (isJoined) {
            if constexpr (TDecl::ListTakeOver == TBrokerListTakeOver::MergeById)
                isJoined = BrokerEntityDetail::MergeById(target, APage);
            else
                isJoined = target.Assign(&APage) == 0;
        }
        if (!isJoined)
            this->FailTakeOver(QString::fromLatin1(TDecl::ListError));
        BrokerEntityDetail::SetPaging(target, APage);
    }

    TFilter FFilter;
};

// Reads the entity an answer carries in "data" into the status object.
template <class TDecl, class TBase>
class TBrokerTaskEntityResult : public TBase
{
public:
    using TBase::TBase;

protected:
    TBrokerTaskEntityResult(const TBrokerTaskEntityResult &ASource) = default;

    TBrokerSuccessTest SuccessTest() const override { return TDecl::SuccessTest; }
    void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &) override
    {
        typename TDecl::TEntity entity;
        bool isRead = false;
        if constexpr (requires { TDecl::ReadItem(*this, entity, AEnvelope[u"data"]); })
            isRead = TDecl::ReadItem(*this, entity, AEnvelope[u"data"]);
        else
            isRead = BrokerEntityDetail::Read<TDecl>(entity, AEnvelope[u"data"]);
        if (!isRead)
            this->FailTakeOver(QStringLiteral("Parse answer failed."));
        if constexpr (TDecl::IsIdRequired)
            if (entity.Id() < 0)
                this->FailTakeOver(QStringLiteral("Parse answer failed."));
        this->TakeOverResult(entity);
    }
};

// One entity by its id.
template <class TDecl>
class TBrokerTaskEntityRetrieve
    : public TBrokerTaskEntityResult<TDecl, TBrokerHttpTaskId<typename TDecl::TEntity>>
{
    CORVANTA_ENTITY_TASK(TBrokerTaskEntityRetrieve, "Retrieve", false)
    using TBase = TBrokerTaskEntityResult<TDecl, TBrokerHttpTaskId<typename TDecl::TEntity>>;

public:
    using TBase::TBase;
    // AQuery is appended to the URL as it is (the declaration's ItemQuery).
    TBrokerTaskEntityRetrieve(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                              TEntityStatusPtr<TDecl> AStatus, std::int64_t AId, QString AQuery)
        : TBase(AOwner, ALocale, AUrlBase, std::move(AStatus), AId), FQuery(std::move(AQuery))
    {
    }
    TBrokerTaskEntityRetrieve(const TBrokerTaskEntityRetrieve &ASource) = default;

protected:
    TBrokerHttpRequest Request() const override
    {
        TBrokerHttpRequest request;
        request.Url =
            BrokerEntityDetail::IdUrl<TDecl>(this->UrlBase(), TDecl::ItemTemplate(), this->Locale(), this->Id()) +
            FQuery;
        return BrokerEntityDetail::Prepare<TDecl>(std::move(request));
    }
    QString FailureMessage() const override { return QStringLiteral("Retrieve a entity failed."); }
    bool IsRequestable() const override { return !TDecl::IsIdRequired || this->Id() >= 0; }

private:
    QString FQuery;
};

// A new entity from the task's copy, written with the task's field mask.
template <class TDecl>
class TBrokerTaskEntityAdd : public TBrokerTaskEntityResult<TDecl, TBrokerHttpTaskEntity<typename TDecl::TEntity>>
{
    CORVANTA_ENTITY_TASK(TBrokerTaskEntityAdd, "Add", false)
    using TBase = TBrokerTaskEntityResult<TDecl, TBrokerHttpTaskEntity<typename TDecl::TEntity>>;

public:
    TBrokerTaskEntityAdd(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                         TEntityStatusPtr<TDecl> AStatus, const typename TDecl::TEntity *AEntity, QString AMask)
        : TBase(AOwner, ALocale, AUrlBase, std::move(AStatus), AEntity), FMask(std::move(AMask))
    {
    }
    TBrokerTaskEntityAdd(const TBrokerTaskEntityAdd &ASource) = default;

    const QString &Mask() const { return FMask; }

protected:
    TBrokerHttpRequest Request() const override
    {
        return BrokerEntityDetail::Prepare<TDecl>(TBrokerHttpRequest::Json(
            TBrokerHttpVerb::Post,
            BrokerEntityDetail::Url<TDecl>(this->UrlBase(), TDecl::AddTemplate(), this->Locale()).Text(),
            BrokerEntityDetail::Body<TDecl>(this->Entity(), FMask)));
    }
    QString FailureMessage() const override { return QStringLiteral("Add a entity failed."); }

private:
    QString FMask;
};

// The entity with the id of the task's copy, written with the task's field mask.
template <class TDecl>
class TBrokerTaskEntityUpdate
    : public TBrokerTaskEntityResult<TDecl, TBrokerHttpTaskEntity<typename TDecl::TEntity>>
{
    CORVANTA_ENTITY_TASK(TBrokerTaskEntityUpdate, "Update", false)
    using TBase = TBrokerTaskEntityResult<TDecl, TBrokerHttpTaskEntity<typename TDecl::TEntity>>;

public:
    TBrokerTaskEntityUpdate(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                            TEntityStatusPtr<TDecl> AStatus, const typename TDecl::TEntity *AEntity, QString AMask)
        : TBase(AOwner, ALocale, AUrlBase, std::move(AStatus), AEntity), FMask(std::move(AMask))
    {
    }
    TBrokerTaskEntityUpdate(const TBrokerTaskEntityUpdate &ASource) = default;

    const QString &Mask() const { return FMask; }

protected:
    TBrokerHttpRequest Request() const override
    {
        return BrokerEntityDetail::Prepare<TDecl>(TBrokerHttpRequest::Json(
            TBrokerHttpVerb::Put,
            BrokerEntityDetail::IdUrl<TDecl>(this->UrlBase(), TDecl::ItemTemplate(), this->Locale(),
                                             TDecl::ItemId(this->Entity())) +
                TDecl::ItemQuery(this->Entity()),
            BrokerEntityDetail::Body<TDecl>(this->Entity(), FMask)));
    }
    QString FailureMessage() const override { return QStringLiteral("Update a entity failed."); }
    bool IsRequestable() const override { return !TDecl::IsIdRequired || TDecl::ItemId(this->Entity()) >= 0; }

private:
    QString FMask;
};

// Deletes the entity with the id; only the outcome is reported. AQuery is
// appended to the URL as it is (the declaration's DeleteQuery).
template <class TDecl>
class TBrokerTaskEntityDelete : public TBrokerHttpTaskId<TRemoteData>
{
    CORVANTA_ENTITY_TASK(TBrokerTaskEntityDelete, "Delete", false)

public:
    TBrokerTaskEntityDelete(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase, TStatusPtr AStatus,
                            std::int64_t AId, QString AQuery = {})
        : TBrokerHttpTaskId(AOwner, ALocale, AUrlBase, std::move(AStatus), AId), FQuery(std::move(AQuery))
    {
    }
    TBrokerTaskEntityDelete(const TBrokerTaskEntityDelete &ASource) = default;

protected:
    TBrokerHttpRequest Request() const override
    {
        TBrokerHttpRequest request;
        request.Verb = TBrokerHttpVerb::Delete;
        request.Url = BrokerEntityDetail::IdUrl<TDecl>(UrlBase(), TDecl::ItemTemplate(), Locale(), Id()) + FQuery;
        return BrokerEntityDetail::Prepare<TDecl>(std::move(request));
    }
    QString FailureMessage() const override { return QStringLiteral("Delete a entity failed."); }
    bool IsRequestable() const override { return !TDecl::IsIdRequired || Id() >= 0; }
    TBrokerSuccessTest SuccessTest() const override { return TDecl::SuccessTest; }

private:
    QString FQuery;
};

// Whether the entity with the id is still used elsewhere: "success" false in
// an answer of the service (a 2xx status) says it is; any other status with
// "success" false is a refusal like everywhere else.
template <class TDecl>
class TBrokerTaskEntityCheck : public TBrokerHttpTaskId<TEntityCheck>
{
    CORVANTA_ENTITY_TASK(TBrokerTaskEntityCheck, "Check", false)

public:
    using TBrokerHttpTaskId<TEntityCheck>::TBrokerHttpTaskId;
    TBrokerTaskEntityCheck(const TBrokerTaskEntityCheck &ASource) = default;

protected:
    TBrokerHttpRequest Request() const override
    {
        TBrokerHttpRequest request;
        request.Url = BrokerEntityDetail::IdUrl<TDecl>(UrlBase(), TDecl::CheckTemplate(), Locale(), Id());
        return BrokerEntityDetail::Prepare<TDecl>(std::move(request));
    }
    QString FailureMessage() const override { return QStringLiteral("Check a entity failed."); }
    TBrokerSuccessTest SuccessTest() const override { return TDecl::SuccessTest; }
    bool IsAccepted(const TJsonValue &AEnvelope, int AStatusCode) const override
    {
        return TBrokerHttpRunTask::IsAccepted(AEnvelope, AStatusCode) || IsAnsweredInUse(AEnvelope, AStatusCode);
    }
    void TakeOver(const TJsonValue &AEnvelope, const TBrokerHttpReply &AReply) override
    {
        TEntityCheck check;
        check.SetIsUsed(!TBrokerHttpRunTask::IsAccepted(AEnvelope, AReply.StatusCode));
        TakeOverResult(check);
    }

private:
    static bool IsAnsweredInUse(const TJsonValue &AEnvelope, int AStatusCode)
    {
        return AStatusCode >= 200 && AStatusCode < 300 && AEnvelope.Contains(u"success");
    }
};


// --- Start routines (the screens call them on the UI thread) ---------------------------

template <class TDecl>
void StartEntitiesRetrieve(TBroker *ABroker, const TEntitiesStatusPtr<TDecl> &AStatus,
                           const typename TDecl::TFilter *AFilter)
{
    AssertBrokerStart(ABroker, AStatus.get(), AFilter != nullptr);
    StartHttpTaskOf<TBrokerTaskEntitiesRetrieve<TDecl>>(ABroker, AStatus, AFilter);
}

template <class TDecl>
void StartEntityRetrieve(TBroker *ABroker, const TEntityStatusPtr<TDecl> &AStatus, std::int64_t AId)
{
    StartHttpTaskOf<TBrokerTaskEntityRetrieve<TDecl>>(ABroker, AStatus, AId);
}

// AMask: the tags of the fields to send (rows without a tag are always sent).
template <class TDecl>
void StartEntityAdd(TBroker *ABroker, const TEntityStatusPtr<TDecl> &AStatus, const typename TDecl::TEntity *AEntity,
                    const QString &AMask = {})
{
    StartHttpTaskOf<TBrokerTaskEntityAdd<TDecl>>(ABroker, AStatus, AEntity, AMask);
}

template <class TDecl>
void StartEntityUpdate(TBroker *ABroker, const TEntityStatusPtr<TDecl> &AStatus,
                       const typename TDecl::TEntity *AEntity, const QString &AMask = {})
{
    StartHttpTaskOf<TBrokerTaskEntityUpdate<TDecl>>(ABroker, AStatus, AEntity, AMask);
}

template <class TDecl>
void StartEntityDelete(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> &AStatus,
                       std::int64_t AId)
{
    StartHttpTaskOf<TBrokerTaskEntityDelete<TDecl>>(ABroker, AStatus, AId);
}

// The delete of a resource that wants more than the id: AEntity's id, then
// the declaration's DeleteQuery of it.
template <class TDecl>
void StartEntityDelete(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> &AStatus,
                       const typename TDecl::TEntity *AEntity)
{
    AssertBrokerStart(ABroker, AStatus.get());
    if (!AEntity)
        throw EAssertionFailed(QStringLiteral("Empty data"));
    StartHttpTaskOf<TBrokerTaskEntityDelete<TDecl>>(ABroker, AStatus, AEntity->Id(), TDecl::DeleteQuery(*AEntity));
}

template <class TDecl>
void StartEntityCheck(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TEntityCheck>> &AStatus,
                      std::int64_t AId)
{
    StartHttpTaskOf<TBrokerTaskEntityCheck<TDecl>>(ABroker, AStatus, AId);
}
