// The block editor of a system process, alone on the stand-in: the
// algorithm choice of each block type, the validation and write-back of the
// typed inputs, the executors per legal entity kept across the tenant's
// company list, and the user list with its one default.
#include "components/Component.Controls.h"
#include "fake_service/FakeService.Users.h"
#include "forms/Form.Base.Select.h"
#include "forms/users/Form.Users.Find.h"
#include "models/companies/Model.Company.h"
#include "platform/Platform.Grid.h"
#include "support/ScreenFixture.h"
#include "views/base/View.Base.h"
#include "views/systemprocess/View.SystemProcess.Base.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using TAlgorithm = TSystemProcessBlockAlgorithm;

// Opens the dialog that AOpen brings up and lets AUser act in it, once it is
// the visible top-level form of its class.
template <class TForm>
void RunDialogOf(QObject *AContext, const std::function<void()> &AOpen, const std::function<void(TForm &)> &AUser)
{
    bool isSeen = false;
    QTimer::singleShot(0, AContext, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *form = dynamic_cast<TForm *>(widget); form && form->isVisible()) {
                isSeen = true;
                AUser(*form);
                return;
            }
    });
    AOpen();
    EXPECT_TRUE(isSeen) << "the dialog never opened";
}

class SystemProcessBlockTest : public ScreenFixture
{
protected:
    SystemProcessBlockTest()
    {
        AddUserEndpoints(FService);
        SeedFakeUsers(FService, 7);
    }

    template <class TView>
    TView *OpenBlock(const TSystemProcessConfigBlock &ABlock)
    {
        return Open<TView>(nullptr, [&ABlock](TView *AView) {
            AView->SetClientSystemId(7);
            AView->SetBlock(&ABlock);
        });
    }

    // Switched on, with valid times.
    static void MakeValid(TSystemProcessConfigBlock &ABlock)
    {
        ABlock.SetIsEnabled(true);
        ABlock.SetTotalTime(Nullable<std::int32_t>(3));
        ABlock.SetTime(Nullable<std::int32_t>(60));
    }

    // Picks algorithm row ARow (0-based) in the block's dialog; returns how many rows it offered.
    int ChooseAlgorithm(TViewSystemProcessBase *AView, int ARow)
    {
        int offered = 0;
        RunDialogOf<TFormBaseSelect>(
            AView, [AView] { AView->ButtonAlgorithm->click(); },
            [&](TFormBaseSelect &AForm) {
                offered = int(AForm.View()->OrderedItems().size());
                if (ARow < offered)
                    AForm.View()->MarkAt(ARow)->click();
                AForm.View()->ButtonOkClick();
                AForm.TimerTasksTimer();
            });
        return offered;
    }
};

TEST_F(SystemProcessBlockTest, AlgorithmChoiceOffersTheBlockTypesAlgorithmsAndShowsTheirDetail)
{
    TSystemProcessConfigBlock block;
    MakeValid(block);
    struct
    {
        std::function<TViewSystemProcessBase *()> Open;
        int Offered;
    } cases[] = {
        {[&] { return OpenBlock<TViewSystemProcessApproval>(block); }, 9},
        {[&] { return OpenBlock<TViewSystemProcessExecute>(block); }, 11},
        {[&] { return OpenBlock<TViewSystemProcessConfirmation>(block); }, 11},
    };
    for (const auto &c : cases) {
        TViewSystemProcessBase *view = c.Open();
        EXPECT_FALSE(view->LayoutUser->isHidden()) << "a fixed user to start with";
        EXPECT_EQ(ChooseAlgorithm(view, c.Offered - 1), c.Offered);
        EXPECT_EQ(view->Block().Algorithm(), c.Offered == 9 ? TAlgorithm::CashBoxUser : TAlgorithm::CurrentUser);
        EXPECT_TRUE(view->LayoutAlgorithmDetail->isHidden());
        ChooseAlgorithm(view, 2);
        EXPECT_EQ(view->Block().Algorithm(), TAlgorithm::Users);
        EXPECT_EQ(view->EditAlgorithm->text(), QStringLiteral("Пользователь из списка"));
        EXPECT_FALSE(view->LayoutUsers->isHidden());
        EXPECT_TRUE(view->LayoutCompanies->isHidden());
    }
}

TEST_F(SystemProcessBlockTest, CheckRefusesBadTimesAndRangesAndWritesGoodInput)
{
    struct
    {
        const char *TotalTime;
        const char *Time;
        const char *BonusStart;
        QString Popup;             // empty: accepted
        QList<const char *> Marked; // the edits in the error look
    } cases[] = {
        {"0", "60", "", QStringLiteral("Пожалуйста укажите корректное значение общего времени."), {"EditTotalTime"}},
        {"-3", "60", "", QStringLiteral("Пожалуйста укажите корректное значение общего времени."), {"EditTotalTime"}},
        {"1.5", "60", "", QStringLiteral("Пожалуйста укажите корректное значение общего времени."), {"EditTotalTime"}},
        {"", "60", "", QStringLiteral("Пожалуйста укажите значение общего времени."), {"EditTotalTime"}},
        {"3", "x", "", QStringLiteral("Пожалуйста укажите корректное значение чистого времени."), {"EditTime"}},
        {"", "", "1..5",
         QStringLiteral("Пожалуйста укажите значение общего времени."),
         {"EditTotalTime", "EditTime", "EditBonusStart"}},
        {" 7 ", "60", "1,5", QString(), {}},
    };
    for (const auto &c : cases) {
        TSystemProcessConfigBlock stored;
        MakeValid(stored);
        stored.SetIsMotivation(true);
        stored.SetPenaltyEnd(Nullable<double>(9));
        auto *view = OpenBlock<TViewSystemProcessExecute>(stored);
        FHost.Popups.clear();
        view->EditTotalTime->setText(QString::fromUtf8(c.TotalTime));
        view->EditTime->setText(QString::fromUtf8(c.Time));
        view->EditBonusStart->setText(QString::fromUtf8(c.BonusStart));
        view->EditPenaltyEnd->clear();
        const bool isValid = view->Check();
        EXPECT_EQ(isValid, c.Popup.isEmpty()) << c.TotalTime << "/" << c.Time << "/" << c.BonusStart;
        EXPECT_EQ(FHost.Popups, c.Popup.isEmpty() ? QStringList() : QStringList{c.Popup});
        for (QLineEdit *edit : {view->EditTotalTime, view->EditTime, view->EditBonusStart})
            EXPECT_EQ(edit->property(ViewStyleNameProperty).toString() == u"editerrorstyle",
                      c.Marked.contains(edit->objectName().toLatin1()))
                << edit->objectName().toStdString();
        if (isValid) {
            EXPECT_EQ(view->Block().TotalTime(), Nullable<std::int32_t>(7));
            EXPECT_EQ(view->Block().BonusStart(), Nullable<double>(1.5));
            EXPECT_TRUE(view->Block().PenaltyEnd().IsEmpty()) << "an emptied bound is stored empty";
        } else {
            EXPECT_EQ(view->Block().TotalTime(), Nullable<std::int32_t>(3)) << "nothing typed reaches the block";
        }
    }
}

TEST_F(SystemProcessBlockTest, OffBlocksAndUncheckedMotivationSkipTheirChecks)
{
    const TSystemProcessConfigBlock fresh;
    auto *empty = OpenBlock<TViewSystemProcessApproval>(fresh);
    EXPECT_EQ(empty->EditTotalTime->text() + empty->EditTime->text() + empty->EditBonusStart->text(), QString())
        << "a new block has no times and no ranges";

    TSystemProcessConfigBlock stored;
    MakeValid(stored);
    stored.SetBonusStart(Nullable<double>(4));
    auto *view = OpenBlock<TViewSystemProcessApproval>(stored);
    view->EditBonusStart->setText(QStringLiteral("не число"));
    EXPECT_TRUE(view->Check()) << "motivation is off";
    EXPECT_EQ(view->Block().BonusStart(), Nullable<double>(4));

    view->EditTotalTime->setText(QStringLiteral("0"));
    view->CheckBoxIsEnabled->setChecked(false);
    EXPECT_TRUE(view->PanelData->isHidden()) << "a switched-off block folds";
    EXPECT_TRUE(view->Check());
    EXPECT_FALSE(view->Block().IsEnabled());
    EXPECT_EQ(view->Block().TotalTime(), Nullable<std::int32_t>(3));
    EXPECT_TRUE(FHost.Popups.isEmpty());
}

TEST_F(SystemProcessBlockTest, CompanyListKeepsTheExecutorsOfListedCompaniesOnly)
{
    TSystemProcessConfigBlock stored;
    MakeValid(stored);
    stored.SetAlgorithm(TAlgorithm::Companies);
    for (const auto &[companyId, userId, name] :
         {std::tuple{1, 21, "Иванов"}, {99, 22, "Петров"}}) {
        TSystemProcessCompany entry;
        entry.SetCompanyId(companyId);
        entry.SetUserId(userId);
        entry.SetUserLastName(QString::fromUtf8(name));
        stored.Companies().Add(&entry);
    }
    auto *view = OpenBlock<TViewSystemProcessExecute>(stored);

    TCompanies none;
    view->SetCompanies(&none);
    EXPECT_EQ(view->Block().Companies().Count(), 2) << "no companies: the stored entries stay";

    TCompanies companies;
    for (const auto &[id, title] : {std::pair{2, "ООО Бета"}, {1, "ООО Альфа"}}) {
        TCompany company;
        company.SetId(id);
        company.SetTitle(QString::fromUtf8(title));
        companies.Add(&company);
    }
    view->SetCompanies(&companies);
    const TSystemProcessCompanies &merged = view->Block().Companies();
    ASSERT_EQ(merged.Count(), 2);
    EXPECT_EQ(merged.IndexOfByCompanyId(99, false), -5);
    EXPECT_EQ(merged.GetItem(merged.IndexOfByCompanyId(1, false)).UserId(), 21);
    EXPECT_EQ(merged.GetItem(merged.IndexOfByCompanyId(2, false)).UserId(), -1);
    EXPECT_EQ(view->GridCompanies->Cells(0, TGrid::FixedRows), QStringLiteral("ООО Альфа"));
    EXPECT_EQ(view->GridCompanies->Cells(1, TGrid::FixedRows), QStringLiteral("Иванов"));
}

TEST_F(SystemProcessBlockTest, UserListKeepsOneDefaultAndUntickingClearsIt)
{
    TSystemProcessConfigBlock stored;
    MakeValid(stored);
    stored.SetAlgorithm(TAlgorithm::Users);
    for (const auto &[id, name, isDefault] : {std::tuple{31, "Андреев", true}, {32, "Борисов", false}}) {
        TSystemProcessUser user;
        user.SetId(id);
        user.SetLastName(QString::fromUtf8(name));
        user.SetIsDefault(isDefault);
        stored.Users().Add(&user);
    }
    auto *view = OpenBlock<TViewSystemProcessConfirmation>(stored);
    const auto defaults = [view] {
        QString flags;
        for (int i = 0; i < view->Block().Users().Count(); ++i)
            flags += view->Block().Users().GetItem(i).IsDefault() ? u'1' : u'0';
        return flags;
    };
    const auto boxes = [view] {
        QString flags;
        for (int row = TGrid::FixedRows; row < view->GridUsers->RowCount(); ++row)
            flags += view->GridUsers->IsCellChecked(TViewSystemProcessBase::ColumnDefault, row) ? u'1' : u'0';
        return flags;
    };
    ASSERT_EQ(defaults(), QStringLiteral("10"));

    view->GridUsers->ClickCellControl(TViewSystemProcessBase::ColumnDefault, TGrid::FixedRows + 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(defaults(), QStringLiteral("01"));
    EXPECT_EQ(boxes(), QStringLiteral("01"));

    // What is saved is what is shown: no default once the box is clear.
    view->GridUsers->ClickCellControl(TViewSystemProcessBase::ColumnDefault, TGrid::FixedRows + 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(defaults(), QStringLiteral("00"));
    EXPECT_EQ(boxes(), QStringLiteral("00"));

    // Deleting asks; No keeps the user, Yes removes it once the click is over.
    FAnswer = TModalResult(TMsgDlgBtn::No);
    view->GridUsers->ClickCellControl(TViewSystemProcessBase::ColumnDelete, TGrid::FixedRows);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->Block().Users().Count(), 2);
    FAnswer = TModalResult(TMsgDlgBtn::Yes);
    for (int i = 0; i < 2; ++i) {
        view->GridUsers->ClickCellControl(TViewSystemProcessBase::ColumnDelete, TGrid::FixedRows);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(FDialogs.size(), 3u);
    EXPECT_EQ(view->Block().Users().Count(), 0);
    EXPECT_EQ(view->GridUsers->RowCount(), TGrid::FixedRows + 1) << "one empty row stays";
}

TEST_F(SystemProcessBlockTest, AddingAUserTwiceKeepsOneEntry)
{
    TSystemProcessConfigBlock stored;
    MakeValid(stored);
    stored.SetAlgorithm(TAlgorithm::Users);
    auto *view = OpenBlock<TViewSystemProcessExecute>(stored);
    QString chosen;
    for (int i = 0; i < 2; ++i)
        RunDialogOf<TFormUsersFind>(
            view, [view] { view->ButtonUserAdd->click(); },
            [&](TFormUsersFind &AForm) {
                ASSERT_TRUE(ServeUntil([&AForm] { return AForm.View()->GetItemsCount() > 0; }));
                chosen = AForm.View()->GridItems->Cells(1, TGrid::FixedRows);
                AForm.View()->GridItems->ClickCellControl(0, TGrid::FixedRows);
                QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
            });
    ASSERT_EQ(view->Block().Users().Count(), 1);
    EXPECT_EQ(view->GridUsers->Cells(0, TGrid::FixedRows), chosen);
    EXPECT_EQ(FService.Requests("GET", "/users").back().Param("filter_client_system"), "7");
}

} // namespace
