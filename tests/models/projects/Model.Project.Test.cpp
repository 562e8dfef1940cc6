// The project: its wire texts, a new project, copying with its blocks, the
// places of the blocks in the card, who may edit it, and the list with totals.
#include "models/projectblocks/Model.Project.Blocks.h"
#include "models/projects/Model.Project.h"
#include "models/users/Model.User.h"
#include "support/ProjectPlaces.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A value per field type, distinct for each field index.
template <class T>
T Sample(int AIndex)
{
    if constexpr (std::is_same_v<T, QString>)
        return QStringLiteral("text %1").arg(AIndex);
    else if constexpr (std::is_same_v<T, TProjectStatus>)
        return TProjectStatus::Law;
    else if constexpr (std::is_same_v<T, TProjectUserRights>)
        return TProjectUserRights::Member;
    else if constexpr (std::is_same_v<T, Nullable<double>>)
        return Nullable<double>(AIndex + 0.5);
    else if constexpr (std::is_same_v<T, Nullable<std::int32_t>>)
        return Nullable<std::int32_t>(AIndex);
    else
        return static_cast<T>(1000 + AIndex);
}

template <class T>
QString Text(const T &AValue)
{
    if constexpr (std::is_same_v<T, QString>)
        return AValue;
    else if constexpr (std::is_enum_v<T>)
        return QString::number(static_cast<int>(AValue));
    else if constexpr (std::is_same_v<T, Nullable<double>> || std::is_same_v<T, Nullable<std::int32_t>>)
        return AValue.IsEmpty() ? QStringLiteral("null") : QString::number(AValue.Value());
    else
        return QString::number(AValue);
}

void Fill(TProject &AProject)
{
    int index = 0;
#define FILL_FIELD(Type, Name, Default) AProject.Set##Name(Sample<Type>(++index));
    CORVANTA_PROJECT_FIELDS(FILL_FIELD)
#undef FILL_FIELD
}

// Every field of the table as one line.
QString Line(const TProject &AProject)
{
    QStringList parts;
#define LINE_FIELD(Type, Name, Default) parts << Text(AProject.Name());
    CORVANTA_PROJECT_FIELDS(LINE_FIELD)
#undef LINE_FIELD
    return parts.join(u'|');
}

TEST(ProjectModel, WireTexts)
{
    EXPECT_EQ(TProjectStatusHelper::Parse("COMPLETED"), TProjectStatus::Finished);
    EXPECT_EQ(TProjectStatusHelper::Parse("in_work"), TProjectStatus::Working);
    EXPECT_EQ(TProjectStatusHelper::Parse("archived"), TProjectStatus::Unknow);
    EXPECT_EQ(TProjectStatusHelper::Parse(""), TProjectStatus::Unknow);
    EXPECT_EQ(TProjectStatusHelper::ToString(TProjectStatus::Unknow), "");
    EXPECT_EQ(TProjectStatusHelper::ToString(TProjectStatus::Law), "tribunal");
    EXPECT_EQ(TProjectStatusHelper::ToInteger(TProjectStatus::Completion), 9);
    EXPECT_EQ(TProjectUserRightsHelper::Parse("Responsible"), TProjectUserRights::Executor);
    EXPECT_EQ(TProjectUserRightsHelper::Parse(""), TProjectUserRights::None);
    EXPECT_EQ(TProjectUserRightsHelper::ToString(TProjectUserRights::HeaderLeader), "head_leader");
    EXPECT_EQ(TProjectBlockTypeHelper::Parse("SCHEDULE"), TProjectBlockType::TimePlan);
    EXPECT_EQ(TProjectBlockTypeHelper::Parse("payments"), TProjectBlockType::ClientRequest);
    EXPECT_EQ(TProjectBlockTypeHelper::ToString(TProjectBlockType::Estimates), "estimate");
    EXPECT_EQ(TProject::BlockCount, 13);
}

TEST(ProjectModel, ANewProjectAndItsBlocks)
{
    TProject project;
    EXPECT_EQ(project.Status(), TProjectStatus::Request);
    EXPECT_EQ(project.Readiness(), -1.0);
    EXPECT_EQ(project.Problems(), -1);
    EXPECT_EQ(project.Id(), -1);
    EXPECT_EQ(project.ClientCompanyId(), -1);
    EXPECT_TRUE(project.PlannedRevenue().IsEmpty());
    EXPECT_TRUE(project.Satisfaction().IsEmpty());
    EXPECT_EQ(Places(project), DefaultPlaces);
    for (int type = 0; type < TProject::BlockCount; ++type)
        EXPECT_EQ(project.GetBlock(static_cast<TProjectBlockType>(type))->BlockType(),
                  static_cast<TProjectBlockType>(type));
    EXPECT_EQ(project.GetBlock(static_cast<TProjectBlockType>(13)), nullptr);
    EXPECT_EQ(project.GetBlock(TProjectBlockType::Teams), &project.Teams());

    // Clear restores all of it, hidden and moved blocks included.
    const QString cleared = Line(project);
    Fill(project);
    project.Finish().SetIsVisible(false);
    project.Finish().SetOrder(0);
    project.Clear();
    EXPECT_EQ(Line(project), cleared);
    EXPECT_EQ(Places(project), DefaultPlaces);
}

TEST(ProjectModel, AssignCopiesEveryFieldAndBlockIntoPartsOfItsOwn)
{
    TProject source;
    Fill(source);
    source.Executor().SetLastName("Орлова");
    source.ClientRequest().Request().SetId(9);
    source.ClientRequest().Request().ClientPeople().SetPhone("+7 900");
    source.Finish().SetRequestStatus(TRequestStatus::New);
    source.Teams().Users().Add(std::int64_t{5});
    source.Estimates().SetCurrentEstimateId(3);
    source.Estimates().Estimates().Add(std::int64_t{31});
    source.Estimates().Estimates().Add(std::int64_t{32});
    source.Tenders().SetIsVisible(false);
    source.Tenders().SetOrder(1);
    source.Inquirer().SetOrder(7);

    TProject copy;
    ASSERT_EQ(copy.Assign(&source), 0);
    EXPECT_EQ(Line(copy), Line(source));
    EXPECT_EQ(copy.Executor().LastName(), "Орлова");
    EXPECT_EQ(copy.ClientRequest().Request().Id(), 9);
    EXPECT_EQ(copy.ClientRequest().Request().ClientPeople().Phone(), "+7 900");
    EXPECT_EQ(copy.Finish().RequestStatus(), TRequestStatus::New);
    EXPECT_EQ(copy.Teams().Users().Count(), 1);
    EXPECT_EQ(copy.Estimates().CurrentEstimateId(), 3);
    EXPECT_EQ(copy.Estimates().Estimates().IDs(), "31,32");
    EXPECT_EQ(Places(copy), Places(source));

    // The copy's blocks are its own.
    copy.Estimates().Estimates().Clear();
    copy.Teams().SetIsVisible(false);
    EXPECT_EQ(source.Estimates().Estimates().Count(), 2);
    EXPECT_TRUE(source.Teams().IsVisible());

    // A setter copies into the part; null clears it; Assign of nothing clears all.
    TProjectBlockEstimates estimates;
    estimates.Estimates().Add(std::int64_t{77});
    copy.SetEstimates(&estimates);
    EXPECT_EQ(copy.Estimates().Estimates().IDs(), "77");
    copy.SetEstimates(nullptr);
    EXPECT_EQ(copy.Estimates().Estimates().Count(), 0);
    EXPECT_EQ(copy.Assign(nullptr), 0);
    EXPECT_EQ(Line(copy), Line(TProject()));
    EXPECT_EQ(copy.ClientRequest().Request().ClientPeople().Phone(), "");
}

TEST(ProjectModel, CheckBlocksOrderGivesEveryBlockOnePlace)
{
    const struct
    {
        const char *Case;
        std::vector<int> Orders;
        QString Expected;
    } cases[] = {
        {"the default layout stays", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, DefaultPlaces},
        {"a shared place stays with the earlier type", {0, 1, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         "0 1 2 3 4 5 6 7 8 9 10 11 12"},
        {"a freed place goes to the later one", {5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         "5 1 2 3 4 0 6 7 8 9 10 11 12"},
        {"out of range and unplaced take the smallest free places in type order",
         {20, 1, -1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}, "2 1 12 3 4 5 6 7 8 9 10 11 0"},
        {"everything at one place", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, "3 0 1 2 4 5 6 7 8 9 10 11 12"},
    };
    for (const auto &each : cases) {
        TProject project;
        SetPlaces(project, each.Orders);
        project.CheckBlocksOrder();
        EXPECT_EQ(Places(project), each.Expected) << each.Case;
    }
}

TEST(ProjectModel, MovesPassHiddenBlocksAndStopAtTheEnds)
{
    const struct
    {
        const char *Case;
        TProjectBlockType Moved;
        bool IsDown;
        QString Expected;
    } cases[] = {
        // Inquirer and estimates (places 1 and 2) are hidden.
        {"down past two hidden blocks", TProjectBlockType::ClientRequest, true,
         "3 0h 1h 2 4 5 6 7 8 9 10 11 12"},
        {"up past two hidden blocks", TProjectBlockType::Teams, false, "1 2h 3h 0 4 5 6 7 8 9 10 11 12"},
        {"down from the last place", TProjectBlockType::Finish, true, "0 1h 2h 3 4 5 6 7 8 9 10 11 12"},
        {"up from the first place", TProjectBlockType::ClientRequest, false, "0 1h 2h 3 4 5 6 7 8 9 10 11 12"},
        {"a hidden block moves one place", TProjectBlockType::Estimates, true, "0 1h 3h 2 4 5 6 7 8 9 10 11 12"},
    };
    for (const auto &each : cases) {
        TProject project;
        project.Inquirer().SetIsVisible(false);
        project.Estimates().SetIsVisible(false);
        TProjectBlockBase *block = project.GetBlock(each.Moved);
        each.IsDown ? project.BlockMoveDown(block) : project.BlockMoveUp(block);
        EXPECT_EQ(Places(project), each.Expected) << each.Case;
    }
    TProject project;
    project.BlockMoveDown(nullptr);
    EXPECT_EQ(Places(project), DefaultPlaces);
}

TEST(ProjectModel, FirstAndLastVisibleBlocks)
{
    TProject project;
    EXPECT_EQ(project.FirstVisibleBlock(), &project.ClientRequest());
    EXPECT_EQ(project.LastVisibleBlock(), &project.Finish());
    project.ClientRequest().SetIsVisible(false);
    EXPECT_EQ(project.FirstVisibleBlock(), &project.Inquirer());
    // A visible block without a place comes first and never last.
    project.Finish().SetOrder(-1);
    EXPECT_EQ(project.FirstVisibleBlock(), &project.Finish());
    EXPECT_EQ(project.LastVisibleBlock(), &project.Bonuses());
    for (int type = 0; type < TProject::BlockCount; ++type)
        project.GetBlock(static_cast<TProjectBlockType>(type))->SetIsVisible(false);
    EXPECT_EQ(project.FirstVisibleBlock(), nullptr);
    EXPECT_EQ(project.LastVisibleBlock(), nullptr);
}

TEST(ProjectModel, WhoMayEditTheCard)
{
    using S = TProjectStatus;
    using R = TProjectUserRights;
    using Q = TRequestStatus;
    const struct
    {
        S Status;
        R Rights;
        std::int64_t FinishId;
        Q Finish;
        bool AllMembers, NewEditable, Expected;
    } cases[] = {
        {S::Working, R::Member, 4, Q::New, true, false, true},
        {S::Working, R::Member, 4, Q::WaitingApproval, true, false, false},
        {S::Working, R::Member, 4, Q::New, true, true, false},
        {S::Working, R::Leader, 4, Q::Rejected, false, true, true},
        {S::Working, R::Member, -1, Q::Finished, false, false, false},
        {S::Working, R::Subordinate, -1, Q::Finished, true, false, true},
        {S::Working, R::Executor, -1, Q::Unknow, false, false, true},
        {S::Working, R::None, -1, Q::Unknow, true, false, false},
        {S::Finished, R::HeaderLeader, -1, Q::Unknow, true, false, false},
        {S::Rejected, R::Executor, -1, Q::Unknow, true, false, false},
    };
    for (const auto &each : cases) {
        TProject project;
        project.SetStatus(each.Status);
        project.SetCurrentUserRights(each.Rights);
        project.Finish().SetRequestId(each.FinishId);
        project.Finish().SetRequestStatus(each.Finish);
        EXPECT_EQ(project.IsEditable(each.AllMembers, each.NewEditable), each.Expected)
            << int(each.Status) << ' ' << int(each.Rights) << ' ' << int(each.Finish);
    }
}

TEST(ProjectModel, TheListCarriesItsTotals)
{
    TProjects projects;
    EXPECT_EQ(projects.IndexOfById(1, true), -5);
    EXPECT_THROW(projects.GetItem(0), EProjectsError);
    ASSERT_EQ(projects.Add(7, QStringLiteral("Сцена")), 0);
    ASSERT_EQ(projects.Add(3, QStringLiteral("Свет")), 0);
    EXPECT_EQ(projects.GetItem(0).Title(), "Сцена");
    EXPECT_EQ(projects.GetItem(1).Status(), TProjectStatus::Request);
    EXPECT_EQ(projects.Delete(projects.Count()), -4);
    projects.SetTotalRevenue(100.5);
    projects.SetTotalProfit(0.0);

    TProjects copy;
    ASSERT_EQ(copy.Assign(&projects), 0);
    EXPECT_EQ(copy.IDs(), "7,3");
    EXPECT_EQ(copy.TotalRevenue(), 100.5);
    EXPECT_TRUE(copy.TotalExpenses().IsEmpty());
    EXPECT_EQ(copy.TotalProfit(), 0.0);
    copy.Clear();
    EXPECT_EQ(copy.Count(), 0);
    EXPECT_TRUE(copy.TotalRevenue().IsEmpty());

    TProjectsInfo info;
    EXPECT_EQ(info.ProjectCount(), -1);
    EXPECT_EQ(info.SubordinateProjectCount(), -1);
}

} // namespace
