#pragma once
// The two help screens. TViewHelp shows the help paragraphs of the screen
// the user came from (the main window hands them over). TViewRtfHelp shows
// a rich-text document read-only; its Help is the document as RTF text,
// converted in memory both ways.
#include "views/base/View.Base.h"

class QScrollArea;
class QTextEdit;

class TViewHelp : public TViewBase
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewHelp)
public:
    explicit TViewHelp(TBroker *ABroker);

    // Returning from it keeps the screen the user came from as it was.
    static bool RetrieveIsViewHelp() { return true; }
    bool IsHelpAvaliable() const override { return false; }

    void ShowHelp(const QString &AText);
    // The lines joined by line breaks; no lines: an empty text.
    void ShowHelp(const QStringList &ALines);

    QScrollArea *VertScrollBoxContent = nullptr;
    QLabel *TextContent = nullptr;
};

class TViewRtfHelp : public TViewBase
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewRtfHelp)
public:
    explicit TViewRtfHelp(TBroker *ABroker);

    // The document as RTF; an empty editor reads as an empty document's RTF.
    // A failure is logged and not raised (reading then gives "").
    QString Help() const;
    // Empty text leaves the editor empty.
    void SetHelp(const QString &AValue);

    // An empty document.
    void ApplyDefaultValues() override;

    QFrame *RectangleArea = nullptr;
    QTextEdit *RichEditor = nullptr;
};
