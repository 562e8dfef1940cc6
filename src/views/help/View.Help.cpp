#include "views/help/View.Help.h"

#include "core/Core.Logging.h"
#include "helpers/Helper.Align.h"
#include "platform/Platform.Rtf.h"

#include <QLabel>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

CORVANTA_VIEW_CLASS_IMPL(TViewHelp, TViewBase)
CORVANTA_VIEW_CLASS_IMPL(TViewRtfHelp, TViewBase)

// --- Help paragraphs -----------------------------------------------------------------------

TViewHelp::TViewHelp(TBroker *ABroker) : TViewBase(ABroker)
{
    VertScrollBoxContent = new QScrollArea(Container());
    VertScrollBoxContent->setObjectName(QStringLiteral("VertScrollBoxContent"));
    VertScrollBoxContent->setFrameShape(QFrame::NoFrame);
    VertScrollBoxContent->setWidgetResizable(true);
    VertScrollBoxContent->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetMargins(VertScrollBoxContent, QMargins(30, 15, 30, 15));
    SetAlign(VertScrollBoxContent, TAlignLayout::Client);
    TextContent = new QLabel;
    TextContent->setObjectName(QStringLiteral("TextContent"));
    TextContent->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TextContent->setWordWrap(true);
    TextContent->setTextFormat(Qt::PlainText);
    TextContent->setStyleSheet(QStringLiteral("QLabel { font-size: 16px; }"));
    VertScrollBoxContent->setWidget(TextContent);
}

void TViewHelp::ShowHelp(const QString &AText) { TextContent->setText(AText); }

void TViewHelp::ShowHelp(const QStringList &ALines) { ShowHelp(ALines.join(u'\n')); }

// --- Rich-text document ------------------------------------------------------------------

TViewRtfHelp::TViewRtfHelp(TBroker *ABroker) : TViewBase(ABroker)
{
    // Light grey-blue around the white sheet of the document.
    Container()->setAutoFillBackground(true);
    QPalette palette = Container()->palette();
    palette.setColor(QPalette::Window, QColor(0xE1, 0xEA, 0xEF));
    Container()->setPalette(palette);
    RectangleArea = new QFrame(Container());
    RectangleArea->setObjectName(QStringLiteral("RectangleArea"));
    RectangleArea->setStyleSheet(QStringLiteral("#RectangleArea { background: white; border: none; }"));
    SetMargins(RectangleArea, QMargins(20, 10, 20, 10));
    SetAlign(RectangleArea, TAlignLayout::Client);
    auto *layout = new QVBoxLayout(RectangleArea);
    layout->setContentsMargins(10, 10, 10, 10);
    RichEditor = new QTextEdit(RectangleArea);
    RichEditor->setObjectName(QStringLiteral("RichEditor"));
    RichEditor->setReadOnly(true);
    RichEditor->setFrameShape(QFrame::NoFrame);
    RichEditor->setStyleSheet(QStringLiteral("QTextEdit { padding-top: 4px; font-size: 14pt; }"));
    layout->addWidget(RichEditor);
}

QString TViewRtfHelp::Help() const
{
    try {
        return DocumentToRtf(*RichEditor->document());
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewRtfHelp.GetHelp"), e);
    }
    return {};
}

void TViewRtfHelp::SetHelp(const QString &AValue)
{
    try {
        RichEditor->clear();
        RtfToDocument(AValue, *RichEditor->document());
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewRtfHelp.SetHelp"), e);
    }
}

void TViewRtfHelp::ApplyDefaultValues()
{
    TViewBase::ApplyDefaultValues();
    SetHelp(QString());
}
