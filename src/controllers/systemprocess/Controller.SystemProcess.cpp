#include "controllers/systemprocess/Controller.SystemProcess.h"

#include "core/Core.Common.Json.h"
#include "core/Core.Exceptions.h"
#include "core/Core.Strings.h"

namespace {

using TAlgorithm = TSystemProcessBlockAlgorithm;

const TJsonValue *MemberObject(const TJsonValue &AObject, QAnyStringView AKey)
{
    const TJsonValue *value = AObject.Find(AKey);
    return value && value->IsObject() ? value : nullptr;
}

// Appends the objects of an array whose key field is 0 or more, in order.
template <class TList, class TKeyOf>
void ReadSystemProcessEntries(const TJsonValue *AValue, TList &AList, TKeyOf AKeyOf)
{
    if (!AValue || !AValue->IsArray())
        return;
    using TItem = typename TList::TItemType;
    for (const TJsonValue &element : AValue->Items()) {
        if (!element.IsObject())
            continue;
        TItem item;
        TItem::Fields().Read(item, element);
        if (std::invoke(AKeyOf, item) >= 0)
            AList.Add(&item);
    }
}

// "last", "first", "middle" under the given keys; null when AIsNull.
void AddSystemProcessPerson(TJsonValue &AObject, const QString &ALast, const QString &AFirst, const QString &AMiddle,
                            bool AIsNull)
{
    AddJsonString(AObject, QStringLiteral("user_surname"), ALast, AIsNull);
    AddJsonString(AObject, QStringLiteral("user_name"), AFirst, AIsNull);
    AddJsonString(AObject, QStringLiteral("user_patronymic"), AMiddle, AIsNull);
}

TJsonValue BoolObject(std::initializer_list<std::pair<const char *, bool>> AMembers)
{
    TJsonValue object = TJsonValue::Object();
    for (const auto &[key, value] : AMembers)
        AddJsonBoolean(object, QString::fromLatin1(key), value);
    return object;
}

// The members of a configuration object both readers share. A list row
// without its own "id" takes the process's.
void ReadSystemProcessHead(const TJsonValue &AValue, TSystemProcess &AProcess, bool AIsListRow)
{
    if (const TJsonValue *process = MemberObject(AValue, u"system_process"))
        TSystemProcess::Fields().Read(AProcess, *process);
    TSystemProcessConfig &config = AProcess.Config();
    config.SetId(SafeJsonInteger(AValue, u"id", AIsListRow ? AProcess.Id() : config.Id()));
    config.SetSystemProcessId(AProcess.Id());
    config.SetIsPrimary(SafeJsonBoolean(AValue, u"basic_process", config.IsPrimary()));
    config.SetIsEnabled(SafeJsonBoolean(AValue, u"status", config.IsEnabled()));
}

} // namespace

bool ParseSystemProcessBlock(const TJsonValue &AValue, TSystemProcessConfigBlock *ABlock)
{
    if (!ABlock)
        return false;
    TSystemProcessConfigBlock &block = *ABlock;
    block.Clear();
    if (!AValue.IsObject())
        return true;
    block.SetIsEnabled(SafeJsonBoolean(AValue, u"enabled", block.IsEnabled()));
    block.SetAlgorithm(TSystemProcessBlockAlgorithmHelper::Parse(
        SafeJsonString(AValue, u"logic", TSystemProcessBlockAlgorithmHelper::ToString(block.Algorithm()))));
    switch (block.Algorithm()) {
    case TAlgorithm::User:
        block.SetUserId(SafeJsonInteger(AValue, u"fixed_user_id", block.UserId()));
        if (block.UserId() >= 0)
            if (const TJsonValue *user = MemberObject(AValue, u"fixed_user")) {
                block.SetUserLastName(SafeJsonString(*user, u"surname", block.UserLastName()));
                block.SetUserFirstName(SafeJsonString(*user, u"name", block.UserFirstName()));
                block.SetUserMiddleName(SafeJsonString(*user, u"patronymic", block.UserMiddleName()));
            }
        break;
    case TAlgorithm::Companies:
        ReadSystemProcessEntries(AValue.Find(u"user_on_company"), block.Companies(), &TSystemProcessCompany::CompanyId);
        break;
    case TAlgorithm::Users:
        ReadSystemProcessEntries(AValue.Find(u"user_from_list"), block.Users(), &TSystemProcessUser::Id);
        break;
    default:
        break;
    }
    if (const TJsonValue *conditions = AValue.Find(u"conditions"); conditions && conditions->IsArray())
        for (const TJsonValue &condition : conditions->Items()) {
            const QString text = SafeJsonString(&condition);
            if (SameText(text, QStringLiteral("comment")))
                block.SetIsFinishByComment(true);
            else if (SameText(text, QStringLiteral("document_upload")))
                block.SetIsFinishByDocument(true);
        }
    if (const TJsonValue *permissions = MemberObject(AValue, u"permissions")) {
        const TJsonValue &p = *permissions;
        block.SetIsTotalTimeEditable(SafeJsonBoolean(p, u"edit_total_time_by_author", block.IsTotalTimeEditable()));
        block.SetIsTimeEditable(SafeJsonBoolean(p, u"edit_time_by_author", block.IsTimeEditable()));
        block.SetIsRejectable(SafeJsonBoolean(p, u"reject_request", block.IsRejectable()));
        block.SetIsEditable(SafeJsonBoolean(p, u"edit_request", block.IsEditable()));
        block.SetIsFileUploadable(SafeJsonBoolean(p, u"file_upload", block.IsFileUploadable()));
    }
    if (const TJsonValue *notification = MemberObject(AValue, u"notification")) {
        block.SetIsDeadlineMasterNotify(
            SafeJsonBoolean(*notification, u"leader_recipient_failed_time_task", block.IsDeadlineMasterNotify()));
        block.SetIsRejectAuthorNotify(
            SafeJsonBoolean(*notification, u"author_rejected_task", block.IsRejectAuthorNotify()));
    }
    block.SetTotalTime(SafeJsonInteger(AValue, u"total_time", block.TotalTime()));
    block.SetTime(SafeJsonInteger(AValue, u"time", block.Time()));
    if (const TJsonValue *motivation = MemberObject(AValue, u"motivation")) {
        const TJsonValue &m = *motivation;
        block.SetIsMotivation(SafeJsonBoolean(m, u"enabled", block.IsMotivation()));
        block.SetBonusStart(SafeJsonNumber(m, u"reward_from", block.BonusStart()));
        block.SetBonusEnd(SafeJsonNumber(m, u"reward_to", block.BonusEnd()));
        block.SetPenaltyStart(SafeJsonNumber(m, u"penalty_from", block.PenaltyStart()));
        block.SetPenaltyEnd(SafeJsonNumber(m, u"penalty_to", block.PenaltyEnd()));
    }
    if (const TJsonValue *instruction = MemberObject(AValue, u"instruction")) {
        block.SetIsManual(SafeJsonBoolean(*instruction, u"enabled", block.IsManual()));
        block.SetManual(SafeJsonString(*instruction, u"text", block.Manual()));
    }
    return true;
}

bool ParseSystemProcess(const TJsonValue &AValue, TSystemProcess *AProcess)
{
    if (!AProcess)
        return false;
    AProcess->Clear();
    if (!AValue.IsObject())
        return true;
    ReadSystemProcessHead(AValue, *AProcess, false);
    TSystemProcessConfig &config = AProcess->Config();
    config.SetClientSystemId(SafeJsonInteger(AValue, u"client_system_id", config.ClientSystemId()));
    return ParseSystemProcessBlock(AValue[u"approval_settings"], &config.Approval()) &&
           ParseSystemProcessBlock(AValue[u"execute_settings"], &config.Execute()) &&
           ParseSystemProcessBlock(AValue[u"review_settings"], &config.Confirmation());
}

bool ParseSystemProcesses(const TJsonValue &AValue, TSystemProcesses *AList)
{
    if (!AList)
        return false;
    AList->Clear();
    if (!AValue.IsArray())
        return true;
    for (const TJsonValue &element : AValue.Items()) {
        if (!element.IsObject())
            continue;
        TSystemProcess process;
        ReadSystemProcessHead(element, process, true);
        // The service never sends such a row alone: the list is not to be trusted.
        if (process.Id() < 0 || process.Config().Id() < 0) {
            AList->Clear();
            return true;
        }
        AList->Add(&process);
    }
    return true;
}

TJsonValue MakeSystemProcessBlockJson(const TSystemProcessConfigBlock &ABlock)
{
    TJsonValue object = TJsonValue::Object();
    AddJsonBoolean(object, QStringLiteral("enabled"), ABlock.IsEnabled());
    const TAlgorithm algorithm = ABlock.Algorithm();
    AddJsonString(object, QStringLiteral("logic"), TSystemProcessBlockAlgorithmHelper::ToString(algorithm));
    if (algorithm == TAlgorithm::User) {
        const std::int64_t userId = ABlock.UserId();
        AddJsonInteger(object, QStringLiteral("fixed_user_id"), userId, userId < 0);
        if (userId >= 0) {
            TJsonValue user = TJsonValue::Object();
            AddJsonInteger(user, QStringLiteral("id"), userId);
            AddJsonString(user, QStringLiteral("surname"), ABlock.UserLastName());
            AddJsonString(user, QStringLiteral("name"), ABlock.UserFirstName());
            AddJsonString(user, QStringLiteral("patronymic"), ABlock.UserMiddleName());
            object.Add(QStringLiteral("fixed_user"), std::move(user));
        }
    } else if (algorithm == TAlgorithm::Companies) {
        TJsonValue companies = TJsonValue::Array();
        for (const TSystemProcessCompany *company : ABlock.Companies().ToArray()) {
            TJsonValue item = TSystemProcessCompany::Fields().WriteEvery(*company);
            AddJsonString(item, QStringLiteral("company_name"), company->Company(), company->CompanyId() < 0);
            AddSystemProcessPerson(item, company->UserLastName(), company->UserFirstName(),
                                   company->UserMiddleName(), company->UserId() < 0);
            companies.Append(std::move(item));
        }
        object.Add(QStringLiteral("user_on_company"), std::move(companies));
    } else if (algorithm == TAlgorithm::Users) {
        TJsonValue users = TJsonValue::Array();
        for (const TSystemProcessUser *user : ABlock.Users().ToArray()) {
            TJsonValue item = TSystemProcessUser::Fields().WriteEvery(*user);
            AddSystemProcessPerson(item, user->LastName(), user->FirstName(), user->MiddleName(), user->Id() < 0);
            users.Append(std::move(item));
        }
        object.Add(QStringLiteral("user_from_list"), std::move(users));
    }
    TJsonValue conditions = TJsonValue::Array();
    if (ABlock.IsFinishByComment())
        conditions.Append(TJsonValue::String(QStringLiteral("comment")));
    if (ABlock.IsFinishByDocument())
        conditions.Append(TJsonValue::String(QStringLiteral("document_upload")));
    object.Add(QStringLiteral("conditions"), std::move(conditions));
    object.Add(QStringLiteral("permissions"), BoolObject({{"edit_total_time_by_author", ABlock.IsTotalTimeEditable()},
                                                          {"edit_time_by_author", ABlock.IsTimeEditable()},
                                                          {"reject_request", ABlock.IsRejectable()},
                                                          {"edit_request", ABlock.IsEditable()},
                                                          {"file_upload", ABlock.IsFileUploadable()}}));
    object.Add(QStringLiteral("notification"),
               BoolObject({{"leader_recipient_failed_time_task", ABlock.IsDeadlineMasterNotify()},
                           {"author_rejected_task", ABlock.IsRejectAuthorNotify()}}));
    AddJsonInteger(object, QStringLiteral("total_time"), ABlock.TotalTime());
    AddJsonInteger(object, QStringLiteral("time"), ABlock.Time());
    TJsonValue motivation = TJsonValue::Object();
    AddJsonBoolean(motivation, QStringLiteral("enabled"), ABlock.IsMotivation());
    AddJsonNumber(motivation, QStringLiteral("reward_from"), ABlock.BonusStart());
    AddJsonNumber(motivation, QStringLiteral("reward_to"), ABlock.BonusEnd());
    AddJsonNumber(motivation, QStringLiteral("penalty_from"), ABlock.PenaltyStart());
    AddJsonNumber(motivation, QStringLiteral("penalty_to"), ABlock.PenaltyEnd());
    object.Add(QStringLiteral("motivation"), std::move(motivation));
    TJsonValue instruction = TJsonValue::Object();
    AddJsonBoolean(instruction, QStringLiteral("enabled"), ABlock.IsManual());
    AddJsonString(instruction, QStringLiteral("text"), ABlock.Manual());
    object.Add(QStringLiteral("instruction"), std::move(instruction));
    return object;
}

QByteArray MakeSystemProcessUpdateBody(const TSystemProcess &AProcess)
{
    const TSystemProcessConfig &config = AProcess.Config();
    TJsonValue process = TJsonValue::Object();
    if (!config.IsPrimary())
        AddJsonBoolean(process, QStringLiteral("status"), config.IsEnabled());
    process.Add(QStringLiteral("approval_settings"), MakeSystemProcessBlockJson(config.Approval()));
    process.Add(QStringLiteral("execute_settings"), MakeSystemProcessBlockJson(config.Execute()));
    process.Add(QStringLiteral("review_settings"), MakeSystemProcessBlockJson(config.Confirmation()));
    TJsonValue root = TJsonValue::Object();
    root.Add(QString::fromLatin1(TSystemProcessEntity::Wrapper), std::move(process));
    return root.ToJson();
}

// --- Operations ---------------------------------------------------------------------

QString TSystemProcessEntity::Query(const TFilterSystemProcesses &AFilter)
{
    QString query;
    if (AFilter.ClientSystemId() >= 0)
        query += QStringLiteral("&filter_client_system_id=") + QString::number(AFilter.ClientSystemId());
    query += AFilter.PagingToHttpsParams();
    query += TFilterListBase::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_name"));
    if (AFilter.IsSortByTitle())
        query += TFilterListBase::SortToHttpsParams({{true, "name"}}, AFilter.IsSortAsc());
    return query;
}

TBrokerTaskSystemProcessRetrieveByKind::TBrokerTaskSystemProcessRetrieveByKind(
    TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase, TSystemProcessStatusPtr AStatus,
    std::int64_t AClientSystemId, const QString &AKind)
    : TBase(AOwner, ALocale, AUrlBase, std::move(AStatus)), FClientSystemId(AClientSystemId),
      FSystemProcessType(Trim(AKind))
{
}

TBrokerHttpRequest TBrokerTaskSystemProcessRetrieveByKind::Request() const
{
    TBrokerUrl url(UrlBase(), QStringLiteral("/setup_processes/by_kind?#locale#&#kind#"));
    url.SetLocale(Locale()).SetText(QStringLiteral("kind"), QStringLiteral("kind="), FSystemProcessType);
    if (FClientSystemId >= 0)
        url.Append(QStringLiteral("&client_system_id=") + QString::number(FClientSystemId));
    TBrokerHttpRequest request;
    request.Url = url.Text();
    return BrokerEntityDetail::Prepare<TSystemProcessEntity>(std::move(request));
}

void StartSystemProcessRetrieve(TBroker *ABroker, const TSystemProcessStatusPtr &AStatus,
                                const TSystemProcess *AProcess)
{
    AssertBrokerStart(ABroker, AStatus.get());
    if (!AProcess)
        throw EAssertionFailed(QStringLiteral("Empty data"));
    StartEntityRetrieve<TSystemProcessEntity>(ABroker, AStatus, AProcess->Config().Id());
}

void StartSystemProcessRetrieve(TBroker *ABroker, const TSystemProcessStatusPtr &AStatus, std::int64_t AClientSystemId,
                                const QString &AKind)
{
    AssertBrokerStart(ABroker, AStatus.get());
    if (Trim(AKind).isEmpty())
        throw EAssertionFailed(QStringLiteral("Empty type"));
    StartHttpTaskOf<TBrokerTaskSystemProcessRetrieveByKind>(ABroker, AStatus, AClientSystemId, AKind);
}

void StartSystemProcessesRetrieve(TBroker *ABroker, const TSystemProcessesStatusPtr &AStatus,
                                  const TFilterSystemProcesses *AFilter)
{
    StartEntitiesRetrieve<TSystemProcessEntity>(ABroker, AStatus, AFilter);
}

void StartSystemProcessUpdate(TBroker *ABroker, const TSystemProcessStatusPtr &AStatus,
                              const TSystemProcess *AProcess)
{
    AssertBrokerStart(ABroker, AStatus.get());
    if (!AProcess)
        throw EAssertionFailed(QStringLiteral("Empty data"));
    StartEntityUpdate<TSystemProcessEntity>(ABroker, AStatus, AProcess);
}
