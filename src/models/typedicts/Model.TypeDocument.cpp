#include "models/typedicts/Model.TypeDocument.h"

#include "core/Core.Common.Json.h"
#include "core/Core.Common.h"
#include "core/Core.Strings.h"

namespace {

// A flag whose absence means set.
bool ReadTypeDocumentFlagSet(const TJsonValue *AValue)
{
    return !AValue || AValue->IsNull() || TextToBoolean(SafeJsonString(AValue));
}

void WriteTypeDocumentFlag(TJsonValue &AObject, const QString &AKey, const bool &AValue)
{
    AddJsonBoolean(AObject, AKey, AValue);
}

// The title as typed; null when nothing but blanks.
void WriteTypeDocumentName(TJsonValue &AObject, const QString &AKey, const QString &AValue)
{
    AddJsonString(AObject, AKey, AValue, Trim(AValue).isEmpty());
}

QString ReadTypeDocumentName(const TJsonValue *AValue)
{
    return SafeJsonString(AValue);
}

} // namespace

const TJsonFields<TTypeDocument> &TTypeDocument::Fields()
{
    using F = TJsonFields<TTypeDocument>;
    using T = TTypeDocument;
    constexpr TJsonRead Flag = TJsonRead::TextBoolean;
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Field(u"client_system_id", &T::FClientSystemId, TJsonRead::Int32Id, TJsonWrite::NullWhenNegative),
        F::Nested(u"name", &T::FTitle, &ReadTypeDocumentName, &WriteTypeDocumentName),
        F::Field(u"mandatory", &T::FIsMandatory, Flag),
        F::Field(u"visible", &T::FVisible, Flag),
        F::Field(u"creation_by_department_request", &T::FIsCreateByAccountant, Flag),
        F::Field(u"created_lawyer_request", &T::FIsCreateByLawyer, Flag),
        F::Field(u"creation_by_user_request", &T::FIsCreateByUser, Flag),
        F::Field(u"approval_by_department", &T::FIsApproveByAccountant, Flag),
        F::Field(u"approval_lawyer", &T::FIsApproveByLawyer, Flag),
        F::Field(u"control_process_signing_original_company", &T::FIsControlDocumentSign, Flag),
        F::Field(u"control_transfer_counterparty", &T::FIsControlPartnerDocumentSend, Flag),
        F::Field(u"control_receipt_counterparty", &T::FIsControlPartnerDocumentReceive, Flag),
        F::Nested(u"control_receipt_original_counterparty", &T::FIsControlPartnerDocumentReturn,
                  &ReadTypeDocumentFlagSet, &WriteTypeDocumentFlag),
        F::Field(u"control_return_signed_original_counterparty", &T::FIsControlPartnerDocumentSignSend, Flag),
        F::Field(u"control_transfer_original_department", &T::FIsControlAccountantSend, Flag),
        F::Field(u"control_receipt_original_department", &T::FIsControlAccountantReceive, Flag),
    };
    return fields;
}

int TTypeDocuments::Add(std::int64_t AId, std::int64_t AClientSystemId, const QString &ATitle, bool AIsMandatory,
                        bool AVisible)
{
    return AddNew([&](TTypeDocument &AItem) {
        AItem.SetId(AId);
        AItem.SetClientSystemId(AClientSystemId);
        AItem.SetTitle(ATitle);
        AItem.SetIsMandatory(AIsMandatory);
        AItem.SetVisible(AVisible);
    });
}
