#include "models/projects/Model.Project.h"

#include "core/Core.Common.Json.h"
#include "models/projectblocks/Model.Project.Block.ClientRequest.h"
#include "models/projectblocks/Model.Project.Block.Teams.h"

TProject::TProject()
    : FClientRequest(std::make_unique<TProjectBlockClientRequest>()), FTeams(std::make_unique<TProjectBlockTeams>())
{
}

TProject::~TProject() = default;

const TJsonFields<TProject> &TProject::Fields()
{
    using F = TJsonFields<TProject>;
    static const F fields = [] {
        // The block is copied and cleared with the project; the reply names
        // its request by id only.
        F::TRow clientRequest = F::Owned(&TProject::FClientRequest);
        clientRequest.Key = QStringLiteral("client_request_id");
        clientRequest.Read = [](TProject &AProject, const TJsonValue *AValue) {
            AProject.FClientRequest->Request().Clear();
            AProject.FClientRequest->Request().SetId(SafeJsonInteger(AValue, std::int64_t(-1)));
        };
        return F{F::Field(u"id", &TProject::FId, TJsonRead::Int64Id, TJsonWrite::Never), clientRequest,
                 F::Owned(&TProject::FTeams)};
    }();
    return fields;
}
