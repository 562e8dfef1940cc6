#include "views/base/View.RTF.Editor.h"
#include "components/Component.RichTextEditor.h"

#include "platform/Platform.Rtf.h"
#include "support/LogCapture.h"

#include <QComboBox>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A screen on the base, as descendants declare theirs.
class TTestRtfView : public TViewRtfEditor
{
    CORVANTA_VIEW_CLASS(TTestRtfView)
public:
    using TViewRtfEditor::TViewRtfEditor;
};

CORVANTA_VIEW_CLASS_IMPL(TTestRtfView, TViewRtfEditor)

const QString Letter = QStringLiteral("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset204 Arial;}}"
                                      "\\pard\\b\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2\\b0\\par\\pard\\i \\u1052?\\u1080\\'e8\\u1088?}");

class ViewRtfEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        View.reset(static_cast<TTestRtfView *>(TTestRtfView::StaticViewClass()->Create(nullptr, nullptr)));
        View->ApplyDefaultValues();
        View->resize(1300, 600); // room for every tool bar button
        View->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(View.get()));
    }

    QToolButton *ButtonOf(QAction *AAction) const
    {
        for (QToolBar *bar : {View->RichEditorEditToolBar, View->RichEditorFormatToolBar})
            if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(AAction)))
                return button;
        return nullptr;
    }

    void Click(QAction *AAction) const
    {
        QToolButton *button = ButtonOf(AAction);
        ASSERT_NE(button, nullptr) << AAction->toolTip().toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    }

    // Key by key, as a user types (Cyrillic included).
    void Type(const QString &AText) const
    {
        View->RichEditor->setFocus();
        for (const QChar c : AText)
            QTest::sendKeyEvent(QTest::Click, View->RichEditor, c == u' ' ? Qt::Key_Space : Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
    }

    void SelectAll() const { View->RichEditor->selectAll(); }

    QTextCharFormat FormatAt(int APosition) const
    {
        QTextCursor cursor(View->RichEditor->document());
        cursor.setPosition(APosition + 1);
        return cursor.charFormat();
    }

    std::unique_ptr<TTestRtfView> View;
};

} // namespace

TEST_F(ViewRtfEditorTest, DocumentGoesInAndOutAsRtf)
{
    EXPECT_TRUE(View->RichEditor->document()->isEmpty());
    EXPECT_TRUE(View->IsEditable());
    QTextDocument empty;
    RtfToDocument(View->Document(), empty);
    EXPECT_TRUE(empty.isEmpty()) << "an empty editor gives an empty document";

    View->SetDocument(QStringLiteral("{\\rtf1 first\\par one more}"));
    View->SetDocument(Letter);
    EXPECT_EQ(View->RichEditor->toPlainText(), QStringLiteral("Привет\nМир"));
    EXPECT_EQ(FormatAt(0).fontWeight(), QFont::Bold);
    EXPECT_TRUE(FormatAt(8).fontItalic());
    EXPECT_FALSE(View->RichEditor->document()->isUndoAvailable()) << "loading is not an edit to undo";

    // what the editor gives back loads into the same text and looks
    const QString rtf = View->Document();
    QTextDocument copy;
    RtfToDocument(rtf, copy);
    EXPECT_EQ(copy.toPlainText(), QStringLiteral("Привет\nМир"));
    EXPECT_EQ(DocumentToRtf(copy), rtf);

    View->ApplyDefaultValues();
    EXPECT_TRUE(View->RichEditor->document()->isEmpty());
}

TEST_F(ViewRtfEditorTest, RejectedTextIsLoggedAndLeavesTheEditorCleared)
{
    TLogCapture log;
    View->SetDocument(Letter);
    View->SetDocument(QStringLiteral("Привет, это не RTF"));
    EXPECT_TRUE(View->RichEditor->document()->isEmpty());
    EXPECT_TRUE(log.Lines().contains(
        QStringLiteral("[TViewRtfEditor.SetDocument] exception: ERtfError, detail: the text is not RTF")))
        << log.Lines().join(u'\n').toStdString();
    EXPECT_TRUE(View->RichEditor->updatesEnabled());
}

TEST_F(ViewRtfEditorTest, ToolBarFormatsWhatTheUserTypes)
{
    Type(QStringLiteral("Жирный"));
    SelectAll();
    Click(View->Editor->ActionBold);
    Click(View->Editor->ActionAlignCenter);
    View->RichEditor->moveCursor(QTextCursor::End);
    Click(View->Editor->ActionBold);
    Type(QStringLiteral(" обычный"));
    EXPECT_EQ(FormatAt(0).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(8).fontWeight(), QFont::Normal);
    EXPECT_TRUE(View->RichEditor->document()->begin().blockFormat().alignment() & Qt::AlignHCenter);

    QTest::keyClick(View->RichEditor, Qt::Key_Return);
    Click(View->Editor->ActionNumberedList);
    Type(QStringLiteral("пункт"));
    View->Editor->ComboFontSize->setEditText(QStringLiteral("20"));
    SelectAll();
    Q_EMIT View->Editor->ComboFontSize->textActivated(QStringLiteral("20"));
    QTextBlock item = View->RichEditor->document()->begin().next();
    ASSERT_NE(item.textList(), nullptr);
    EXPECT_EQ(item.textList()->format().style(), QTextListFormat::ListDecimal);
    EXPECT_TRUE(View->Editor->ActionNumberedList->isChecked());
    EXPECT_EQ(FormatAt(0).fontPointSize(), 20);

    // a colour from the menu of the text-colour button
    QMenu *colors = View->Editor->ActionTextColor->menu();
    ASSERT_NE(colors, nullptr);
    colors->actions().at(4)->trigger();
    EXPECT_EQ(FormatAt(item.position()).foreground().color(), TRichTextEditor::PaletteColors().at(4));

    // the switch from numbers to bullets keeps the item in one list
    View->RichEditor->setTextCursor(QTextCursor(item));
    Click(View->Editor->ActionBulletList);
    EXPECT_EQ(item.textList()->format().style(), QTextListFormat::ListDisc);
    Click(View->Editor->ActionBulletList);
    EXPECT_EQ(item.textList(), nullptr);

    // all of it survives the document's way out and back in
    const QString rtf = View->Document();
    View->SetDocument(rtf);
    EXPECT_EQ(View->Document(), rtf);
    EXPECT_EQ(View->RichEditor->toPlainText(), QStringLiteral("Жирный обычный\nпункт"));
}

TEST_F(ViewRtfEditorTest, ReadOnlyBlocksTypingAndTheToolBar)
{
    View->SetDocument(Letter);
    View->SetIsEditable(false);
    EXPECT_FALSE(View->RectangleToolBar->isEnabled());
    EXPECT_TRUE(View->RichEditor->isReadOnly());

    Type(QStringLiteral("xyz"));
    QTest::keyClick(View->RichEditor, Qt::Key_Backspace);
    QTest::keyClick(View->RichEditor, Qt::Key_V, Qt::ControlModifier);
    SelectAll();
    Click(View->Editor->ActionItalic);
    Click(View->Editor->ActionCut);
    View->Editor->ActionUnderline->trigger(); // even a shortcut changes nothing
    EXPECT_EQ(View->RichEditor->toPlainText(), QStringLiteral("Привет\nМир"));
    EXPECT_FALSE(FormatAt(0).fontItalic());
    EXPECT_FALSE(FormatAt(0).fontUnderline());

    // re-enabling clicks keeps the chosen state
    View->DisableClicks();
    View->EnableClicks();
    EXPECT_TRUE(View->RichEditor->isReadOnly());
    EXPECT_FALSE(View->RectangleToolBar->isEnabled());

    View->SetIsEditable(true);
    View->DisableClicks();
    EXPECT_TRUE(View->RichEditor->isReadOnly());
    EXPECT_FALSE(View->RectangleToolBar->isEnabled());
    View->ShowWait();
    View->AfterSwitchToView();
    EXPECT_FALSE(View->IsWaitShown());
    EXPECT_FALSE(View->RichEditor->isReadOnly());
    EXPECT_TRUE(View->RectangleToolBar->isEnabled());
    View->RichEditor->moveCursor(QTextCursor::End);
    Type(QStringLiteral("!"));
    EXPECT_EQ(View->RichEditor->toPlainText(), QStringLiteral("Привет\nМир!"));
}

TEST_F(ViewRtfEditorTest, OpensRtfAndTextFiles)
{
    QTemporaryDir dir;
    auto write = [&dir](const QString &AName, const QByteArray &ABytes) {
        QFile file(dir.filePath(AName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ABytes);
        return file.fileName();
    };
    // raw code-page bytes in the text, as some writers leave them
    View->OpenDocumentFile(write(QStringLiteral("letter.rtf"), "{\\rtf1\\ansi\\ansicpg1251 \xcf\xf0\xe8 \\'e2\\'e5\\'f2}"));
    EXPECT_EQ(View->RichEditor->toPlainText(), QStringLiteral("При вет"));

    View->OpenDocumentFile(write(QStringLiteral("note.txt"), QStringLiteral("Заметка {\\rtf}").toUtf8()));
    EXPECT_EQ(View->RichEditor->toPlainText(), QStringLiteral("Заметка {\\rtf}"));

    TLogCapture log;
    View->OpenDocumentFile(dir.filePath(QStringLiteral("missing.rtf")));
    EXPECT_EQ(View->RichEditor->toPlainText(), QStringLiteral("Заметка {\\rtf}"));
    EXPECT_EQ(log.Lines().size(), 1);
}
