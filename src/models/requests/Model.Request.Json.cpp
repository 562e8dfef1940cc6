#include "models/requests/Model.Request.Json.h"

#include "core/Core.Common.Json.h"
#include "core/Core.Common.Release.h"
#include "models/common/Model.FileAttachment.h"

TJsonValue MakeRequestJson(const TRequest *ARequest, bool AIsWithAttachments, bool AIsWithTimes)
{
    TJsonValue object = TJsonValue::Object();
    if (!ARequest)
        return object;
    // One consistent state of the request and its parts.
    TObjectLock lock(*ARequest);
    if (!lock)
        throw ELockError(QStringLiteral("TRequest lock not entered."));
    object.Add(QStringLiteral("push"), TJsonValue::Boolean(true));
    const QString title = ARequest->Title();
    AddJsonString(object, QStringLiteral("name"), title, title.isEmpty());
    const std::int64_t clientSystemId = ARequest->ClientSystemId();
    AddJsonInteger(object, QStringLiteral("client_system_id"), clientSystemId, clientSystemId < 0);
    if (ARequest->Id() < 0) {
        const QString kind = ARequest->RequestType();
        AddJsonString(object, QStringLiteral("kind"), kind, kind.isEmpty());
    }
    if (const std::int64_t executorId = ARequest->ExecutorId(); executorId >= 0)
        AddJsonInteger(object, QStringLiteral("executor_id"), executorId);
    if (AIsWithAttachments)
        AddFileAttachmentsJson(object, QStringLiteral("file_attachments"), ARequest->FileAttachments(), false);
    if (AIsWithTimes)
        object.Add(QStringLiteral("times"), TRequestTimes::Fields().WriteEvery(ARequest->Times()));
    object.Add(QStringLiteral("data"), ARequest->Data());
    return object;
}

QByteArray MakeRequestBody(const TRequest *ARequest)
{
    try {
        TJsonValue root = TJsonValue::Object();
        root.Add(QStringLiteral("request"), MakeRequestJson(ARequest, true, true));
        return root.ToJson();
    } catch (const std::exception &e) {
        CoreRelease::LogFailure("[MakeRequestBody] exception: ", &e);
        return {};
    }
}

bool ParseRequest(const TJsonValue *AValue, TRequest *ARequest, std::int64_t ACurrentUserId)
{
    if (!ARequest)
        return false;
    TObjectLock lock(*ARequest);
    if (!lock)
        throw ELockError(QStringLiteral("TRequest lock not entered."));
    ARequest->Clear();
    if (!AValue || !AValue->IsObject())
        return true;
    TRequest::Fields().Read(*ARequest, *AValue);
    ParseRequestActivities(AValue->Find(u"signatures"), &ARequest->Activities(), ACurrentUserId);
    return true;
}

void ParseRequestTimes(const TJsonValue *AValue, TRequestTimes *ATimes)
{
    if (AValue && ATimes)
        TRequestTimes::Fields().Read(*ATimes, *AValue);
}

void ParseRequestActivities(const TJsonValue *AValue, TRequestActivities *AActivities, std::int64_t ACurrentUserId)
{
    if (!AValue || !AValue->IsArray() || !AActivities)
        return;
    for (const TJsonValue &element : AValue->Items()) {
        if (!element.IsObject())
            continue;
        TRequestActivity step;
        TRequestActivity::Fields().Read(step, element);
        if (step.ActivityType() == TRequestActivityType::Other)
            continue;
        const TRequestActivityStatus status = step.Status();
        if ((status == TRequestActivityStatus::Signed || status == TRequestActivityStatus::Rejected)
            && step.SignerId() < 0) {
            step.SetSignerId(step.PlannedSignerId());
            step.SetSignerTitle(step.PlannedSignerTitle());
            step.SetSignerPhoto(step.PlannedSignerPhoto());
        } else if (status == TRequestActivityStatus::WaitingAction && ACurrentUserId >= 0
                   && step.PlannedSignerId() == ACurrentUserId) {
            step.SetStatus(TRequestActivityStatus::Action);
        }
        AActivities->Add(&step);
    }
}
