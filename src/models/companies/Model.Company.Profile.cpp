#include "models/companies/Model.Company.Profile.h"

#include "core/Core.Common.Json.h"

#include <QStringList>
#include <cmath>

QString RegDocAttachmentKind() { return QStringLiteral("regdoc"); }
QString ManagerPassportAttachmentKind() { return QStringLiteral("manager_passport"); }
QString AppointmentDecisionAttachmentKind() { return QStringLiteral("appointment_decision"); }
QString AttorneyAttachmentKind() { return QStringLiteral("attorney"); }

TCompanyProfile::TCompanyProfile()
    : FTypeTaxation(std::make_unique<TTypeTaxation>()), FTypeProperty(std::make_unique<TTypeProperty>()),
      FCity(std::make_unique<TCity>()), FSpecializations(std::make_unique<TCompanyProfileSpecializations>()),
      FFileAttachments(std::make_unique<TFileAttachments>())
{
}

TCompanyProfile::~TCompanyProfile() = default;

void TCompanyProfile::SetTypeTaxation(const TTypeTaxation *AValue) { FTypeTaxation->Assign(AValue); }
void TCompanyProfile::SetTypeProperty(const TTypeProperty *AValue) { FTypeProperty->Assign(AValue); }
void TCompanyProfile::SetCity(const TCity *AValue) { FCity->Assign(AValue); }
void TCompanyProfile::SetSpecializations(const TCompanyProfileSpecializations *AValue)
{
    FSpecializations->Assign(AValue);
}
void TCompanyProfile::SetFileAttachments(const TFileAttachments *AValue) { FFileAttachments->Assign(AValue); }

namespace {

using TCompanyProfileFields = TJsonFields<TCompanyProfile>;

void AddCompanyProfileInteger(TJsonValue &AObject, const QString &AKey, std::int64_t AValue)
{
    JsonFieldDetail::WriteInteger(AObject, AKey, AValue, TJsonWrite::NullWhenNegative);
}

// An owned part: copied and cleared with the profile, read from AKey by
// ARead, and written (under ATag) by AWrite.
template <class TPart>
TCompanyProfileFields::TRow CompanyProfileOwnedRow(const std::unique_ptr<TPart> TCompanyProfile::*AMember, QStringView AKey,
                              std::function<void(TPart &, const TJsonValue &)> ARead, QStringView ATag,
                              std::function<void(const TPart &, TJsonValue &)> AWrite)
{
    TCompanyProfileFields::TRow row = TCompanyProfileFields::Owned(AMember);
    row.Key = AKey.toString();
    row.Tag = ATag.toString();
    row.Read = [AMember, ARead](TCompanyProfile &AModel, const TJsonValue *AValue) {
        TPart &part = *(AModel.*AMember);
        part.Clear();
        if (AValue && !AValue->IsNull())
            ARead(part, *AValue);
    };
    row.Write = [AMember, AWrite](const TCompanyProfile &AModel, TJsonValue &AObject) {
        AWrite(*(AModel.*AMember), AObject);
    };
    return row;
}

template <class TPart>
std::function<void(TPart &, const TJsonValue &)> CompanyProfileReadPart()
{
    return [](TPart &APart, const TJsonValue &AValue) { TPart::Fields().Read(APart, AValue); };
}

template <class TPart>
std::function<void(const TPart &, TJsonValue &)> CompanyProfileWriteId(const char *AKey)
{
    return [key = QString::fromLatin1(AKey)](const TPart &APart, TJsonValue &AObject) {
        AddCompanyProfileInteger(AObject, key, APart.Id());
    };
}

// "_attributes": the elements that are sent; the key is left out when none is.
template <class TList, class TMake>
std::function<void(const TList &, TJsonValue &)> CompanyProfileWriteAttributes(const char *AKey, TMake AMake)
{
    return [key = QString::fromLatin1(AKey), AMake](const TList &AList, TJsonValue &AObject) {
        TJsonValue items = TJsonValue::Array();
        TObjectLock lock(AList);
        for (int i = 0; lock && i < AList.Count(); ++i)
            if (TJsonValue item = AMake(AList.GetItem(i)); !item.IsNull())
                items.Append(std::move(item));
        if (items.Count() > 0)
            AObject.Add(key, std::move(items));
    };
}

TJsonValue CompanyProfileRating(double ARating)
{
    if (!(ARating >= 1 && ARating <= 10))
        return TJsonValue::Null();
    return TJsonValue::Integer(static_cast<std::int64_t>(std::trunc(ARating)));
}

} // namespace

TJsonValue MakeCompanyProfileSpecializationJson(const TCompanyProfileSpecialization &ASpecialization)
{
    TJsonValue object = TJsonValue::Object();
    if (ASpecialization.Id() >= 0)
        object.Add(QStringLiteral("id"), TJsonValue::Integer(ASpecialization.Id()));
    if (ASpecialization.IsDelete()) {
        object.Add(QStringLiteral("_destroy"), TJsonValue::Boolean(true));
        return object;
    }
    AddCompanyProfileInteger(object, QStringLiteral("product_id"), ASpecialization.ProductId());
    object.Add(QStringLiteral("product"), TJsonValue::String(ASpecialization.Product()));
    AddCompanyProfileInteger(object, QStringLiteral("city_id"), ASpecialization.CityId());
    object.Add(QStringLiteral("city"), TJsonValue::String(ASpecialization.City()));
    object.Add(QStringLiteral("status"),
               TJsonValue::String(TCompanyProfileSpecializationStatusHelper::ToString(ASpecialization.Status())));
    return object;
}

TJsonValue MakeCompanyProfileAttachmentJson(const TFileAttachment &AAttachment)
{
    TJsonValue object = MakeFileAttachmentJson(AAttachment);
    return object.IsNull() ? MakeFileAttachmentRemovalJson(AAttachment) : object;
}

const TJsonFields<TCompanyProfile> &TCompanyProfile::Fields()
{
    using F = TCompanyProfileFields;
    using T = TCompanyProfile;
    const auto text = [](QStringView AKey, auto AGet, auto ASet, QStringView ATag) {
        return F::Field(AKey, AGet, ASet, TJsonRead::Text, TJsonWrite::Always, ATag);
    };
    const auto title = [](QStringView AKey, QString T::*AMember) { return F::Nested(AKey, AMember, &JsonNestedTitle); };
    const auto person = [](QStringView AKey, QString T::*AMember) {
        return F::Nested(AKey, AMember, &JsonNestedPersonName);
    };
    const auto id = [](QStringView AKey, std::int64_t T::*AMember, QStringView ATag) {
        return F::Field(AKey, AMember, TJsonRead::Int64Id, TJsonWrite::NullWhenNegative, ATag);
    };
    static const F fields{
        F::Field(u"id", &T::FId, TJsonRead::Int64Id, TJsonWrite::OmitWhenNegative, u"#Id#"),
        F::Field(u"client_system_id", &T::FClientSystemId, TJsonRead::Int64Id, TJsonWrite::OmitWhenNegative,
                 u"#ClientSystemId#"),
        id(u"company_id", &T::FCompanyId, u"#CompanyId#"),
        title(u"company", &T::FCompany),
        id(u"structure_id", &T::FStructureId, u"#StructureId#"),
        title(u"structure", &T::FStructure),
        CompanyProfileOwnedRow<TTypeTaxation>(&T::FTypeTaxation, u"type_taxation", CompanyProfileReadPart<TTypeTaxation>(),
                                u"#TypeTaxationId#", CompanyProfileWriteId<TTypeTaxation>("type_taxation_id")),
        CompanyProfileOwnedRow<TTypeProperty>(&T::FTypeProperty, u"type_property", CompanyProfileReadPart<TTypeProperty>(),
                                u"#TypePropertyId#", CompanyProfileWriteId<TTypeProperty>("type_property_id")),
        text(u"phone", &T::Phone, &T::SetPhone, u"#Phone#"),
        text(u"email", &T::Email, &T::SetEmail, u"#Email#"),
        id(u"orders_responsible_id", &T::FOrdersResponsibleId, u"#OrdersResponsibleId#"),
        person(u"orders_responsible", &T::FOrdersResponsible),
        F::Field(u"is_shared", &T::FIsShared, TJsonRead::JsonBoolean, TJsonWrite::Always, u"#IsShared#"),
        F::Nested(
            u"rating", &T::FRating,
            [](const TJsonValue *AValue) { return JsonFieldDetail::ReadNumber(TJsonRead::Number, AValue); },
            [](TJsonValue &AObject, const QString &AKey, const double &AValue) {
                AObject.Add(AKey, CompanyProfileRating(AValue));
            },
            u"#Rating#"),
        CompanyProfileOwnedRow<TCity>(&T::FCity, u"town", CompanyProfileReadPart<TCity>(), u"#CityId#", CompanyProfileWriteId<TCity>("town_id")),
        text(u"legal_address", &T::LegalAddress, &T::SetLegalAddress, u"#LegalAddress#"),
        text(u"actual_address", &T::Address, &T::SetAddress, u"#Address#"),
        F::Field(u"actual_address_eq_legal_address", &T::FIsAddressMatchesLegal, TJsonRead::JsonBoolean,
                 TJsonWrite::Always, u"#IsAddressMatchesLegal#"),
        text(u"zip_code", &T::PostalCode, &T::SetPostalCode, u"#PostalCode#"),
        text(u"inn", &T::INN, &T::SetINN, u"#INN#"),
        text(u"giro", &T::GIRO, &T::SetGIRO, u"#GIRO#"),
        text(u"bank", &T::Bank, &T::SetBank, u"#Bank#"),
        text(u"bik", &T::BIC, &T::SetBIC, u"#BIC#"),
        text(u"kpp", &T::KPP, &T::SetKPP, u"#KPP#"),
        id(u"signer_id", &T::FSignatoryId, u"#SignatoryId#"),
        person(u"signer", &T::FSignatory),
        text(u"signer_position", &T::SignatoryPosition, &T::SetSignatoryPosition, u"#SignatoryPosition#"),
        text(u"acts_basis", &T::SignatoryActsBasis, &T::SetSignatoryActsBasis, u"#SignatoryActsBasis#"),
        CompanyProfileOwnedRow<TCompanyProfileSpecializations>(
            &T::FSpecializations, u"specializations",
            [](TCompanyProfileSpecializations &AList, const TJsonValue &AValue) {
                if (!AValue.IsArray())
                    return;
                for (const TJsonValue &element : AValue.Items()) {
                    if (!element.IsObject())
                        continue;
                    TCompanyProfileSpecialization item;
                    TCompanyProfileSpecialization::Fields().Read(item, element);
                    AList.Add(&item);
                }
            },
            u"#Specializations#",
            CompanyProfileWriteAttributes<TCompanyProfileSpecializations>("specializations_attributes",
                                                            &MakeCompanyProfileSpecializationJson)),
        CompanyProfileOwnedRow<TFileAttachments>(
            &T::FFileAttachments, u"file_attachments",
            [](TFileAttachments &AList, const TJsonValue &AValue) { ParseFileAttachments(&AValue, &AList); },
            u"#FileAttachments#",
            CompanyProfileWriteAttributes<TFileAttachments>("file_attachments_attributes", &MakeCompanyProfileAttachmentJson)),
    };
    return fields;
}

QString TCompanyProfiles::IDs() const
{
    QStringList ids;
    TObjectLock lock(*this);
    for (int i = 0; lock && i < Count(); ++i)
        if (const std::int64_t id = GetItem(i).Id(); id >= 0)
            ids << QString::number(id);
    return ids.join(u',');
}
