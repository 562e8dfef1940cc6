#include "models/projects/Model.Project.h"

#include "models/projectblocks/Model.Project.Blocks.h"
#include "models/users/Model.User.h"

// --- TProject ------------------------------------------------------------------------------

#define CORVANTA_PROJECT_MAKE_PART(Type, Name) , F##Name(std::make_unique<Type>())
#define CORVANTA_PROJECT_SET_PART(Type, Name)                                                                     \
    void TProject::Set##Name(const Type *AValue) { F##Name->Assign(AValue); }

TProject::TProject() : TRecordOf() CORVANTA_PROJECT_PARTS(CORVANTA_PROJECT_MAKE_PART) {}

TProject::~TProject() = default;

CORVANTA_PROJECT_PARTS(CORVANTA_PROJECT_SET_PART)

std::array<TProjectBlockBase *, TProject::BlockCount> TProject::Blocks() const
{
    // In type order.
    return {FClientRequest.get(), FInquirer.get(), FEstimates.get(), FTeams.get(),   FFreelancers.get(),
            FTimePlan.get(),      FDocuments.get(), FTenders.get(),  FStaff.get(),   FCharges.get(),
            FFinance.get(),       FBonuses.get(),   FFinish.get()};
}

TProjectBlockBase *TProject::GetBlock(TProjectBlockType AType) const
{
    const auto index = static_cast<std::size_t>(AType);
    return index < BlockCount ? Blocks()[index] : nullptr;
}

TProjectBlockBase *TProject::GetBlockByOrder(int AOrder) const
{
    for (TProjectBlockBase *block : Blocks())
        if (block->Order() == AOrder)
            return block;
    return nullptr;
}

TProjectBlockBase *TProject::FirstVisibleBlock() const
{
    TObjectLock lock(*this);
    TProjectBlockBase *result = nullptr;
    for (TProjectBlockBase *block : Blocks()) {
        if (!block->IsVisible())
            continue;
        if (!result || result->Order() < 0 || block->Order() < result->Order())
            result = block;
    }
    return result;
}

TProjectBlockBase *TProject::LastVisibleBlock() const
{
    TObjectLock lock(*this);
    TProjectBlockBase *result = nullptr;
    int best = -1;
    for (TProjectBlockBase *block : Blocks())
        if (block->IsVisible() && block->Order() > best) {
            result = block;
            best = block->Order();
        }
    return result;
}

void TProject::MoveBlock(TProjectBlockBase *ABlock, int AStep)
{
    if (!ABlock)
        return;
    const int end = AStep > 0 ? BlockCount - 1 : 0;
    while (ABlock->Order() != end) {
        TProjectBlockBase *neighbour = GetBlockByOrder(ABlock->Order() + AStep);
        if (!neighbour)
            break;
        const int order = ABlock->Order();
        ABlock->SetOrder(neighbour->Order());
        neighbour->SetOrder(order);
        if (neighbour->IsVisible())
            break;
    }
}

void TProject::BlockMoveUp(TProjectBlockBase *ABlock) { MoveBlock(ABlock, -1); }

void TProject::BlockMoveDown(TProjectBlockBase *ABlock) { MoveBlock(ABlock, 1); }

void TProject::CheckBlocksOrder()
{
    TObjectLock lock(*this);
    bool isUnplaced = false;
    for (TProjectBlockBase *block : Blocks()) {
        const int order = block->Order();
        if (order < 0 || order >= BlockCount || GetBlockByOrder(order) != block) {
            block->SetOrder(-1);
            isUnplaced = true;
        }
    }
    if (!isUnplaced)
        return;
    for (TProjectBlockBase *block : Blocks()) {
        if (block->Order() != -1)
            continue;
        for (int order = 0; order < BlockCount; ++order)
            if (!GetBlockByOrder(order)) {
                block->SetOrder(order);
                break;
            }
    }
}

bool TProject::IsEditable(bool AAllMembers, bool AIsNewEditable) const
{
    TObjectLock lock(*this);
    if (!lock || FStatus == TProjectStatus::Finished || FStatus == TProjectStatus::Rejected)
        return false;
    if (FFinish->RequestId() >= 0) {
        const TRequestStatus state = FFinish->RequestStatus();
        const bool isOpen = state == TRequestStatus::Unknow || state == TRequestStatus::Rejected
            || (state == TRequestStatus::New && !AIsNewEditable);
        if (!isOpen)
            return false;
    }
    switch (FCurrentUserRights) {
    case TProjectUserRights::Executor:
    case TProjectUserRights::Leader:
    case TProjectUserRights::HeaderLeader:
        return true;
    case TProjectUserRights::Subordinate:
    case TProjectUserRights::Member:
        return AAllMembers;
    default:
        return false;
    }
}

// --- TProjects -----------------------------------------------------------------------------

int TProjects::Add(std::int64_t AId, const QString &ATitle)
{
    return AddNew([&](TProject &AProject) {
        AProject.SetId(AId);
        AProject.SetTitle(ATitle);
    });
}

int TProjects::AssignFields(const TData &ASource)
{
    const int result = TListOf::AssignFields(ASource);
    if (const auto source = dynamic_cast<const TProjects *>(&ASource); result == 0 && source) {
        FTotalRevenue = source->FTotalRevenue;
        FTotalExpenses = source->FTotalExpenses;
        FTotalProfit = source->FTotalProfit;
    }
    return result;
}

void TProjects::ClearFields()
{
    TListOf::ClearFields();
    FTotalRevenue = Null;
    FTotalExpenses = Null;
    FTotalProfit = Null;
}

// --- TProjectsInfo -------------------------------------------------------------------------

const TJsonFields<TProjectsInfo> &TProjectsInfo::Fields()
{
    using F = TJsonFields<TProjectsInfo>;
    using T = TProjectsInfo;
    static const F fields{
        F::Field(u"projects", &T::FProjectCount, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Field(u"projects_colloborated", &T::FCollobrateProjectCount, TJsonRead::Int32Id, TJsonWrite::Never),
        F::Field(u"projects_subordinates", &T::FSubordinateProjectCount, TJsonRead::Int32Id, TJsonWrite::Never),
    };
    return fields;
}
