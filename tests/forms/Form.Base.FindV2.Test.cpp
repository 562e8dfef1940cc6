#include "forms/Form.Base.FindV2.Of.h"

#include "controllers/user/Controller.User.h"
#include "fake_service/FakeService.Users.h"
#include "platform/Platform.Grid.h"
#include "views/base/View.Base.Select.h"
#include "support/BrokerServiceFixture.h"
#include "support/FindV2Things.h"
#include "support/ModalRun.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A users picker as an entity picker of another area declares it.
struct TStaffFindDecl
{
    using TList = TUsers;
    using TFilter = TFilterUsers;
    static QString ItemTitle(const TUser &AItem) { return AItem.Title(); }
    static void StartListRetrieve(TBroker *ABroker, const std::shared_ptr<TUsersStatus> &AStatus,
                                  const TFilterUsers *AFilter)
    {
        StartUsersRetrieve(ABroker, AStatus, AFilter);
    }
};

class TViewStaffFind : public TViewFindV2Of<TStaffFindDecl>
{
    CORVANTA_VIEW_CLASS(TViewStaffFind)
public:
    using TViewFindV2Of::TViewFindV2Of;
};

using TFormStaffFind = TFormFindV2Of<TViewStaffFind>;
using TStaffFindOptions = TViewStaffFind::TOptions;

} // namespace

CORVANTA_VIEW_CLASS_IMPL(TViewStaffFind, TViewBaseFindV2)

namespace {

class FormBaseFindV2Test : public BrokerServiceFixture
{
protected:
    void SetUp() override
    {
        TViewBase::SetClock(nullptr);
        AddUserEndpoints(Service);
        for (int i = 1; i <= 12; ++i)
            Service.AddRecord("/users", QStringLiteral(R"({"id":%1,"client_system_id":7,"surname":"Сотрудник%2",)"
                                                       R"("name":"Имя","patronymic":""})")
                                            .arg(200 + i)
                                            .arg(i, 2, 10, QLatin1Char('0'))
                                            .toStdString());
        StartAndSignIn();
        FHost.show();
    }

    // Waits (without a fixed sleep) until the picker shows its first page.
    static bool WaitForRows(TFormStaffFind &AForm)
    {
        return QTest::qWaitFor([&AForm] { return AForm.View()->GetItemsCount() > 0; }, 4000);
    }

    TFindHost FHost;
};

TEST_F(FormBaseFindV2Test, MultipleChoiceFromTheServiceListIsConfirmedWithOk)
{
    TFormStaffFind form(nullptr, &Broker);
    form.ApplyTheme(QString(), QStringLiteral("light"), QStringLiteral("Arial"), 12, QStringLiteral("ru"));
    EXPECT_EQ(form.ClassName(), QStringLiteral("TFormStaffFind"));
    TStaffFindOptions options;
    options.FIsMultiSelect = true;
    options.FTitle = QStringLiteral("Сотрудники");
    std::vector<std::int64_t> picked;
    bool wasOpenAfterOk = false;
    const bool result = RunModal<TFormStaffFind>(
        form, [&] { return form.StartModal(&options, nullptr); },
        [&](TFormStaffFind &AForm) {
            ASSERT_TRUE(WaitForRows(AForm));
            TViewStaffFind *view = AForm.View();
            EXPECT_EQ(AForm.windowTitle(), QStringLiteral("Сотрудники"));
            EXPECT_EQ(AForm.height(), view->height()) << "the form takes the view's height";
            EXPECT_EQ(view->GetItemsCount(), 12);
            AForm.View()->GridItems->ClickCellControl(0, 1);
            AForm.View()->GridItems->ClickCellControl(0, 4);
            picked = {view->GetItemId(0), view->GetItemId(3)};
            EXPECT_EQ(view->SelectedItemCards().size(), 2u);
            QTest::mouseClick(view->ButtonOk, Qt::LeftButton);
            wasOpenAfterOk = AForm.isVisible();
        });
    EXPECT_TRUE(wasOpenAfterOk) << "OK only raises a flag; the next tick closes";
    EXPECT_TRUE(result);
    EXPECT_FALSE(form.TimerTasks->isActive());
    ASSERT_NE(form.SelectedList(), nullptr);
    ASSERT_EQ(form.SelectedList()->Count(), 2);
    EXPECT_EQ(form.SelectedList()->GetItem(0).Id(), picked[0]);
    EXPECT_EQ(form.SelectedList()->GetItem(1).Id(), picked[1]);
    const auto lists = Service.Requests("GET", "/users");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Param("page"), "1");
    EXPECT_EQ(lists[0].Param("count"), "50");
}

TEST_F(FormBaseFindV2Test, OkFollowsTheUnselectOptionAndEscapeCancels)
{
    // With the option an empty choice is confirmed.
    TFormStaffFind permissive(nullptr, &Broker);
    TStaffFindOptions options;
    options.FIsUnselect = true;
    EXPECT_TRUE(RunModal<TFormStaffFind>(permissive, [&] { return permissive.StartModal(&options, nullptr); },
                                         [](TFormStaffFind &AForm) {
                                             ASSERT_TRUE(WaitForRows(AForm));
                                             QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
                                         }));
    EXPECT_EQ(permissive.SelectedList()->Count(), 0);
    EXPECT_EQ(permissive.SelectedItem(), nullptr);

    // Without it OK does nothing until a user is chosen; Escape then cancels the choice.
    TFormStaffFind strict(nullptr, &Broker);
    options.FIsUnselect = false;
    bool wasOpen = false;
    EXPECT_FALSE(RunModal<TFormStaffFind>(strict, [&] { return strict.StartModal(&options, nullptr); },
                                          [&wasOpen](TFormStaffFind &AForm) {
                                              ASSERT_TRUE(WaitForRows(AForm));
                                              AForm.View()->ButtonOkClick();
                                              AForm.TimerTasksTimer();
                                              wasOpen = AForm.isVisible();
                                              AForm.View()->GridItems->ClickCellControl(0, 2);
                                              QTest::keyClick(AForm.View()->EditFilter, Qt::Key_Escape);
                                              EXPECT_FALSE(AForm.isVisible()) << "Escape in the search edit";
                                          }));
    EXPECT_TRUE(wasOpen);

    // The window's close icon cancels too.
    TFormStaffFind closed(nullptr, &Broker);
    EXPECT_FALSE(RunModal<TFormStaffFind>(closed, [&] { return closed.StartModal(&options, nullptr); },
                                          [](TFormStaffFind &AForm) {
                                              AForm.View()->GridItems->ClickCellControl(0, 1);
                                              AForm.close();
                                              EXPECT_FALSE(AForm.isVisible());
                                          }));
}

TEST_F(FormBaseFindV2Test, FailedRetrieveShowsWhyAndKeepsTheChoice)
{
    struct TCase
    {
        const char *Name;
        FakeFault Fault;
        QString Popup;
    };
    const TCase cases[] = {
        {"refused", FakeFault::Refuse(422), QStringLiteral("Не удается загрузить список (номер ошибки 422).")},
        {"no connection", FakeFault::Drop(), QStringLiteral("Отсутствует соединение с Интернет.")},
    };
    TUsers current;
    current.Add(205);
    current.GetItem(0).SetLastName(QStringLiteral("Выбранный"));
    for (const TCase &c : cases) {
        Service.ClearFaults();
        Service.AddFault("GET", "/users", c.Fault);
        FHost.Popups.clear();
        TFormStaffFind form(nullptr, &Broker);
        TStaffFindOptions options;
        options.FIsMultiSelect = true;
        RunModal<TFormStaffFind>(form, [&] { return form.StartModal(&options, &current); },
                                 [&c, this](TFormStaffFind &AForm) {
                                     EXPECT_TRUE(QTest::qWaitFor([this] { return !FHost.Popups.isEmpty(); }, 4000))
                                         << c.Name;
                                     TViewStaffFind *view = AForm.View();
                                     EXPECT_EQ(view->GridItems->RowCount(), TGrid::FixedRows) << c.Name;
                                     EXPECT_TRUE(view->LayoutPages->isHidden()) << c.Name;
                                     EXPECT_EQ(view->SelectedPage(), 1);
                                     EXPECT_EQ(view->GetSelectedCount(), 1) << c.Name;
                                     ASSERT_EQ(view->SelectedItemCards().size(), 1u) << c.Name;
                                     EXPECT_EQ(view->SelectedItemCards()[0].LabelTitle->text(),
                                               QStringLiteral("Выбранный"));
                                     QTest::mouseClick(view->ButtonCancel, Qt::LeftButton);
                                 });
        EXPECT_EQ(FHost.Popups, QStringList({c.Popup})) << c.Name;
    }
}

TEST_F(FormBaseFindV2Test, EachModalStartPreparesTheViewAgain)
{
    TFormStaffFind form(nullptr, &Broker);
    TStaffFindOptions options;
    options.FSearchTitle = QStringLiteral("Кого ищем?");
    for (int run = 1; run <= 2; ++run) {
        bool wasFocusPending = false;
        EXPECT_FALSE(RunModal<TFormStaffFind>(form, [&] { return form.StartModal(&options, nullptr); },
                                              [&](TFormStaffFind &AForm) {
                                                  wasFocusPending = AForm.View()->TimerAutoFocus->isActive();
                                                  ASSERT_TRUE(WaitForRows(AForm));
                                                  EXPECT_TRUE(AForm.isVisible()) << "no answer left from the last run";
                                                  EXPECT_EQ(AForm.View()->LabelSearchTitle->text(),
                                                            QStringLiteral("Кого ищем?"));
                                                  AForm.View()->ButtonCancelClick();
                                              }))
            << run;
        EXPECT_TRUE(wasFocusPending) << run;
        EXPECT_EQ(Service.Requests("GET", "/users").size(), size_t(run));
    }
}

TEST(FormBaseFindV2ClassTest, OnlyFindViewsCanBeHosted)
{
    EXPECT_THROW(TFormBaseFindV2(nullptr, TViewBaseSelect::StaticViewClass(), nullptr), EArgumentException);
    EXPECT_THROW(TFormBaseFindV2(nullptr, nullptr, nullptr), EArgumentException);
}

} // namespace
