#include "views/workdicts/View.Job.Brief.h"

#include "controllers/Controller.Broker.Status.h"
#include "controllers/Controller.Broker.h"
#include "controllers/workdicts/Controller.Job.h"
#include "core/Core.Logging.h"
#include "core/Core.StatusWatch.h"
#include "core/Core.Strings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

CORVANTA_VIEW_CLASS_IMPL(TViewJobBrief, TViewRtfEditor)

namespace {

const QString JobBriefSaveCaption = QStringLiteral("СОХРАНИТЬ");
const QString JobBriefCancelCaption = QStringLiteral("ОТМЕНА");
const QString JobBriefCloseCaption = QStringLiteral("ЗАКРЫТЬ");

} // namespace

TViewJobBrief::TViewJobBrief(TBroker *ABroker) : TViewRtfEditor(ABroker)
{
    LabelHeaderTitle1->setText(QStringLiteral("Должностная инструкция"));
    LayoutButtons = new QWidget(RectangleArea);
    LayoutButtons->setObjectName(QStringLiteral("LayoutButtons"));
    LayoutButtons->setFixedHeight(60);
    auto *buttons = new QHBoxLayout(LayoutButtons);
    buttons->setContentsMargins(10, 10, 10, 10);
    buttons->setSpacing(10);
    buttons->addStretch(1);
    ButtonSave = new QPushButton(LayoutButtons);
    ButtonSave->setObjectName(QStringLiteral("ButtonSave"));
    ButtonCancel = new QPushButton(LayoutButtons);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    for (QPushButton *button : {ButtonSave, ButtonCancel}) {
        button->setFixedHeight(40);
        buttons->addWidget(button);
    }
    static_cast<QVBoxLayout *>(RectangleArea->layout())->addWidget(LayoutButtons);
    connect(ButtonSave, &QPushButton::clicked, this, [this] { ButtonSaveClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
}

QString TViewJobBrief::BookmarkTitle() const { return QStringLiteral("ДОЛЖНОСТНАЯ ИНСТРУКЦИЯ"); }

void TViewJobBrief::SetJob(const TJob *AJob)
{
    if (AJob)
        FJob.Assign(AJob);
    else
        FJob.Clear();
    LabelHeaderTitle2->setText(FJob.Title());
    // A brief written as plain text elsewhere shows as that text: loaded as
    // RTF it would show empty, and a save would erase it.
    const QString brief = FJob.Brief();
    if (brief.isEmpty() || Trim(brief).startsWith(u"{\\rtf")) {
        SetDocument(brief);
    } else {
        SetDocument(QString());
        RichEditor->setPlainText(brief);
    }
    UpdateButtons();
}

void TViewJobBrief::SetIsEditable(bool AValue)
{
    TViewRtfEditor::SetIsEditable(AValue);
    UpdateButtons();
}

void TViewJobBrief::UpdateButtons()
{
    if (!ButtonSave)
        return;
    ButtonSave->setVisible(IsEditable() && IsJobLoaded());
    ButtonCancel->setText(IsEditable() ? JobBriefCancelCaption : JobBriefCloseCaption);
    ResizeView();
}

void TViewJobBrief::InitializeView()
{
    TViewRtfEditor::InitializeView();
    InitializeButton(ButtonSave, JobBriefSaveCaption, false);
    InitializeButton(ButtonCancel, JobBriefCancelCaption, false);
    ApplyDefaultValues();
}

void TViewJobBrief::ApplyDefaultValues()
{
    TViewRtfEditor::ApplyDefaultValues();
    SetJob(nullptr);
}

void TViewJobBrief::DisableClicks()
{
    TViewRtfEditor::DisableClicks();
    DisableButton(ButtonSave);
    DisableButton(ButtonCancel);
}

void TViewJobBrief::EnableClicks()
{
    TViewRtfEditor::EnableClicks();
    EnableButton(ButtonSave);
    EnableButton(ButtonCancel);
}

void TViewJobBrief::ResizeView()
{
    TViewRtfEditor::ResizeView();
    UpdateWidth(ButtonSave, QStringLiteral("WW"));
    UpdateWidth(ButtonCancel, QStringLiteral("WW"));
}

void TViewJobBrief::ButtonSaveClick()
{
    // Without a job the update would go to a job that does not exist.
    if (!IsJobLoaded() || !IsEditable() || !Broker())
        return;
    ResetErrors();
    ResetEditFocuses();
    DisableClicks();
    ShowWait();
    try {
        FJob.SetBrief(Document());
        StartHeldEntityUpdate<TJobEntity>(*Broker(), FJob);
        SetWaitState(WaitStateSave);
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewJobBrief.ButtonSaveClick"), e);
        SetWaitState(0);
        MakeError(QStringLiteral("#update"));
    }
}

void TViewJobBrief::ButtonCancelClick()
{
    ResetErrors();
    ResetEditFocuses();
    SetWaitState(WaitStateLeave);
}

void TViewJobBrief::ScreenTasks(RViewBase &ANewView)
{
    TViewRtfEditor::ScreenTasks(ANewView);
    if (!Broker())
        return;
    switch (GetWaitState()) {
    case WaitStateSave:
        WaitJobUpdate();
        break;
    case WaitStateLeave:
        if (PrevView())
            ANewView = PrevView();
        SetWaitState(0);
        UpdateWait();
        break;
    default:
        break;
    }
}

void TViewJobBrief::WaitJobUpdate()
{
    if (EndSaveWait(&Broker()->StatusJobUpdate(), QStringLiteral("#update"),
                    QStringLiteral("Должностная инструкция сохранена.")))
        UpdateWait();
}

void TViewJobBrief::MakeError(const QString &AErrorCodes)
{
    TViewRtfEditor::MakeError(AErrorCodes);
    QString message;
    if (CheckError(AErrorCodes, QStringLiteral("#update")))
        message = QStringLiteral("Не удается сохранить должностную инструкцию.");
    FinishMakeError(AErrorCodes, message);
}
