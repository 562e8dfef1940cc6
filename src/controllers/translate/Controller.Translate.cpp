#include "controllers/translate/Controller.Translate.h"

#include "controllers/Controller.Broker.Thread.h"
#include "core/Core.Common.Files.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Common.h"
#include "core/Core.Json.h"
#include "core/Core.Strings.h"

#include <QRegularExpression>

// --- TStatusFileTranslates --------------------------------------------------------------

QString TStatusFileTranslates::Locale() const { return LockedRead(FLocale); }
void TStatusFileTranslates::SetLocale(const QString &AValue) { LockedWrite(FLocale, AValue); }
QStringList TStatusFileTranslates::Entity() const { return LockedRead(FEntity); }
void TStatusFileTranslates::SetEntity(const QStringList &AValue) { LockedWrite(FEntity, AValue); }

int TStatusFileTranslates::AssignFields(const TData &ASource)
{
    const int result = TRemoteData::AssignFields(ASource);
    if (result != 0)
        return result;
    if (auto source = dynamic_cast<const TStatusFileTranslates *>(&ASource)) {
        FLocale = source->FLocale;
        FEntity = source->FEntity;
    }
    return 0;
}

void TStatusFileTranslates::ClearFields()
{
    TRemoteData::ClearFields();
    FLocale.clear();
    FEntity.clear();
}

// --- JSON ------------------------------------------------------------------------------------

bool ParseTranslate(const TJsonValue &AValue, TTranslate *ATranslate)
{
    if (!ATranslate)
        return false;
    ATranslate->Clear();
    if (!AValue.IsObject())
        return true;
    ATranslate->SetId(SafeJsonInteger(AValue.Find(u"id"), std::int32_t{-1}));
    ATranslate->SetCode(SafeJsonString(AValue.Find(u"code")));
    ATranslate->SetGroup(SafeJsonString(AValue.Find(u"category")));
    if (const TJsonValue *body = AValue.Find(u"body"); body && body->IsObject()) {
        TLocaleValue texts;
        for (const TJsonMember &member : body->Members())
            texts.SetValue(member.Key.ToString(), member.Value.IsString() ? member.Value.Text() : QString());
        ATranslate->SetValue(texts);
    }
    return true;
}

bool TTranslateEntity::Read(TTranslate &ATranslate, const TJsonValue &AData)
{
    return ParseTranslate(AData, &ATranslate);
}

TJsonValue TTranslateEntity::Write(const TTranslate &ATranslate, const QString &)
{
    TJsonValue json = TJsonValue::Object();
    if (ATranslate.Id() >= 0)
        json.Add(QStringLiteral("id"), TJsonValue::Integer(ATranslate.Id()));
    const QString code = ATranslate.Code();
    const QString group = ATranslate.Group();
    json.Add(QStringLiteral("code"), code.isEmpty() ? TJsonValue::Null() : TJsonValue::String(code));
    json.Add(QStringLiteral("category"), group.isEmpty() ? TJsonValue::Null() : TJsonValue::String(group));
    const TLocaleValue texts = ATranslate.Value();
    const QStringList locales = texts.LocaleCodesToArray();
    if (!locales.isEmpty()) {
        TJsonValue body = TJsonValue::Object();
        for (const QString &locale : locales) {
            const QString text = Trim(texts.GetValue(locale));
            body.Add(locale, text.isEmpty() ? TJsonValue::Null() : TJsonValue::String(text));
        }
        json.Add(QStringLiteral("body"), std::move(body));
    }
    return json;
}

QString TTranslateEntity::Query(const TFilterTranslates &AFilter)
{
    QString query;
    if (const QString code = Trim(AFilter.Code()); !code.isEmpty())
        query += QStringLiteral("&filter_code=") + PercentEncode(code);
    if (const QString group = Trim(AFilter.Group()); !group.isEmpty())
        query += QStringLiteral("&filter_category=") + PercentEncode(group);
    const QString column = AFilter.IsSortByCode()    ? QStringLiteral("code")
                           : AFilter.IsSortByGroup() ? QStringLiteral("category")
                                                     : QString();
    if (!column.isEmpty())
        query += QStringLiteral("&order_by=") + column + QStringLiteral("&sort_direction=") +
                 (AFilter.IsSortAsc() ? QStringLiteral("ASC") : QStringLiteral("DESC"));
    return query;
}

QByteArray MakeTranslateBody(const TTranslate &ATranslate)
{
    return BrokerEntityDetail::Body<TTranslateEntity>(ATranslate, QString());
}

QByteArray MakeFileUploadBody(const QString &ALocale, const QString &AFileName)
{
    TJsonValue inner = TJsonValue::Object();
    inner.Add(QStringLiteral("locale"), ALocale.isEmpty() ? TJsonValue::Null() : TJsonValue::String(ALocale));
    if (IsFileReadable(AFileName))
        inner.Add(QStringLiteral("file_data_uri"), TJsonValue::String(FileToBase64(AFileName, true)));
    TJsonValue body = TJsonValue::Object();
    body.Add(QStringLiteral("system_locale"), std::move(inner));
    return body.ToJson();
}

// --- The table download -------------------------------------------------------------------

TBrokerTaskFileTranslatesRetrieve::TBrokerTaskFileTranslatesRetrieve(TBrokerThread *AOwner, const QString &ALocale,
                                                                     const QString &AUrlBase,
                                                                     std::shared_ptr<TStatusFileTranslates> AStatus)
    : TBrokerHttpRunTask(AOwner, ALocale, AUrlBase), FStatus(std::move(AStatus))
{
}

TBrokerHttpRequest TBrokerTaskFileTranslatesRetrieve::Request() const
{
    TBrokerHttpRequest request;
    request.Url = TBrokerUrl(UrlBase(), QStringLiteral("/locales?#locale#")).SetLocale(Locale()).Text();
    // The table is public: no session goes with it, and none comes back.
    request.IsWithAuth = false;
    return request;
}

void TBrokerTaskFileTranslatesRetrieve::Attempt(TBrokerHttpThread &AWorker)
{
    const TBrokerHttpReply reply = Send(AWorker, Request());
    // The table is no envelope: its status code alone says how the service
    // answered (200 the table, any other a refusal with that code).
    TBrokerHttpReply outcome = reply;
    if (reply.StatusCode > 0)
        outcome.Text = reply.StatusCode == 200 ? QStringLiteral(R"({"success":"true"})") : QStringLiteral(R"({"success":false})");
    TJsonValue envelope;
    if (!Accept(outcome, envelope))
        return;
    if (!FStatus)
        return;
    {
        TObjectLock lock(*FStatus);
        if (!lock)
            return;
        FStatus->SetLocale(Locale());
        static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
        QStringList lines = reply.Text.split(breaks);
        // A final line break ends the last line; it starts none.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        FStatus->SetEntity(lines);
    }
    SetTaskState(TBrokerTaskState::Success);
}

// --- The table upload ------------------------------------------------------------------------

TBrokerTaskFileTranslatesUpload::TBrokerTaskFileTranslatesUpload(TBrokerThread *AOwner, const QString &ALocale,
                                                                 const QString &AUrlBase, TStatusPtr AStatus,
                                                                 QString AFileName)
    : TBrokerHttpTaskOf(AOwner, ALocale, AUrlBase, std::move(AStatus)), FFileName(std::move(AFileName))
{
}

TBrokerHttpRequest TBrokerTaskFileTranslatesUpload::Request() const
{
    return TBrokerHttpRequest::Json(TBrokerHttpVerb::Post, UrlBase() + QStringLiteral("/system_locales/import_from_file"),
                                    MakeFileUploadBody(Locale(), FFileName));
}

bool TBrokerTaskFileTranslatesUpload::IsRequestable() const
{
    // An empty or unreadable file would reach the service as a table without content.
    return IsFileReadable(FFileName);
}

// --- Start routines -----------------------------------------------------------------------------

namespace {

// Queues a task made for ALocale instead of the broker's locale.
template <class TTask, class TStatus, class... TArgs>
void StartTranslateTask(TBroker *ABroker, const QString &ALocale, const std::shared_ptr<TStatus> &AStatus,
                        const TArgs &...AArgs)
{
    StartBrokerHttpTask(ABroker, AStatus.get(), [&](TBrokerThread *AOwner, const QString &, const QString &AUrlBase) {
        auto task = std::make_unique<TTask>(AOwner, ALocale, AUrlBase, AStatus, AArgs...);
        AStatus->SetState(TDataState::Waiting);
        return task;
    });
}

void AssertTranslateData(const void *AData)
{
    if (!AData)
        throw EAssertionFailed(QStringLiteral("Empty data"));
}

} // namespace

void StartTranslatesRetrieve(TBroker *ABroker, const QString &ALocale,
                             const std::shared_ptr<TBrokerTaskStatus<TTranslates>> &AStatus,
                             const TFilterTranslates *AFilter)
{
    AssertBrokerStart(ABroker, AStatus.get(), AFilter != nullptr);
    StartTranslateTask<TBrokerTaskTranslatesRetrieve>(ABroker, ALocale, AStatus, AFilter);
}

void StartTranslateAdd(TBroker *ABroker, const QString &ALocale,
                       const std::shared_ptr<TBrokerTaskStatus<TTranslate>> &AStatus, const TTranslate *ATranslate)
{
    AssertBrokerStart(ABroker, AStatus.get());
    AssertTranslateData(ATranslate);
    StartTranslateTask<TBrokerTaskTranslateAdd>(ABroker, ALocale, AStatus, ATranslate, QString());
}

void StartTranslateUpdate(TBroker *ABroker, const QString &ALocale,
                          const std::shared_ptr<TBrokerTaskStatus<TTranslate>> &AStatus, const TTranslate *ATranslate)
{
    AssertBrokerStart(ABroker, AStatus.get());
    AssertTranslateData(ATranslate);
    StartTranslateTask<TBrokerTaskTranslateUpdate>(ABroker, ALocale, AStatus, ATranslate, QString());
}

void StartFileTranslatesRetrieve(TBroker *ABroker, const QString &ALocale,
                                 const std::shared_ptr<TStatusFileTranslates> &AStatus)
{
    AssertBrokerStart(ABroker, AStatus.get());
    StartTranslateTask<TBrokerTaskFileTranslatesRetrieve>(ABroker, ALocale, AStatus);
}

void StartFileTranslatesUpload(TBroker *ABroker, const QString &ALocale,
                               const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> &AStatus, const QString &AFileName)
{
    AssertBrokerStart(ABroker, AStatus.get());
    StartTranslateTask<TBrokerTaskFileTranslatesUpload>(ABroker, ALocale, AStatus, AFileName);
}
