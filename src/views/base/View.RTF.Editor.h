#pragma once
// TViewRtfEditor: the base of screens that show and edit one formatted
// document held as RTF text: two heading lines over the rich-text editor
// with its tool bar strip (components/Component.RichTextEditor.h). Descendants
// register themselves, fill the headings, write Document when it has arrived
// and choose IsEditable; the base keeps the editor and its tool bar to that
// choice whenever clicks are disabled and enabled again.
#include "views/base/View.Base.h"

class QTextEdit;
class QToolBar;
class TRichTextEditor;

class TViewRtfEditor : public TViewBase
{
    CORVANTA_VIEW_CLASS(TViewRtfEditor)

public:
    explicit TViewRtfEditor(TBroker *ABroker);

    // Writing sets whether the user may change the document: the tool bar
    // strip is enabled and the editor writable exactly when editable.
    // Descendants extend the setter for their own buttons.
    virtual bool IsEditable() const { return FIsEditable; }
    virtual void SetIsEditable(bool AValue);

    // The document as RTF text. A failure is logged: reading then gives "",
    // writing leaves the editor as far as the load came.
    QString Document() const;
    void SetDocument(const QString &AValue);

    // Loads a file the user picked: RTF when it is RTF, else plain text.
    void OpenDocumentFile(const QString &AFileName);

    void AfterSwitchToView() override;
    // An empty, editable document.
    void ApplyDefaultValues() override;
    void DisableClicks() override;
    void EnableClicks() override;

    QWidget *LayoutEditor = nullptr;
    // The editor with its tool bar strip and commands; the four below are its parts.
    TRichTextEditor *Editor = nullptr;
    QLabel *LabelHeaderTitle1 = nullptr;
    QLabel *LabelHeaderTitle2 = nullptr;
    QFrame *RectangleToolBar = nullptr;
    QFrame *RectangleArea = nullptr;
    QToolBar *RichEditorEditToolBar = nullptr;
    QToolBar *RichEditorFormatToolBar = nullptr;
    QTextEdit *RichEditor = nullptr;

protected:
    bool FIsEditable = true;
};
