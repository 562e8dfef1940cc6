// What the job register does beyond the other registers: it follows the
// role's "jobs" right, keeps one default job on the page, opens the brief
// editor for a row (editable exactly when the list is) and adds a job with
// every flag cleared.
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.Roles.h"
#include "fake_service/FakeService.WorkDicts.h"
#include "models/users/Model.RoleRight.h"
#include "support/ScreenFixture.h"
#include "views/base/View.Registrations.h"
#include "views/workdicts/View.Job.Brief.h"
#include "views/workdicts/View.Jobs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

void RegisterViewsWorkDicts(TViewRegistrations &ARegistrations);

namespace {

// The job's boxes, counting boxes only.
enum : int { BoxIsDefault, BoxVisible, BoxBriefVisible };

// Role 5 may edit jobs, role 6 may only see them (the section offers the data
// access and view levels: editing takes both).
class JobsTest : public ScreenFixture
{
protected:
    JobsTest()
    {
        TRoleRightsManager::Free();
        RegisterRoleRights();
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":5,"client_system_id":7,"name":"Кадры","screen":{"accesses":[)"
                                     R"({"name":"jobs","standart":true,"visible":true,"admin":true}]}})");
        FService.AddRecord("/roles", R"({"id":6,"client_system_id":7,"name":"Гость","screen":{"accesses":[)"
                                     R"({"name":"jobs","standart":false,"visible":true}]}})");
        AddFakeWorkDicts(FService);
        // The jobs' right takes the tenant list, which starts on the user's own tenant.
        AddFakeClientSystems(FService);
        FService.AddRecord("/client_systems", R"({"id":7,"name":"Семёрка","visible":true,"template":false})");
        const auto job = [](const char *AName, bool AIsDefault) {
            return std::string(R"({"client_system_id":7,"visible":true,"brief_visible":false,"brief":"","name":")") +
                   AName + R"(","is_default":)" + (AIsDefault ? "true" : "false") + "}";
        };
        FIds = {FService.AddRecord("/jobs", job("Бухгалтер", false)), FService.AddRecord("/jobs", job("Сметчик", true)),
                FService.AddRecord("/jobs", job("Юрист", false))};
        TUser &user = FBroker.Auth().User();
        user.SetBaseClientSystemId(7);
        user.SetClientSystemId(7);
    }
    ~JobsTest() override { TRoleRightsManager::Free(); }

    TViewJobs *OpenAs(std::int64_t ARoleId)
    {
        FBroker.Auth().User().SetRoleId(ARoleId);
        auto *view = Open<TViewJobs>();
        Settle();
        return view;
    }
    // The brief editor as the main window opens it from AJobs.
    TViewJobBrief *OpenBriefFrom(TViewJobs *AJobs)
    {
        TViewRegistrations registrations;
        registrations.AddRows();
        RegisterViewsWorkDicts(registrations);
        const TViewHandOver handOver = registrations.Switch(QStringLiteral("TViewJobBrief"))->HandOver;
        auto *brief = static_cast<TViewJobBrief *>(TViewJobBrief::StaticViewClass()->Create(nullptr, &FBroker));
        FBrief.reset(brief);
        brief->InitializeView();
        handOver(brief, AJobs);
        return brief;
    }
    // The "job" object of every update's body, in order.
    std::vector<FakeObject> SentJobs() const
    {
        std::vector<FakeObject> jobs;
        for (const FakeJournalEntry &entry : FService.Requests("PUT", "/jobs/*"))
            if (const auto body = FakeObject::Parse(entry.Body); body && body->Find("job"))
                if (const auto job = FakeObject::Parse(*body->Find("job")))
                    jobs.push_back(*job);
        return jobs;
    }

    std::vector<std::int64_t> FIds;
    std::unique_ptr<TViewJobBrief> FBrief;
};

} // namespace

TEST_F(JobsTest, TheRoleDecidesWhoEditsAndEveryoneReadsTheBriefs)
{
    const struct
    {
        std::int64_t Role;
        bool IsEditable;
    } cases[] = {{5, true}, {6, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Role);
        TViewJobs *view = OpenAs(c.Role);
        ASSERT_EQ(view->RowCount(), 3);
        EXPECT_EQ(view->ButtonAdd->isVisible(), c.IsEditable);
        EXPECT_EQ(view->RowTitleEdit(0)->focusPolicy() != Qt::NoFocus, c.IsEditable);
        EXPECT_EQ(view->RowCheckBox(0, BoxVisible)->isEnabled(), c.IsEditable);
        EXPECT_EQ(view->RowDeleteButton(0)->isVisible(), c.IsEditable);
        QPushButton *brief = view->RowButton(1, view->ColumnIndex(QStringLiteral("Brief")));
        ASSERT_NE(brief, nullptr);
        ASSERT_TRUE(brief->isEnabled());

        QTest::mouseClick(brief, Qt::LeftButton);
        EXPECT_EQ(Settle(), TViewJobBrief::StaticViewClass());
        ASSERT_NE(view->SelectedJob(), nullptr);
        EXPECT_EQ(view->SelectedJob()->Id(), FIds[1]);
        TViewJobBrief *editor = OpenBriefFrom(view);
        EXPECT_EQ(editor->LabelHeaderTitle2->text(), "Сметчик");
        EXPECT_EQ(editor->IsEditable(), c.IsEditable);
        EXPECT_EQ(editor->RichEditor->isReadOnly(), !c.IsEditable);
    }
    EXPECT_TRUE(FService.Requests("PUT", "/jobs/*").empty());

    // Without the role the list still shows, read only, and says why.
    FService.AddFault("GET", "/roles/*", FakeFault::Drop());
    TViewJobs *view = OpenAs(5);
    EXPECT_EQ(view->RowCount(), 3);
    EXPECT_FALSE(view->ButtonAdd->isVisible());
    EXPECT_EQ(view->RowTitleEdit(0)->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(FHost.Popups.contains(QStringLiteral("Отсутствует соединение с Интернет.")))
        << FHost.Popups.join(u'|').toStdString() << Sent("GET", "/roles*").join(u'|').toStdString();
}

TEST_F(JobsTest, OneDefaultOnThePageAndOnlyTheTickedJobIsSent)
{
    TViewJobs *view = OpenAs(5);
    ASSERT_TRUE(view->RowCheckBox(1, BoxIsDefault)->isChecked());
    QTest::mouseClick(view->RowCheckBox(0, BoxIsDefault), Qt::LeftButton, {}, QPoint(5, 5));
    Settle();
    EXPECT_TRUE(view->RowCheckBox(0, BoxIsDefault)->isChecked());
    EXPECT_FALSE(view->RowCheckBox(1, BoxIsDefault)->isChecked());
    EXPECT_FALSE(view->RowCheckBox(2, BoxIsDefault)->isChecked());
    ASSERT_EQ(Sent("PUT", "/jobs/*"), QStringList{QStringLiteral("PUT /jobs/%1").arg(FIds[0])});
    EXPECT_EQ(SentJobs()[0].Text("is_default"), "true");
    EXPECT_EQ(SentJobs()[0].Text("name"), "Бухгалтер");

    // Unticking the only default leaves the page without one.
    QTest::mouseClick(view->RowCheckBox(0, BoxIsDefault), Qt::LeftButton, {}, QPoint(5, 5));
    Settle();
    for (int row = 0; row < view->RowCount(); ++row)
        EXPECT_FALSE(view->RowCheckBox(row, BoxIsDefault)->isChecked()) << row;
    EXPECT_EQ(SentJobs().back().Text("is_default"), "false");
    EXPECT_EQ(SentJobs().size(), 2u);
}

TEST_F(JobsTest, ANewJobHasEveryFlagCleared)
{
    TViewJobs *view = OpenAs(5);
    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    Settle();
    const auto adds = FService.Requests("POST", "/jobs");
    ASSERT_EQ(adds.size(), 1u);
    const auto body = FakeObject::Parse(adds[0].Body);
    ASSERT_TRUE(body && body->Find("job"));
    const auto job = FakeObject::Parse(*body->Find("job"));
    ASSERT_TRUE(job.has_value());
    EXPECT_EQ(job->Text("name"), "");
    for (const char *flag : {"visible", "is_default", "brief_visible"})
        EXPECT_EQ(job->Text(flag), "false") << flag;
    ASSERT_EQ(view->RowCount(), 4);
    for (const int check : {BoxIsDefault, BoxVisible, BoxBriefVisible})
        EXPECT_FALSE(view->RowCheckBox(3, check)->isChecked()) << check;
    EXPECT_GE(view->Items().GetItem(3).Id(), 0) << "the row is the job the service returned";
}
