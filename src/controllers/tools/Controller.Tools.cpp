#include "controllers/tools/Controller.Tools.h"

#include "controllers/Controller.Broker.Task.Url.h"
#include "core/Core.Common.Files.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Exceptions.h"
#include "core/Core.Logging.h"

namespace {

// The outer {"<AWrapper>": {client system, entity name, ...}} of both bodies.
template <class TFill>
QByteArray ToolBody(const char *ARoutine, const char *AWrapper, const QString &AEntityName,
                    std::int64_t AClientSystemId, TFill AFill)
{
    try {
        TJsonValue inner = TJsonValue::Object();
        if (AClientSystemId >= 0)
            inner.Add(QStringLiteral("client_system_id"), TJsonValue::Integer(AClientSystemId));
        inner.Add(QStringLiteral("entity_name"), TJsonValue::String(AEntityName));
        AFill(inner);
        TJsonValue body = TJsonValue::Object();
        body.Add(QLatin1String(AWrapper), std::move(inner));
        return body.ToJson();
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[") + QLatin1String(ARoutine) + QStringLiteral("] exception: ")
                          + ExceptionDetail(e),
                      TLogLevel::Info);
        return {};
    }
}

void AssertToolStart(const TBroker *ABroker, const TData *AStatus, const QString &AEntityName)
{
    AssertBrokerStart(ABroker, AStatus);
    if (AEntityName.isEmpty())
        throw EAssertionFailed(QStringLiteral("Empty entity name"));
}

QString ToolUrl(const QString &AUrlBase, const QString &APath, const QString &ALocale)
{
    return TBrokerUrl(AUrlBase, APath + QStringLiteral("?#locale#")).SetLocale(ALocale).Text();
}

} // namespace

QByteArray MakeCombineBody(const QString &AEntityName, std::int64_t AClientSystemId, std::int64_t AId,
                           const QString &AIDs)
{
    return ToolBody("MakeCombineBody", "record_combiner", AEntityName, AClientSystemId, [&](TJsonValue &AInner) {
        AInner.Add(QStringLiteral("to_id"), TJsonValue::Integer(AId));
        if (AIDs.isEmpty())
            return;
        TJsonValue ids = TJsonValue::Array();
        for (const QString &part : AIDs.split(u',')) {
            bool ok = false;
            const qint64 id = part.toLongLong(&ok);
            if (!ok)
                throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(part));
            ids.Append(TJsonValue::Integer(id));
        }
        AInner.Add(QStringLiteral("from_ids"), std::move(ids));
    });
}

QByteArray MakeImportFromExcelBody(const QString &AEntityName, std::int64_t AClientSystemId, const TJsonValue &AData,
                                   const TJsonValue &ASettings, const QString &ASourceFileName)
{
    return ToolBody("MakeImportFromExcelBody", "batch_import", AEntityName, AClientSystemId, [&](TJsonValue &AInner) {
        TJsonValue data = AData.IsObject() ? AData : TJsonValue::Object();
        data.Add(QStringLiteral("settings"), ASettings.IsObject() ? ASettings : TJsonValue::Object());
        AInner.Add(QStringLiteral("data"), std::move(data));
        if (IsFileReadable(ASourceFileName))
            AInner.Add(QStringLiteral("file_data_uri"), TJsonValue::String(FileToBase64(ASourceFileName, true)));
    });
}

// --- Merge ---------------------------------------------------------------------------

TBrokerTaskToolCombine::TBrokerTaskToolCombine(TBrokerThread *AOwner, const QString &ALocale,
                                               const QString &AUrlBase, TStatusPtr AStatus, QString AEntityName,
                                               std::int64_t AClientSystemId, std::int64_t AId, QString AIDs)
    : TBrokerHttpTaskOf(AOwner, ALocale, AUrlBase, std::move(AStatus)), FEntityName(std::move(AEntityName)),
      FClientSystemId(AClientSystemId), FId(AId), FIDs(std::move(AIDs))
{
}

TBrokerHttpRequest TBrokerTaskToolCombine::Request() const
{
    return TBrokerHttpRequest::Json(TBrokerHttpVerb::Post,
                                    ToolUrl(UrlBase(), QStringLiteral("/tools/record_combiners"), Locale()),
                                    MakeCombineBody(FEntityName, FClientSystemId, FId, FIDs));
}

// --- Import --------------------------------------------------------------------------

TBrokerTaskToolImportFromExcel::TBrokerTaskToolImportFromExcel(TBrokerThread *AOwner, const QString &ALocale,
                                                               const QString &AUrlBase, TStatusPtr AStatus,
                                                               QString AEntityName, std::int64_t AClientSystemId,
                                                               const TJsonValue *AData, const TJsonValue *ASettings,
                                                               QString ASourceFileName)
    : TBrokerHttpTaskOf(AOwner, ALocale, AUrlBase, std::move(AStatus)), FEntityName(std::move(AEntityName)),
      FClientSystemId(AClientSystemId), FSourceFileName(std::move(ASourceFileName))
{
    if (AData && AData->IsObject())
        FData = *AData;
    if (ASettings && ASettings->IsObject())
        FSettings = *ASettings;
}

TBrokerHttpRequest TBrokerTaskToolImportFromExcel::Request() const
{
    return TBrokerHttpRequest::Json(
        TBrokerHttpVerb::Post, ToolUrl(UrlBase(), QStringLiteral("/tools/batch_imports"), Locale()),
        MakeImportFromExcelBody(FEntityName, FClientSystemId, FData, FSettings, FSourceFileName));
}

bool TBrokerTaskToolImportFromExcel::IsRequestable() const
{
    return IsFileReadable(FSourceFileName);
}

// --- Start routines ------------------------------------------------------------------

void StartToolCombine(TBroker *ABroker, const TStatusToolPtr &AStatus, const QString &AEntityName,
                      std::int64_t AClientSystemId, std::int64_t AId, const QString &AIDs)
{
    AssertToolStart(ABroker, AStatus.get(), AEntityName);
    if (AId < 0)
        throw EAssertionFailed(QStringLiteral("Empty entity id"));
    if (AIDs.isEmpty())
        throw EAssertionFailed(QStringLiteral("Empty IDs"));
    StartHttpTaskWaiting<TBrokerTaskToolCombine>(ABroker, AStatus, AEntityName, AClientSystemId, AId, AIDs);
}

void StartToolImportFromExcel(TBroker *ABroker, const TStatusToolPtr &AStatus, const QString &AEntityName,
                              std::int64_t AClientSystemId, const TJsonValue *AData, const TJsonValue *ASettings,
                              const QString &ASourceFileName)
{
    AssertToolStart(ABroker, AStatus.get(), AEntityName);
    if (!AData)
        throw EAssertionFailed(QStringLiteral("Empty data"));
    StartHttpTaskWaiting<TBrokerTaskToolImportFromExcel>(ABroker, AStatus, AEntityName, AClientSystemId, AData,
                                                         ASettings, ASourceFileName);
}
