#pragma once
// Projects on the service, as the broker holds them for every screen: the
// project into TBroker::Project, its teams into that project's Teams block.
//
//   one       GET    /projects/<id>
//   teams     GET    /projects/<id>/member_project
#include "controllers/Controller.Broker.Entity.Held.h"
#include "core/Model.BaseList.h"
#include "filters/Filter.Projects.h"
#include "models/projectblocks/Model.Project.Block.Teams.h"
#include "models/projects/Model.Project.h"

struct TProjectEntity : TBrokerEntity<TProject, TBaseList, TFilterProjects>
{
    static constexpr char Name[] = "Project";
    static constexpr char Names[] = "Projects";
    static constexpr char Path[] = "/projects";
    static constexpr char Wrapper[] = "project";
    static const TJsonFields<TProject> &Fields() { return TProject::Fields(); }
    static TProject &HeldEntity(TBroker &ABroker) { return ABroker.Project(); }
};

// The teams block reads nothing yet: the project card that shows the teams
// brings their members.
struct TProjectTeamsEntity : TBrokerEntity<TProjectBlockTeams, TBaseList, TFilterProjects>
{
    static constexpr char Name[] = "ProjectTeams";
    static constexpr char Names[] = "ProjectTeams";
    static constexpr char Path[] = "/projects";
    static constexpr char Wrapper[] = "project";
    static bool Read(TProjectBlockTeams &, const TJsonValue &) { return true; }
    static TJsonValue Write(const TProjectBlockTeams &, const QString &) { return TJsonValue::Object(); }
    static std::int64_t ItemId(const TProjectBlockTeams &) { return -1; }
    static QString HeldItemTemplate() { return QStringLiteral("/#id/member_project"); }
    static TProjectBlockTeams &HeldEntity(TBroker &ABroker) { return ABroker.Project().Teams(); }
};

using TBrokerTaskProjectRetrieve_OLD = TBrokerTaskHeldEntityRetrieve<TProjectEntity>;
using TBrokerTaskProjectTeamsRetrieve_OLD = TBrokerTaskHeldEntityRetrieve<TProjectTeamsEntity>;
