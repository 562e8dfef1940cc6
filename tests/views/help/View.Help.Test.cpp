// The help screens: the paragraphs handed over from the screen before, and
// the read-only rich-text document converted without any file.
#include "support/ScreenFixture.h"
#include "views/base/View.Registrations.h"
#include "views/help/View.Help.h"

#include <QLabel>
#include <QTextEdit>

namespace {

class HelpViewsTest : public ScreenFixture
{
};

TEST_F(HelpViewsTest, ParagraphsComeFromTheScreenBefore)
{
    auto *view = Open<TViewHelp>();
    const auto table = TViewRegistrations::Production();
    const TViewSwitchProc *proc = table->Switch(QStringLiteral("TViewHelp"));
    ASSERT_NE(proc, nullptr);
    ASSERT_TRUE(proc->HandOver);
    proc->HandOver(view, nullptr);
    EXPECT_TRUE(view->TextContent->text().isEmpty());
    view->ShowHelp(QStringList{QStringLiteral("Первая строка."), QStringLiteral("Вторая строка.")});
    EXPECT_EQ(view->TextContent->text(), QStringLiteral("Первая строка.\nВторая строка."));
    view->ShowHelp(QStringList());
    EXPECT_TRUE(view->TextContent->text().isEmpty());
    EXPECT_FALSE(view->IsHelpAvaliable());
    EXPECT_TRUE(IsViewHelp(TViewHelp::StaticViewClass()));
    EXPECT_FALSE(IsViewHelp(TViewRtfHelp::StaticViewClass()));
}

TEST_F(HelpViewsTest, RichTextIsShownReadOnlyAndReadBackWithoutFiles)
{
    auto *view = Open<TViewRtfHelp>();
    EXPECT_TRUE(view->RichEditor->isReadOnly());
    EXPECT_TRUE(view->Help().startsWith(QStringLiteral("{\\rtf"))) << "an empty document";
    view->SetHelp(QStringLiteral("{\\rtf1\\ansi {\\b \\u1057?\\u1087?\\u1088?\\u1072?\\u1074?\\u1082?\\u1072?}\\par}"));
    EXPECT_EQ(view->RichEditor->toPlainText().trimmed(), QStringLiteral("Справка"));
    EXPECT_TRUE(view->Help().contains(QStringLiteral("\\u1057?")));
    view->SetHelp(QStringLiteral("not rtf"));
    EXPECT_TRUE(view->RichEditor->toPlainText().isEmpty());
    view->SetHelp(QStringLiteral("{\\rtf1 text}"));
    view->ApplyDefaultValues();
    EXPECT_TRUE(view->RichEditor->toPlainText().isEmpty());
}

} // namespace
