#include "controllers/Controller.Assignment.h"

#include "core/Core.Common.Json.h"
#include "core/Core.Common.h"
#include "core/Core.DateTime.h"
#include "core/Core.Strings.h"

namespace {

// The statuses in which a request has a current signer worth showing.
bool IsSignerShown(const QString &AStatus)
{
    return AStatus == u"on_approved" || AStatus == u"executed" || AStatus == u"verified";
}

void ReadSigner(TAssignment &AAssignment, const TJsonValue &AJson)
{
    const TJsonValue *signer = AJson.Find(u"current_signer");
    if (!signer || !signer->IsObject() || !IsSignerShown(AAssignment.StatusId()))
        return;
    const TJsonValue *user = signer->Find(u"user");
    if (!user || !user->IsObject())
        return;
    AAssignment.SetSignerId(SafeJsonInteger(user->Find(u"id"), std::int32_t{-1}));
    AAssignment.SetSigner(JsonNestedPersonName(user));
    AAssignment.SetSignerPhotoUrl(SafeJsonString(user->Find(u"avatar_small_url")));
}


QString DateParam(const char *AName, TDateTime ADate)
{
    return u'&' + QLatin1StringView(AName) + u'=' + DateToText(DateOf(ADate));
}

// Everything after the paging; AIsHeld: the broker-held generation.
QString AssignmentsQuery(const TFilterAssignments &AFilter, bool AIsHeld)
{
    using F = TFilterListBase;
    QString query = QStringLiteral("&type_task=") +
                    (AFilter.IsShowProjectAssignments() ? QStringLiteral("project") : QStringLiteral("system")) +
                    QStringLiteral("&filter_display_task=") +
                    (AFilter.IsShowByStart() ? QStringLiteral("start_date") : QStringLiteral("date_execution"));
    query += DateParam("filter_start_date", AFilter.DateStart());
    // The generic list asks up to today when no end is set.
    const TDateTime end = !AIsHeld && AFilter.DateEnd() < 2.0 ? Today() : AFilter.DateEnd();
    query += DateParam("filter_end_date", end);
    query += F::TextToHttpsParam(AFilter.Structures(), QStringLiteral("filter_structure"));
    query += F::TextToHttpsParam(AFilter.Companies(), QStringLiteral("filter_company"));
    if (AFilter.UserId() >= 0 && AFilter.FilterByUser() != TFilterAssignmentsByUser::None) {
        query += QStringLiteral("&filter_user=") + IdToStr(AFilter.UserId());
        switch (AFilter.FilterByUser()) {
        case TFilterAssignmentsByUser::Expired:
            query += QStringLiteral("&filter_expired=true");
            break;
        case TFilterAssignmentsByUser::Today:
            query += QStringLiteral("&filter_today=true");
            break;
        case TFilterAssignmentsByUser::Other:
            query += QStringLiteral("&filter_other=true");
            break;
        default:
            break;
        }
    }
    if (AIsHeld)
        query += F::PartsToHttpsParams(AFilter.Kind(), QStringLiteral("filter_kinds[]"));
    else if (!AFilter.Kind().isEmpty())
        query += QStringLiteral("&filter_kind=") + PercentEncode(AFilter.Kind());
    if (AFilter.TenderId() >= 0)
        query += QStringLiteral("&filter_tender_id=") + IdToStr(AFilter.TenderId());
    query += F::TextToHttpsParam(AFilter.Number(), QStringLiteral("filter_number"));
    query += F::TextToHttpsParam(AFilter.Title(), QStringLiteral("filter_name"));
    query += F::PartsToHttpsParams(AFilter.Statuses(), QStringLiteral("filter_status[]"));
    query += F::TextToHttpsParam(AFilter.PartnerStructure(), QStringLiteral("filter_structure_contractor"));
    query += F::TextToHttpsParam(AFilter.PartnerCompany(), QStringLiteral("filter_company_contractor"));
    query += F::TextToHttpsParam(AFilter.ProjectTitle(), QStringLiteral("filter_project"));
    query += F::TextToHttpsParam(AFilter.Author(), QStringLiteral("filter_author_fio"));
    query += F::TextToHttpsParam(AFilter.Signer(), QStringLiteral("filter_current_signer_fio"));
    // The last set flag of the register's column order wins.
    return query + F::SortToHttpsParams({{AFilter.IsSortBySigner(), "current_signer"},
                                         {AFilter.IsSortByAuthor(), "author"},
                                         {AFilter.IsSortByAmount(), "project_amount"},
                                         {AFilter.IsSortByProjectTitle(), "project_name"},
                                         {AFilter.IsSortByPartnerCompany(), "structures"},
                                         {AFilter.IsSortByPartnerStructure(), "law_company"},
                                         {AFilter.IsSortByExecuted(), "date_execution"},
                                         {AFilter.IsSortByActivated(), "activation_date"},
                                         {AFilter.IsSortByTitle(), "name"},
                                         {AFilter.IsSortByNumber(), "number"}},
                                        AFilter.IsSortAsc());
}

} // namespace

bool ParseAssignment(const TJsonValue &AJson, TAssignment *AAssignment)
{
    if (!AAssignment)
        return false;
    AAssignment->Clear();
    if (!AJson.IsObject())
        return true;
    TAssignment::Fields().Read(*AAssignment, AJson);
    ReadSigner(*AAssignment, AJson);
    return true;
}

QByteArray MakeAssignmentRequestBody(const TAssignment &AAssignment)
{
    Q_UNUSED(AAssignment)
    return QByteArrayLiteral("{}");
}

QString TAssignmentEntity::ListPath(const TFilterAssignments &AFilter)
{
    return QStringLiteral("/requests?filter_client_system=") + IdToStr(AFilter.ClientSystemId());
}

QString TAssignmentEntity::Query(const TFilterAssignments &AFilter)
{
    return AssignmentsQuery(AFilter, false);
}

QString TAssignmentEntity::HeldListQuery(const TFilterAssignments &AFilter)
{
    return QStringLiteral("&page=%1&count=%2").arg(AFilter.Page()).arg(AFilter.Count()) +
           AssignmentsQuery(AFilter, true);
}

QStringList TAssignmentEntity::DownloadUrls(const TAssignment &AItem)
{
    return {AItem.AuthorPhotoUrl(), AItem.ExecutorPhotoUrl(), AItem.SignerPhotoUrl()};
}

void TAssignmentEntity::AfterHeld(TBroker &ABroker, const TAssignments &APage)
{
    for (int i = 0; i < APage.Count(); ++i)
        for (const QString &url : DownloadUrls(APage.GetItem(i)))
            if (!url.isEmpty())
                ABroker.StartDownloadFile(url);
}

void StartAssignmentsRetrieve(TBroker &ABroker, const TFilterAssignments &AFilter)
{
    StartHeldEntitiesRetrieve<TAssignmentEntity>(ABroker, AFilter);
}

void StartAssignmentRetrieve(TBroker &ABroker, std::int64_t AId)
{
    StartHeldEntityRetrieve<TAssignmentEntity>(ABroker, AId);
}

void StartAssignmentAdd(TBroker &ABroker, const TAssignment &AAssignment)
{
    StartHeldEntityAdd<TAssignmentEntity>(ABroker, AAssignment);
}

void StartAssignmentUpdate(TBroker &ABroker, const TAssignment &AAssignment)
{
    StartHeldEntityUpdate<TAssignmentEntity>(ABroker, AAssignment);
}

void StartAssignmentDelete(TBroker &ABroker, std::int64_t AId)
{
    StartHeldEntityDelete<TAssignmentEntity>(ABroker, AId);
}

void StartAssignmentCheck(TBroker &ABroker, std::int64_t AId)
{
    StartHeldEntityCheck<TAssignmentEntity>(ABroker, AId);
}
