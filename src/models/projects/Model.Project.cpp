#include "models/projects/Model.Project.h"

#include "models/projectblocks/Model.Project.Block.Teams.h"

TProject::TProject() : FTeams(std::make_unique<TProjectBlockTeams>()) {}

TProject::~TProject() = default;

int TProject::AssignFields(const TData &ASource)
{
    const int result = TRemoteData::AssignFields(ASource);
    const auto source = dynamic_cast<const TProject *>(&ASource);
    if (result != 0 || !source)
        return result;
    return FTeams->Assign(source->FTeams.get());
}

void TProject::ClearFields()
{
    TRemoteData::ClearFields();
    FTeams->Clear();
}
