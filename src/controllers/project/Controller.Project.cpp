#include "controllers/project/Controller.Project.h"

#include "controllers/Controller.Broker.Status.h"
#include "controllers/clientrequest/Controller.ClientRequest.h"
#include "controllers/user/Controller.User.h"
#include "core/Core.Common.h"
#include "core/Core.Exceptions.h"
#include "models/projectblocks/Model.Project.Block.ClientRequest.h"
#include "models/projects/Model.Project.Json.h"

namespace {

// A copy of a project under a new name with the parts chosen.
class TBrokerTaskProjectDuplicate
    : public TBrokerTaskEntityResult<TProjectEntity, TBrokerHttpTaskEntity<TProject>>
{
    using TDecl = TProjectEntity;
    CORVANTA_ENTITY_TASK(TBrokerTaskProjectDuplicate, "Duplicate", false)
    using TBase = TBrokerTaskEntityResult<TProjectEntity, TBrokerHttpTaskEntity<TProject>>;

public:
    TBrokerTaskProjectDuplicate(TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase,
                                TProjectStatusPtr AStatus, const TProject *AProject, QString ATitle, bool AIsTeam,
                                bool AIsEstimates, bool AIsTenders, bool AIsFreelancers)
        : TBase(AOwner, ALocale, AUrlBase, std::move(AStatus), AProject), FTitle(std::move(ATitle)),
          FIsTeam(AIsTeam), FIsEstimates(AIsEstimates), FIsTenders(AIsTenders), FIsFreelancers(AIsFreelancers)
    {
    }
    TBrokerTaskProjectDuplicate(const TBrokerTaskProjectDuplicate &ASource) = default;

protected:
    // The resource takes no locale.
    TBrokerHttpRequest Request() const override
    {
        const QString url = TBrokerUrl(UrlBase(), QStringLiteral("/projects/#id#/duplicate"))
                                .SetId(QStringLiteral("id"), Entity().Id())
                                .Text();
        return TBrokerHttpRequest::Json(TBrokerHttpVerb::Post, url,
                                        MakeDuplicateBody(FTitle, FIsTeam, FIsEstimates, FIsTenders, FIsFreelancers));
    }
    QString FailureMessage() const override { return QStringLiteral("Duplicate a entity failed."); }

private:
    QString FTitle;
    bool FIsTeam;
    bool FIsEstimates;
    bool FIsTenders;
    bool FIsFreelancers;
};

void AssertData(const void *AData, const char *AMessage)
{
    if (!AData)
        throw EAssertionFailed(QString::fromLatin1(AMessage));
}

} // namespace

// --- Declarations ------------------------------------------------------------------------

bool TProjectEntity::Read(TProject &AProject, const TJsonValue &AData) { return ParseProject(&AData, &AProject); }

TJsonValue TProjectEntity::Write(const TProject &AProject, const QString &AMask)
{
    return MakeProjectJson(&AProject, AMask);
}

bool TProjectEntity::ReadListData(const TJsonValue &AData, TProjects &AList) { return ParseProjects(&AData, &AList); }

bool TProjectEntity::ReadListAdditionalData(const TJsonValue &AAdditional, TProjects &AList)
{
    return ParseProjectsTotals(&AAdditional, &AList);
}

QString TProjectEntity::DeleteQuery(const TProject &AProject)
{
    QString query = QStringLiteral("&id=") + QString::number(AProject.Id());
    if (AProject.ClientSystemId() >= 0)
        query += QStringLiteral("&client_system_id=") + QString::number(AProject.ClientSystemId());
    return query;
}

QByteArray TProjectEntity::HeldBody(const TProject &AProject, const QString &)
{
    return MakeProjectFullBody(&AProject, false);
}

// Only with the worker's broker: without it there is no one to fetch from.
bool TProjectReadEntity::ReadItem(const TBrokerHttpTask &ATask, TProject &AProject, const TJsonValue &AData)
{
    if (!ParseProject(&AData, &AProject))
        return false;
    if (!OwnerBroker(ATask))
        return true;
    StartTaskDownloads(ATask, {AProject.ClientLogoUrl(), AProject.ClientPreviewLogoUrl()});
    TBrokerHttpThread *worker = ATask.FindOwner();
    if (const std::int64_t executorId = AProject.Executor().Id(); executorId >= 0)
        if (const std::unique_ptr<TUser> user = LoadUser(worker, ATask.Locale(), executorId))
            AProject.SetExecutor(user.get());
    TProjectBlockClientRequest &block = AProject.ClientRequest();
    if (const std::int64_t requestId = block.Request().Id(); requestId >= 0)
        if (const std::unique_ptr<TClientRequest> request = LoadClientRequest(worker, ATask.Locale(), requestId))
            block.Request().Assign(request.get());
    return true;
}

bool TProjectTeamsEntity::Read(TProjectBlockTeams &ATeams, const TJsonValue &AData)
{
    return ParseProjectTeams(&AData, &ATeams);
}

bool TProjectTeamsEntity::ReadItem(const TBrokerHttpTask &ATask, TProjectBlockTeams &ATeams, const TJsonValue &AData)
{
    if (!ParseProjectTeams(&AData, &ATeams))
        return false;
    QStringList urls;
    for (int i = 0; i < ATeams.ClientPeoples().Count(); ++i)
        urls << ATeams.ClientPeoples().GetItem(i).PreviewPhotoUrl();
    for (int i = 0; i < ATeams.Users().Count(); ++i)
        urls << ATeams.Users().GetItem(i).PreviewPhotoUrl();
    StartTaskDownloads(ATask, urls);
    return true;
}

// A reply without counters leaves them as the start left them (-1).
bool TProjectsInfoEntity::Read(TProjectsInfo &AInfo, const TJsonValue &AData)
{
    return !AData.IsObject() || TProjectsInfo::Fields().Read(AInfo, AData);
}

// --- Current generation: start routines --------------------------------------------------

void StartProjectsRetrieve(TBroker *ABroker, const TProjectsStatusPtr &AStatus, const TFilterProjects *AFilter)
{
    StartEntitiesRetrieve<TProjectEntity>(ABroker, AStatus, AFilter);
}

void StartProjectRetrieve(TBroker *ABroker, const TProjectStatusPtr &AStatus, const TProject *AProject)
{
    AssertBrokerStart(ABroker, AStatus.get());
    AssertData(AProject, "Empty data");
    const std::int64_t clientSystemId = AProject->ClientSystemId();
    StartHttpTaskOf<TBrokerTaskProjectRetrieve>(
        ABroker, AStatus, AProject->Id(),
        clientSystemId >= 0 ? QStringLiteral("&client_system_id=") + QString::number(clientSystemId) : QString());
}

void StartProjectDelete(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> &AStatus,
                        const TProject *AProject)
{
    StartEntityDelete<TProjectEntity>(ABroker, AStatus, AProject);
}

void StartProjectSatisfactionUpdate(TBroker *ABroker, const TProjectStatusPtr &AStatus, const TProject *AProject)
{
    AssertBrokerStart(ABroker, AStatus.get());
    AssertData(AProject, "Empty data");
    StartEntityUpdate<TProjectSatisfactionEntity>(ABroker, AStatus, AProject, QStringLiteral("#Satisfaction#"));
}

void StartProjectDuplicate(TBroker *ABroker, const TProjectStatusPtr &AStatus, const TProject *AProject,
                           const QString &ATitle, bool AIsTeam, bool AIsEstimates, bool AIsTenders,
                           bool AIsFreelancers)
{
    AssertBrokerStart(ABroker, AStatus.get());
    AssertData(AProject, "Empty project");
    StartHttpTaskOf<TBrokerTaskProjectDuplicate>(ABroker, AStatus, AProject, ATitle, AIsTeam, AIsEstimates,
                                                 AIsTenders, AIsFreelancers);
}

void StartProjectsInfoRetrieve(TBroker *ABroker, const TProjectsInfoStatusPtr &AStatus)
{
    AssertBrokerStart(ABroker, AStatus.get());
    StartEntityRetrieve<TProjectsInfoEntity>(ABroker, AStatus, -1);
}

// --- Older generation: TBroker's start methods --------------------------------------------

void TBroker::StartProjectRetrieve(std::int64_t AProjectId)
{
    StartHeldEntityRetrieve<TProjectReadEntity>(*this, AProjectId);
}

void TBroker::StartProjectTeamsRetrieve(std::int64_t AProjectId)
{
    StartHeldEntityRetrieve<TProjectTeamsEntity>(*this, AProjectId);
}

void TBroker::StartProjectUpdate(const TProject &AProject) { StartHeldEntityUpdate<TProjectEntity>(*this, AProject); }
