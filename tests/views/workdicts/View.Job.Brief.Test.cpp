// The job brief editor on the stand-in: the brief goes out and comes back as
// the same Cyrillic text, a save needs a job, read-only mode offers no save,
// and a failed save says why and keeps the text.
#include "controllers/Controller.Broker.Status.h"
#include "controllers/workdicts/Controller.Job.h"
#include "fake_service/FakeService.WorkDicts.h"
#include "platform/Platform.Rtf.h"
#include "support/ScreenFixture.h"
#include "views/workdicts/View.Job.Brief.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>

namespace {

// The screen the editor is opened from.
class TJobBriefTestOrigin : public TViewBase
{
    CORVANTA_VIEW_CLASS(TJobBriefTestOrigin)
public:
    using TViewBase::TViewBase;
};
CORVANTA_VIEW_CLASS_IMPL(TJobBriefTestOrigin, TViewBase)

class JobBriefTest : public ScreenFixture
{
protected:
    JobBriefTest()
    {
        AddFakeWorkDicts(FService);
        // "Ведёт учёт." as an RTF brief.
        FJob.SetClientSystemId(1);
        FJob.SetTitle(QStringLiteral("Бухгалтер"));
        FJob.SetVisible(true);
        FJob.SetBrief(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard \\u1042?\\u1077?\\u1076?\\u1105?\\u1090? "
                                     "\\u1091?\\u1095?\\u1105?\\u1090?.\\par}"));
        FJob.SetId(FService.AddRecord(
            "/jobs", R"({"client_system_id":1,"visible":true,"brief_visible":false,"is_default":false,"name":"Бухгалтер","brief":""})"));
    }

    TViewJobBrief *OpenWith(const TJob *AJob, bool AIsEditable)
    {
        auto *view = Open<TViewJobBrief>(TJobBriefTestOrigin::StaticViewClass(), [&](TViewJobBrief *AView) {
            AView->SetJob(AJob);
            AView->SetIsEditable(AIsEditable);
        });
        Settle();
        return view;
    }

    void TypeAtEnd(TViewJobBrief *AView, const QString &AText)
    {
        AView->RichEditor->setFocus();
        AView->RichEditor->moveCursor(QTextCursor::End);
        for (const QChar c : AText)
            QTest::sendKeyEvent(QTest::Click, AView->RichEditor, c == u' ' ? Qt::Key_Space : Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
    }

    // The job as the service now lists it, into AJob.
    void Reload(TJob &AJob)
    {
        TFilterJobs filter;
        filter.SetClientSystemId(1);
        FBroker.Jobs().Clear();
        StartHeldEntitiesRetrieve<TJobEntity>(FBroker, filter);
        RunQueued();
        TLockScope lock(FBroker.Jobs());
        if (const int index = FBroker.Jobs().IndexOfById(FJob.Id(), false); index >= 0)
            AJob.Assign(&FBroker.Jobs().GetItem(index));
    }

    TJob FJob;
};

} // namespace

TEST_F(JobBriefTest, CyrillicBriefGoesToTheServiceAndComesBackTheSame)
{
    TViewJobBrief *view = OpenWith(&FJob, true);
    EXPECT_EQ(view->LabelHeaderTitle2->text(), QStringLiteral("Бухгалтер"));
    EXPECT_EQ(view->RichEditor->toPlainText(), QStringLiteral("Ведёт учёт."));
    ASSERT_TRUE(view->ButtonSave->isVisible());
    EXPECT_EQ(view->ButtonCancel->text(), QStringLiteral("ОТМЕНА"));
    EXPECT_LT(view->ButtonSave->x(), view->ButtonCancel->x()) << "save stands left of cancel";

    TypeAtEnd(view, QStringLiteral(" Сверяет акты, ёжик!"));
    QTest::mouseClick(view->ButtonSave, Qt::LeftButton);
    Settle();
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Должностная инструкция сохранена.")});
    const auto puts = FService.Requests("PUT", "/jobs/*");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Path, "/jobs/" + std::to_string(FJob.Id()));
    EXPECT_NE(puts[0].Body.find("\"name\":\"Бухгалтер\""), std::string::npos) << "the rest of the job goes as it was";

    TJob stored;
    Reload(stored);
    EXPECT_EQ(stored.Brief(), view->Document()) << "the brief is stored as the editor wrote it";
    Open<TViewJobBrief>(TJobBriefTestOrigin::StaticViewClass(), [&](TViewJobBrief *AView) { AView->SetJob(&stored); });
    auto *again = static_cast<TViewJobBrief *>(FView);
    EXPECT_EQ(again->RichEditor->toPlainText(), QStringLiteral("Ведёт учёт. Сверяет акты, ёжик!"));

    // A second save works the same way: the status object is free again.
    TypeAtEnd(again, QStringLiteral("!"));
    QTest::mouseClick(again->ButtonSave, Qt::LeftButton);
    Settle();
    EXPECT_EQ(FService.Requests("PUT", "/jobs/*").size(), 2u);
    EXPECT_EQ(FHost.Popups.size(), 2);
}

TEST_F(JobBriefTest, WithoutAJobThereIsNothingToSave)
{
    TViewJobBrief *view = OpenWith(nullptr, true);
    EXPECT_TRUE(view->LabelHeaderTitle2->text().isEmpty());
    EXPECT_TRUE(view->RichEditor->document()->isEmpty());
    EXPECT_FALSE(view->RichEditor->isReadOnly());
    EXPECT_FALSE(view->ButtonSave->isVisible());

    TypeAtEnd(view, QStringLiteral("Текст"));
    view->ButtonSaveClick();
    Settle();
    EXPECT_TRUE(FService.Requests("PUT", "/jobs/*").empty());
    EXPECT_TRUE(FService.Requests("PUT", "/jobs/-1").empty());
    EXPECT_TRUE(FHost.Popups.isEmpty());
}

TEST_F(JobBriefTest, ReadOnlyOffersNoSaveAndCloseGoesBackWithoutARequest)
{
    TViewJobBrief *view = OpenWith(&FJob, false);
    EXPECT_FALSE(view->ButtonSave->isVisible());
    EXPECT_EQ(view->ButtonCancel->text(), QStringLiteral("ЗАКРЫТЬ"));
    EXPECT_TRUE(view->RichEditor->isReadOnly());
    EXPECT_FALSE(view->RectangleToolBar->isEnabled());
    view->ButtonSaveClick();

    QTest::mouseClick(view->ButtonCancel, Qt::LeftButton);
    EXPECT_EQ(Settle(), TJobBriefTestOrigin::StaticViewClass());
    EXPECT_TRUE(FService.Requests("PUT", "/jobs/*").empty());

    // Editable again, cancelling after an edit drops it just the same.
    view->SetIsEditable(true);
    EXPECT_EQ(view->ButtonCancel->text(), QStringLiteral("ОТМЕНА"));
    TypeAtEnd(view, QStringLiteral("x"));
    QTest::mouseClick(view->ButtonCancel, Qt::LeftButton);
    EXPECT_EQ(Settle(), TJobBriefTestOrigin::StaticViewClass());
    EXPECT_TRUE(FService.Requests("PUT", "/jobs/*").empty());
}

TEST_F(JobBriefTest, AFailedSaveSaysWhyAndKeepsTheText)
{
    const struct
    {
        FakeFault Fault;
        QString Message;
    } cases[] = {
        {FakeFault::Refuse(422), QStringLiteral("Не удается сохранить должностную инструкцию.")},
        {FakeFault::Drop(), QStringLiteral("Отсутствует соединение с Интернет.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Message.toStdString());
        FService.ClearFaults();
        FHost.Popups.clear();
        FService.AddFault("PUT", "/jobs/*", c.Fault);
        TViewJobBrief *view = OpenWith(&FJob, true);
        TypeAtEnd(view, QStringLiteral(" Правка"));
        QTest::mouseClick(view->ButtonSave, Qt::LeftButton);
        Settle();
        EXPECT_EQ(FHost.Popups, QStringList{c.Message});
        EXPECT_EQ(view->RichEditor->toPlainText(), QStringLiteral("Ведёт учёт. Правка"));
        EXPECT_TRUE(view->ButtonSave->isEnabled());
        EXPECT_TRUE(view->ButtonCancel->isEnabled());
        EXPECT_FALSE(view->IsWaitShown());
    }
}

TEST_F(JobBriefTest, ABriefInPlainTextShowsAndIsKept)
{
    FJob.SetBrief(QStringLiteral("Ведёт учёт.\nСверяет акты."));
    TViewJobBrief *view = OpenWith(&FJob, true);
    EXPECT_EQ(view->RichEditor->toPlainText(), QStringLiteral("Ведёт учёт.\nСверяет акты."));
    QTest::mouseClick(view->ButtonSave, Qt::LeftButton);
    Settle();
    TJob stored;
    Reload(stored);
    QTextDocument saved;
    RtfToDocument(stored.Brief(), saved);
    EXPECT_EQ(saved.toPlainText(), QStringLiteral("Ведёт учёт.\nСверяет акты.")) << "saved as RTF, text and all";
}
