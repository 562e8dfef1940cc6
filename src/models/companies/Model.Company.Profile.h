#pragma once
// A company profile: the public card of one of the tenant's legal entities
// (contacts, addresses, bank requisites, signatory, taxation and ownership
// types, the products and cities it works in, its rating among clients, the
// documents attached to it) and whether it is open to the public, so that
// clients of the service can find the entity. The service keeps profiles
// under "/company_profiles" (controllers/companyprofile).
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"
#include "models/common/Model.FileAttachment.h"
#include "models/companies/Model.Company.Profile.Specialization.h"
#include "models/geography/Model.City.h"
#include "models/typedicts/Model.TypeProperty.h"
#include "models/typedicts/Model.TypeTaxation.h"

#include <QString>
#include <cstdint>
#include <memory>

CORVANTA_DECLARE_EXCEPTION(ECompanyProfileError, Exception)
CORVANTA_DECLARE_EXCEPTION(ECompanyProfilesError, Exception)

// The kinds of the documents a profile holds (an attachment's Content, sent as "kind").
QString RegDocAttachmentKind();
QString ManagerPassportAttachmentKind();
QString AppointmentDecisionAttachmentKind();
QString AttorneyAttachmentKind();

class TCompanyProfile : public TRecordOf<TCompanyProfile>
{
    CORVANTA_DATA_CLASS(TCompanyProfile)
    // Negative: not stored yet.
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    // The legal entity the profile describes, and its title for display.
    CORVANTA_FIELD(std::int64_t, CompanyId, -1)
    CORVANTA_TRIMMED_FIELD(Company)
    // The structure (brand) the entity belongs to.
    CORVANTA_FIELD(std::int64_t, StructureId, -1)
    CORVANTA_TRIMMED_FIELD(Structure)
    CORVANTA_TRIMMED_FIELD(Phone)
    CORVANTA_TRIMMED_FIELD(Email)
    // The user who accepts orders.
    CORVANTA_FIELD(std::int64_t, OrdersResponsibleId, -1)
    CORVANTA_TRIMMED_FIELD(OrdersResponsible)
    CORVANTA_FIELD(bool, IsShared, false)
    // Among clients; sent as a whole number from 1 to 10, else null.
    CORVANTA_FIELD(double, Rating, 0)
    CORVANTA_TRIMMED_FIELD(LegalAddress)
    CORVANTA_TRIMMED_FIELD(Address)
    CORVANTA_FIELD(bool, IsAddressMatchesLegal, false)
    CORVANTA_TRIMMED_FIELD(PostalCode)
    CORVANTA_TRIMMED_FIELD(INN)
    CORVANTA_TRIMMED_FIELD(GIRO)
    CORVANTA_TRIMMED_FIELD(Bank)
    CORVANTA_TRIMMED_FIELD(BIC)
    CORVANTA_TRIMMED_FIELD(KPP)
    CORVANTA_FIELD(std::int64_t, SignatoryId, -1)
    CORVANTA_TRIMMED_FIELD(Signatory)
    CORVANTA_TRIMMED_FIELD(SignatoryPosition)
    CORVANTA_TRIMMED_FIELD(SignatoryActsBasis)

public:
    TCompanyProfile();
    ~TCompanyProfile() override;

    // The owned parts themselves, created with the profile and never
    // replaced; each setter copies AValue in (null clears the part).
    TTypeTaxation &TypeTaxation() const { return *FTypeTaxation; }
    void SetTypeTaxation(const TTypeTaxation *AValue);
    TTypeProperty &TypeProperty() const { return *FTypeProperty; }
    void SetTypeProperty(const TTypeProperty *AValue);
    TCity &City() const { return *FCity; }
    void SetCity(const TCity *AValue);
    TCompanyProfileSpecializations &Specializations() const { return *FSpecializations; }
    void SetSpecializations(const TCompanyProfileSpecializations *AValue);
    TFileAttachments &FileAttachments() const { return *FFileAttachments; }
    void SetFileAttachments(const TFileAttachments *AValue);

    // The JSON of "/company_profiles". Every written part has its mask tag,
    // in the order sent: "#Id#", "#ClientSystemId#" (both left out when
    // negative), "#CompanyId#", "#StructureId#", "#TypeTaxationId#",
    // "#TypePropertyId#", "#Phone#", "#Email#", "#OrdersResponsibleId#",
    // "#IsShared#", "#Rating#", "#CityId#", "#LegalAddress#", "#Address#",
    // "#IsAddressMatchesLegal#", "#PostalCode#", "#INN#", "#GIRO#", "#Bank#",
    // "#BIC#", "#KPP#", "#SignatoryId#", "#SignatoryPosition#",
    // "#SignatoryActsBasis#", "#Specializations#", "#FileAttachments#"
    // (the two arrays "_attributes", left out when they hold nothing to send).
    // Reference ids go as null when negative; display titles are not sent.
    static const TJsonFields<TCompanyProfile> &Fields();

private:
    const std::unique_ptr<TTypeTaxation> FTypeTaxation;
    const std::unique_ptr<TTypeProperty> FTypeProperty;
    const std::unique_ptr<TCity> FCity;
    const std::unique_ptr<TCompanyProfileSpecializations> FSpecializations;
    const std::unique_ptr<TFileAttachments> FFileAttachments;
};

class TCompanyProfiles : public TBaseListOf<TCompanyProfile, ECompanyProfilesError, ECompanyProfileError>
{
    CORVANTA_DATA_CLASS(TCompanyProfiles)

public:
    // The ids of the stored profiles (0 or more) in list order, joined by ",".
    QString IDs() const;
};

// The "specializations_attributes" element of a specialization: its id when
// stored; "_destroy" alone when it is marked for deletion.
TJsonValue MakeCompanyProfileSpecializationJson(const TCompanyProfileSpecialization &ASpecialization);
// The "file_attachments_attributes" element of an attachment, or null when it
// is not sent: a new file that exists goes as a data URL, a stored one marked
// for deletion as its id with "_destroy"; everything else stays as it is.
TJsonValue MakeCompanyProfileAttachmentJson(const TFileAttachment &AAttachment);
