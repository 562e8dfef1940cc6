#pragma once
// Two operations of the service on many records at once, through the
// generic tasks (into status objects the screen owns):
//
//   merge   POST /tools/record_combiners?locale=..
//           {"record_combiner":{["client_system_id":7,]"entity_name":"..","to_id":3[,"from_ids":[4,5]]}}
//   import  POST /tools/batch_imports?locale=..
//           {"batch_import":{["client_system_id":7,]"entity_name":"..",
//            "data":{<entity name>:[{<code>:<text or id>,..},..],"settings":{"first_row":..,"last_row":..,<code>:"A",..}},
//            "file_data_uri":"data:<mime>;base64,.."}}
//
// Bodies are compact UTF-8 JSON. Only the reply's "success" is read; a
// failure asks for a new sign-in. An import whose file can no longer be read
// when it runs is not sent at all: its rows without the file would be half
// an import.
#include "controllers/Controller.Broker.Task.Generic.h"
#include "core/Core.Json.h"

#include <cstdint>
#include <memory>

using TStatusTool = TBrokerTaskStatus<TRemoteData>;
using TStatusToolPtr = std::shared_ptr<TStatusTool>;

// The merge body; empty when an id of AIDs ("4,5") is not a number.
QByteArray MakeCombineBody(const QString &AEntityName, std::int64_t AClientSystemId, std::int64_t AId,
                           const QString &AIDs);
// The import body; "settings" goes into a copy of AData as its last member,
// and "file_data_uri" only for a readable file.
QByteArray MakeImportFromExcelBody(const QString &AEntityName, std::int64_t AClientSystemId, const TJsonValue &AData,
                                   const TJsonValue &ASettings, const QString &ASourceFileName);

// Merges the records AIDs into the record AId, which stays.
class TBrokerTaskToolCombine : public TBrokerHttpTaskOf<TRemoteData>
{
    CORVANTA_BROKER_TASK(TBrokerTaskToolCombine)

public:
    TBrokerTaskToolCombine(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase, TStatusPtr AStatus,
                           QString AEntityName, std::int64_t AClientSystemId, std::int64_t AId, QString AIDs);
    TBrokerTaskToolCombine(const TBrokerTaskToolCombine &ASource) = default;

protected:
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Combine entities failed."); }

private:
    QString FEntityName;
    std::int64_t FClientSystemId = -1;
    std::int64_t FId = -1;
    QString FIDs;
};

// Posts the rows read from a sheet with the sheet file itself. The task keeps
// its own copies of the data and the settings.
class TBrokerTaskToolImportFromExcel : public TBrokerHttpTaskOf<TRemoteData>
{
    CORVANTA_BROKER_TASK(TBrokerTaskToolImportFromExcel)

public:
    TBrokerTaskToolImportFromExcel(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                                   TStatusPtr AStatus, QString AEntityName, std::int64_t AClientSystemId,
                                   const TJsonValue *AData, const TJsonValue *ASettings, QString ASourceFileName);
    TBrokerTaskToolImportFromExcel(const TBrokerTaskToolImportFromExcel &ASource) = default;

    const TJsonValue &Data() const { return FData; }
    const TJsonValue &Settings() const { return FSettings; }

protected:
    TBrokerHttpRequest Request() const override;
    QString FailureMessage() const override { return QStringLiteral("Import entities failed."); }
    bool IsRequestable() const override;

private:
    QString FEntityName;
    std::int64_t FClientSystemId = -1;
    TJsonValue FData = TJsonValue::Object();
    TJsonValue FSettings = TJsonValue::Object();
    QString FSourceFileName;
};

// Start routines (UI thread): EAssertionFailed "Empty broker", "Empty
// status", "Empty entity name", and "Empty entity id" / "Empty IDs" (merge)
// or "Empty data" (import). The status object is cleared and Waiting; the
// task is queued neither unique nor out of turn. AClientSystemId below 0 is
// not sent.
void StartToolCombine(TBroker *ABroker, const TStatusToolPtr &AStatus, const QString &AEntityName,
                      std::int64_t AClientSystemId, std::int64_t AId, const QString &AIDs);
void StartToolImportFromExcel(TBroker *ABroker, const TStatusToolPtr &AStatus, const QString &AEntityName,
                              std::int64_t AClientSystemId, const TJsonValue *AData, const TJsonValue *ASettings,
                              const QString &ASourceFileName);
