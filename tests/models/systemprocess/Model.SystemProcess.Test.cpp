#include "models/systemprocess/Model.SystemProcess.h"
#include "support/SystemProcessSample.h"

#include <gtest/gtest.h>

namespace {

using A = TSystemProcessBlockAlgorithm;
using H = TSystemProcessBlockAlgorithmHelper;

const QString ClearedBlock = "0|fixed_user|-1||||00|00000|11|null|null|0|null|null|null|null|0|";

TEST(SystemProcessModel, NewRecordsAreCleared)
{
    TSystemProcess process;
    EXPECT_EQ(process.Id(), -1);
    EXPECT_TRUE(process.Title().isEmpty());
    EXPECT_EQ(process.Config().Id(), -1);
    EXPECT_EQ(process.Config().SystemProcessId(), -1);
    EXPECT_EQ(process.Config().ClientSystemId(), -1);
    EXPECT_FALSE(process.Config().IsEnabled());
    for (auto kind : {TSystemProcessBlock::Approval, TSystemProcessBlock::Execute, TSystemProcessBlock::Confirmation}) {
        EXPECT_EQ(SystemProcessBlockFields(process.Config().Block(kind)), ClearedBlock);
        EXPECT_EQ(process.Config().Block(kind).BlockType(), kind);
    }
    TSystemProcesses list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.ToArray().empty());
}

TEST(SystemProcessModel, AlgorithmTextsAndOrdinals)
{
    const struct
    {
        QString Text;
        A Value;
    } texts[] = {{"fixed_user", A::User},           {"LEADER", A::Leader},
                 {"user_on_company", A::Companies}, {"Current_Profile", A::CurrentUser},
                 {"leaders", A::User},              {"", A::User},
                 {"user_from_timeplan", A::TimePlanUser}};
    for (const auto &row : texts)
        EXPECT_EQ(H::Parse(row.Text), row.Value) << row.Text.toStdString();
    EXPECT_EQ(H::ToString(A::CurrentUser), "current_profile");
    EXPECT_EQ(H::ToString(A::CashBoxUser), "responsible_cash_box");
    for (int i = 0; i < H::Count; ++i)
        EXPECT_EQ(H::ToInteger(H::Parse(H::ToString(H::Parse(i)))), i);
    EXPECT_EQ(H::Parse(11), A::User);
    EXPECT_EQ(H::Parse(-1), A::User);
}

TEST(SystemProcessModel, NamesTrimExceptTheInstruction)
{
    TSystemProcessConfigBlock block;
    block.SetUserLastName("  Иванов ");
    block.SetManual("  {\\rtf1} ");
    EXPECT_EQ(block.UserLastName(), "Иванов");
    EXPECT_EQ(block.Manual(), "  {\\rtf1} ");

    TSystemProcessUser user;
    user.SetLastName("Иванов");
    user.SetMiddleName("Петрович");
    EXPECT_EQ(user.Title(), "Иванов  Петрович");
    EXPECT_EQ(TSystemProcessUser().Title(), "");

    TSystemProcess process;
    process.SetTitle("  Найм  сотрудника ");
    EXPECT_EQ(process.Title(), "Найм  сотрудника");
}

TEST(SystemProcessModel, EntryListsKeysAndSorts)
{
    TSystemProcessCompanies companies;
    for (std::int64_t id : {12, -1, 7})
        companies.Add(id);
    EXPECT_EQ(companies.CompanyIDs(), "12,7");
    EXPECT_EQ(companies.IndexOfByCompanyId(7, false), 2);
    EXPECT_EQ(companies.IndexOfByCompanyId(5, false), -5);
    EXPECT_EQ(TSystemProcessCompanies().CompanyIDs(), "");

    TSystemProcessUsers users;
    for (const char *name : {"Борисов", "Антонов", "Яковлев"}) {
        TSystemProcessUser user;
        user.SetId(users.Count());
        user.SetLastName(name);
        users.Add(&user);
    }
    users.SortByTitle(false);
    EXPECT_EQ(users.GetItem(0).LastName(), "Яковлев");
    EXPECT_EQ(users.IDs(), "2,0,1");
    EXPECT_THROW(users.GetItem(3), ESystemProcessUsersError);
    EXPECT_EQ(users.Delete(3), -4);
}

TEST(SystemProcessModel, ProcessListFindsKindsAndGuardsPositions)
{
    TSystemProcesses list;
    EXPECT_THROW(list.GetItem(0), ESystemProcessesError);
    ASSERT_EQ(list.Add(nullptr), 0);
    ASSERT_EQ(list.Add(std::int64_t{40}), 0);
    list.GetItem(1).SetSystemProcessType("sick_leave");
    EXPECT_EQ(list.GetItem(0).Id(), -1);
    EXPECT_EQ(list.IndexOfBySystemProcessType("SICK_LEAVE", false), 1);
    EXPECT_EQ(list.IndexOfBySystemProcessType("vacation", false), -5);
    EXPECT_EQ(list.IndexOfById(40, false), 1);
    EXPECT_THROW(list.GetItem(-1), ESystemProcessesError);
    EXPECT_THROW(list.GetItem(2), ESystemProcessesError);
    EXPECT_EQ(list.Delete(2), -4);
    EXPECT_EQ(list.Exchange(0, 2), -4);
    list.SetCapacity(0);
    EXPECT_GE(list.Capacity(), 2);
}

TEST(SystemProcessModel, CopiesAreDeepAndKeepTheirBlockKind)
{
    TSystemProcesses source;
    TSystemProcess process;
    FillSystemProcess(process, 4, 31);
    source.Add(&process);

    TSystemProcesses copy;
    ASSERT_EQ(copy.Assign(&source), 0);
    const TSystemProcess &item = copy.GetItem(0);
    EXPECT_EQ(item.Title(), "Увольнение");
    EXPECT_EQ(item.Config().Id(), 31);
    EXPECT_TRUE(item.Config().IsProject());
    EXPECT_EQ(SystemProcessBlockFields(item.Config().Execute()),
              SystemProcessBlockFields(source.GetItem(0).Config().Execute()));

    copy.GetItem(0).SetTitle("Другое");
    copy.GetItem(0).Config().Execute().Companies().Clear();
    copy.GetItem(0).Config().Approval().SetTotalTime(Null);
    EXPECT_EQ(source.GetItem(0).Title(), "Увольнение");
    EXPECT_EQ(source.GetItem(0).Config().Execute().Companies().Count(), 2);
    EXPECT_EQ(source.GetItem(0).Config().Approval().TotalTime(), Nullable<std::int32_t>(3));

    TSystemProcessConfigApproval approval;
    ASSERT_EQ(approval.Assign(&process.Config().Confirmation()), 0);
    EXPECT_EQ(approval.BlockType(), TSystemProcessBlock::Approval);
    EXPECT_EQ(SystemProcessBlockFields(approval), SystemProcessBlockFields(process.Config().Confirmation()));

    // Another class as the source leaves the target empty.
    ASSERT_EQ(copy.Assign(&process), 0);
    EXPECT_EQ(copy.Count(), 0);
    process.Clear();
    EXPECT_EQ(SystemProcessBlockFields(process.Config().Execute()), ClearedBlock);
    EXPECT_EQ(process.Config().Id(), -1);
}

} // namespace
