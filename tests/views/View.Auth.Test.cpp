// The sign-in screen in the main window against the service stand-in: its
// checks and messages, the account tiles, the role load and the hand-over to
// the home screen, and what it remembers (the login in the settings file,
// the password only in the credential store).
#include "components/Component.Controls.h"
#include "fake_service/FakeService.Roles.h"
#include "helpers/Helper.Align.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.User.h"
#include "views/auth/View.Auth.h"
#include "support/SignInFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

std::string Account(int AId, int AClientSystemId, const std::string &AExtra)
{
    return R"({"id":)" + std::to_string(AId) + R"(,"client_system_id":)" + std::to_string(AClientSystemId) +
           (AExtra.empty() ? "" : "," + AExtra) + "}";
}

class ViewAuthTest : public SignInFixture
{
protected:
    static constexpr char Boss[] = "boss@firm.test";
    static constexpr char BossPassword[] = "pw-boss-1";
    static constexpr char Two[] = "two@firm.test";
    static constexpr char TwoPassword[] = "pw-two-2";

    ViewAuthTest()
    {
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":15,"client_system_id":7,"name":"Менеджер"})");
        FService.AddUser({Boss, BossPassword, {Account(10, 7, R"("role_id":15,"surname":"Босс","name":"Иван")")}});
        FService.AddUser(
            {Two,
             TwoPassword,
             {Account(20, 7, R"("role_id":15,"surname":"Смирнова","name":"Ольга","patronymic":"Ивановна",)"
                             R"("job":{"name":"Бухгалтер"},"company":{"name":"Ромашка"})"),
              Account(21, 8, R"("role_id":15,"surname":"Смирнова","name":"Ольга")")}});
        std::vector<std::string> seven;
        for (int i = 0; i < 7; ++i)
            seven.push_back(Account(30 + i, 7, R"("role_id":15,"surname":"Семь","name":"Счетов")"));
        FService.AddUser({"seven@firm.test", "pw-seven", seven});
        FService.AddUser({"norole@firm.test", "pw-norole", {Account(40, 7, R"("surname":"Без","name":"Роли")")}});
    }

    TViewAuth *Auth() const { return dynamic_cast<TViewAuth *>(FForm->CurrentView()); }

    // The sign-in screen of a second run, the fields as the user typed them.
    void OpenSignIn()
    {
        SeedSettings();
        Open();
        ASSERT_NE(Auth(), nullptr) << Current().toStdString();
    }
    void Type(const QString &ALogin, const QString &APassword) const
    {
        Auth()->EditLogin()->clear();
        Auth()->EditPassword()->clear();
        QTest::keyClicks(Auth()->EditLogin(), ALogin);
        QTest::keyClicks(Auth()->EditPassword(), APassword);
    }
    void PressSignIn() const { QTest::mouseClick(Auth()->ButtonAuth(), Qt::LeftButton); }
    void SignIn(const QString &ALogin, const QString &APassword)
    {
        Type(ALogin, APassword);
        PressSignIn();
        ASSERT_TRUE(TickIdle());
    }

    static bool IsMarked(QLineEdit *AEdit) { return AEdit->property("StyleName").toString() == u"editerrorstyle"; }
    static QPoint Position(QToolButton *AButton) { return AButton->pos(); }
};

// --- Checks and messages ---------------------------------------------------------------

TEST_F(ViewAuthTest, EveryMessageOfTheScreenWithTheFieldsItMarks)
{
    struct TCase
    {
        const char *Name;
        QString Login;
        QString Password;
        std::function<void()> Arrange;
        QString Message;
        bool IsLoginMarked;
        bool IsPasswordMarked;
        // Whether the sign-in reached the service.
        bool IsPosted;
    };
    const auto none = [] {};
    const TCase cases[] = {
        {"empty login and password", "", "", none, "Пожалуйста укажите логин.", true, true, false},
        {"blank login", "   ", "pw", none, "Пожалуйста укажите логин.", true, false, false},
        {"a phone where an e-mail is required", "+79001234567", "pw", none,
         "Пожалуйста укажите правильный e-mail в качестве логина.", true, false, false},
        {"empty password", Boss, "", none, "Пожалуйста укажите пароль.", false, true, false},
        {"refused credentials", Boss, "wrong", none, "Неверные учетные данные.", true, true, true},
        {"accepted without a role", "norole@firm.test", "pw-norole", none, "Неверные учетные данные.", true, true,
         true},
        {"no connection", Boss, BossPassword,
         [this] { FService.AddFault("POST", "/login/sign_in", FakeFault::Drop()); },
         "Отсутствует соединение с Интернет.", false, false, true},
        {"a forced update", Boss, BossPassword,
         [this] { FForm->Broker()->SetIsAppExpired(true); },
         "Для продолжения работы необходимо обновить приложение.", false, false, false},
        // Last: the failed role fetch asks the broker to sign in again behind the screen.
        {"the role does not come", Boss, BossPassword,
         [this] { FService.AddFault("GET", "/roles/*", FakeFault::Refuse(500), 1); },
         "Отсутствует соединение с Интернет.", false, false, true},
    };
    OpenSignIn();
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        FForm->Broker()->SetIsAppExpired(false);
        FService.ClearFaults();
        FService.ClearJournal();
        ClearPopup();
        c.Arrange();
        Type(c.Login, c.Password);
        EXPECT_FALSE(IsMarked(Auth()->EditLogin()) || IsMarked(Auth()->EditPassword())) << "typing clears the marks";
        PressSignIn();
        ASSERT_TRUE(TickIdle());
        // The screen stays, ready for the next try.
        ASSERT_EQ(Current(), QStringLiteral("TViewAuth"));
        EXPECT_EQ(Popup(), c.Message);
        EXPECT_EQ(IsMarked(Auth()->EditLogin()), c.IsLoginMarked);
        EXPECT_EQ(IsMarked(Auth()->EditPassword()), c.IsPasswordMarked);
        EXPECT_EQ(!FService.Requests("POST", "/login/sign_in").empty(), c.IsPosted);
        EXPECT_TRUE(FService.Requests("POST", "/auth/sign_in").empty()) << "the screen signs in by e-mail only";
        EXPECT_FALSE(Auth()->IsWaitShown());
        EXPECT_TRUE(Auth()->ButtonAuth()->isEnabled());
    }
}

TEST_F(ViewAuthTest, OnlyARefusalOfTheCredentialsSaysSoEveryOtherFailureIsTheConnection)
{
    const QString refused = QStringLiteral("Неверные учетные данные.");
    const QString noConnection = QStringLiteral("Отсутствует соединение с Интернет.");
    struct TCase
    {
        const char *Name;
        const char *Method;
        const char *Path;
        FakeFault Fault;
        QString Message;
    };
    const TCase cases[] = {
        {"401", "POST", "/login/sign_in", FakeFault::Refuse(401), refused},
        {"422", "POST", "/login/sign_in", FakeFault::Refuse(422), refused},
        {"success false", "POST", "/login/sign_in", FakeFault::Refuse(200), refused},
        {"500 on the sign-in", "POST", "/login/sign_in", FakeFault::Refuse(500), noConnection},
        {"503 on the current user", "GET", "/current_user", FakeFault::Refuse(503), noConnection},
        {"an HTML page", "POST", "/login/sign_in", FakeFault::Html(), noConnection},
        {"truncated JSON", "POST", "/login/sign_in", FakeFault::MalformedJson(), noConnection},
        {"a dropped connection", "POST", "/login/sign_in", FakeFault::Drop(), noConnection},
    };
    OpenSignIn();
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        ClearPopup();
        FService.AddFault(c.Method, c.Path, c.Fault);
        SignIn(QString::fromLatin1(Boss), QString::fromLatin1(BossPassword));
        ASSERT_EQ(Current(), QStringLiteral("TViewAuth"));
        EXPECT_EQ(Popup(), c.Message);
        // The form is usable again, and the next try gets through.
        EXPECT_FALSE(Auth()->IsWaitShown());
        EXPECT_TRUE(Auth()->EditLogin()->isEnabled());
        EXPECT_TRUE(Auth()->ButtonAuth()->isEnabled());
        FService.ClearFaults();
        PressSignIn();
        ASSERT_TRUE(TickUntil([this] { return Current() == u"TViewMainV2"; })) << Popup().toStdString();
        FForm->ButtonLogoutClick();
        ASSERT_EQ(Current(), QStringLiteral("TViewAuth"));
    }
}

TEST_F(ViewAuthTest, EnterInEitherFieldSignsInOnce)
{
    struct TCase
    {
        const char *Name;
        bool IsPasswordField;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
    };
    const TCase cases[] = {{"Enter in the login", false, Qt::Key_Return, Qt::NoModifier},
                           {"keypad Enter in the password", true, Qt::Key_Enter, Qt::KeypadModifier}};
    OpenSignIn();
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        FService.ClearJournal();
        Type(QString::fromLatin1(Boss), QString::fromLatin1(BossPassword));
        QLineEdit *field = c.IsPasswordField ? Auth()->EditPassword() : Auth()->EditLogin();
        QTest::keyClick(field, c.Key, c.Modifiers);
        // Pressed again while the sign-in runs: still one sign-in.
        QTest::keyClick(field, c.Key, c.Modifiers);
        ASSERT_TRUE(TickUntil([this] { return Current() == u"TViewMainV2"; })) << Popup().toStdString();
        EXPECT_EQ(FService.Requests("POST", "/login/sign_in").size(), 1u);
        FForm->ButtonLogoutClick();
    }
}

TEST_F(ViewAuthTest, EverySignInStartsWithoutTheSessionBefore)
{
    OpenSignIn();
    const auto signInTwo = [this] {
        SignIn(QString::fromLatin1(Two), QString::fromLatin1(TwoPassword));
        ASSERT_EQ(Auth()->SelectButtons().size(), 2);
    };
    // An account chosen: the screen signs in again by itself.
    signInTwo();
    QTest::mouseClick(Auth()->SelectButtons()[1], Qt::LeftButton);
    ASSERT_TRUE(TickUntil([this] { return Current() == u"TViewMainV2"; }));
    // A sign-out, then "ОТМЕНА" in the chooser.
    FForm->ButtonLogoutClick();
    signInTwo();
    QTest::mouseClick(Auth()->ButtonCancel(), Qt::LeftButton);
    signInTwo();

    const auto posts = FService.Requests("POST", "/login/sign_in");
    ASSERT_EQ(posts.size(), 4u);
    for (const FakeJournalEntry &post : posts)
        for (const char *header : {"access-token", "client", "uid", "token-type"})
            EXPECT_FALSE(post.HasHeader(header)) << "sign-in " << post.Seq << " carries " << header;
    // There was a session to leave out: the choice itself went with it.
    EXPECT_TRUE(FService.Requests("GET", "/login/select_user_account")[0].HasHeader("access-token"));
}

TEST_F(ViewAuthTest, TheChoiceOfAccountGoesInTheLocaleOfTheSignedInUser)
{
    FService.AddUser({"en@firm.test",
                      "pw-en",
                      {Account(50, 7, R"("role_id":15,"locale":"en","surname":"Smith","name":"Anna")"),
                       Account(51, 8, R"("role_id":15,"locale":"en","surname":"Smith","name":"Anna")")}});
    OpenSignIn();
    SignIn(QStringLiteral("en@firm.test"), QStringLiteral("pw-en"));
    ASSERT_EQ(Auth()->SelectButtons().size(), 2);
    QTest::mouseClick(Auth()->SelectButtons()[1], Qt::LeftButton);
    ASSERT_TRUE(TickUntil([this] { return Current() == u"TViewMainV2"; }));
    EXPECT_EQ(FService.Requests("GET", "/login/select_user_account")[0].Param("locale"), "en");
    EXPECT_EQ(FForm->Broker()->Locale(), QStringLiteral("en"));
}

TEST_F(ViewAuthTest, AForcedUpdateStopsTheLinksAsWell)
{
    OpenSignIn();
    FForm->Broker()->SetIsAppExpired(true);
    for (QLabel *link : {Auth()->LabelPasswordRestoreCode(), Auth()->LabelCreateERP()}) {
        ClearPopup();
        QTest::mouseClick(link, Qt::LeftButton);
        ASSERT_TRUE(TickIdle());
        FForm->TimerAppTimer();
        EXPECT_EQ(Current(), QStringLiteral("TViewAuth")) << link->objectName().toStdString();
        EXPECT_EQ(Popup(), QStringLiteral("Для продолжения работы необходимо обновить приложение."));
    }
    FForm->Broker()->SetIsAppExpired(false);
    QTest::mouseClick(Auth()->LabelPasswordRestoreCode(), Qt::LeftButton);
    ASSERT_TRUE(TickUntil([this] { return Current() == u"TViewPasswordRestoreCode"; }));
    FForm->SetCurrentRView(FForm->ViewClassByName(QStringLiteral("TViewAuth")));
    QTest::mouseClick(Auth()->LabelCreateERP(), Qt::LeftButton);
    ASSERT_TRUE(TickUntil([this] { return Current() == u"TViewERPStep1"; }));
}

TEST_F(ViewAuthTest, TheTextsOfTheScreen)
{
    OpenSignIn();
    EXPECT_EQ(Auth()->findChild<QLabel *>(QStringLiteral("LabelTitle"))->text(), QStringLiteral("СИСТЕМА УПРАВЛЕНИЯ РЕСУРСАМИ"));
    EXPECT_EQ(Auth()->EditLogin()->placeholderText(), QStringLiteral("Электронный адрес"));
    EXPECT_EQ(Auth()->EditPassword()->placeholderText(), QStringLiteral("Пароль"));
    EXPECT_EQ(Auth()->EditPassword()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Auth()->ButtonAuth()->text(), QStringLiteral("ВОЙТИ"));
    EXPECT_EQ(Auth()->LabelPasswordRestoreCode()->text(), QStringLiteral("ЗАБЫЛИ ПАРОЛЬ?"));
    EXPECT_EQ(Auth()->LabelCreateERP()->text(), QStringLiteral("СОЗДАТЬ СВОЮ ERP"));
    EXPECT_EQ(Auth()->ButtonCancel()->text(), QStringLiteral("ОТМЕНА"));
    EXPECT_TRUE(Auth()->findChild<QLabel *>(QStringLiteral("LabelError"))->text().isEmpty());
    EXPECT_FALSE(Auth()->LayoutSelect()->isVisible());
    EXPECT_EQ(FForm->focusWidget(), Auth()->EditLogin()) << "no login yet";
}

// --- Sign-in, accounts, role, home ---------------------------------------------------

TEST_F(ViewAuthTest, OneAccountSignsInLoadsTheRoleAndOpensTheHomeScreen)
{
    OpenSignIn();
    // Spaces around the login are not part of it.
    SignIn(QStringLiteral("  boss@firm.test "), QString::fromLatin1(BossPassword));
    ASSERT_TRUE(TickUntil([this] { return Current() == u"TViewMainV2"; }));
    EXPECT_EQ(Road(), QStringList({"POST /login/sign_in", "GET /current_user", "GET /roles/15"}));
    EXPECT_EQ(FService.Requests("POST", "/login/sign_in")[0].Param("email"), Boss);
    EXPECT_EQ(FService.Requests("GET", "/roles/15")[0].QueryString, "client_system_id=7");
    TBroker &broker = *FForm->Broker();
    EXPECT_EQ(broker.Auth().User().Id(), 10);
    EXPECT_EQ(broker.Role().Id(), 15);
    EXPECT_EQ(broker.Role().Title(), QStringLiteral("Менеджер"));
    EXPECT_EQ(broker.Role().State(), TDataState::Idle);
    EXPECT_TRUE(Child("RectangleMenu")->isVisible()) << "the session's screens have the menu";
}

TEST_F(ViewAuthTest, TwoAccountsShowTwoCentredTilesAndTheChosenOneSignsIn)
{
    OpenSignIn();
    SignIn(QString::fromLatin1(Two), QString::fromLatin1(TwoPassword));
    ASSERT_EQ(Current(), QStringLiteral("TViewAuth"));
    ASSERT_TRUE(Auth()->LayoutSelect()->isVisible());
    EXPECT_FALSE(Auth()->LayoutData()->isVisible());
    const QList<QToolButton *> tiles = Auth()->SelectButtons();
    ASSERT_EQ(tiles.size(), 2);
    EXPECT_EQ(Position(tiles[0]), QPoint(85, 0));
    EXPECT_EQ(Position(tiles[1]), QPoint(255, 0));
    EXPECT_EQ(tiles[0]->size(), QSize(160, 200));
    EXPECT_EQ(Auth()->LayoutSelect()->size(), QSize(500, 270));
    EXPECT_EQ(tiles[0]->text(), QStringLiteral("Смирнова\nОльга\nИвановна\n\nБухгалтер\n\nРомашка"));
    EXPECT_EQ(tiles[1]->text(), QStringLiteral("Смирнова\nОльга\n\n"));
    EXPECT_EQ(TagStringOf(tiles[1]), QStringLiteral("21"));

    QTest::mouseClick(tiles[1], Qt::LeftButton);
    ASSERT_TRUE(TickUntil([this] { return Current() == u"TViewMainV2"; }));
    EXPECT_EQ(Road(), QStringList({"POST /login/sign_in", "GET /current_user", "GET /login/select_user_account",
                                   "POST /login/sign_in", "GET /current_user", "GET /roles/15"}));
    EXPECT_EQ(FService.Requests("GET", "/login/select_user_account")[0].Param("selected_user_id"), "21");
    EXPECT_EQ(FForm->Broker()->Auth().User().Id(), 21);
    EXPECT_EQ(FService.Requests("GET", "/roles/15")[0].QueryString, "client_system_id=8");
    EXPECT_EQ(FForm->Broker()->Role().Id(), 15);
}

TEST_F(ViewAuthTest, ARefusedChoiceSaysSoAndReturnsToTheForm)
{
    OpenSignIn();
    SignIn(QString::fromLatin1(Two), QString::fromLatin1(TwoPassword));
    ASSERT_EQ(Auth()->SelectButtons().size(), 2);
    FService.AddFault("GET", "/login/select_user_account", FakeFault::Refuse(422), 1);
    QTest::mouseClick(Auth()->SelectButtons()[0], Qt::LeftButton);
    ASSERT_TRUE(TickIdle());
    EXPECT_EQ(Popup(), QStringLiteral("Неверные учетные данные."));
    EXPECT_EQ(Current(), QStringLiteral("TViewAuth"));
    EXPECT_FALSE(Auth()->LayoutSelect()->isVisible());
    EXPECT_TRUE(Auth()->LayoutData()->isVisible());

    // Cancel keeps the form as well, and the account the service selected.
    SignIn(QString::fromLatin1(Two), QString::fromLatin1(TwoPassword));
    ASSERT_TRUE(Auth()->LayoutSelect()->isVisible());
    QTest::mouseClick(Auth()->ButtonCancel(), Qt::LeftButton);
    EXPECT_FALSE(Auth()->LayoutSelect()->isVisible());
    EXPECT_TRUE(Auth()->LayoutData()->isVisible());
    EXPECT_EQ(FForm->Broker()->Auth().User().Id(), 20);
}

TEST_F(ViewAuthTest, SevenAccountsLayOutInRowsOfThreeThreeAndOne)
{
    OpenSignIn();
    SignIn(QStringLiteral("seven@firm.test"), QStringLiteral("pw-seven"));
    const QList<QToolButton *> tiles = Auth()->SelectButtons();
    ASSERT_EQ(tiles.size(), 7);
    const QPoint expected[] = {{0, 0}, {170, 0}, {340, 0}, {0, 210}, {170, 210}, {340, 210}, {0, 420}};
    const auto expectRows = [&] {
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(Position(tiles[i]), expected[i]) << "tile " << i;
    };

    // Room for all three rows: no scroll bar.
    TViewAuth *view = Auth();
    view->resize(1200, 1000);
    expectRows();
    EXPECT_EQ(view->LayoutSelect()->size(), QSize(500, 3 * 210 - 10 + 30 + 40));

    // Two rows of room: they show, the third scrolls, with room for the bar.
    view->resize(1200, 2 * 210 - 10 + 30 + 40 + 50);
    expectRows();
    EXPECT_EQ(view->LayoutSelect()->size(), QSize(540, 2 * 210 - 10 + 30 + 40));
    auto *scroll = view->LayoutSelect()->findChild<QScrollArea *>(QStringLiteral("VertScrollBoxSelect"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->height(), 2 * 210 - 10);
    EXPECT_EQ(scroll->widget()->height(), 3 * 210 - 10);
}

// --- What is remembered --------------------------------------------------------------

TEST_F(ViewAuthTest, TheSettingsFileKeepsTheLoginAndTheStoreThePassword)
{
    OpenSignIn();
    SignIn(QString::fromLatin1(Boss), QString::fromLatin1(BossPassword));
    ASSERT_TRUE(TickUntil([this] { return Current() == u"TViewMainV2"; }));
    Close();

    const QString settings = SettingsText();
    EXPECT_TRUE(settings.contains(QStringLiteral(R"({"Config":{"Login":"boss@firm.test"}})"))) << settings.toStdString();
    EXPECT_FALSE(settings.contains(QString::fromLatin1(BossPassword)));
    EXPECT_FALSE(settings.contains(QStringLiteral("Password")));
    EXPECT_EQ(FStore->FEntries.value(QString::fromLatin1(Boss)), QString::fromLatin1(BossPassword));

    // The next run fills both fields; the remembered password cannot be revealed.
    Open();
    ASSERT_NE(Auth(), nullptr);
    EXPECT_EQ(Auth()->Login(), QString::fromLatin1(Boss));
    EXPECT_EQ(Auth()->Password(), QString::fromLatin1(BossPassword));
    EXPECT_FALSE(Auth()->ButtonPassword()->isVisible());
    EXPECT_EQ(FForm->focusWidget(), Auth()->EditPassword());
    EXPECT_EQ(Auth()->EditPassword()->selectedText(), QString::fromLatin1(BossPassword));
    QTest::keyClick(Auth()->EditPassword(), Qt::Key_Backspace);
    EXPECT_TRUE(Auth()->ButtonPassword()->isVisible()) << "shown once the field is emptied";

    // Leaving the screen with an empty field forgets the password.
    FForm->SetCurrentRView(FForm->ViewClassByName(QStringLiteral("TViewERPStep1")));
    EXPECT_FALSE(FStore->FEntries.contains(QString::fromLatin1(Boss)));
}

TEST_F(ViewAuthTest, APasswordOfAnOlderSettingsFileMovesIntoTheStore)
{
    SeedSettings({{QStringLiteral("TViewAuth"),
                   QStringLiteral(R"({"Config":{"Login":"boss@firm.test","Password":"legacy-pw"}})")}});
    Open();
    ASSERT_NE(Auth(), nullptr);
    EXPECT_EQ(Auth()->Login(), QString::fromLatin1(Boss));
    EXPECT_EQ(Auth()->Password(), QStringLiteral("legacy-pw"));
    EXPECT_EQ(FStore->FEntries.value(QString::fromLatin1(Boss)), QStringLiteral("legacy-pw"));
    Close();
    const QString settings = SettingsText();
    EXPECT_FALSE(settings.contains(QStringLiteral("legacy-pw"))) << settings.toStdString();
    EXPECT_TRUE(settings.contains(QStringLiteral(R"({"Config":{"Login":"boss@firm.test"}})")));
}

TEST_F(ViewAuthTest, WithoutAStoreNothingIsRememberedButTheLoginAndTheScreenWorks)
{
    FStore->FIsAvailable = false;
    SeedSettings({{QStringLiteral("TViewAuth"),
                   QStringLiteral(R"({"Config":{"Login":"boss@firm.test","Password":"legacy-pw"}})")}});
    Open();
    ASSERT_NE(Auth(), nullptr);
    SignIn(QString::fromLatin1(Boss), QString::fromLatin1(BossPassword));
    ASSERT_TRUE(TickUntil([this] { return Current() == u"TViewMainV2"; }));
    Close();
    const QString settings = SettingsText();
    EXPECT_FALSE(settings.contains(QStringLiteral("legacy-pw")));
    EXPECT_FALSE(settings.contains(QString::fromLatin1(BossPassword)));

    Open();
    ASSERT_NE(Auth(), nullptr);
    EXPECT_EQ(Auth()->Login(), QString::fromLatin1(Boss));
    EXPECT_TRUE(Auth()->Password().isEmpty());
    EXPECT_TRUE(FStore->FEntries.isEmpty());
}

} // namespace
