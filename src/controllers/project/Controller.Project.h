#pragma once
// Projects on the service, in two generations.
//
// Current: each operation reports into a status object the screen owns.
//   list          GET    /projects?locale=..&<the filter's query>   paging headers;
//                        "additional_data" gives the money totals of the whole filtered list
//   read          GET    /projects/<id>?locale=..[&client_system_id=..]
//   update        PUT    /projects/<id>?locale=..                   {"project": <masked fields>}
//   satisfaction  PUT    /projects/<id>/update_customer_satisfaction?locale=..  the same, "#Satisfaction#"
//   delete        DELETE /projects/<id>?locale=..&id=<id>[&client_system_id=..]
//   duplicate     POST   /projects/<id>/duplicate                    {"new_project": {...}}
//   home counters GET    /main/project_info
// The update and the satisfaction read "success" as a JSON Boolean, the rest
// as the text "true". A read project is completed before it is handed over:
// its responsible person and its client request are fetched whole
// ("/users/<id>", "/client_requests/<id>") and the client's logos prefetched
// into the download cache.
//
// Older: started by TBroker's methods, they fill the broker's objects that
// every screen reads: the project into TBroker::Project (completed as the
// read), its teams into that project's Teams block (the people's photos
// prefetched), and the card's save reports into TBroker::StatusProjectUpdate.
// They send no locale; one that finds no worker or broker when it runs still
// ends its object Failed.
//   project       GET    /projects/<id>
//   teams         GET    /projects/<id>/member_project
//   save          PUT    /projects/<id>                              the full form with the block layout
#include "controllers/Controller.Broker.Entity.Held.h"
#include "filters/Filter.Projects.h"
#include "models/projectblocks/Model.Project.Block.Teams.h"
#include "models/projects/Model.Project.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class TBrokerHttpTask;

struct TProjectEntity : TBrokerEntity<TProject, TProjects, TFilterProjects>
{
    static constexpr char Name[] = "Project";
    static constexpr char Names[] = "Projects";
    static constexpr char Path[] = "/projects";
    static constexpr char Wrapper[] = "project";
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static constexpr char ListError[] = "Add items to list failed.";
    static constexpr bool IsHeldFailedUnowned = true;

    // The filter sends the tenant and the paging itself, in the service's order.
    static QString ListTemplate() { return QStringLiteral("?#locale#"); }
    static QString Query(const TFilterProjects &AFilter) { return AFilter.Query(); }
    static bool Read(TProject &AProject, const TJsonValue &AData);
    static TJsonValue Write(const TProject &AProject, const QString &AMask);
    static bool ReadListData(const TJsonValue &AData, TProjects &AList);
    static bool ReadListAdditionalData(const TJsonValue &AAdditional, TProjects &AList);
    // The id once more, and the tenant when the project names one.
    static QString DeleteQuery(const TProject &AProject);

    // The card's save: the full form, without the tenant.
    static QByteArray HeldBody(const TProject &AProject, const QString &AMask);
    static TProject &HeldEntity(TBroker &ABroker) { return ABroker.Project(); }
    static TStatusProjectUpdate &HeldUpdate(TBroker &ABroker) { return ABroker.StatusProjectUpdate(); }
};

// A read of one project: the reply completed (see above).
struct TProjectReadEntity : TProjectEntity
{
    static bool ReadItem(const TBrokerHttpTask &ATask, TProject &AProject, const TJsonValue &AData);
};

// The writes that read "success" as a JSON Boolean.
struct TProjectUpdateEntity : TProjectEntity
{
    static constexpr TBrokerSuccessTest SuccessTest = TBrokerSuccessTest::Boolean;
};

struct TProjectSatisfactionEntity : TProjectUpdateEntity
{
    static constexpr char Name[] = "ProjectSatisfaction";
    static QString ItemTemplate() { return QStringLiteral("/#id#/update_customer_satisfaction?#locale#"); }
};

// The teams of the broker's project; the people's photos are prefetched.
struct TProjectTeamsEntity : TBrokerEntity<TProjectBlockTeams, TBaseList, TFilterProjects>
{
    static constexpr char Name[] = "ProjectTeams";
    static constexpr char Names[] = "ProjectTeams";
    static constexpr char Path[] = "/projects";
    static constexpr char Wrapper[] = "project";
    static constexpr bool IsHeldFailedUnowned = true;
    static bool Read(TProjectBlockTeams &ATeams, const TJsonValue &AData);
    static TJsonValue Write(const TProjectBlockTeams &, const QString &) { return TJsonValue::Object(); }
    static std::int64_t ItemId(const TProjectBlockTeams &) { return -1; }
    static bool ReadItem(const TBrokerHttpTask &ATask, TProjectBlockTeams &ATeams, const TJsonValue &AData);
    static QString HeldItemTemplate() { return QStringLiteral("/#id/member_project"); }
    static TProjectBlockTeams &HeldEntity(TBroker &ABroker) { return ABroker.Project().Teams(); }
};

// The home screen's counters: the user's own, collaborated and subordinates'
// projects (-1 each when the reply has none).
struct TProjectsInfoEntity : TBrokerEntity<TProjectsInfo, TBaseList>
{
    static constexpr char Name[] = "ProjectsInfo";
    static constexpr char Names[] = "ProjectsInfo";
    static constexpr char Path[] = "/main/project_info";
    static constexpr char Wrapper[] = "project_info";
    static QString ItemTemplate() { return {}; }
    static bool Read(TProjectsInfo &AInfo, const TJsonValue &AData);
    static TJsonValue Write(const TProjectsInfo &, const QString &) { return TJsonValue::Object(); }
    static std::int64_t ItemId(const TProjectsInfo &) { return -1; }
};

using TBrokerTaskProjectsRetrieve = TBrokerTaskEntitiesRetrieve<TProjectEntity>;
using TBrokerTaskProjectRetrieve = TBrokerTaskEntityRetrieve<TProjectReadEntity>;
// No screen starts it: the card saves through the older update.
using TBrokerTaskProjectUpdate = TBrokerTaskEntityUpdate<TProjectUpdateEntity>;
using TBrokerTaskProjectSatisfactionUpdate = TBrokerTaskEntityUpdate<TProjectSatisfactionEntity>;
using TBrokerTaskProjectDelete = TBrokerTaskEntityDelete<TProjectEntity>;
using TBrokerTaskProjectsInfoRetrieve = TBrokerTaskEntityRetrieve<TProjectsInfoEntity>;
using TBrokerTaskProjectRetrieve_OLD = TBrokerTaskHeldEntityRetrieve<TProjectReadEntity>;
using TBrokerTaskProjectTeamsRetrieve_OLD = TBrokerTaskHeldEntityRetrieve<TProjectTeamsEntity>;
using TBrokerTaskProjectUpdate_OLD = TBrokerTaskHeldEntityUpdate<TProjectEntity>;

using TProjectStatusPtr = std::shared_ptr<TBrokerTaskStatus<TProject>>;
using TProjectsStatusPtr = std::shared_ptr<TBrokerTaskStatus<TProjects>>;
using TProjectsInfoStatusPtr = std::shared_ptr<TBrokerTaskStatus<TProjectsInfo>>;

// --- Current generation: start routines (UI thread; each clears the status
// object, marks it Waiting and queues the task, neither unique nor out of
// turn). They raise "Empty broker", "Empty status" and then the text named. ---

// A page of the list (paging off: the whole list). "Empty filter".
void StartProjectsRetrieve(TBroker *ABroker, const TProjectsStatusPtr &AStatus, const TFilterProjects *AFilter);
// The project with the id of AProject, in its tenant when it names one. "Empty data".
void StartProjectRetrieve(TBroker *ABroker, const TProjectStatusPtr &AStatus, const TProject *AProject);
// "Empty data".
void StartProjectDelete(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> &AStatus,
                        const TProject *AProject);
// The customer's mark of AProject; the status gets the project as the
// service holds it then. "Empty data".
void StartProjectSatisfactionUpdate(TBroker *ABroker, const TProjectStatusPtr &AStatus, const TProject *AProject);
// A copy of AProject named ATitle with the chosen parts; the status gets the
// new project. "Empty project".
void StartProjectDuplicate(TBroker *ABroker, const TProjectStatusPtr &AStatus, const TProject *AProject,
                           const QString &ATitle, bool AIsTeam, bool AIsEstimates, bool AIsTenders,
                           bool AIsFreelancers);
void StartProjectsInfoRetrieve(TBroker *ABroker, const TProjectsInfoStatusPtr &AStatus);
