#pragma once
// The project card's inquirer block: the project's questionnaire.
#include "models/projectblocks/Model.Project.Block.Base.h"
#include "models/workprocedures/Model.Inquirer.h"

#include <memory>

class TProjectBlockInquirer : public TRecordOf<TProjectBlockInquirer, TProjectBlockOf<TProjectBlockType::Inquirer>>
{
    CORVANTA_DATA_CLASS(TProjectBlockInquirer)

public:
    TProjectBlockInquirer() : FInquirer(std::make_unique<TInquirer>()) {}
    static const TJsonFields<TProjectBlockInquirer> &Fields()
    {
        using F = TJsonFields<TProjectBlockInquirer>;
        static const F fields{F::Owned(&TProjectBlockInquirer::FInquirer)};
        return fields;
    }

    // Created with the block and never replaced.
    TInquirer &Inquirer() const { return *FInquirer; }

private:
    const std::unique_ptr<TInquirer> FInquirer;
};
