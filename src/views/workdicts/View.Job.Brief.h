#pragma once
// TViewJobBrief: reads or edits the brief of one job as rich text. The
// screen that opens it hands over the job (a copy) and whether the user may
// change it; saving sends the whole job with the new brief as the job's
// update, cancelling goes back without a request. With no job handed over
// there is nothing to save: the save button stays hidden and a save sends
// nothing, so no update can reach a job that does not exist.
#include "models/workdicts/Model.Job.h"
#include "views/base/View.RTF.Editor.h"

class QPushButton;
struct TStatusOutcome;

class TViewJobBrief : public TViewRtfEditor
{
    CORVANTA_VIEW_CLASS(TViewJobBrief)

public:
    // The wait states besides 0 (idle).
    enum : std::uint16_t { WaitStateSave = 1, WaitStateLeave = 2 };

    explicit TViewJobBrief(TBroker *ABroker);

    QWidget *LayoutButtons = nullptr;
    QPushButton *ButtonSave = nullptr;
    QPushButton *ButtonCancel = nullptr;

    const TJob &Job() const { return FJob; }
    // Copies AJob (null: an empty job, id -1) and shows its title and brief.
    void SetJob(const TJob *AJob);
    // A job the service knows is on screen: only then is there something to save.
    bool IsJobLoaded() const { return FJob.Id() >= 0; }

    QString BookmarkTitle() const override;
    void SetIsEditable(bool AValue) override;
    void InitializeView() override;
    void ApplyDefaultValues() override;
    void DisableClicks() override;
    void EnableClicks() override;
    void ResizeView() override;
    void ScreenTasks(RViewBase &ANewView) override;
    using TViewRtfEditor::MakeError;
    void MakeError(const QString &AErrorCodes) override;

    void ButtonSaveClick();
    void ButtonCancelClick();

private:
    void WaitJobUpdate();
    // The save button shows where there is something to save and the user may.
    void UpdateButtons();

    TJob FJob;
};
