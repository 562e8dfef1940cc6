#pragma once
// A project with the block objects it owns. A block keeps its own state: the
// teams retrieval reports into Teams while the project keeps its own.
#include "core/Model.Record.h"

#include <cstdint>
#include <memory>

class TProjectBlockClientRequest;
class TProjectBlockTeams;

class TProject : public TRecordOf<TProject>
{
    CORVANTA_DATA_CLASS(TProject)
    CORVANTA_FIELD(std::int64_t, Id, -1)

public:
    TProject();
    ~TProject() override;
    // "id"; "client_request_id" goes to the client-request block's request.
    static const TJsonFields<TProject> &Fields();

    // Created with the project and never replaced; use them under their own locks.
    TProjectBlockClientRequest &ClientRequest() const { return *FClientRequest; }
    TProjectBlockTeams &Teams() const { return *FTeams; }

private:
    const std::unique_ptr<TProjectBlockClientRequest> FClientRequest;
    const std::unique_ptr<TProjectBlockTeams> FTeams;
};
