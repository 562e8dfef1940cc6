#include "controllers/companyprofile/Controller.Company.Profile.h"

#include "core/Core.Common.h"

bool TCompanyProfileEntity::Read(TCompanyProfile &AProfile, const TJsonValue &AData)
{
    AProfile.Clear();
    return TCompanyProfile::Fields().Read(AProfile, AData);
}

TJsonValue TCompanyProfileEntity::Write(const TCompanyProfile &AProfile, const QString &AMask)
{
    const auto &fields = TCompanyProfile::Fields();
    return AMask.isEmpty() ? fields.WriteEvery(AProfile) : fields.Write(AProfile, AMask);
}

QString TCompanyProfileEntity::Query(const TFilterCompanyProfiles &AFilter)
{
    QString query;
    if (AFilter.ClientSystemId() >= 0)
        query += QStringLiteral("&filter_client_system_id=") + QString::number(AFilter.ClientSystemId());
    query += AFilter.PagingToHttpsParams();
    if (AFilter.CompanyId() >= 0)
        query += QStringLiteral("&filter_company_id=") + QString::number(AFilter.CompanyId());
    query += TFilterListBase::TextToHttpsParam(AFilter.Company(), QStringLiteral("filter_company_name")) +
             TFilterListBase::TextToHttpsParam(AFilter.Structure(), QStringLiteral("filter_structure_name")) +
             TFilterListBase::TextToHttpsParam(AFilter.Phone(), QStringLiteral("filter_phone")) +
             TFilterListBase::TextToHttpsParam(AFilter.Email(), QStringLiteral("filter_email"));
    const bool isTrue = AFilter.IsShared().contains(QLatin1StringView(CompanyProfileSharedTrueTag));
    const bool isFalse = AFilter.IsShared().contains(QLatin1StringView(CompanyProfileSharedFalseTag));
    if (isTrue != isFalse)
        query += isTrue ? QStringLiteral("&filter_is_shared=true") : QStringLiteral("&filter_is_shared=false");
    return query + TFilterListBase::SortToHttpsParams({{AFilter.IsSortByCompany(), "company_name"},
                                                       {AFilter.IsSortByStructure(), "structure_name"},
                                                       {AFilter.IsSortByPhone(), "phone"},
                                                       {AFilter.IsSortByEmail(), "email"}},
                                                      AFilter.IsSortAsc());
}

QString TCompanyProfileEntity::DeleteQuery(const TCompanyProfile &AProfile)
{
    if (AProfile.ClientSystemId() < 0)
        return {};
    return QStringLiteral("&client_system_id=") + QString::number(AProfile.ClientSystemId());
}

void StartCompanyProfileRetrieve(TBroker *ABroker, const std::shared_ptr<TStatusCompanyProfile> &AStatus,
                                 const TCompanyProfile *AProfile)
{
    AssertBrokerStart(ABroker, AStatus.get());
    if (!AProfile)
        throw EAssertionFailed(QStringLiteral("Empty data"));
    StartHttpTaskOf<TBrokerTaskCompanyProfileRetrieve>(ABroker, AStatus, AProfile->Id(),
                                                       TCompanyProfileEntity::DeleteQuery(*AProfile));
}

void StartCompanyProfileDelete(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> &AStatus,
                               const TCompanyProfile *AProfile)
{
    StartEntityDelete<TCompanyProfileEntity>(ABroker, AStatus, AProfile);
}

bool ParseCompanyProfile(const TJsonValue &AJson, TCompanyProfile *AProfile)
{
    return ParseRecord<TCompanyProfileEntity>(AJson, AProfile);
}
