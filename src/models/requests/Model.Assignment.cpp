#include "models/requests/Model.Assignment.h"

#include "core/Core.Common.Json.h"

namespace {

// The text of AKey in a nested object; empty when the value is no object.
auto NestedText(const char *AKey)
{
    return [key = QString::fromLatin1(AKey)](const TJsonValue *AValue) { return RetrieveEntityTitle(AValue, key); };
}

// The id of a nested object: a 32-bit number, -1 when absent or unusable.
auto NestedId()
{
    return [](const TJsonValue *AValue) -> std::int64_t { return RetrieveEntityId(AValue, QStringLiteral("id")); };
}

} // namespace

const TJsonFields<TAssignment> &TAssignment::Fields()
{
    using F = TJsonFields<TAssignment>;
    using A = TAssignment;
    constexpr auto Never = TJsonWrite::Never;
    static const F fields{
        F::Field(u"kind", &A::FRequestType, TJsonRead::Text, Never),
        F::Field(u"id", &A::FId, TJsonRead::Int32Id, Never),
        F::Field(u"client_system_id", &A::FClientSystemId, TJsonRead::Int32Id, Never),
        F::Field(u"setup_process_id", &A::FSystemProcessConfigId, TJsonRead::Int32Id, Never),
        F::Field(u"number", &A::FNumber, TJsonRead::Text, Never),
        F::Field(u"name", &A::FTitle, TJsonRead::Text, Never),
        F::Stored(&A::FIsProject),
        F::Nested(u"project", &A::FProjectId, NestedId()),
        F::Nested(u"project", &A::FProjectTitle, NestedText("name")),
        F::Field(u"status_state", &A::FStatusId, TJsonRead::Text, Never),
        F::Field(u"amount", &A::FAmount, TJsonRead::Number, Never),
        F::Field(u"author_id", &A::FAuthorId, TJsonRead::Int32Id, Never),
        F::Nested(u"author", &A::FAuthor, &JsonNestedPersonName),
        F::Nested(u"author", &A::FAuthorPhotoUrl, NestedText("avatar_small_url")),
        F::Field(u"executor_id", &A::FExecutorId, TJsonRead::Int32Id, Never),
        F::Nested(u"executor", &A::FExecutor, &JsonNestedPersonName),
        F::Nested(u"executor", &A::FExecutorPhotoUrl, NestedText("avatar_small_url")),
        F::Stored(&A::FSignerId),
        F::Stored(&A::FSigner),
        F::Stored(&A::FSignerPhotoUrl),
        F::Field(u"activation_date", &A::FActivated, TJsonRead::UtcDateTime, Never),
        F::Field(u"date_execution", &A::FExecuted, TJsonRead::UtcDateTime, Never),
        F::Stored(&A::FClientStructureId),
        F::Nested(u"client_company", &A::FClientStructure, NestedText("client_structure_name")),
        F::Nested(u"client_company", &A::FClientCompanyId, NestedId()),
        F::Nested(u"client_company", &A::FClientCompany, NestedText("client_entity_name")),
        F::Stored(&A::FIsContractor),
        F::Stored(&A::FContractorStructureId),
        F::Stored(&A::FContractorStructure),
        F::Stored(&A::FContractorCompanyId),
        F::Stored(&A::FContractorCompany),
        F::Field(u"structure_id", &A::FStructureId, TJsonRead::Int32Id, Never),
        F::Nested(u"structure", &A::FStructure, &JsonNestedTitle),
        F::Field(u"company_id", &A::FCompanyId, TJsonRead::Int32Id, Never),
        F::Nested(u"company", &A::FCompany, &JsonNestedTitle),
    };
    return fields;
}
