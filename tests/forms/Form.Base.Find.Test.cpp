// The modal host of the first-generation picker, with a users picker declared
// on the picker base over the service stand-in's "/users": paging through the
// service, a double click that confirms, a refusal, Escape, OK without a
// selection and a second modal start of the same form.
#include "forms/Form.Base.Find.h"

#include "controllers/user/Controller.User.h"
#include "fake_service/FakeService.Users.h"
#include "helpers/Helper.Align.h"
#include "views/base/View.Base.Find.Of.h"
#include "support/BrokerServiceFixture.h"

#include <QLineEdit>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// What an entity picker costs: its list task and its row text.
class TViewTestUsersFind : public TViewBaseFindOf<TUsers, TFilterUsers>
{
    CORVANTA_VIEW_CLASS(TViewTestUsersFind)
public:
    explicit TViewTestUsersFind(TBroker *ABroker) : TViewBaseFindOf(ABroker, &StartUsersRetrieve) {}
    QString GetItemTitle(int AIndex) const override { return ItemAt(AIndex) ? ItemAt(AIndex)->Title() : QString(); }
};
CORVANTA_VIEW_CLASS_IMPL(TViewTestUsersFind, TViewBaseFind)

using TFormTestUsersFind = TFormBaseFindOf<TViewTestUsersFind>;

class TUsersFindPopupHost : public QWidget, public TViewHost
{
public:
    void StartPopupMessage(const QString &AText, const QString &, TPopupMessageType) override { Popups.append(AText); }
    QStringList Popups;
};

class FormBaseFindTest : public BrokerServiceFixture
{
protected:
    void SetUp() override
    {
        AddUserEndpoints(Service);
        for (int i = 1; i <= 23; ++i)
            Service.AddRecord("/users", QStringLiteral(R"({"id":%1,"client_system_id":7,"surname":"User%2"})")
                                            .arg(100 + i)
                                            .arg(i, 2, 10, QLatin1Char('0'))
                                            .toStdString());
        Service.AddRecord("/users", R"({"id":500,"client_system_id":8,"surname":"Elsewhere"})");
        StartAndSignIn();
        Service.ClearJournal();
    }

    // Runs the dialog; AUser acts inside its modal loop while the form's own
    // 50 ms timer drives the view.
    bool Run(TFormTestUsersFind &AForm, bool AIsUnselectEnable, const std::function<void(TFormTestUsersFind &)> &AUser)
    {
        QTimer::singleShot(0, &AForm, [&AForm, AUser] { AUser(AForm); });
        QTimer::singleShot(15000, &AForm, [&AForm] {
            if (AForm.isVisible())
                AForm.reject();
        });
        const bool result = AForm.StartModal(QStringLiteral("Сотрудник"), AIsUnselectEnable);
        EXPECT_FALSE(AForm.isVisible());
        EXPECT_FALSE(AForm.TimerTasks->isActive());
        return result;
    }
    // Lets the form's timer and the broker run until ADone holds.
    static bool WaitFor(const std::function<bool()> &ADone)
    {
        QElapsedTimer clock;
        clock.start();
        while (!ADone() && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return ADone();
    }
    static bool ShowsPage(TFormTestUsersFind &AForm, const QString &ALabel)
    {
        return WaitFor([&] {
            return !AForm.View()->LayoutPages->isHidden() && AForm.View()->LabelCurrentPage->text() == ALabel;
        });
    }

    TUsersFindPopupHost Host;
};

} // namespace

TEST_F(FormBaseFindTest, PagesThroughTheServiceAndADoubleClickConfirms)
{
    TFormTestUsersFind form(nullptr, &Broker);
    EXPECT_EQ(form.windowTitle(), "Выбор");
    form.View()->Filter().SetClientSystemId(7);
    form.View()->SetConfig(R"({"Config":{"ItemsPerPage":10}})");
    QString picked;
    const bool result = Run(form, false, [&](TFormTestUsersFind &AForm) {
        TViewTestUsersFind *view = AForm.View();
        EXPECT_EQ(view->Title(), "Сотрудник");
        ASSERT_TRUE(ShowsPage(AForm, "1 / 3"));
        QTest::mouseClick(view->ButtonNextPage, Qt::LeftButton);
        ASSERT_TRUE(ShowsPage(AForm, "2 / 3"));
        ASSERT_EQ(view->GridRows().size(), 10u);
        picked = view->GridRows().at(2).LabelTitle->text();
        QTest::mouseDClick(view->GridRows().at(2).RectangleTitle, Qt::LeftButton);
    });
    EXPECT_TRUE(result);
    ASSERT_NE(form.View()->SelectedItem(), nullptr);
    EXPECT_EQ(form.View()->SelectedItem()->Title(), picked);
    EXPECT_EQ(form.View()->GetSelectedItemId(), form.View()->SelectedItem()->Id());

    const auto sent = Service.Requests("GET", "/users");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Param("page"), "1");
    EXPECT_EQ(sent[1].Param("page"), "2");
    EXPECT_EQ(sent[1].Param("count"), "10");
    EXPECT_EQ(sent[1].Param("filter_client_system"), "7");
}

TEST_F(FormBaseFindTest, RefusalShowsTheListErrorAndEscapeReturnsFalse)
{
    Service.AddFault("GET", "/users", FakeFault::Refuse(422));
    TFormTestUsersFind form(nullptr, &Broker);
    form.View()->SetSelectedItemId(105);
    const bool result = Run(form, false, [this](TFormTestUsersFind &AForm) {
        ASSERT_TRUE(WaitFor([this] { return !Host.Popups.isEmpty(); }));
        EXPECT_TRUE(Host.Popups.first().startsWith("Не удается загрузить список.")) << Host.Popups.first().toStdString();
        EXPECT_TRUE(AForm.View()->GridRows().empty());
        EXPECT_TRUE(AForm.View()->LayoutPages->isHidden());
        QTest::keyClick(AForm.View()->EditGridHeaderFilter, Qt::Key_Escape);
        EXPECT_FALSE(AForm.isVisible()) << "Escape in the filter edit";
    });
    EXPECT_FALSE(result);
    EXPECT_EQ(Host.Popups.size(), 1);
}

TEST_F(FormBaseFindTest, OkWithoutSelectionNeedsUnselectAndASecondStartRunsAgain)
{
    TFormTestUsersFind form(nullptr, &Broker);
    form.View()->Filter().SetClientSystemId(7);
    // Unselect allowed: OK with nothing selected confirms an empty choice.
    EXPECT_TRUE(Run(form, true, [](TFormTestUsersFind &AForm) {
        ASSERT_TRUE(WaitFor([&] { return !AForm.View()->GridRows().empty(); }));
        QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
    }));
    EXPECT_EQ(form.View()->GetSelectedItemId(), -1);

    // The same form again: it fetches anew and does not close on the old OK.
    Service.ClearJournal();
    bool wasOpen = false;
    EXPECT_FALSE(Run(form, false, [&wasOpen](TFormTestUsersFind &AForm) {
        ASSERT_TRUE(WaitFor([&] { return !AForm.View()->GridRows().empty(); }));
        wasOpen = AForm.isVisible();
        EXPECT_FALSE(AForm.View()->ButtonOk->isEnabled());
        AForm.View()->ButtonOkClick();
        AForm.TimerTasksTimer();
        EXPECT_TRUE(AForm.isVisible()) << "nothing selected and unselect not allowed";
        QTest::mouseClick(AForm.View()->ButtonCancel, Qt::LeftButton);
    }));
    EXPECT_TRUE(wasOpen);
    EXPECT_EQ(Service.Requests("GET", "/users").size(), 1u);
    EXPECT_FALSE(form.View()->TimerAutoFocus->isActive()) << "nothing left to run on a closed picker";
}

TEST(FormBaseFindClass, OnlyAPickerViewCanBeHosted)
{
    EXPECT_THROW(TFormBaseFind(nullptr, TViewBase::StaticViewClass(), nullptr), EArgumentException);
    EXPECT_THROW(TFormBaseFind(nullptr, nullptr, nullptr), EArgumentException);
}
