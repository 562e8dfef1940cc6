#pragma once
// A project with the block objects it owns. A block keeps its own state: the
// teams retrieval reports into Teams while the project keeps its own.
#include "core/Model.RemoteData.h"

#include <memory>

class TProjectBlockTeams;

class TProject : public TRemoteData
{
    CORVANTA_DATA_CLASS(TProject)

public:
    TProject();
    ~TProject() override;

    // Created with the project and never replaced; use it under its own lock.
    TProjectBlockTeams &Teams() const { return *FTeams; }

protected:
    // The blocks are copied from another TProject and cleared with the project.
    int AssignFields(const TData &ASource) override;
    void ClearFields() override;

private:
    const std::unique_ptr<TProjectBlockTeams> FTeams;
};
