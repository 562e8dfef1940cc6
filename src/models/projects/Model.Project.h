#pragma once
// A project, the central entity of the service: TProject with the thirteen
// blocks of its card and its responsible person, TProjects (a page of the
// projects list with the money totals the service sums up) and TProjectsInfo
// (the project counters of the home screen).
//
// The blocks are owned by the project (created with it, never replaced) and
// each keeps its own lock. Each block has a place in the card: the places
// 0..12 are held once each (CheckBlocksOrder repairs them) and a block moves
// past hidden blocks to the next visible one. JSON both ways: Model.Project.Json.h.
#include "core/Core.DateTime.h"
#include "core/Core.ValueType.h"
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"
#include "models/common/Model.EnumText.h"
#include "models/projectblocks/Model.Project.Block.Base.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <memory>

CORVANTA_DECLARE_EXCEPTION(EProjectError, Exception)
CORVANTA_DECLARE_EXCEPTION(EProjectsError, Exception)
CORVANTA_DECLARE_EXCEPTION(EProjectsInfoError, Exception)

// The project's stage; the wire text is "status".
enum class TProjectStatus : std::uint8_t {
    Unknow = 0,
    Request = 1,
    Working = 2,
    Implemented = 3,
    Payed = 4,
    Restructuring = 5,
    Law = 6,
    Finished = 7,
    Rejected = 8,
    Completion = 9
};

inline constexpr std::array<QStringView, 10> ProjectStatusTexts = {
    u"", u"request", u"in_work", u"implemented", u"paid", u"restructuring", u"tribunal", u"completed", u"rejected",
    u"completion"};

// ToInteger, ToString, Parse(text): ASCII case ignored, Unknow when nothing matches.
struct TProjectStatusHelper : TEnumTextHelper<TProjectStatus, ProjectStatusTexts, false>
{
};

// The signed-in user's relation to the project ("current_user_rights").
enum class TProjectUserRights : std::uint8_t {
    None = 0,
    Executor = 1,
    Subordinate = 2,
    Leader = 3,
    HeaderLeader = 4,
    Member = 5
};

inline constexpr std::array<QStringView, 6> ProjectUserRightsTexts = {u"none",   u"responsible", u"subordinate",
                                                                      u"leader", u"head_leader", u"member"};

// ToInteger, ToString, Parse(text): ASCII case ignored, None when nothing matches.
struct TProjectUserRightsHelper : TEnumTextHelper<TProjectUserRights, ProjectUserRightsTexts, false>
{
};

class TProjectBlockBonuses;
class TProjectBlockCharges;
class TProjectBlockClientRequest;
class TProjectBlockDocuments;
class TProjectBlockEstimates;
class TProjectBlockFinance;
class TProjectBlockFinish;
class TProjectBlockFreelancers;
class TProjectBlockInquirer;
class TProjectBlockStaff;
class TProjectBlockTeams;
class TProjectBlockTenders;
class TProjectBlockTimePlan;
class TUser;

// The stored fields in declaration order: X(type, name, value after Clear).
#define CORVANTA_PROJECT_FIELDS(X)                                                                                \
    X(std::int64_t, Id, -1)                                                                                       \
    /* local times; 0: none */                                                                                    \
    X(TDateTime, Created, 0)                                                                                      \
    X(TDateTime, Updated, 0)                                                                                      \
    X(std::int64_t, ClientSystemId, -1)                                                                           \
    X(TProjectUserRights, CurrentUserRights, TProjectUserRights::None)                                           \
    X(QString, Number, QString())                                                                                 \
    X(std::int64_t, TypeProjectId, -1)                                                                            \
    X(QString, TypeProject, QString())                                                                            \
    X(QString, Title, QString())                                                                                  \
    X(std::int64_t, CityId, -1)                                                                                   \
    X(QString, City, QString())                                                                                   \
    X(std::int64_t, ClientCompanyId, -1)                                                                          \
    X(QString, ClientCompany, QString())                                                                          \
    X(QString, ClientStructure, QString())                                                                        \
    X(QString, ClientLogoUrl, QString())                                                                          \
    X(QString, ClientPreviewLogoUrl, QString())                                                                   \
    /* the tenant's legal entity and structure that run the project */                                          \
    X(std::int64_t, CompanyId, -1)                                                                                \
    X(QString, Company, QString())                                                                                \
    X(std::int64_t, StructureId, -1)                                                                              \
    X(QString, Structure, QString())                                                                              \
    /* a new project is a request; only a reply without a status gives Unknow */                                \
    X(TProjectStatus, Status, TProjectStatus::Request)                                                            \
    /* percent; -1: not given */                                                                                  \
    X(double, Readiness, -1)                                                                                      \
    /* overdue tasks; -1: not given */                                                                            \
    X(std::int32_t, Problems, -1)                                                                                 \
    X(TDateTime, Started, 0)                                                                                      \
    X(TDateTime, Finished, 0)                                                                                     \
    /* the approved estimate's totals: external, internal and profit */                                         \
    X(Nullable<double>, PlannedRevenue, Null)                                                                     \
    X(Nullable<double>, PlannedRevenueWithVAT, Null)                                                              \
    X(Nullable<double>, PlannedExpenses, Null)                                                                    \
    X(Nullable<double>, PlannedExpensesWithVAT, Null)                                                             \
    X(Nullable<double>, PlannedProfit, Null)                                                                      \
    X(Nullable<double>, PlannedProfitWithVAT, Null)                                                               \
    /* what actually came in and went out */                                                                    \
    X(Nullable<double>, Revenue, Null)                                                                            \
    X(Nullable<double>, RevenueWithVAT, Null)                                                                     \
    X(Nullable<double>, Expenses, Null)                                                                           \
    X(Nullable<double>, ExpensesWithVAT, Null)                                                                    \
    X(Nullable<double>, Profit, Null)                                                                             \
    X(Nullable<double>, ProfitWithVAT, Null)                                                                      \
    X(Nullable<double>, ProfitPercentage, Null)                                                                   \
    /* the customer's mark */                                                                                     \
    X(Nullable<std::int32_t>, Satisfaction, Null)

// The owned parts in the order Assign copies them: X(type, name).
#define CORVANTA_PROJECT_PARTS(X)                                                                                 \
    X(TProjectBlockBonuses, Bonuses)                                                                              \
    X(TProjectBlockCharges, Charges)                                                                              \
    X(TProjectBlockClientRequest, ClientRequest)                                                                  \
    X(TProjectBlockDocuments, Documents)                                                                          \
    X(TProjectBlockEstimates, Estimates)                                                                          \
    /* the project's responsible person */                                                                        \
    X(TUser, Executor)                                                                                            \
    X(TProjectBlockFinance, Finance)                                                                              \
    X(TProjectBlockFinish, Finish)                                                                                \
    X(TProjectBlockFreelancers, Freelancers)                                                                      \
    X(TProjectBlockInquirer, Inquirer)                                                                            \
    X(TProjectBlockStaff, Staff)                                                                                  \
    X(TProjectBlockTeams, Teams)                                                                                  \
    X(TProjectBlockTenders, Tenders)                                                                              \
    X(TProjectBlockTimePlan, TimePlan)

// A part: its getter (the object itself, used in place under its own lock),
// its setter (copies into it; null clears it) and its member.
#define CORVANTA_PROJECT_PART(Type, Name)                                                                         \
public:                                                                                                           \
    Type &Name() const { return *F##Name; }                                                                       \
    void Set##Name(const Type *AValue);                                                                           \
                                                                                                                  \
private:                                                                                                          \
    const std::unique_ptr<Type> F##Name;

class TProject : public TRecordOf<TProject>
{
    CORVANTA_DATA_CLASS(TProject)
    CORVANTA_PROJECT_FIELDS(CORVANTA_FIELD)
    CORVANTA_PROJECT_PARTS(CORVANTA_PROJECT_PART)

public:
    TProject();
    ~TProject() override;

    // The project object of the service (Model.Project.Json.h); Assign and
    // Clear follow it.
    static const TJsonFields<TProject> &Fields();

    // The number of block types: 13.
    static constexpr int BlockCount = TProjectBlockTypeHelper::Count;
    // The block of that type; null outside the types.
    TProjectBlockBase *GetBlock(TProjectBlockType AType) const;
    // The first block, in type order, at that place, visible or not; null when none.
    TProjectBlockBase *GetBlockByOrder(int AOrder) const;
    // The visible block with the smallest (greatest) place; null when none is
    // visible. A visible block without a place (-1) counts as the first,
    // never as the last.
    TProjectBlockBase *FirstVisibleBlock() const;
    TProjectBlockBase *LastVisibleBlock() const;
    // Moves the block one visible place up (down): it trades places with its
    // neighbours until it has passed a visible one or reached the first (last) place.
    void BlockMoveUp(TProjectBlockBase *ABlock);
    void BlockMoveDown(TProjectBlockBase *ABlock);
    // Makes the places 0..12 unique: a place out of range, or one an earlier
    // block (in type order) holds, is dropped, and the blocks without one
    // take the smallest free places in type order.
    void CheckBlocksOrder();

    // Whether the signed-in user may edit the card's data: never when the
    // project is finished or rejected or its finish request is under way
    // (New counts as under way when AIsNewEditable); otherwise for its
    // responsible person and leaders, and with AAllMembers for subordinates
    // and members too.
    bool IsEditable(bool AAllMembers, bool AIsNewEditable) const;

private:
    std::array<TProjectBlockBase *, BlockCount> Blocks() const;
    void MoveBlock(TProjectBlockBase *ABlock, int AStep);
};

// A page of the projects list. The totals are the service's sums over the
// whole filtered list, empty when the reply has none.
class TProjects : public TBaseListOf<TProject, EProjectsError, EProjectError>
{
    CORVANTA_DATA_CLASS(TProjects)
    CORVANTA_FIELD(Nullable<double>, TotalRevenue, Null)
    CORVANTA_FIELD(Nullable<double>, TotalExpenses, Null)
    CORVANTA_FIELD(Nullable<double>, TotalProfit, Null)

public:
    using TBaseListOf<TProject, EProjectsError, EProjectError>::Add;
    // Appends a cleared project with that id and title.
    int Add(std::int64_t AId, const QString &ATitle);

protected:
    // The totals come along only when every project was copied.
    int AssignFields(const TData &ASource) override;
    void ClearFields() override;
};

// The home screen's project counters; -1: not given.
class TProjectsInfo : public TRecordOf<TProjectsInfo>
{
    CORVANTA_DATA_CLASS(TProjectsInfo)
    CORVANTA_FIELD(std::int32_t, ProjectCount, -1)
    CORVANTA_FIELD(std::int32_t, CollobrateProjectCount, -1)
    CORVANTA_FIELD(std::int32_t, SubordinateProjectCount, -1)

public:
    // "projects", "projects_colloborated", "projects_subordinates".
    static const TJsonFields<TProjectsInfo> &Fields();
};
