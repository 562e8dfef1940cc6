#pragma once
// TViewRtfEditor: the base of screens that show and edit one formatted
// document held as RTF text: two heading lines over the rich-text editor
// with its tool bar strip (components/Component.RichTextEditor.h). Descendants
// register themselves, fill the headings, write Document when it has arrived
// and choose IsEditable; the base keeps the editor and its tool bar to that
// choice whenever clicks are disabled and enabled again.
#include "views/base/View.Base.h"

class QAction;
class QColor;
class QComboBox;
class QFontComboBox;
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

    // The colours the tool bar's colour menus offer (an invalid colour is "automatic").
    static QList<QColor> PaletteColors();

    QWidget *LayoutEditor = nullptr;
    TRichTextEditor *Editor = nullptr;
    QLabel *LabelHeaderTitle1 = nullptr;
    QLabel *LabelHeaderTitle2 = nullptr;
    QFrame *RectangleToolBar = nullptr;
    QFrame *RectangleArea = nullptr;
    QToolBar *RichEditorEditToolBar = nullptr;
    QToolBar *RichEditorFormatToolBar = nullptr;
    QTextEdit *RichEditor = nullptr;

    // The editor's tool bar commands, for descendants that add their own and for tests.
    QAction *ActionOpen = nullptr;
    QAction *ActionCut = nullptr;
    QAction *ActionCopy = nullptr;
    QAction *ActionPaste = nullptr;
    QAction *ActionUndo = nullptr;
    QAction *ActionRedo = nullptr;
    QFontComboBox *ComboFontName = nullptr;
    QComboBox *ComboFontSize = nullptr;
    QAction *ActionBold = nullptr;
    QAction *ActionItalic = nullptr;
    QAction *ActionUnderline = nullptr;
    QAction *ActionStrikeOut = nullptr;
    QAction *ActionAlignLeft = nullptr;
    QAction *ActionAlignCenter = nullptr;
    QAction *ActionAlignRight = nullptr;
    QAction *ActionAlignJustify = nullptr;
    QAction *ActionTextColor = nullptr;
    QAction *ActionBackgroundColor = nullptr;
    QAction *ActionBulletList = nullptr;
    QAction *ActionNumberedList = nullptr;

protected:
    bool FIsEditable = true;
};
