#include "models/requests/Model.Request.h"

#include "core/Core.Common.Json.h"

namespace {

// Statuses in which someone has to act, so the reply names the current signer.
bool IsRequestWaiting(TRequestStatus AStatus)
{
    return AStatus == TRequestStatus::WaitingApproval || AStatus == TRequestStatus::WaitingExecute
        || AStatus == TRequestStatus::WaitingConfirmation;
}

// A time is sent only when it is set and above 0.
void WriteRequestTime(TJsonValue &AObject, const QString &AKey, const Nullable<std::int32_t> &AValue)
{
    const bool isSent = !AValue.IsEmpty() && AValue.Value() > 0;
    AddJsonInteger(AObject, AKey, isSent ? AValue : Nullable<std::int32_t>(Null));
}

} // namespace

// --- TRequestTimes -------------------------------------------------------------------------

const TJsonFields<TRequestTimes> &TRequestTimes::Fields()
{
    using F = TJsonFields<TRequestTimes>;
    using T = TRequestTimes;
    const auto time = [](QStringView AKey, Nullable<std::int32_t> T::*AMember) {
        F::TRow row = F::Stored(AMember);
        row.Key = AKey.toString();
        row.Read = [AMember](T &AModel, const TJsonValue *AValue) {
            AModel.*AMember = SafeJsonInteger(AValue, AModel.*AMember);
        };
        row.Write = [AMember, key = row.Key](const T &AModel, TJsonValue &AObject) {
            WriteRequestTime(AObject, key, AModel.*AMember);
        };
        return row;
    };
    static const F fields{
        time(u"approval_total_time", &T::FApprovalTotalTime),
        time(u"approval_time", &T::FApprovalTime),
        time(u"execute_total_time", &T::FExecuteTotalTime),
        time(u"execute_time", &T::FExecuteTime),
        time(u"review_total_time", &T::FConfirmationTotalTime),
        time(u"review_time", &T::FConfirmationTime),
    };
    return fields;
}

// --- TRequest ------------------------------------------------------------------------------

TRequest::TRequest()
    : FFileAttachments(std::make_unique<TFileAttachments>()), FTimes(std::make_unique<TRequestTimes>()),
      FActivities(std::make_unique<TRequestActivities>())
{
}

TRequest::~TRequest() = default;

QString TRequest::RequestType() const
{
    return LockedRead(FRequestType);
}

void TRequest::SetRequestType(const QString &AValue)
{
    LockedWrite(FRequestType, AValue);
}

TJsonValue TRequest::Data() const
{
    return TJsonValue::Object();
}

void TRequest::SetData(const TJsonValue *AValue)
{
    LockedWrite(FRawData, AValue ? QString::fromUtf8(AValue->ToJson()) : QString());
}

std::unique_ptr<TRequest> TRequest::CreateSameKind() const
{
    return std::make_unique<TRequest>();
}

QString TRequest::RawData() const
{
    TObjectLock lock(*this);
    return lock ? PayloadText() : QString();
}

QString TRequest::PayloadText() const
{
    return FRawData;
}

void TRequest::SetRawData(const QString &AValue)
{
    TObjectLock lock(*this);
    if (!lock)
        return;
    FRawData = AValue;
    const TJsonValue value = TJsonValue::Parse(AValue.toUtf8());
    if (value.IsObject())
        SetData(&value);
}

bool TRequest::IsPrivilegedRights() const
{
    const TRequestUserRights rights = CurrentUserRights();
    return rights == TRequestUserRights::Leader || rights == TRequestUserRights::HeaderLeader;
}

std::int64_t TRequest::CurrentActivityId(bool APrivileged) const
{
    TObjectLock lock(*this);
    if (!lock)
        return -1;
    for (const TRequestActivity *activity : FActivities->ToArray()) {
        const TRequestActivityStatus status = activity->Status();
        if (status == TRequestActivityStatus::Action || (APrivileged && status == TRequestActivityStatus::WaitingAction))
            return activity->Id();
    }
    return -1;
}

bool TRequest::IsDataEditable(std::int64_t AUserId, bool APrivileged) const
{
    TObjectLock lock(*this);
    if (!lock)
        return false;
    if (FId < 0)
        return true;
    const bool isEditor = FAuthorId == AUserId || IsPrivilegedRights() || APrivileged;
    const bool isOpen = FStatus == TRequestStatus::Unknow || FStatus == TRequestStatus::New
        || FStatus == TRequestStatus::Rejected;
    if (!isEditor || !isOpen)
        return false;
    // While a step is with someone, only its planned signer being the author keeps it open.
    const int current = FActivities->IndexOfById(CurrentActivityId(false), false);
    return current < 0 || APrivileged || FActivities->GetItem(current).PlannedSignerId() == FAuthorId;
}

const TJsonFields<TRequest> &TRequest::Fields()
{
    using F = TJsonFields<TRequest>;
    using T = TRequest;
    const auto id = [](QStringView AKey, std::int64_t T::*AMember) {
        return F::Field(AKey, AMember, TJsonRead::Int32Id, TJsonWrite::Never);
    };
    const auto text = [](QStringView AKey, QString T::*AMember) {
        return F::Field(AKey, AMember, TJsonRead::Text, TJsonWrite::Never);
    };
    const auto moment = [](QStringView AKey, TDateTime T::*AMember) {
        return F::Field(AKey, AMember, TJsonRead::UtcDateTime, TJsonWrite::Never);
    };
    // A row that only reads (fields of one value, each copied and cleared by its own row).
    const auto reads = [](std::function<void(T &, const TJsonValue &)> ARead) {
        F::TRow row;
        row.ReadObject = std::move(ARead);
        return row;
    };

    auto kind = F::Field(u"kind", &T::RequestType, &T::SetRequestType, TJsonRead::Text, TJsonWrite::Never);

    const auto project = reads([](T &AModel, const TJsonValue &AObject) {
            const TJsonValue *value = AObject.Find(u"project");
            if (!value || !value->IsObject())
                return;
            AModel.FProjectId = SafeJsonInteger(*value, u"id", std::int32_t{-1});
            AModel.FProjectStatusRaw = SafeJsonString(*value, u"status");
            AModel.FProjectNumber = SafeJsonString(*value, u"number");
            AModel.FProjectTitle = SafeJsonString(*value, u"name");
            const TJsonValue *type = value->Find(u"type_project");
            if (!type || !type->IsObject())
                return;
            AModel.FTypeProjectId = SafeJsonInteger(*type, u"id", std::int32_t{-1});
            AModel.FTypeProject = SafeJsonString(*type, u"name");
        });

    // Read only while someone has to act: "current_signer_user", else the
    // user of "current_signer" (whose avatar is taken in either case).
    const auto signer = reads([](T &AModel, const TJsonValue &AObject) {
            if (!IsRequestWaiting(AModel.FStatus))
                return;
            const TJsonValue *user = AObject.Find(u"current_signer_user");
            const TJsonValue *current = AObject.Find(u"current_signer");
            AModel.FSignerId = RetrieveEntityId(user, QStringLiteral("id"));
            AModel.FSigner = JsonNestedPersonName(user);
            AModel.FSignerPhotoUrl = JsonNestedAvatarUrl(current);
            if (AModel.FSignerId >= 0 || !current || !current->IsObject())
                return;
            const TJsonValue *other = current->Find(u"user");
            if (!other || !other->IsObject())
                return;
            AModel.FSignerId = SafeJsonInteger(*other, u"id", std::int32_t{-1});
            AModel.FSigner = JsonNestedPersonName(other);
            AModel.FSignerPhotoUrl = JsonNestedAvatarUrl(other);
        });

    const auto partner = reads([](T &AModel, const TJsonValue &AObject) {
            const TJsonValue *value = AObject.Find(u"contractorable");
            if (!value || !value->IsObject())
                return;
            AModel.FPartnerId = SafeJsonInteger(*value, u"id", std::int32_t{-1});
            AModel.FPartnerStructure = SafeJsonString(*value, u"structure_name", AModel.FPartnerStructure);
            AModel.FPartnerCompany = SafeJsonString(*value, u"company_name", AModel.FPartnerCompany);
        });

    // The payload: read through the kind's SetData, copied as text so that a
    // kind target re-reads it.
    F::TRow data;
    data.Key = QStringLiteral("data");
    data.Read = [](T &AModel, const TJsonValue *AValue) { AModel.SetData(AValue); };
    data.Copy = [](T &ATarget, const T &ASource) {
        ATarget.SetRawData(ASource.PayloadText());
        return 0;
    };
    data.Reset = [](T &AModel) { AModel.SetRawData(QString()); };

    auto attachments = F::Owned(&T::FFileAttachments);
    attachments.Key = QStringLiteral("file_attachments");
    attachments.Read = [](T &AModel, const TJsonValue *AValue) {
        ParseFileAttachments(AValue, AModel.FFileAttachments.get());
    };
    auto times = F::Owned(&T::FTimes);
    times.Key = QStringLiteral("times");
    times.Read = [](T &AModel, const TJsonValue *AValue) {
        if (AValue)
            TRequestTimes::Fields().Read(*AModel.FTimes, *AValue);
    };

    static const F fields{
        F::Field(u"kind", &T::RequestType, &T::SetRequestType, TJsonRead::Text, TJsonWrite::Never),
        id(u"id", &T::FId),
        moment(u"created_at", &T::FCreated),
        moment(u"updated_at", &T::FUpdated),
        id(u"client_system_id", &T::FClientSystemId),
        id(u"setup_process_id", &T::FSystemProcessConfigId),
        F::Nested(u"current_user_rights", &T::FCurrentUserRights, &JsonEnumText<TRequestUserRightsHelper>),
        text(u"number", &T::FNumber),
        text(u"name", &T::FTitle),
        // A request the service does not mark as viewed counts as unviewed.
        F::Nested(u"current_user_viewed", &T::FIsUnviewed,
                  [](const TJsonValue *AValue) { return !SafeJsonBoolean(AValue, false); }),
        F::Stored(&T::FProjectId),
        F::Stored(&T::FProjectStatusRaw),
        F::Stored(&T::FProjectNumber),
        F::Stored(&T::FProjectTitle),
        F::Stored(&T::FTypeProjectId),
        F::Stored(&T::FTypeProject),
        project,
        id(u"office_month_id", &T::FMonthId),
        F::Nested(u"amount", &T::FAmount, [](const TJsonValue *AValue) { return SafeJsonNumber(AValue, -1.0); }),
        F::Nested(u"status_state", &T::FStatus, &JsonEnumText<TRequestStatusHelper>),
        moment(u"status_at", &T::FStatusChanged),
        moment(u"activation_date", &T::FActivated),
        moment(u"date_execution", &T::FExecuted),
        id(u"author_id", &T::FAuthorId),
        F::Nested(u"author", &T::FAuthor, &JsonNestedPersonName),
        F::Nested(u"author", &T::FAuthorPhotoUrl, &JsonNestedAvatarUrl),
        id(u"executor_id", &T::FExecutorId),
        F::Nested(u"executor", &T::FExecutor, &JsonNestedPersonName),
        F::Nested(u"executor", &T::FExecutorPhotoUrl, &JsonNestedAvatarUrl),
        F::Stored(&T::FSignerId),
        F::Stored(&T::FSigner),
        F::Stored(&T::FSignerPhotoUrl),
        signer,
        id(u"structure_id", &T::FStructureId),
        F::Nested(u"structure", &T::FStructure, &JsonNestedTitle),
        id(u"company_id", &T::FCompanyId),
        F::Nested(u"company", &T::FCompany, &JsonNestedTitle),
        F::Stored(&T::FPartnerId),
        F::Stored(&T::FPartnerStructure),
        F::Stored(&T::FPartnerCompany),
        partner,
        id(u"blocked_request_id", &T::FBlockedRequestId),
        F::Nested(u"blocked_request", &T::FBlockedRequestType,
                  [](const TJsonValue *AValue) { return RetrieveEntityTitle(AValue, QStringLiteral("kind")); }),
        data,
        attachments,
        times,
        F::Owned(&T::FActivities),
    };
    return fields;
}
