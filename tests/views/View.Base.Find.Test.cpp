// The first-generation picker base, driven like a user through a picker over
// an in-memory list that answers each retrieve at once: pager, typing delay,
// selection by id and by code, OK rules, page size and its setting, errors.
#include "views/base/View.Base.Find.h"

#include "controllers/Controller.Broker.h"
#include "helpers/Helper.Align.h"
#include "core/Model.RemoteData.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct TMemoryItem
{
    std::int64_t Id = -1;
    QString Code;
    QString Title;
    QString Description;
};

// A picker over Source: each retrieve is recorded and answered at once,
// filtered by the typed text and cut into pages, or failed as asked.
class TMemoryFindView : public TViewBaseFind
{
    CORVANTA_VIEW_CLASS(TMemoryFindView)
public:
    struct TRequest
    {
        int Page = 0;
        int PerPage = 0;
        QString Text;
    };

    explicit TMemoryFindView(TBroker *ABroker) : TViewBaseFind(ABroker) {}

    QList<TMemoryItem> Source;
    QList<TRequest> Requests;
    bool IsPagesHidden = false;
    // Failed answers: the remote state (Success for a refusal) and its error.
    bool IsFailing = false;
    TRemoteDataState FailRemoteState = TRemoteDataState::Success;
    QString FailError;

    TRemoteData *GetStatusListRetrieve() const override { return FStatus.get(); }
    int GetCurrentPage() const override { return FPage; }
    int GetItemsCount() const override { return int(FItems.size()); }
    int GetTotalPages() const override { return FTotal; }
    bool GetIsPagesHidden() const override { return IsPagesHidden; }
    std::int64_t GetItemId(int AIndex) const override { return IsIn(AIndex) ? FItems[AIndex].Id : -1; }
    QString GetItemCode(int AIndex) const override { return IsIn(AIndex) ? FItems[AIndex].Code : QString(); }
    QString GetItemTitle(int AIndex) const override { return IsIn(AIndex) ? FItems[AIndex].Title : QString(); }
    QString GetItemDescription(int AIndex) const override
    {
        return IsIn(AIndex) ? FItems[AIndex].Description : QString();
    }
    void AssignListRetrieve() override
    {
        FItems = FAnswer;
        FPage = FAnswerPage;
        FTotal = FAnswerTotal;
    }
    void ClearList() override
    {
        TViewBaseFind::ClearList();
        FItems.clear();
        FPage = 0;
        FTotal = 0;
    }
    void StartListRetrieve(int APage, int APerPage) override
    {
        TViewBaseFind::StartListRetrieve(APage, APerPage);
        const TRequest request{std::max(1, APage), APerPage < 1 ? GetItemsPerPage() : APerPage, FilterText()};
        Requests.append(request);
        FStatus = std::make_shared<TRemoteData>();
        if (IsFailing) {
            FStatus->SetRemoteState(FailRemoteState);
            FStatus->SetRemoteError(FailError);
            FStatus->SetState(TDataState::Failed);
            return;
        }
        QList<TMemoryItem> found;
        for (const TMemoryItem &item : Source)
            if (item.Title.contains(request.Text))
                found.append(item);
        FAnswerTotal = int((found.size() + request.PerPage - 1) / request.PerPage);
        FAnswerPage = FAnswerTotal == 0 ? 0 : std::min(request.Page, FAnswerTotal);
        FAnswer = found.mid((FAnswerPage - 1) * request.PerPage, request.PerPage);
        FStatus->SetState(TDataState::Success);
    }

private:
    bool IsIn(int AIndex) const { return AIndex >= 0 && AIndex < FItems.size(); }

    std::shared_ptr<TRemoteData> FStatus;
    QList<TMemoryItem> FItems, FAnswer;
    int FPage = 0, FTotal = 0, FAnswerPage = 0, FAnswerTotal = 0;
};
CORVANTA_VIEW_CLASS_IMPL(TMemoryFindView, TViewBaseFind)

// Stands for the help screen a picker may be left for.
class TViewHelp : public TViewBase
{
    CORVANTA_VIEW_CLASS(TViewHelp)
public:
    using TViewBase::TViewBase;
};
CORVANTA_VIEW_CLASS_IMPL(TViewHelp, TViewBase)

// The main window's side: the error popups.
class TFindPopupHost : public QWidget, public TViewHost
{
public:
    void StartPopupMessage(const QString &AText, const QString &, TPopupMessageType) override { Popups.append(AText); }
    QStringList Popups;
};

QList<TMemoryItem> NumberedItems(int ACount)
{
    QList<TMemoryItem> items;
    for (int i = 1; i <= ACount; ++i)
        items.append({i, QString(), QStringLiteral("Item %1").arg(i), QString()});
    return items;
}

class ViewBaseFindTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TViewBase::SetClock([this] { return Now; });
        View.reset(static_cast<TMemoryFindView *>(TMemoryFindView::StaticViewClass()->Create(nullptr, &Broker)));
        View->resize(460, 570);
        View->InitializeView();
        View->show();
    }
    void TearDown() override
    {
        View.reset();
        TViewBase::SetClock(nullptr);
    }

    // Opens the picker over AItems (page size APerPage) and takes the first answer.
    void Open(QList<TMemoryItem> AItems, int APerPage = 50)
    {
        View->Source = std::move(AItems);
        View->SetItemsPerPage(APerPage);
        View->BeforeSwitchToView();
        Tick();
    }
    // One 50 ms tick of the host; true when the view asks to close with OK.
    bool Tick()
    {
        bool isOk = false;
        bool isCancel = false;
        View->ScreenTasks(isOk, isCancel);
        return isOk;
    }
    void Advance(double ASeconds) { Now += ASeconds / (24 * 60 * 60); }
    QFrame *Row(int AIndex) const { return View->GridRows().at(AIndex).RectangleTitle; }
    bool IsSelectedLook(int AIndex) const
    {
        // The selected cell template's fill.
        return Row(AIndex)->property("FillColor").value<QColor>() == QColor::fromRgba(0xFFCFE9F7);
    }

    TDateTime Now = 46000.5;
    TBroker Broker;
    TFindPopupHost Host;
    std::unique_ptr<TMemoryFindView> View;
};

} // namespace

TEST_F(ViewBaseFindTest, PagerShowsPageOfPagesAndArrowsByPosition)
{
    struct TCase
    {
        const char *Name;
        int Items;
        bool IsPagesHidden;
        QList<QPushButton *TViewBaseFind::*> Clicks;
        bool IsShown;
        QString Label;
        bool IsBackEnabled; // first and previous
        bool IsForwardEnabled; // next and last
        int LastRequestedPage;
    } cases[] = {
        {"no items", 0, false, {}, false, {}, false, false, 1},
        {"one page that fits", 5, false, {}, false, {}, false, false, 1},
        {"a list that is never paged", 120, true, {}, false, {}, false, false, 1},
        {"first of three", 120, false, {}, true, "1 / 3", false, true, 1},
        {"next", 120, false, {&TViewBaseFind::ButtonNextPage}, true, "2 / 3", true, true, 2},
        {"last", 120, false, {&TViewBaseFind::ButtonLastPage}, true, "3 / 3", true, false, 3},
        {"previous from the last",
         120,
         false,
         {&TViewBaseFind::ButtonLastPage, &TViewBaseFind::ButtonPrevPage},
         true,
         "2 / 3",
         true,
         true,
         2},
        {"first from the last",
         120,
         false,
         {&TViewBaseFind::ButtonLastPage, &TViewBaseFind::ButtonFirstPage},
         true,
         "1 / 3",
         false,
         true,
         1},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        View->IsPagesHidden = c.IsPagesHidden;
        Open(NumberedItems(c.Items));
        for (QPushButton *TViewBaseFind::*button : c.Clicks) {
            QTest::mouseClick(View.get()->*button, Qt::LeftButton);
            Tick();
        }
        EXPECT_EQ(!View->LayoutPages->isHidden(), c.IsShown);
        EXPECT_EQ(View->Requests.last().Page, c.LastRequestedPage);
        if (!c.IsShown)
            continue;
        EXPECT_EQ(View->LabelCurrentPage->text(), c.Label);
        EXPECT_EQ(View->ButtonFirstPage->isEnabled(), c.IsBackEnabled);
        EXPECT_EQ(View->ButtonPrevPage->isEnabled(), c.IsBackEnabled);
        EXPECT_EQ(View->ButtonNextPage->isEnabled(), c.IsForwardEnabled);
        EXPECT_EQ(View->ButtonLastPage->isEnabled(), c.IsForwardEnabled);
        // The pager sits between the list and the buttons.
        EXPECT_GE(View->LayoutPages->y(), View->RectangleGridContainer->geometry().bottom());
        EXPECT_LT(View->LayoutPages->y(), View->LayoutButtons->y());
    }
}

TEST_F(ViewBaseFindTest, SinglePageShowsThePagerOnlyWhenItsRowsDoNotFit)
{
    const int fit = View->RetrieveRowsThatFit();
    ASSERT_GT(fit, 5) << "the list has room for some rows";
    Open(NumberedItems(fit - 1), 100);
    EXPECT_TRUE(View->LayoutPages->isHidden());

    Open(NumberedItems(fit), 100);
    ASSERT_FALSE(View->LayoutPages->isHidden());
    EXPECT_EQ(View->LabelCurrentPage->text(), "1 / 1");
    const int requests = int(View->Requests.size());
    for (QPushButton *button : {View->ButtonFirstPage, View->ButtonPrevPage, View->ButtonNextPage, View->ButtonLastPage}) {
        EXPECT_FALSE(button->isEnabled());
        button->click();
    }
    View->ButtonLastPageClick();
    View->ButtonFirstPageClick();
    EXPECT_EQ(View->Requests.size(), requests) << "no page to go to";
}

TEST_F(ViewBaseFindTest, TypingStartsOneRetrieveASecondAfterTheLastKeystrokeAtPageOne)
{
    Open(NumberedItems(120));
    QTest::mouseClick(View->ButtonNextPage, Qt::LeftButton);
    Tick();
    ASSERT_EQ(View->Requests.size(), 2);

    for (const char *key : {" ", "1", "1"}) {
        QTest::keyClicks(View->EditGridHeaderFilter, QString::fromLatin1(key));
        Tick();
        Advance(0.4);
        Tick();
    }
    EXPECT_TRUE(View->ButtonClearFilter->isVisible());
    Advance(0.55);
    Tick();
    EXPECT_EQ(View->Requests.size(), 2) << "0.95 s after the last keystroke";
    Advance(0.1);
    Tick();
    ASSERT_EQ(View->Requests.size(), 3);
    EXPECT_EQ(View->Requests.last().Page, 1);
    EXPECT_EQ(View->Requests.last().Text, "11") << "trimmed";
    Tick();
    Advance(5);
    Tick();
    EXPECT_EQ(View->Requests.size(), 3) << "one retrieve per pause";
    ASSERT_EQ(View->GridRows().size(), 11u); // 11, 110 ... 119
    EXPECT_EQ(View->GridRows().front().LabelTitle->text(), "Item 11");

    // The clear button empties the filter, which counts as typing.
    QTest::mouseClick(View->ButtonClearFilter, Qt::LeftButton);
    EXPECT_TRUE(View->EditGridHeaderFilter->text().isEmpty());
    EXPECT_FALSE(View->ButtonClearFilter->isVisible());
    Advance(1.1);
    Tick();
    EXPECT_EQ(View->Requests.size(), 4);
}

TEST_F(ViewBaseFindTest, ClickSelectsByIdOrCodeAndDoubleClickConfirms)
{
    Open({{7, QString(), "by id", "seven"}, {-1, "USD", "by code", "dollar"}, {-1, "840", "numeric code", "also"}});
    View->SetIsDescriptionEnable(true);
    ASSERT_EQ(View->GridRows().size(), 3u);
    EXPECT_EQ(TagStringOf(Row(0)), "7") << "a row without a code carries its id";
    EXPECT_FALSE(View->ButtonOk->isEnabled());
    EXPECT_FALSE(View->ButtonUnselect->isEnabled());

    struct TCase
    {
        int Row;
        std::int64_t Id;
        QString Code;
        QString Description;
    } cases[] = {{0, 7, "", "seven"}, {1, -1, "USD", "dollar"}, {2, -1, "840", "also"}, {0, 7, "", "seven"}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Row);
        QTest::mouseClick(Row(c.Row), Qt::LeftButton);
        EXPECT_EQ(View->GetSelectedItemId(), c.Id);
        EXPECT_EQ(View->GetSelectedItemCode(), c.Code);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(IsSelectedLook(i), i == c.Row) << i;
        EXPECT_EQ(View->LabelDescription->text(), c.Description);
        EXPECT_TRUE(View->ButtonOk->isEnabled());
        EXPECT_TRUE(View->ButtonUnselect->isEnabled());
        EXPECT_FALSE(Tick()) << "a click alone does not confirm";
    }

    QTest::mouseDClick(Row(1), Qt::LeftButton);
    EXPECT_EQ(View->GetSelectedItemCode(), "USD");
    EXPECT_TRUE(Tick());
}

TEST_F(ViewBaseFindTest, OkNeedsASelectionUnlessUnselectIsAllowed)
{
    Open(NumberedItems(3));
    View->ButtonOkClick();
    EXPECT_FALSE(Tick()) << "nothing selected, unselect not allowed";

    QTest::mouseClick(Row(1), Qt::LeftButton);
    QTest::mouseClick(View->ButtonUnselect, Qt::LeftButton);
    EXPECT_EQ(View->GetSelectedItemId(), -1);
    EXPECT_FALSE(IsSelectedLook(1));
    EXPECT_FALSE(View->ButtonOk->isEnabled());
    EXPECT_FALSE(View->ButtonUnselect->isEnabled());

    View->SetIsUnselectEnable(true);
    EXPECT_TRUE(View->ButtonOk->isEnabled());
    QTest::mouseClick(View->ButtonOk, Qt::LeftButton);
    EXPECT_TRUE(Tick());
}

TEST_F(ViewBaseFindTest, StoredPageSizeIsReadAsNumberOrStringAndWrittenAsString)
{
    struct TCase
    {
        const char *Text;
        int Expected;
    } cases[] = {
        {R"({"Config":{"ItemsPerPage":25}})", 25},
        {R"({"Config":{"ItemsPerPage":"25"}})", 25},
        {R"({"Config":{"ItemsPerPage":0}})", 1},
        {R"({"Config":{"ItemsPerPage":"many"}})", 10},
        {R"({"ItemsPerPage":25})", 10},
        {R"({"Config":"25"})", 10},
        {"", 10},
        {"not json", 10},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Text);
        View->SetItemsPerPage(10);
        View->SetConfig(QString::fromUtf8(c.Text));
        EXPECT_EQ(View->GetItemsPerPage(), c.Expected);
        EXPECT_EQ(View->ButtonItemsPerPage->text(), QStringLiteral("На стр. %1").arg(c.Expected));
    }
    EXPECT_TRUE(View->Requests.isEmpty()) << "the setting starts no retrieve";
    View->SetItemsPerPage(100);
    EXPECT_EQ(View->Config(), R"({"Config":{"ItemsPerPage":"100"}})");
}

TEST_F(ViewBaseFindTest, PageSizeMenuRetrievesTheFirstPageAgain)
{
    Open(NumberedItems(120));
    QTest::mouseClick(View->ButtonNextPage, Qt::LeftButton);
    Tick();
    View->MenuItemItemsPerPage25->trigger();
    EXPECT_EQ(View->ButtonItemsPerPage->text(), "На стр. 25");
    EXPECT_EQ(View->Requests.last().Page, 1);
    EXPECT_EQ(View->Requests.last().PerPage, 25);
    Tick();
    EXPECT_EQ(View->LabelCurrentPage->text(), "1 / 5");
    EXPECT_EQ(View->GridRows().size(), 25u);
}

TEST_F(ViewBaseFindTest, FailedRetrieveShowsItsErrorAndEmptiesListSelectionAndPager)
{
    struct TCase
    {
        const char *Name;
        TRemoteDataState RemoteState;
        QString Error;
        QString Popup;
    } cases[] = {
        {"refused", TRemoteDataState::Success, "422", "Не удается загрузить список. (номер ошибки 422)."},
        {"no answer", TRemoteDataState::ConnectFailed, "", "Отсутствует соединение с Интернет."},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Host.Popups.clear();
        View->IsFailing = false;
        Open(NumberedItems(120));
        QTest::mouseClick(Row(2), Qt::LeftButton);
        ASSERT_FALSE(View->LayoutPages->isHidden());

        View->IsFailing = true;
        View->FailRemoteState = c.RemoteState;
        View->FailError = c.Error;
        QTest::mouseClick(View->ButtonNextPage, Qt::LeftButton);
        Tick();
        EXPECT_EQ(Host.Popups, QStringList{c.Popup});
        EXPECT_TRUE(View->GridRows().empty());
        EXPECT_EQ(View->RectangleGrid->height(), 0);
        EXPECT_TRUE(View->LayoutPages->isHidden());
        EXPECT_FALSE(View->HasSelection());
        EXPECT_TRUE(View->ButtonCancel->isEnabled()) << "the picker stays usable";
        Tick();
        EXPECT_EQ(Host.Popups.size(), 1) << "a failure is shown once";
    }
}

TEST_F(ViewBaseFindTest, BackFromHelpKeepsFilterPageAndSelection)
{
    Open(NumberedItems(120));
    QTest::mouseClick(View->ButtonNextPage, Qt::LeftButton);
    Tick();
    QTest::mouseClick(Row(3), Qt::LeftButton);
    const int requests = int(View->Requests.size());

    View->SetPrevView(TViewHelp::StaticViewClass());
    View->BeforeSwitchToView();
    Tick();
    EXPECT_EQ(View->Requests.size(), requests);
    EXPECT_EQ(View->LabelCurrentPage->text(), "2 / 3");
    EXPECT_EQ(View->GetSelectedItemId(), 54);
    EXPECT_TRUE(IsSelectedLook(3));

    // Any other entry starts again at page 1.
    View->SetPrevView(nullptr);
    View->BeforeSwitchToView();
    EXPECT_EQ(View->Requests.size(), requests + 1);
    EXPECT_EQ(View->Requests.last().Page, 1);
    Tick();
    EXPECT_EQ(View->LabelCurrentPage->text(), "1 / 3");
}

TEST_F(ViewBaseFindTest, RowsAreReusedAndSurplusRowsGo)
{
    Open(NumberedItems(60));
    ASSERT_EQ(View->GridRows().size(), 50u);
    QFrame *first = Row(0);
    EXPECT_EQ(View->RectangleGrid->height(), 50 * View->RowHeight() + 1);
    QTest::mouseClick(View->ButtonNextPage, Qt::LeftButton);
    Tick();
    ASSERT_EQ(View->GridRows().size(), 10u);
    EXPECT_EQ(Row(0), first) << "refilled, not rebuilt";
    EXPECT_EQ(View->GridRows().front().LabelTitle->text(), "Item 51");
    EXPECT_EQ(Row(9)->y(), 9 * View->RowHeight());
    EXPECT_EQ(View->RectangleGrid->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly).size(), 10);
}

TEST_F(ViewBaseFindTest, WaitingDisablesRowsAndNothingElseIsTouchedUntilTheAnswer)
{
    Open(NumberedItems(3));
    View->DisableClicks();
    for (QWidget *control : std::initializer_list<QWidget *>{View->ButtonOk, View->ButtonCancel, View->ButtonUnselect,
                                                             View->EditGridHeaderFilter, View->ButtonItemsPerPage})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    QTest::mouseClick(Row(0), Qt::LeftButton);
    EXPECT_FALSE(View->HasSelection()) << "rows ignore clicks while disabled";
    Tick();
    EXPECT_TRUE(View->ButtonCancel->isEnabled()) << "an idle tick enables the controls again";
    QTest::mouseClick(Row(0), Qt::LeftButton);
    EXPECT_EQ(View->GetSelectedItemId(), 1);
}

TEST_F(ViewBaseFindTest, AutoFocusEmptiesTheFilterHalfASecondAfterShowing)
{
    Open(NumberedItems(3));
    QTest::keyClicks(View->EditGridHeaderFilter, "abc");
    View->AfterSwitchToView();
    ASSERT_TRUE(View->TimerAutoFocus->isActive());
    EXPECT_TRUE(View->TimerAutoFocus->isSingleShot());
    EXPECT_EQ(View->TimerAutoFocus->interval(), 500);
    View->TimerAutoFocusTimer();
    EXPECT_FALSE(View->TimerAutoFocus->isActive());
    EXPECT_TRUE(View->EditGridHeaderFilter->text().isEmpty());
}
