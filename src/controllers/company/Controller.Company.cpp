#include "controllers/company/Controller.Company.h"

#include "controllers/Controller.Broker.Status.h"
#include "core/Core.Common.h"
#include "core/Core.Exceptions.h"

QString TCompanyEntity::Query(const TFilterCompanies &AFilter)
{
    // The tenant is named even without one (empty), and the page always goes.
    QString query = QStringLiteral("filter_client_system_id=")
                    + (AFilter.ClientSystemId() >= 0 ? QString::number(AFilter.ClientSystemId()) : QString())
                    + QStringLiteral("&page=%1&count=%2").arg(AFilter.Page()).arg(AFilter.Count());
    return query + TypeDictQuery::HeldVisibleSearch(AFilter.Visible(), AFilter.Title(), AFilter.IsSortByTitle(),
                                                    AFilter.IsSortAsc());
}

QString TCompanyEntity::HeldListQuery(const TCompaniesRetrieveArgs_OLD &AArgs)
{
    return TypeDictQuery::HeldSearch(AArgs);
}

QString TCompanyEntity::HeldQueryFields(const TCompany &ACompany, const QString &AMask)
{
    Q_UNUSED(AMask)
    return QStringLiteral("company[client_system_id]=") + QString::number(ACompany.ClientSystemId())
           + QStringLiteral("&company[name]=") + PercentEncode(ACompany.Title())
           + QStringLiteral("&company[visible]=") + (ACompany.Visible() ? u"true" : u"false");
}

void TCompanyEntity::AfterHeld(TBroker &ABroker, const TCompanies &APage)
{
    Q_UNUSED(APage)
    ABroker.Companies().SetTotalItems(0);
}

// ---- start routines ----

namespace {

template <class TTask>
void StartCompanyWrite(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TCompany>> &AStatus,
                       const TCompany *ACompany, const QString &AMask)
{
    AssertBrokerStart(ABroker, AStatus.get());
    if (!ACompany)
        throw EAssertionFailed(QStringLiteral("Empty data"));
    StartHttpTaskOf<TTask>(ABroker, AStatus, ACompany, AMask);
}

} // namespace

void StartCompaniesRetrieve(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TCompanies>> &AStatus,
                            const TFilterCompanies *AFilter)
{
    StartEntitiesRetrieve<TCompanyEntity>(ABroker, AStatus, AFilter);
}

void StartCompanyAdd(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TCompany>> &AStatus,
                     const TCompany *ACompany, const QString &AMask)
{
    StartCompanyWrite<TBrokerTaskCompanyAdd>(ABroker, AStatus, ACompany, AMask);
}

void StartCompanyUpdate(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TCompany>> &AStatus,
                        const TCompany *ACompany, const QString &AMask)
{
    StartCompanyWrite<TBrokerTaskCompanyUpdate>(ABroker, AStatus, ACompany, AMask);
}

void StartCompanyDelete(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> &AStatus,
                        std::int64_t AId)
{
    AssertBrokerStart(ABroker, AStatus.get());
    if (AId < 0)
        throw EAssertionFailed(QStringLiteral("Empty id"));
    StartEntityDelete<TCompanyEntity>(ABroker, AStatus, AId);
}

void StartCompanyAdd_OLD(TBroker &ABroker, const TCompany &ACompany)
{
    StartHeldEntityAdd<TCompanyEntity>(ABroker, ACompany);
}

void StartCompanyUpdate_OLD(TBroker &ABroker, const TCompany &ACompany)
{
    StartHeldEntityUpdate<TCompanyEntity>(ABroker, ACompany);
}

void StartCompanyDelete_OLD(TBroker &ABroker, std::int64_t AId)
{
    StartHeldEntityDelete<TCompanyEntity>(ABroker, AId);
}

void StartCompanyCheck_OLD(TBroker &ABroker, std::int64_t AId)
{
    StartHeldEntityCheck<TCompanyEntity>(ABroker, AId);
}

void StartCompaniesRetrieve_OLD(TBroker &ABroker, const TCompaniesRetrieveArgs_OLD &AArgs)
{
    StartHeldEntitiesRetrieve<TCompanyEntity>(ABroker, AArgs);
}

// ---- the JSON for other payloads ----

TJsonValue MakeCompanyJson(const TCompany *ACompany)
{
    return ACompany ? TCompanyEntity::Write(*ACompany, QString()) : TJsonValue::Object();
}

QByteArray MakeCompanyBody(const TCompany *ACompany)
{
    try {
        TJsonValue body = TJsonValue::Object();
        body.Add(QStringLiteral("company"), MakeCompanyJson(ACompany));
        return body.ToJson();
    } catch (const std::exception &e) {
        CoreRelease::LogFailure("[MakeCompanyBody] exception: ", &e);
        return {};
    }
}

bool ParseCompany(const TJsonValue &AJson, TCompany *ACompany)
{
    return ParseRecord<TCompanyEntity>(AJson, ACompany);
}

bool ParseCompanies(const TJsonValue &AJson, TCompanies *ACompanies)
{
    if (!ACompanies)
        return false;
    ACompanies->Clear();
    if (!BrokerEntityDetail::ReadList<TCompanyEntity>(AJson, *ACompanies, TBrokerListRead::Lenient, false))
        ACompanies->Clear();
    return true;
}

TJsonValue MakeCompaniesArray(const TCompanies *ACompanies)
{
    TJsonValue array = TJsonValue::Array();
    if (ACompanies)
        for (int i = 0; i < ACompanies->Count(); ++i)
            array.Append(MakeCompanyJson(&ACompanies->GetItem(i)));
    return array;
}
