#pragma once
// The translation records ("system locales") on the service: one record per
// translation key with its group and one text per interface locale, and each
// locale's whole table as a text file. Every operation is started for the
// locale it concerns, not the interface's own:
//
//   list      GET   /system_locales?locale=..[&filter_code=..][&filter_category=..][&order_by=code|category&sort_direction=..]
//   one       GET   /system_locales/<id>
//   add       POST  /system_locales                    {"system_locale": {...}}
//   update    PUT   /system_locales/<id>               the same body
//   delete    DELETE /system_locales/<id>
//   table     GET   /locales?locale=..                 plain text lines, sent without the session headers
//   import    POST  /system_locales/import_from_file   {"system_locale": {"locale": .., "file_data_uri": "data:file/lang;base64,.."}}
//
// A record: {"id": 12, "code": "translates_title", "category": "translates",
// "body": {"ru": "ЛОКАЛИЗАЦИЯ", "en": null}}. A list joins the status list
// by id; records without an id are left out.
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.Translates.h"
#include "models/common/Model.Translate.h"

#include <QStringList>
#include <memory>

class TBroker;

// The outcome of a table download: the locale asked for and the table's lines.
class TStatusFileTranslates : public TRemoteData
{
    CORVANTA_DATA_CLASS(TStatusFileTranslates)

public:
    QString Locale() const;
    void SetLocale(const QString &AValue);
    // A copy of the lines; writing replaces them.
    QStringList Entity() const;
    void SetEntity(const QStringList &AValue);

protected:
    int AssignFields(const TData &ASource) override;
    void ClearFields() override;

private:
    QString FLocale;
    QStringList FEntity;
};

struct TTranslateEntity : TBrokerEntity<TTranslate, TTranslates, TFilterTranslates>
{
    static constexpr char Name[] = "Translate";
    static constexpr char Names[] = "Translates";
    static constexpr char Path[] = "/system_locales";
    static constexpr char Wrapper[] = "system_locale";
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static constexpr TBrokerListTakeOver ListTakeOver = TBrokerListTakeOver::MergeById;
    static constexpr bool IsListWithIdsOnly = true;
    static QString ListTemplate() { return QStringLiteral("?#locale#"); }
    static QString ItemTemplate() { return QStringLiteral("/#id#"); }
    static QString AddTemplate() { return {}; }
    static bool Read(TTranslate &ATranslate, const TJsonValue &AData);
    static TJsonValue Write(const TTranslate &ATranslate, const QString &AMask);
    static QString Query(const TFilterTranslates &AFilter);
};

// Clears ATranslate and reads the record; false only without a target.
bool ParseTranslate(const TJsonValue &AValue, TTranslate *ATranslate);
// {"system_locale": {...}} of the record as UTF-8 (texts trimmed, empty ones null).
QByteArray MakeTranslateBody(const TTranslate &ATranslate);
// {"system_locale": {"locale": .., "file_data_uri": ..}}; no data URI for an unreadable file.
QByteArray MakeFileUploadBody(const QString &ALocale, const QString &AFileName);

// A locale's whole table, as lines.
class TBrokerTaskFileTranslatesRetrieve : public TBrokerHttpRunTask
{
    CORVANTA_BROKER_TASK(TBrokerTaskFileTranslatesRetrieve)

public:
    TBrokerTaskFileTranslatesRetrieve(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                                      std::shared_ptr<TStatusFileTranslates> AStatus);
    TBrokerTaskFileTranslatesRetrieve(const TBrokerTaskFileTranslatesRetrieve &ASource) = default;

protected:
    TRemoteData *StatusObject() const override { return FStatus.get(); }
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Retrieve the list failed."); }
    void Attempt(TBrokerHttpThread &AWorker) override;

private:
    std::shared_ptr<TStatusFileTranslates> FStatus;
};

// Sends a locale's table file. A file that cannot be read is not sent: the
// run fails at once, without a new sign-in.
class TBrokerTaskFileTranslatesUpload : public TBrokerHttpTaskOf<TRemoteData>
{
    CORVANTA_BROKER_TASK(TBrokerTaskFileTranslatesUpload)

public:
    TBrokerTaskFileTranslatesUpload(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                                    TStatusPtr AStatus, QString AFileName);
    TBrokerTaskFileTranslatesUpload(const TBrokerTaskFileTranslatesUpload &ASource) = default;

protected:
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Upload entities failed."); }
    bool IsRequestable() const override;

private:
    QString FFileName;
};

using TBrokerTaskTranslatesRetrieve = TBrokerTaskEntitiesRetrieve<TTranslateEntity>;
using TBrokerTaskTranslateRetrieve = TBrokerTaskEntityRetrieve<TTranslateEntity>;
using TBrokerTaskTranslateAdd = TBrokerTaskEntityAdd<TTranslateEntity>;
using TBrokerTaskTranslateUpdate = TBrokerTaskEntityUpdate<TTranslateEntity>;
using TBrokerTaskTranslateDelete = TBrokerTaskEntityDelete<TTranslateEntity>;

// Each clears its status object, marks it Waiting and queues the task for
// ALocale. EAssertionFailed "Empty broker", "Empty status", "Empty filter" / "Empty data".
void StartTranslatesRetrieve(TBroker *ABroker, const QString &ALocale,
                             const std::shared_ptr<TBrokerTaskStatus<TTranslates>> &AStatus,
                             const TFilterTranslates *AFilter);
void StartTranslateAdd(TBroker *ABroker, const QString &ALocale,
                       const std::shared_ptr<TBrokerTaskStatus<TTranslate>> &AStatus, const TTranslate *ATranslate);
void StartTranslateUpdate(TBroker *ABroker, const QString &ALocale,
                          const std::shared_ptr<TBrokerTaskStatus<TTranslate>> &AStatus, const TTranslate *ATranslate);
void StartFileTranslatesRetrieve(TBroker *ABroker, const QString &ALocale,
                                 const std::shared_ptr<TStatusFileTranslates> &AStatus);
void StartFileTranslatesUpload(TBroker *ABroker, const QString &ALocale,
                               const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> &AStatus, const QString &AFileName);
