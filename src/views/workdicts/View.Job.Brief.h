#pragma once
// TViewJobBrief: reads or edits the brief of one job as rich text. The
// screen that opens it hands over the job (a copy) and whether the user may
// change it; saving sends the whole job with the new brief as the job's
// update (TViewRtfRecord tells the rest).
#include "controllers/workdicts/Controller.Job.h"
#include "views/base/View.RTF.Record.h"

class TViewJobBrief : public TViewRtfRecordOf<TJobEntity>
{
    CORVANTA_VIEW_CLASS(TViewJobBrief)

public:
    explicit TViewJobBrief(TBroker *ABroker);

    const TJob &Job() const { return Record(); }
    // Copies AJob (null: an empty job, id -1) and shows its title and brief.
    void SetJob(const TJob *AJob) { SetRecord(AJob); }
    bool IsJobLoaded() const { return IsRecordLoaded(); }

    QString BookmarkTitle() const override;

protected:
    QString SavedText() const override { return QStringLiteral("Должностная инструкция сохранена."); }
    QString SaveErrorText() const override { return QStringLiteral("Не удается сохранить должностную инструкцию."); }
};

// What a screen that opens the brief hands over: the job asked for (null
// when it is not on its page) and whether the brief opens editable.
class TJobBriefSource
{
public:
    virtual ~TJobBriefSource() = default;
    virtual const TJob *SelectedJob() const = 0;
    virtual bool IsJobBriefEditable() const = 0;
};
