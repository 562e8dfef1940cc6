#pragma once
// Company profiles on the service, through the generic tasks into status
// objects the calling screen owns:
//
//   list      GET    /company_profiles?locale=..[&filter_client_system_id=..]&page=..&count=..
//                    (or &skip_pagination=true)[&filter_company_id=..][&filter_company_name=..]
//                    [&filter_structure_name=..][&filter_phone=..][&filter_email=..]
//                    [&filter_is_shared=true|false][&order_by=..&sort_direction=ASC|DESC]
//   retrieve  GET    /company_profiles/<id>?locale=..[&client_system_id=..]
//   add       POST   /company_profiles?locale=..         {"company_profile": {...}}
//   update    PUT    /company_profiles/<id>?locale=..    the same body
//   delete    DELETE /company_profiles/<id>?locale=..[&client_system_id=..]
//
// The JSON is the profile's field table (Model.Company.Profile.h); the card
// saves with an empty mask, which sends every part.
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.Company.Profiles.h"
#include "models/companies/Model.Company.Profile.h"

struct TCompanyProfileEntity : TBrokerEntity<TCompanyProfile, TCompanyProfiles, TFilterCompanyProfiles>
{
    static constexpr char Name[] = "CompanyProfile";
    static constexpr char Names[] = "CompanyProfiles";
    static constexpr char Path[] = "/company_profiles";
    static constexpr char Wrapper[] = "company_profile";
    // A reply without a list is an empty page; elements that are no objects are skipped.
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static bool Read(TCompanyProfile &AProfile, const TJsonValue &AData);
    // An empty mask sends every part.
    static TJsonValue Write(const TCompanyProfile &AProfile, const QString &AMask);
    // The tenant comes before the paging.
    static QString ListTemplate() { return QStringLiteral("?#locale#"); }
    static QString Query(const TFilterCompanyProfiles &AFilter);
    // "&client_system_id=<tenant>" when the profile has one (delete and retrieve).
    static QString DeleteQuery(const TCompanyProfile &AProfile);
};

using TBrokerTaskCompanyProfilesRetrieve = TBrokerTaskEntitiesRetrieve<TCompanyProfileEntity>;
using TBrokerTaskCompanyProfileRetrieve = TBrokerTaskEntityRetrieve<TCompanyProfileEntity>;
using TBrokerTaskCompanyProfileAdd = TBrokerTaskEntityAdd<TCompanyProfileEntity>;
using TBrokerTaskCompanyProfileUpdate = TBrokerTaskEntityUpdate<TCompanyProfileEntity>;
using TBrokerTaskCompanyProfileDelete = TBrokerTaskEntityDelete<TCompanyProfileEntity>;

using TStatusCompanyProfile = TBrokerTaskStatus<TCompanyProfile>;
using TStatusCompanyProfiles = TBrokerTaskStatus<TCompanyProfiles>;

// The profile by its id, in the profile's tenant (only Id and ClientSystemId are used).
void StartCompanyProfileRetrieve(TBroker *ABroker, const std::shared_ptr<TStatusCompanyProfile> &AStatus,
                                 const TCompanyProfile *AProfile);
void StartCompanyProfileDelete(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> &AStatus,
                               const TCompanyProfile *AProfile);

// The profile JSON for other payloads: ParseCompanyProfile clears AProfile and
// reads an object into it (false only without a profile).
bool ParseCompanyProfile(const TJsonValue &AJson, TCompanyProfile *AProfile);
