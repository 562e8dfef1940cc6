#pragma once
// The project card's teams block: the client's people on the project and the
// members of the project team. The teams retrieval reports into this block's
// own state, not the project's.
#include "models/clientpeople/Model.ClientPeople.h"
#include "models/projectblocks/Model.Project.Block.Base.h"
#include "models/users/Model.User.h"

#include <memory>

class TProjectBlockTeams : public TRecordOf<TProjectBlockTeams, TProjectBlockOf<TProjectBlockType::Teams>>
{
    CORVANTA_DATA_CLASS(TProjectBlockTeams)

public:
    TProjectBlockTeams() : FClientPeoples(std::make_unique<TClientPeoples>()), FUsers(std::make_unique<TUsers>()) {}
    static const TJsonFields<TProjectBlockTeams> &Fields()
    {
        using F = TJsonFields<TProjectBlockTeams>;
        static const F fields{F::Owned(&TProjectBlockTeams::FClientPeoples), F::Owned(&TProjectBlockTeams::FUsers)};
        return fields;
    }

    // Created with the block and never replaced.
    TClientPeoples &ClientPeoples() const { return *FClientPeoples; }
    TUsers &Users() const { return *FUsers; }

private:
    const std::unique_ptr<TClientPeoples> FClientPeoples;
    const std::unique_ptr<TUsers> FUsers;
};
