#include "views/base/View.RTF.Editor.h"

#include "components/Component.RichTextEditor.h"

#include <QLabel>
#include <QVBoxLayout>

CORVANTA_VIEW_CLASS_IMPL(TViewRtfEditor, TViewBase)

namespace {

QLabel *CreateHeader(QWidget *AParent, const QString &AName)
{
    auto *label = new QLabel(AParent);
    label->setObjectName(AName);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(QFont(QStringLiteral("Arial"), 22));
    SetStyleName(label, QStringLiteral("labelsubtitlestyle"));
    return label;
}

} // namespace

TViewRtfEditor::TViewRtfEditor(TBroker *ABroker) : TViewBase(ABroker)
{
    resize(926, 413);
    auto *containerLayout = new QVBoxLayout(Container());
    containerLayout->setContentsMargins(20, 10, 20, 10);
    RectangleArea = new QFrame(Container());
    RectangleArea->setObjectName(QStringLiteral("RectangleArea"));
    RectangleArea->setStyleSheet(QStringLiteral("#RectangleArea { background: white; border: none; }"));
    containerLayout->addWidget(RectangleArea);

    auto *areaLayout = new QVBoxLayout(RectangleArea);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    LayoutEditor = new QWidget(RectangleArea);
    LayoutEditor->setObjectName(QStringLiteral("LayoutEditor"));
    areaLayout->addWidget(LayoutEditor);

    auto *layout = new QVBoxLayout(LayoutEditor);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(0);
    LabelHeaderTitle1 = CreateHeader(LayoutEditor, QStringLiteral("LabelHeaderTitle1"));
    LabelHeaderTitle2 = CreateHeader(LayoutEditor, QStringLiteral("LabelHeaderTitle2"));
    layout->addSpacing(4);
    layout->addWidget(LabelHeaderTitle1);
    layout->addSpacing(4);
    layout->addWidget(LabelHeaderTitle2);
    layout->addSpacing(10);

    Editor = new TRichTextEditor(LayoutEditor, QStringLiteral("TViewRtfEditor"));
    Editor->setObjectName(QStringLiteral("LayoutRichEditor"));
    layout->addWidget(Editor, 1);
    RectangleToolBar = Editor->RectangleToolBar;
    RichEditorEditToolBar = Editor->RichEditorEditToolBar;
    RichEditorFormatToolBar = Editor->RichEditorFormatToolBar;
    RichEditor = Editor->RichEditor;
}

void TViewRtfEditor::SetIsEditable(bool AValue)
{
    FIsEditable = AValue;
    Editor->SetIsEditable(AValue);
}

QString TViewRtfEditor::Document() const
{
    return Editor->Document();
}

void TViewRtfEditor::SetDocument(const QString &AValue)
{
    Editor->SetDocument(AValue);
}

void TViewRtfEditor::OpenDocumentFile(const QString &AFileName)
{
    Editor->OpenDocumentFile(AFileName);
}

void TViewRtfEditor::AfterSwitchToView()
{
    TViewBase::AfterSwitchToView();
    HideWait();
    EnableClicks();
}

void TViewRtfEditor::ApplyDefaultValues()
{
    TViewBase::ApplyDefaultValues();
    SetDocument(QString());
    SetIsEditable(true);
}

void TViewRtfEditor::DisableClicks()
{
    TViewBase::DisableClicks();
    Editor->SetClicksEnabled(false);
}

void TViewRtfEditor::EnableClicks()
{
    TViewBase::EnableClicks();
    Editor->SetIsEditable(IsEditable());
}
