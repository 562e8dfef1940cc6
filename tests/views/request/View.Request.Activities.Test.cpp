// The activities panel of a request card and its comment dialog: titles and
// headers by the kind of steps, the row texts and colours, the comment
// pictures, the avatars arriving through the download cache, and the comment
// written in the dialog as the card reads it.
#include "controllers/download/Controller.Download.h"
#include "controllers/request/Controller.Request.h"
#include "fake_service/FakeService.Requests.h"
#include "forms/request/Form.Request.Activity.Comment.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "support/ScreenFixture.h"
#include "views/request/View.Request.Activities.h"
#include "views/request/View.Request.Activity.Comment.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using TStatus = TRequestActivityStatus;
using TKind = TRequestActivityType;
constexpr int Row1 = TGrid::FixedRows;

struct TStep
{
    TStep(TKind AKind, TStatus AStatus, QString AComment = {}, std::int64_t APlannedSignerId = 5,
          TDateTime ADeadline = 0)
        : Kind(AKind), Status(AStatus), Comment(std::move(AComment)), PlannedSignerId(APlannedSignerId),
          Deadline(ADeadline)
    {
    }
    TKind Kind;
    TStatus Status;
    QString Comment;
    std::int64_t PlannedSignerId;
    TDateTime Deadline;
};

std::unique_ptr<TRequestActivities> Steps(std::initializer_list<TStep> ASteps)
{
    auto steps = std::make_unique<TRequestActivities>();
    std::int64_t id = 100;
    for (const TStep &step : ASteps) {
        steps->Add(id++, step.Kind);
        TRequestActivity &item = steps->GetItem(steps->Last());
        item.SetStatus(step.Status);
        item.SetComment(step.Comment);
        item.SetPlannedSignerId(step.PlannedSignerId);
        item.SetPlannedSignerTitle(QStringLiteral("Петров Пётр"));
        item.SetDeadline(step.Deadline);
    }
    return steps;
}

QImage Resource(const char *AName) { return TViewBase::RetrieveImageResource(QString::fromLatin1(AName)); }

// The picture a cell shows; null without one.
QImage CellPicture(const TGrid *AGrid, int ACol, int ARow)
{
    const TGridCellControl *control = AGrid->CellControl(ACol, ARow);
    return control && control->Kind == TGridCellKind::Bitmap ? control->Bitmap.toImage() : QImage();
}

bool IsPicture(const QImage &AShown, const char *AResource)
{
    return !AShown.isNull() && AShown.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                                   Resource(AResource).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class RequestActivitiesTest : public ScreenFixture
{
protected:
    TViewRequestActivities *OpenPanel(const std::unique_ptr<TRequestActivities> &ASteps)
    {
        return OpenPanel(*ASteps);
    }
    TViewRequestActivities *OpenPanel(const TRequestActivities &ASteps)
    {
        auto *panel = Open<TViewRequestActivities>();
        panel->SetActivities(&ASteps);
        return panel;
    }

    // Clicks the comment picture of ARow; AUser acts in the dialog once it is up.
    void ClickComment(TViewRequestActivities *APanel, int ARow,
                      const std::function<void(TFormRequestActivityComment &)> &AUser)
    {
        bool isShown = false;
        QTimer::singleShot(0, [&] {
            auto *form = dynamic_cast<TFormRequestActivityComment *>(QApplication::activeModalWidget());
            isShown = form != nullptr;
            if (!form)
                return;
            AUser(*form);
            QTimer::singleShot(5000, form, [form] { form->reject(); });
        });
        APanel->GridEntities->ClickCellControl(TViewRequestActivities::ColumnComment, ARow);
        EXPECT_TRUE(isShown);
    }

    static QString Comment(const TViewRequestActivities *APanel)
    {
        QString comment;
        EXPECT_TRUE(APanel->TryGetCurrentComment(comment));
        return comment;
    }
};

TEST_F(RequestActivitiesTest, TitleHeaderAndHeightFollowTheKindOfSteps)
{
    const struct
    {
        std::vector<TKind> Kinds;
        const char *Title;
        const char *Header;
    } cases[] = {
        {{}, "", ""},
        {{TKind::Approval, TKind::Approval}, "СОГЛАСОВАНИЕ", "Подписант"},
        {{TKind::Execute}, "ИСПОЛНЕНИЕ", "Исполнитель"},
        {{TKind::Confirmation, TKind::Confirmation, TKind::Confirmation}, "ПОДТВЕРЖДЕНИЕ", "Подписант"},
    };
    auto *panel = Open<TViewRequestActivities>();
    int heightChanges = 0;
    panel->SetOnHeightChange([&](TViewBase *ASender) { heightChanges += ASender == panel; });
    for (const auto &test : cases) {
        TRequestActivities steps;
        for (TKind kind : test.Kinds)
            steps.Add(-1, kind);
        panel->SetActivities(&steps);
        SCOPED_TRACE(test.Title);
        EXPECT_EQ(panel->LabelHeaderTitle->text(), QString::fromUtf8(test.Title));
        EXPECT_EQ(panel->GridEntities->Cells(TViewRequestActivities::ColumnPlannedSigner, 0),
                  QString::fromUtf8(test.Header));
        EXPECT_EQ(panel->GridEntities->Cells(TViewRequestActivities::ColumnSigner, 0), "Подпись");
        EXPECT_EQ(panel->GridEntities->RowCount(), TGrid::FixedRows + int(test.Kinds.size()));
        // The header, the grid's margins, the header row and 52 for each step.
        EXPECT_EQ(panel->RetrieveHeight(), 103 + 52 * int(test.Kinds.size()));
        EXPECT_EQ(panel->height(), 103 + 52 * int(test.Kinds.size()));
    }
    EXPECT_EQ(heightChanges, 3) << "every step count differs from the one before";
}

TEST_F(RequestActivitiesTest, RowsShowStateDeadlineAndCommentPicture)
{
    const TDateTime deadline = EncodeDateTime(2024, 3, 5, 14, 30, 0, 0);
    auto *panel = OpenPanel(Steps({{TKind::Execute, TStatus::Signed, QStringLiteral("Готово")},
                                   {TKind::Execute, TStatus::Rejected},
                                   {TKind::Execute, TStatus::Action, QString(), 5, deadline},
                                   {TKind::Execute, TStatus::WaitingAction},
                                   {TKind::Execute, TStatus::WaitingQueue, QString(), -1},
                                   {TKind::Execute, TStatus::New},
                                   {TKind::Execute, TStatus::Unknow}}));
    const TGrid *grid = panel->GridEntities;
    const struct
    {
        const char *State;
        const char *FontKey; // the state's colour; null: the cells' own
        const char *Picture; // the comment picture; null: none
    } rows[] = {
        {"Выполнено", "font_green", "res_message_normal_18x18"},
        {"Отклонено", "font_red", nullptr},
        {"На исполнении", nullptr, "res_edit_message_normal_18x18"},
        {"На исполнении", nullptr, nullptr},
        {"Ожидание", nullptr, nullptr},
        {"", nullptr, "res_edit_message_normal_18x18"},
        {"", nullptr, nullptr},
    };
    for (int i = 0; i < int(std::size(rows)); ++i) {
        SCOPED_TRACE(i);
        const int row = Row1 + i;
        EXPECT_EQ(grid->Cells(TViewRequestActivities::ColumnStatus, row), QString::fromUtf8(rows[i].State));
        TGridCellLayout layout;
        grid->RetrieveCellLayout(TViewRequestActivities::ColumnStatus, row, layout, TGridCellState::Normal);
        EXPECT_EQ(layout.FontColor.rgba(),
                  panel->GetThemeColor(QString::fromLatin1(rows[i].FontKey ? rows[i].FontKey : "grid_cell_font")));
        const QImage picture = CellPicture(grid, TViewRequestActivities::ColumnComment, row);
        if (rows[i].Picture)
            EXPECT_TRUE(IsPicture(picture, rows[i].Picture));
        else
            EXPECT_TRUE(picture.isNull());
    }
    EXPECT_EQ(grid->Cells(TViewRequestActivities::ColumnDeadline, Row1 + 2), "05.03.2024 14:30");
    EXPECT_EQ(grid->Cells(TViewRequestActivities::ColumnDeadline, Row1), "");
    EXPECT_EQ(grid->Cells(TViewRequestActivities::ColumnPlannedSigner, Row1), "Петров Пётр");
    EXPECT_FALSE(CellPicture(grid, TViewRequestActivities::ColumnPlannedSigner, Row1).isNull());
    // Nobody planned: no name, no avatar.
    EXPECT_EQ(grid->Cells(TViewRequestActivities::ColumnPlannedSigner, Row1 + 4), "");
    EXPECT_TRUE(CellPicture(grid, TViewRequestActivities::ColumnPlannedSigner, Row1 + 4).isNull());
    // The avatar sits before the name and does not react; the comment picture does.
    EXPECT_EQ(grid->CellControl(TViewRequestActivities::ColumnPlannedSigner, Row1)->Alignment, Qt::AlignLeft);
    EXPECT_FALSE(grid->CellControl(TViewRequestActivities::ColumnPlannedSigner, Row1)->IsClickable);
    EXPECT_TRUE(grid->CellControl(TViewRequestActivities::ColumnComment, Row1)->IsClickable);
}

TEST_F(RequestActivitiesTest, TheCurrentCommentIsTheFirstStepWaitingForTheUser)
{
    auto *panel = OpenPanel(Steps({{TKind::Approval, TStatus::Signed, QStringLiteral("ок")},
                                   {TKind::Approval, TStatus::WaitingAction, QStringLiteral("чужой")},
                                   {TKind::Approval, TStatus::Action, QStringLiteral("мой<br>текст")},
                                   {TKind::Approval, TStatus::New, QStringLiteral("второй")}}));
    EXPECT_EQ(Comment(panel), "мой<br>текст");

    panel->SetActivities(Steps({{TKind::Approval, TStatus::Signed}, {TKind::Approval, TStatus::WaitingQueue}}).get());
    QString comment = QStringLiteral("left over");
    EXPECT_FALSE(panel->TryGetCurrentComment(comment));
    EXPECT_EQ(comment, "");
}

// The avatar of a step fetched from the service shows the placeholder until
// the download cache has the photo, then the photo, on the next tick.
TEST_F(RequestActivitiesTest, AnAvatarAppearsOnceTheServiceServedIt)
{
    QTemporaryDir cache;
    FBroker.SetDownloadedPath(cache.path());
    TBrokerTaskDownloadFile::SetChunkPause(std::chrono::milliseconds(0));
    QImage red(60, 60, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    FService.AddFile("/files/a10.png", png.toStdString());
    const FakeRequests requests = AddFakeRequests(FService);
    const std::int64_t id = requests.Add(
        R"({"kind":"dismiss","name":"Увольнение","client_system_id":1,"status_state":"on_approved"})",
        {R"({"kind":"coordinator","user_id":10,"status_state":"for_approval","user":{"id":10,"surname":"Петров",)"
         R"("name":"Пётр","avatar_small_url":")" + FService.BaseUrl() + R"(/files/a10.png"}})"});
    const auto status = std::make_shared<TBrokerTaskStatus<TRequest>>();
    StartRequestRetrieve(&FBroker, status, id, nullptr);
    RunQueued();
    ASSERT_EQ(status->State(), TDataState::Success);

    auto *panel = OpenPanel(status->Entity().Activities());
    const QImage placeholder = CellPicture(panel->GridEntities, TViewRequestActivities::ColumnPlannedSigner, Row1);
    ASSERT_FALSE(placeholder.isNull());
    EXPECT_EQ(panel->PendingPhotos().size(), 1u);
    Tick();
    EXPECT_EQ(panel->PendingPhotos().size(), 1u) << "nothing cached yet";

    RunDownloads();
    Tick();
    EXPECT_TRUE(panel->PendingPhotos().empty());
    const QImage photo = CellPicture(panel->GridEntities, TViewRequestActivities::ColumnPlannedSigner, Row1);
    ASSERT_EQ(photo.size(), QSize(42, 42));
    EXPECT_EQ(photo.pixelColor(21, 21), QColor(Qt::red));
    EXPECT_EQ(photo.pixelColor(0, 0).alpha(), 0) << "round: the corners stay clear";
    TBrokerTaskDownloadFile::SetChunkPause(TBrokerTaskDownloadFile::DefaultChunkPause);
}

TEST_F(RequestActivitiesTest, TheDialogWritesTheCurrentCommentAsLinesJoinedWithBr)
{
    auto *panel = OpenPanel(Steps({{TKind::Approval, TStatus::Signed}, {TKind::Approval, TStatus::Action}}));
    int resets = 0;
    panel->SetOnResetErrors([&](TViewBase *) { ++resets; });
    const int current = Row1 + 1;

    ClickComment(panel, current, [](TFormRequestActivityComment &AForm) {
        EXPECT_FALSE(AForm.View()->MemoComment->isReadOnly());
        EXPECT_TRUE(AForm.View()->ButtonCancel->isVisible());
        QTest::keyClicks(AForm.View()->MemoComment, "a");
        QTest::keyClick(AForm.View()->MemoComment, Qt::Key_Return);
        QTest::keyClicks(AForm.View()->MemoComment, "b");
        QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
    });
    EXPECT_EQ(Comment(panel), "a<br>b");
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(IsPicture(CellPicture(panel->GridEntities, TViewRequestActivities::ColumnComment, current),
                          "res_message_normal_18x18"));

    // Escape leaves the comment as it was.
    ClickComment(panel, current, [](TFormRequestActivityComment &AForm) {
        EXPECT_EQ(AForm.View()->MemoComment->toPlainText(), "a\nb");
        QTest::keyClicks(AForm.View()->MemoComment, "zzz");
        QTest::keyClick(&AForm, Qt::Key_Escape);
    });
    EXPECT_EQ(Comment(panel), "a<br>b");

    // Erased, the step offers writing again.
    ClickComment(panel, current, [](TFormRequestActivityComment &AForm) {
        AForm.View()->MemoComment->clear();
        QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
    });
    EXPECT_EQ(Comment(panel), "");
    EXPECT_TRUE(IsPicture(CellPicture(panel->GridEntities, TViewRequestActivities::ColumnComment, current),
                          "res_edit_message_normal_18x18"));
}

TEST_F(RequestActivitiesTest, AnotherStepsCommentOpensReadOnlyAsPlainText)
{
    auto *panel = OpenPanel(Steps({{TKind::Approval, TStatus::Signed, QStringLiteral("<b>да</b><br><br>ок")}}));
    ClickComment(panel, Row1, [](TFormRequestActivityComment &AForm) {
        TViewRequestActivityComment *view = AForm.View();
        EXPECT_EQ(AForm.windowTitle(), "Комментарий");
        EXPECT_EQ(view->LabelHeaderTitle->text(), "Комментарий:");
        EXPECT_EQ(view->MemoComment->toPlainText(), "<b>да</b>\n\nок") << "markup is shown as typed";
        EXPECT_TRUE(view->MemoComment->isReadOnly());
        EXPECT_FALSE(view->ButtonCancel->isVisible());
        QTest::keyClick(view->MemoComment, Qt::Key_Escape);
    });
    ClickComment(panel, Row1, [](TFormRequestActivityComment &AForm) {
        QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
    });
    EXPECT_EQ(panel->Activities().GetItem(0).Comment(), "<b>да</b><br><br>ок");
}

TEST(RequestActivityCommentDialog, IsSizedToItsLayoutWithOkAtTheRight)
{
    TFormRequestActivityComment form(nullptr, nullptr);
    QTimer::singleShot(0, &form, [&form] {
        TViewRequestActivityComment *view = form.View();
        EXPECT_EQ(form.width(), 500);
        EXPECT_EQ(form.height(), 292);
        EXPECT_EQ(view->ButtonOk->geometry().right(), view->LayoutButtons->width() - 1);
        EXPECT_EQ(view->ButtonOk->x() - view->ButtonCancel->geometry().right() - 1, 5);
        EXPECT_TRUE(view->ButtonOk->isDefault());
        QTest::mouseClick(view->ButtonCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(form.StartModal(QStringLiteral("a<br>b"), false));
    EXPECT_EQ(form.Comment(), "a<br>b");
}

} // namespace
