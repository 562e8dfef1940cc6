#pragma once
// TViewRtfEditor: the base of screens that show and edit one formatted
// document held as RTF text: two heading lines, a tool bar (file and
// clipboard commands, then the formatting ones) and the editor. Descendants
// register themselves, fill the headings, write Document when it has arrived
// and choose IsEditable; the base keeps the editor and its tool bar to that
// choice whenever clicks are disabled and enabled again.
#include "views/base/View.Base.h"

#include <QTextListFormat>

class QActionGroup;
class QColor;
class QComboBox;
class QFontComboBox;
class QTextCharFormat;
class QTextEdit;
class QToolBar;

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
    QLabel *LabelHeaderTitle1 = nullptr;
    QLabel *LabelHeaderTitle2 = nullptr;
    QFrame *RectangleToolBar = nullptr;
    QFrame *RectangleArea = nullptr;
    QToolBar *RichEditorEditToolBar = nullptr;
    QToolBar *RichEditorFormatToolBar = nullptr;
    QTextEdit *RichEditor = nullptr;

    // Tool bar commands, for descendants that add their own and for tests.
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

private:
    void CreateEditToolBar();
    void CreateFormatToolBar();
    QAction *AddToggle(const QString &AText, const QString &AHint, const std::function<void(bool)> &AApply);
    QAction *AddColorButton(const QString &AText, const QString &AHint, bool AIsBackground);
    void MergeFormat(const QTextCharFormat &AFormat);
    void ToggleList(QTextListFormat::Style AStyle, bool AChecked);
    // The tool bar shows the look at the cursor.
    void CurrentFormatChanged(const QTextCharFormat &AFormat);
    void CursorPositionChanged();

    QActionGroup *FAlignGroup = nullptr;
};
