#include "models/projects/Model.Project.Json.h"

#include "controllers/user/Controller.User.Json.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Common.h"
#include "core/Core.Strings.h"
#include "models/projectblocks/Model.Project.Blocks.h"
#include "models/projects/Model.Project.h"
#include "models/users/Model.User.h"

#include <cmath>

namespace {

using F = TJsonFields<TProject>;
using T = TProject;

const QString ClientCompanyTags[] = {QStringLiteral("#ClientCompany#"), QStringLiteral("#ClientStructure#"),
                                     QStringLiteral("#ClientLogoUrl#"), QStringLiteral("#ClientPreviewLogoUrl#")};

// An empty mask (null) writes every part.
bool IsAsked(const QString *AMask, const QString &ATag)
{
    return !AMask || AMask->contains(ATag);
}

Nullable<double> ReadAmount(const TJsonValue *AValue)
{
    return SafeJsonNumber(AValue, Nullable<double>(Null));
}

// Rounded half to even; empty when missing, not a number or beyond 32 bits.
Nullable<std::int32_t> ReadMark(const TJsonValue *AValue)
{
    const Nullable<double> mark = ReadAmount(AValue);
    if (mark.IsEmpty() || !(std::abs(mark.Value()) < 2147483647.0))
        return Null;
    return static_cast<std::int32_t>(ScaleRoundHalfEven(mark.Value(), 1));
}

void AddText(TJsonValue &AObject, const QString &AKey, const QString &AValue)
{
    AddJsonString(AObject, AKey, AValue, AValue.isEmpty());
}

void AddId(TJsonValue &AObject, const QString &AKey, std::int64_t AValue)
{
    AddJsonInteger(AObject, AKey, AValue, AValue < 0);
}

// A row that only reads: the fields it fills are copied and cleared by rows of their own.
F::TRow Reads(std::function<void(T &, const TJsonValue &)> ARead)
{
    F::TRow row;
    row.ReadObject = std::move(ARead);
    return row;
}

// The nested object AKey of AObject; null when it is no object.
const TJsonValue *NestedObject(const TJsonValue &AObject, QAnyStringView AKey)
{
    const TJsonValue *value = AObject.Find(AKey);
    return value && value->IsObject() ? value : nullptr;
}

void ReadClientRequest(T &AProject, const TJsonValue &AObject)
{
    TClientRequest &request = AProject.ClientRequest().Request();
    request.Clear();
    request.SetId(SafeJsonInteger(AObject, u"client_request_id", std::int32_t{-1}));
    const TJsonValue *value = AObject.Find(u"client_request");
    TClientPeople &person = request.ClientPeople();
    person.SetLastName(RetrieveEntityTitle(value, QStringLiteral("surname")));
    person.SetFirstName(RetrieveEntityTitle(value, QStringLiteral("name")));
    person.SetMiddleName(RetrieveEntityTitle(value, QStringLiteral("middle_name")));
    person.SetPhone(RetrieveEntityTitle(value, QStringLiteral("phone")));
    person.SetEmail(RetrieveEntityTitle(value, QStringLiteral("email")));
    request.SetProjectStarted(RetrieveDate(RetrieveEntityTitle(value, QStringLiteral("start_date"))));
    request.SetProjectFinished(RetrieveDate(RetrieveEntityTitle(value, QStringLiteral("end_date"))));
}

// Appended to the block's list: the project's estimates by id.
void ReadEstimates(T &AProject, const TJsonValue &AObject)
{
    const TJsonValue *value = AObject.Find(u"estimates");
    if (!value || !value->IsArray())
        return;
    TEstimates &estimates = AProject.Estimates().Estimates();
    for (const TJsonValue &element : value->Items())
        if (element.IsObject())
            if (const std::int32_t id = SafeJsonInteger(element, u"id", std::int32_t{-1}); id >= 0)
                estimates.Add(std::int64_t{id});
}

void ReadFinish(T &AProject, const TJsonValue &AObject)
{
    const TJsonValue *value = AObject.Find(u"close_request");
    AProject.Finish().SetRequestId(RetrieveEntityId(value, QStringLiteral("id")));
    AProject.Finish().SetRequestStatus(
        TRequestStatusHelper::Parse(RetrieveEntityTitle(value, QStringLiteral("status_state"))));
}

template <class TPart>
void ReadPartId(TPart &APart, const TJsonValue &AObject, QAnyStringView AKey)
{
    APart.Clear();
    APart.SetId(RetrieveEntityId(AObject.Find(AKey), QStringLiteral("id")));
}

// The approved estimate's totals, when the reply names one.
void ReadPlanned(T &AProject, const TJsonValue &AObject)
{
    const TJsonValue *estimate = NestedObject(AObject, u"approved_estimate");
    if (!estimate || SafeJsonInteger(*estimate, u"id", std::int32_t{-1}) < 0)
        return;
    const auto amount = [&](QAnyStringView AKey) { return ReadAmount(estimate->Find(AKey)); };
    AProject.SetPlannedRevenue(amount(u"total_external"));
    AProject.SetPlannedRevenueWithVAT(amount(u"total_external_with_vat"));
    AProject.SetPlannedExpenses(amount(u"total_internal"));
    AProject.SetPlannedExpensesWithVAT(amount(u"total_internal_with_vat"));
    AProject.SetPlannedProfit(amount(u"total_project_profit"));
    AProject.SetPlannedProfitWithVAT(amount(u"total_project_profit_with_vat"));
}

void ReadExecutor(T &AProject, const TJsonValue &AObject)
{
    TUser &executor = AProject.Executor();
    executor.SetId(SafeJsonInteger(AObject, u"responsible_id", std::int32_t{-1}));
    const TJsonValue *value = AObject.Find(u"responsible");
    executor.SetLastName(Trim(RetrieveEntityTitle(value, QStringLiteral("surname"))));
    executor.SetFirstName(Trim(RetrieveEntityTitle(value, QStringLiteral("name"))));
    executor.SetMiddleName(Trim(RetrieveEntityTitle(value, QStringLiteral("patronymic"))));
    executor.SetPreviewPhotoUrl(RetrieveEntityTitle(value, QStringLiteral("avatar_small_url")));
}

// "client_company_id" goes with any of the client company's tags.
void WriteClientCompanyId(const T &AProject, TJsonValue &AObject, const QString *AMask)
{
    for (const QString &tag : ClientCompanyTags)
        if (IsAsked(AMask, tag)) {
            AddId(AObject, QStringLiteral("client_company_id"), AProject.ClientCompanyId());
            return;
        }
}

void WriteClientCompany(const T &AProject, TJsonValue &AObject, const QString *AMask)
{
    const QString keys[] = {QStringLiteral("client_entity_name"), QStringLiteral("client_structure_name"),
                            QStringLiteral("logo_url"), QStringLiteral("logo_small_url")};
    const QString values[] = {AProject.ClientCompany(), AProject.ClientStructure(), AProject.ClientLogoUrl(),
                              AProject.ClientPreviewLogoUrl()};
    TJsonValue company = TJsonValue::Object();
    bool isAsked = false;
    for (int i = 0; i < 4; ++i)
        if (IsAsked(AMask, ClientCompanyTags[i])) {
            AddText(company, keys[i], values[i]);
            isAsked = true;
        }
    if (isAsked)
        AObject.Add(QStringLiteral("client_company"), std::move(company));
}

F::TRow MaskedRow(F::TRow ARow, std::function<void(const T &, TJsonValue &, const QString *)> AWrite)
{
    ARow.WriteMasked = std::move(AWrite);
    return ARow;
}

F::TRow Amount(QStringView AKey, Nullable<double> T::*AMember)
{
    return F::Nested(AKey, AMember, &ReadAmount);
}

void ApplyLayoutEntry(TProject &AProject, const TJsonValue &AEntry)
{
    const QString type = Trim(SafeJsonString(AEntry, u"type"));
    const TProjectBlockType blockType = TProjectBlockTypeHelper::Parse(type);
    // Only a known type names a block.
    if (type.isEmpty() || !SameText(type, TProjectBlockTypeHelper::ToString(blockType)))
        return;
    TProjectBlockBase *block = AProject.GetBlock(blockType);
    block->SetIsVisible(SafeJsonBoolean(AEntry, u"is_visible", false));
    block->SetOrder(SafeJsonInteger(AEntry, u"order", std::int32_t{-1}));
}

QByteArray Wrapped(const QString &AKey, TJsonValue AInner)
{
    TJsonValue body = TJsonValue::Object();
    body.Add(AKey, std::move(AInner));
    return body.ToJson();
}

} // namespace

const TJsonFields<TProject> &TProject::Fields()
{
    const auto id = [](QStringView AKey, std::int64_t T::*AMember, TJsonWrite AWrite, QStringView ATag) {
        return F::Field(AKey, AMember, TJsonRead::Int32Id, AWrite, ATag);
    };
    const auto text = [](QStringView AKey, QString T::*AMember, QStringView ATag) {
        return F::Field(AKey, AMember, TJsonRead::Text, TJsonWrite::NullWhenEmpty, ATag);
    };
    const auto moment = [](QStringView AKey, TDateTime T::*AMember) {
        return F::Field(AKey, AMember, TJsonRead::UtcDateTime, TJsonWrite::Never);
    };
    const auto title = [](QStringView AKey, QString T::*AMember, QStringView ATag) {
        return F::Nested(AKey, AMember, &JsonNestedTitle, &AddJsonNestedTitle, ATag);
    };
    const auto nestedText = [](QStringView AKey, QString T::*AMember, const QString &AName) {
        return F::Nested(AKey, AMember, [AName](const TJsonValue *AValue) { return RetrieveEntityTitle(AValue, AName); });
    };

    // The parts are copied and cleared by their own Assign and Clear; the
    // reply fills them in the rows after.
#define CORVANTA_PROJECT_OWNED(Type, Name) F::Owned(&T::F##Name),
    static const F fields{
        id(u"id", &T::FId, TJsonWrite::OmitWhenNegative, u"#Id#"),
        moment(u"created_at", &T::FCreated),
        moment(u"updated_at", &T::FUpdated),
        id(u"client_system_id", &T::FClientSystemId, TJsonWrite::OmitWhenNegative, u"#ClientSystemId#"),
        F::Nested(u"current_user_rights", &T::FCurrentUserRights, &JsonEnumText<TProjectUserRightsHelper>),
        text(u"number", &T::FNumber, u"#Number#"),
        id(u"type_project_id", &T::FTypeProjectId, TJsonWrite::NullWhenNegative, u"#TypeProject#"),
        title(u"type_project", &T::FTypeProject, u"#TypeProject#"),
        text(u"name", &T::FTitle, u"#Title#"),
        id(u"town_id", &T::FCityId, TJsonWrite::NullWhenNegative, u"#City#"),
        F::Nested(
            u"town", &T::FCity, [](const TJsonValue *AValue) { return JsonFirstText(AValue, {QStringLiteral("name_ru"), QStringLiteral("name_en")}); },
            [](TJsonValue &AObject, const QString &AKey, const QString &AValue) {
                TJsonValue town = TJsonValue::Object();
                AddText(town, QStringLiteral("name_ru"), AValue);
                AObject.Add(AKey, std::move(town));
            },
            u"#City#"),
        MaskedRow(F::Field(u"client_company_id", &T::FClientCompanyId, TJsonRead::Int32Id), &WriteClientCompanyId),
        nestedText(u"client_company", &T::FClientCompany, QStringLiteral("client_entity_name")),
        nestedText(u"client_company", &T::FClientStructure, QStringLiteral("client_structure_name")),
        nestedText(u"client_company", &T::FClientLogoUrl, QStringLiteral("logo_url")),
        MaskedRow(nestedText(u"client_company", &T::FClientPreviewLogoUrl, QStringLiteral("logo_small_url")),
                  &WriteClientCompany),
        id(u"company_id", &T::FCompanyId, TJsonWrite::NullWhenNegative, u"#Company#"),
        title(u"company", &T::FCompany, u"#Company#"),
        id(u"structure_id", &T::FStructureId, TJsonWrite::NullWhenNegative, u"#Structure#"),
        title(u"structure", &T::FStructure, u"#Structure#"),
        F::Nested(u"status", &T::FStatus, &JsonEnumText<TProjectStatusHelper>,
                  [](TJsonValue &AObject, const QString &AKey, const TProjectStatus &AValue) {
                      AddJsonString(AObject, AKey, TProjectStatusHelper::ToString(AValue));
                  },
                  u"#Status#"),
        F::Nested(u"percentage_readiness", &T::FReadiness,
                  [](const TJsonValue *AValue) { return SafeJsonNumber(AValue, -1.0); }),
        F::Field(u"overdue_tasks", &T::FProblems, TJsonRead::Int32Id, TJsonWrite::Never),
        moment(u"start_date", &T::FStarted),
        moment(u"end_date", &T::FFinished),
        F::Stored(&T::FPlannedRevenue),
        F::Stored(&T::FPlannedRevenueWithVAT),
        F::Stored(&T::FPlannedExpenses),
        F::Stored(&T::FPlannedExpensesWithVAT),
        F::Stored(&T::FPlannedProfit),
        F::Stored(&T::FPlannedProfitWithVAT),
        Reads(&ReadPlanned),
        Amount(u"total_proceeds", &T::FRevenue),
        Amount(u"total_proceeds_with_vat", &T::FRevenueWithVAT),
        Amount(u"total_expenses", &T::FExpenses),
        Amount(u"total_expenses_with_vat", &T::FExpensesWithVAT),
        Amount(u"total_profit", &T::FProfit),
        Amount(u"total_profit_with_vat", &T::FProfitWithVAT),
        Amount(u"profit_percentage", &T::FProfitPercentage),
        F::Nested(u"customer_satisfaction", &T::FSatisfaction, &ReadMark,
                  [](TJsonValue &AObject, const QString &AKey, const Nullable<std::int32_t> &AValue) {
                      AddJsonInteger(AObject, AKey, AValue);
                  },
                  u"#Satisfaction#"),
        CORVANTA_PROJECT_PARTS(CORVANTA_PROJECT_OWNED)
        Reads(&ReadExecutor),
        Reads(&ReadClientRequest),
        Reads(&ReadEstimates),
        Reads(&ReadFinish),
        Reads([](T &AProject, const TJsonValue &AObject) { ReadPartId(AProject.Inquirer().Inquirer(), AObject, u"questionnaire"); }),
        Reads([](T &AProject, const TJsonValue &AObject) { ParseProjectTeams(&AObject, &AProject.Teams()); }),
        Reads([](T &AProject, const TJsonValue &AObject) { ReadPartId(AProject.TimePlan().TimePlan(), AObject, u"time_plan"); }),
        MaskedRow(Reads([](T &AProject, const TJsonValue &AObject) { ParseProjectBlocks(AObject.Find(u"blocks"), &AProject); }),
                  [](const T &AProject, TJsonValue &AObject, const QString *AMask) {
                      if (IsAsked(AMask, QStringLiteral("#Blocks#")))
                          AObject.Add(QStringLiteral("blocks"), MakeProjectBlocksJson(AProject));
                  }),
    };
#undef CORVANTA_PROJECT_OWNED
    return fields;
}

bool ParseProject(const TJsonValue *AValue, TProject *AProject)
{
    if (!AProject)
        return false;
    AProject->Clear();
    if (AValue)
        TProject::Fields().Read(*AProject, *AValue);
    return true;
}

bool ParseProjects(const TJsonValue *AValue, TProjects *AProjects)
{
    return JsonReadRecords(AValue, AProjects);
}

bool ParseProjectsTotals(const TJsonValue *AValue, TProjects *AProjects)
{
    if (!AProjects)
        return false;
    const bool isObject = AValue && AValue->IsObject();
    const auto total = [&](QAnyStringView AKey) { return isObject ? ReadAmount(AValue->Find(AKey)) : Null; };
    AProjects->SetTotalRevenue(total(u"total_proceeds_sum"));
    AProjects->SetTotalExpenses(total(u"total_expenses_sum"));
    AProjects->SetTotalProfit(total(u"total_profit_sum"));
    return true;
}

bool ParseProjectTeams(const TJsonValue *AValue, TProjectBlockTeams *ATeams)
{
    if (!ATeams)
        return false;
    ATeams->Clear();
    if (!AValue || !AValue->IsObject())
        return true;
    ParseClientPeoples(AValue->Find(u"client_members"), &ATeams->ClientPeoples());
    if (const TJsonValue *members = AValue->Find(u"members"))
        ParseUsers(*members, &ATeams->Users());
    return true;
}

void ParseProjectBlocks(const TJsonValue *AValue, TProject *AProject)
{
    if (!AProject || !AValue || !AValue->IsObject())
        return;
    try {
        const TJsonValue *config = AValue->Find(u"config");
        if (config && config->IsArray())
            for (const TJsonValue &entry : config->Items())
                if (entry.IsObject())
                    ApplyLayoutEntry(*AProject, entry);
    } catch (...) {
        AProject->CheckBlocksOrder();
        throw;
    }
    AProject->CheckBlocksOrder();
}

TJsonValue MakeProjectBlocksJson(const TProject &AProject)
{
    TJsonValue config = TJsonValue::Array();
    for (int order = 0; order < TProject::BlockCount; ++order) {
        TJsonValue entry = TJsonValue::Object();
        if (const TProjectBlockBase *block = AProject.GetBlockByOrder(order)) {
            AddJsonString(entry, QStringLiteral("type"), TProjectBlockTypeHelper::ToString(block->BlockType()));
            AddJsonBoolean(entry, QStringLiteral("is_visible"), block->IsVisible());
            AddJsonInteger(entry, QStringLiteral("order"), std::int32_t{block->Order()});
        }
        config.Append(std::move(entry));
    }
    TJsonValue layout = TJsonValue::Object();
    layout.Add(QStringLiteral("config"), std::move(config));
    return layout;
}

TJsonValue MakeProjectJson(const TProject *AProject, const QString &AMask)
{
    if (!AProject)
        return TJsonValue::Object();
    return AMask.isEmpty() ? TProject::Fields().WriteEvery(*AProject) : TProject::Fields().Write(*AProject, AMask);
}

QByteArray MakeProjectBody(const TProject *AProject, const QString &AMask)
{
    try {
        return Wrapped(QStringLiteral("project"), MakeProjectJson(AProject, AMask));
    } catch (const std::exception &e) {
        CoreRelease::LogFailure("[MakeProjectBody] exception: ", &e);
        return {};
    }
}

QByteArray MakeProjectFullBody(const TProject *AProject, bool AIsWithClientSystem)
{
    try {
        TJsonValue project = TJsonValue::Object();
        if (AProject) {
            TObjectLock lock(*AProject);
            if (!lock)
                throw ELockError(QStringLiteral("TProject lock not entered."));
            if (AIsWithClientSystem)
                AddId(project, QStringLiteral("client_system_id"), AProject->ClientSystemId());
            AddJsonString(project, QStringLiteral("name"), AProject->Title());
            const std::pair<const char *, std::int64_t> ids[] = {
                {"type_project_id", AProject->TypeProjectId()}, {"town_id", AProject->CityId()},
                {"client_company_id", AProject->ClientCompanyId()}, {"company_id", AProject->CompanyId()},
                {"structure_id", AProject->StructureId()}};
            for (const auto &[key, value] : ids)
                if (value >= 0)
                    AddJsonInteger(project, QString::fromLatin1(key), value);
            AddJsonString(project, QStringLiteral("status"), TProjectStatusHelper::ToString(AProject->Status()));
            project.Add(QStringLiteral("blocks"), MakeProjectBlocksJson(*AProject));
        }
        return Wrapped(QStringLiteral("project"), std::move(project));
    } catch (const std::exception &e) {
        CoreRelease::LogFailure("[MakeProjectBody] exception: ", &e);
        return {};
    }
}

QByteArray MakeDuplicateBody(const QString &ATitle, bool AIsCopyTeam, bool AIsCopyEstimates, bool AIsCopyTenders,
                             bool AIsCopyFreelancers)
{
    try {
        TJsonValue blocks = TJsonValue::Array();
        const std::pair<bool, const char *> parts[] = {
            {AIsCopyTeam, "members"}, {AIsCopyEstimates, "estimates"}, {AIsCopyTenders, "tenders"},
            {AIsCopyFreelancers, "freelancers"}};
        for (const auto &[isCopied, name] : parts)
            if (isCopied)
                blocks.Append(TJsonValue::String(QString::fromLatin1(name)));
        TJsonValue project = TJsonValue::Object();
        AddJsonString(project, QStringLiteral("name"), ATitle);
        project.Add(QStringLiteral("copy_blocks"), std::move(blocks));
        return Wrapped(QStringLiteral("new_project"), std::move(project));
    } catch (const std::exception &e) {
        CoreRelease::LogFailure("[MakeDuplicateBody] exception: ", &e);
        return {};
    }
}
