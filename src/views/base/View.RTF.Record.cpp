#include "views/base/View.RTF.Record.h"

#include "core/Core.Strings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const QString RtfRecordSaveCaption = QStringLiteral("СОХРАНИТЬ");
const QString RtfRecordCancelCaption = QStringLiteral("ОТМЕНА");
const QString RtfRecordCloseCaption = QStringLiteral("ЗАКРЫТЬ");

} // namespace

TViewRtfRecord::TViewRtfRecord(TBroker *ABroker, const QString &AHeading) : TViewRtfEditor(ABroker)
{
    LabelHeaderTitle1->setText(AHeading);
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

void TViewRtfRecord::ShowRecord(const QString &ATitle, const QString &ADocument)
{
    LabelHeaderTitle2->setText(ATitle);
    // A document written as plain text elsewhere shows as that text: loaded
    // as RTF it would show empty, and a save would erase it.
    if (ADocument.isEmpty() || Trim(ADocument).startsWith(u"{\\rtf")) {
        SetDocument(ADocument);
    } else {
        SetDocument(QString());
        RichEditor->setPlainText(ADocument);
    }
    UpdateButtons();
}

void TViewRtfRecord::SetIsEditable(bool AValue)
{
    TViewRtfEditor::SetIsEditable(AValue);
    UpdateButtons();
}

void TViewRtfRecord::UpdateButtons()
{
    if (!ButtonSave)
        return;
    ButtonSave->setVisible(IsEditable() && IsRecordLoaded());
    ButtonCancel->setText(IsEditable() ? RtfRecordCancelCaption : RtfRecordCloseCaption);
    ResizeView();
}

void TViewRtfRecord::InitializeView()
{
    TViewRtfEditor::InitializeView();
    InitializeButton(ButtonSave, RtfRecordSaveCaption, false);
    InitializeButton(ButtonCancel, RtfRecordCancelCaption, false);
    ApplyDefaultValues();
}

void TViewRtfRecord::DisableClicks()
{
    TViewRtfEditor::DisableClicks();
    DisableButton(ButtonSave);
    DisableButton(ButtonCancel);
}

void TViewRtfRecord::EnableClicks()
{
    TViewRtfEditor::EnableClicks();
    EnableButton(ButtonSave);
    EnableButton(ButtonCancel);
}

void TViewRtfRecord::ResizeView()
{
    TViewRtfEditor::ResizeView();
    UpdateWidth(ButtonSave, QStringLiteral("WW"));
    UpdateWidth(ButtonCancel, QStringLiteral("WW"));
}

void TViewRtfRecord::ButtonSaveClick()
{
    // Without a record the update would go to one that does not exist.
    if (!IsRecordLoaded() || !IsEditable() || !Broker())
        return;
    ResetErrors();
    ResetEditFocuses();
    DisableClicks();
    ShowWait();
    try {
        StartRecordSave(Document());
        SetWaitState(WaitStateSave);
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassNameTag() + QStringLiteral(".ButtonSaveClick"), e);
        SetWaitState(0);
        MakeError(QStringLiteral("#update"));
    }
}

void TViewRtfRecord::ButtonCancelClick()
{
    ResetErrors();
    ResetEditFocuses();
    SetWaitState(WaitStateLeave);
}

void TViewRtfRecord::ScreenTasks(RViewBase &ANewView)
{
    TViewRtfEditor::ScreenTasks(ANewView);
    if (!Broker())
        return;
    switch (GetWaitState()) {
    case WaitStateSave:
        if (EndSaveWait(SaveStatus(), QStringLiteral("#update"), SavedText()))
            UpdateWait();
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

void TViewRtfRecord::MakeError(const QString &AErrorCodes)
{
    TViewRtfEditor::MakeError(AErrorCodes);
    QString message;
    if (CheckError(AErrorCodes, QStringLiteral("#update")))
        message = SaveErrorText();
    FinishMakeError(AErrorCodes, message);
}
