#pragma once
// TRichTextEditor: a formatted-text editor with its tool bar strip (file and
// clipboard commands, then the formatting ones) above it, holding one
// document as RTF text (Platform.Rtf). Whole screens (TViewRtfEditor) and
// parts of a screen (a block's instruction) use it alike.
#include <QTextListFormat>
#include <QWidget>

#include <functional>

class QAction;
class QActionGroup;
class QColor;
class QComboBox;
class QFontComboBox;
class QFrame;
class QTextCharFormat;
class QTextEdit;
class QToolBar;

class TRichTextEditor : public QWidget
{
    Q_OBJECT
public:
    // ALogName names the owner in the log lines of a failed read or write.
    explicit TRichTextEditor(QWidget *AParent, const QString &ALogName);

    // Whether the user may change the document: the tool bar strip is
    // enabled and the editor writable exactly when editable.
    bool IsEditable() const { return FIsEditable; }
    void SetIsEditable(bool AValue);
    // Clicks off (the owner waits): strip and editor locked whatever
    // IsEditable says; on again: back to IsEditable.
    void SetClicksEnabled(bool AValue);

    // The document as 7-bit RTF text. A failure is logged: reading then
    // gives "", writing leaves the editor as far as the load came.
    QString Document() const;
    // Loading is no edit the user could undo.
    void SetDocument(const QString &AValue);

    // Loads a file the user picked: RTF when it is RTF, else plain text.
    void OpenDocumentFile(const QString &AFileName);

    // The colours the tool bar's colour menus offer (an invalid colour is "automatic").
    static QList<QColor> PaletteColors();

    QFrame *RectangleToolBar = nullptr;
    QToolBar *RichEditorEditToolBar = nullptr;
    QToolBar *RichEditorFormatToolBar = nullptr;
    QTextEdit *RichEditor = nullptr;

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

    QString FLogName;
    bool FIsEditable = true;
    QActionGroup *FAlignGroup = nullptr;
};
