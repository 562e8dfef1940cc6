#include "core/Core.Exceptions.h"
#include "views/auth/View.Auth.h"
#include "views/base/View.Registrations.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

class TRegistrationsTestView : public TViewBase
{
    CORVANTA_VIEW_CLASS(TRegistrationsTestView)
public:
    using TViewBase::TViewBase;
};

} // namespace

CORVANTA_VIEW_CLASS_IMPL(TRegistrationsTestView, TViewBase)

namespace {

class ViewRegistrationsTest : public ::testing::Test
{
protected:
    std::shared_ptr<TViewRegistrations> FTable = TViewRegistrations::Production();

    const TViewSwitchProc &Proc(const char *AClassName) const
    {
        const TViewSwitchProc *proc = FTable->Switch(QLatin1String(AClassName));
        EXPECT_NE(proc, nullptr) << AClassName;
        static const TViewSwitchProc none;
        return proc ? *proc : none;
    }
};

TEST_F(ViewRegistrationsTest, EveryRowHasItsClassAndTheProjectClassesShareOneProcedure)
{
    QSet<QString> names;
    QSet<RViewBase> classes;
    QSet<const TViewSwitchProc *> procs;
    for (const TViewRegistration &item : FTable->Items()) {
        ASSERT_NE(item.Class, nullptr) << item.ClassName.toStdString();
        EXPECT_EQ(item.Class->ClassName(), item.ClassName);
        names.insert(item.ClassName);
        classes.insert(item.Class);
        procs.insert(item.Switch);
    }
    EXPECT_EQ(names.size(), 165);
    EXPECT_EQ(classes.size(), 165);
    EXPECT_EQ(procs.size(), 163);
    EXPECT_EQ(FTable->ProcedureCount(), 163);

    const TViewSwitchProc *project = FTable->Switch(QStringLiteral("TViewProject"));
    EXPECT_EQ(project->Name, QStringLiteral("SwitchToProject"));
    EXPECT_EQ(FTable->Switch(QStringLiteral("TViewProjectBlockTimePlan")), project);
    EXPECT_EQ(FTable->Switch(QStringLiteral("TViewOfficeMonthBlockTimePlan")), project);
    EXPECT_EQ(Proc("TViewRequestCareerGrade").Name, QStringLiteral("SwitchToRequestCareerGrade"));

    // Names are exact, letter case included.
    EXPECT_NE(FTable->Find(QStringLiteral("TViewBets")), nullptr);
    EXPECT_EQ(FTable->Find(QStringLiteral("tviewbets")), nullptr);
}

TEST_F(ViewRegistrationsTest, BuiltScreensReplaceTheirPlaceholders)
{
    EXPECT_EQ(FTable->Find(QStringLiteral("TViewAuth"))->Class, TViewAuth::StaticViewClass());
    const QStringList placeholders = FTable->Placeholders();
    // The screens built so far; each area adds its own.
    const QStringList built{QStringLiteral("TViewAuth"),        QStringLiteral("TViewWelcome"),
                            QStringLiteral("TViewProducts"),    QStringLiteral("TViewStructures"),
                            QStringLiteral("TViewDepartments"), QStringLiteral("TViewSubordinates"),
                            QStringLiteral("TViewProductionCalendar"), QStringLiteral("TViewTranslates"),
                            QStringLiteral("TViewPasswordRestoreCode"), QStringLiteral("TViewPasswordVerifyCode"),
                            QStringLiteral("TViewPasswordChange"), QStringLiteral("TViewERPStep1"),
                            QStringLiteral("TViewERPStep2"), QStringLiteral("TViewERPStep3"),
                            QStringLiteral("TViewERPStep4"), QStringLiteral("TViewHelp"), QStringLiteral("TViewRtfHelp"),
                            QStringLiteral("TViewClientSystems"), QStringLiteral("TViewClientSystemTemplates"), QStringLiteral("TViewClientSystem"),
                            QStringLiteral("TViewJobBrief"),    QStringLiteral("TViewIndustries"),
                            QStringLiteral("TViewLeadsources"), QStringLiteral("TViewLeadways"),
                            QStringLiteral("TViewTypeContracts"), QStringLiteral("TViewTypeDocuments"),
                            QStringLiteral("TViewTypeExpenses"), QStringLiteral("TViewTypeProperties"),
                            QStringLiteral("TViewGrades"),      QStringLiteral("TViewJobs"),
                            QStringLiteral("TViewCompanies"), QStringLiteral("TViewCompanyProfiles"),
                            QStringLiteral("TViewCompanyProfile"),
                            QStringLiteral("TViewTypeTaxations"),
                            QStringLiteral("TViewUsers"), QStringLiteral("TViewUsersAdd"),
                            QStringLiteral("TViewClientSystemOperations"), QStringLiteral("TViewUser"),
                            QStringLiteral("TViewRoles"), QStringLiteral("TViewRole"),
                            QStringLiteral("TViewClientSystemTariffPlan"),
                            QStringLiteral("TViewDocumentTemplates"),
                            QStringLiteral("TViewEmailTemplates"),
                            QStringLiteral("TViewTypeMotivations"),
                            QStringLiteral("TViewTypeMotivation"),
                            QStringLiteral("TViewSystemProcess"),
                            QStringLiteral("TViewSystemProcesses"),
                            QStringLiteral("TViewWorkProcedures"),
                            QStringLiteral("TViewWorkProcedureDoc"),
                            QStringLiteral("TViewWorkInstructions"),
                            QStringLiteral("TViewChangelogs"),
                            QStringLiteral("TViewChangelog"),
                            QStringLiteral("TViewChangelogsPublic"),
                            QStringLiteral("TViewRequests"),
                            QStringLiteral("TViewRequestsV2"),
                            QStringLiteral("TViewProjects"),
                            QStringLiteral("TViewRequestUserFire"),
                            QStringLiteral("TViewRequestSupport")};
    for (const QString &name : built)
        EXPECT_FALSE(placeholders.contains(name)) << name.toStdString();
    EXPECT_TRUE(placeholders.contains(QStringLiteral("TViewBets")));
    EXPECT_EQ(placeholders.size(), 165 - built.size());

    EXPECT_THROW(FTable->Supply(TRegistrationsTestView::StaticViewClass()), Exception);
    FTable->Add(TRegistrationsTestView::StaticViewClass());
    EXPECT_THROW(FTable->Add(TRegistrationsTestView::StaticViewClass()), Exception);
    EXPECT_THROW(FTable->Add(nullptr), Exception);
}

TEST_F(ViewRegistrationsTest, PlaceholdersKeepTheFamiliesAndHelpFlagsTheRulesAskAbout)
{
    const auto classOf = [this](const char *AName) { return FTable->Find(QLatin1String(AName))->Class; };
    EXPECT_TRUE(ViewInheritsFrom(classOf("TViewRequestCareerGrade"), QStringLiteral("TViewRequestCareerBase")));
    EXPECT_TRUE(ViewInheritsFrom(classOf("TViewRequestCareerGrade"), QStringLiteral("TViewRequestBase")));
    EXPECT_TRUE(ViewInheritsFrom(classOf("TViewRequestSupport"), QStringLiteral("TViewRequestBase")));
    EXPECT_FALSE(ViewInheritsFrom(classOf("TViewRequests"), QStringLiteral("TViewRequestBase")));
    EXPECT_TRUE(ViewInheritsFrom(classOf("TViewSystemMessageSalaryCancel"), QStringLiteral("TViewSystemMessageBase")));
    EXPECT_FALSE(ViewInheritsFrom(classOf("TViewSystemMessages"), QStringLiteral("TViewSystemMessageBase")));
    EXPECT_TRUE(IsViewHelp(classOf("TViewHelp")));
    EXPECT_TRUE(IsViewHelp(classOf("TViewChangelogsPublic")));
    EXPECT_FALSE(IsViewHelp(classOf("TViewRtfHelp")));
}

TEST_F(ViewRegistrationsTest, MenuMarks)
{
    int own = 0;
    int cleared = 0;
    for (const TViewRegistration &item : FTable->Items()) {
        const TViewMenuMark &mark = item.Switch->Mark;
        if (mark.Kind == TViewMenuMark::TKind::Clear)
            ++cleared;
        else if (mark.Kind == TViewMenuMark::TKind::Entry &&
                 mark.Entry == QStringLiteral("RectangleMenuItem") + item.ClassName.mid(5))
            ++own;
    }
    EXPECT_EQ(own, 60);
    EXPECT_EQ(cleared, 82);
    EXPECT_EQ(Proc("TViewReportsGroup").Mark.Entry, Proc("TViewReportsGroups").Mark.Entry);
    EXPECT_EQ(Proc("TViewSubordinates").Mark.Entry, QStringLiteral("RectangleMenuItemEmployeesSubordinates"));
    EXPECT_EQ(Proc("TViewRequestMissVacation").Mark.Kind, TViewMenuMark::TKind::Clear);
    EXPECT_EQ(Proc("TViewHelp").Mark.Kind, TViewMenuMark::TKind::Unchanged);
    EXPECT_EQ(Proc("TViewCompanyProfile").Mark.Kind, TViewMenuMark::TKind::ByPrevious);
}

} // namespace
