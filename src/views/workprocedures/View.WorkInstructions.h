#pragma once
// The work instructions screen ("ДОЛЖНОСТНЫЕ ИНСТРУКЦИИ"): a page of the
// tenant's jobs, hidden ones too, searched and sorted by name, each opening
// its brief read only. Nothing changes here. A service administrator with
// the admin level of "jobs" chooses the tenant, which becomes the working
// tenant of the whole client. The family's behaviour is the tenant register
// base's (View.Base.Grid.Tenant.Of.h).
#include "controllers/workdicts/Controller.Job.h"
#include "views/base/grid/View.Base.Grid.Tenant.Of.h"
#include "views/workdicts/View.Job.Brief.h"

#include <cstdint>

class TViewWorkInstructions : public TViewGridTenantOf<TJobEntity>, public TJobBriefSource
{
    CORVANTA_VIEW_CLASS(TViewWorkInstructions)

public:
    static const QString BriefColumn;

    explicit TViewWorkInstructions(TBroker *ABroker);

    // The job whose brief was asked for (the page's own record); null for none.
    const TJob *SelectedJob() const override { return SelectedItem(); }
    bool IsJobBriefEditable() const override { return false; }

    QString BookmarkTitle() const override { return ScreenTitleText(); }
    void RegisterHelp() override;
    void RegisterGridColumns() override;
    double HeaderTypingDelay() const override { return 1.0; }

protected:
    void ApplySort(TFilterJobs &AFilter, const QString &AKey, bool AIsAsc) const override;
    std::vector<std::pair<QString, QString>> ConfigKeys() const override
    {
        return {{TitleColumn, QStringLiteral("TitleWidth")}, {BriefColumn, QStringLiteral("BriefWidth")}};
    }
    QString ListErrorText() const override { return QStringLiteral("Не удается загрузить список должностей"); }
    QString ScreenTitleText() const override { return QStringLiteral("ДОЛЖНОСТНЫЕ ИНСТРУКЦИИ"); }
    QString RightSection() const override { return QStringLiteral("jobs"); }
    bool IsEditGranted() const override { return false; }
    bool IsDeleteGranted() const override { return false; }
    bool IsExportGranted() const override { return false; }
    bool IsTenantChoiceGranted() const override;
    QString DeleteQuestion() const override { return {}; }
    void StartAdd() override {}
    void CellButtonClicked(int ACol, int ARow) override;
    QString UpdateTag() const override { return QStringLiteral("#job_update"); }
    QString AddTag() const override { return QStringLiteral("#job_add"); }
    QString DeleteTag() const override { return QStringLiteral("#job_delete"); }
    QString ExportTag() const override { return QStringLiteral("#jobs_export"); }
};
