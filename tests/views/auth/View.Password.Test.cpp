// The password recovery screens: their checks and messages on one screen at
// a time, and the whole road in the main window against the stand-in.
#include "fake_service/FakeService.SignUp.h"
#include "support/ScreenFixture.h"
#include "support/WelcomeRoadFixture.h"
#include "views/auth/View.Password.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

class PasswordScreensTest : public ScreenFixture
{
protected:
    PasswordScreensTest() { AddFakeSignUp(FService, "4821"); }

    template <class TView>
    void Next(TView *AView)
    {
        QTest::mouseClick(AView->ButtonNext, Qt::LeftButton);
        Settle();
    }
};

TEST_F(PasswordScreensTest, RequestCodeChecksTheAddressAndNamesTheRoad)
{
    auto *view = Open<TViewPasswordRestoreCode>();
    EXPECT_EQ(view->LabelTitle->text(), QStringLiteral("ВОССТАНОВЛЕНИЕ ПАРОЛЯ"));
    struct TCase
    {
        const char *Typed;
        bool IsRestore;
        QString Message;
    } cases[] = {
        {"", true, QStringLiteral("Пожалуйста укажите e-mail.")},
        {"boss@firm", true, QStringLiteral("Пожалуйста корректный e-mail.")},
        {"boss@firm.test", true, QString()},
        {"boss@firm.test", false, QString()},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Typed);
        FService.ClearJournal();
        view->SetIsRestore(c.IsRestore);
        view->EditEmail->setText(QString::fromUtf8(c.Typed));
        Next(view);
        EXPECT_EQ(view->ErrorText(), c.Message);
        EXPECT_EQ(view->IsMarked(view->EditEmail), !c.Message.isEmpty());
        EXPECT_EQ(FService.Requests("POST", "/passwords/forgot").size(), c.Message.isEmpty() ? 1u : 0u);
        view->SetWaitState(0);
    }
    EXPECT_EQ(view->LabelTitle->text(), QStringLiteral("ИЗМЕНЕНИЕ ПАРОЛЯ"));

    // The service refuses: the road's wording; an unreadable reply: no connection.
    for (const bool isRestore : {true, false}) {
        view->SetIsRestore(isRestore);
        FService.AddFault("POST", "/passwords/forgot", FakeFault::Refuse(422), 1);
        Next(view);
        EXPECT_EQ(view->ErrorText(), isRestore ? QStringLiteral("Ошибка отправки кода восстановления.")
                                               : QStringLiteral("Ошибка отправки кода изменения."));
        EXPECT_TRUE(view->LabelError->isVisible());
        EXPECT_TRUE(view->ButtonNext->isEnabled());
    }
    FService.AddFault("POST", "/passwords/forgot", FakeFault::Html(), 1);
    Next(view);
    EXPECT_EQ(view->ErrorText(), QStringLiteral("Отсутствует соединение с Интернет."));
    // Typing takes the message away.
    QTest::keyClicks(view->EditEmail, "x");
    EXPECT_FALSE(view->LabelError->isVisible());
}

TEST_F(PasswordScreensTest, CheckCodeKeepsAWrongCode)
{
    auto *view = Open<TViewPasswordVerifyCode>(nullptr, [](TViewPasswordVerifyCode *AView) {
        AView->SetEmail(QStringLiteral(" boss@firm.test "));
    });
    Next(view);
    EXPECT_EQ(view->ErrorText(), QStringLiteral("Пожалуйста укажите код."));
    EXPECT_TRUE(FService.Requests("POST", "/passwords/check").empty());
    QTest::keyClicks(view->EditCode, " 1111 ");
    Next(view);
    EXPECT_EQ(view->ErrorText(), QStringLiteral("Указан неверный код восстановления."));
    EXPECT_TRUE(view->IsMarked(view->EditCode));
    EXPECT_EQ(view->EditCode->text(), QStringLiteral(" 1111 "));
    const auto sent = FService.Requests("POST", "/passwords/check");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Param("email"), "boss@firm.test");
    EXPECT_EQ(sent[0].Param("token"), "1111");
}

TEST_F(PasswordScreensTest, NewPasswordChecksBothFields)
{
    auto *view = Open<TViewPasswordChange>(nullptr, [](TViewPasswordChange *AView) {
        AView->SetEmail(QStringLiteral("boss@firm.test"));
        AView->SetCode(QStringLiteral("4821"));
    });
    struct TCase
    {
        const char *Password;
        const char *Verify;
        QString Message;
    } cases[] = {
        {"", "", QStringLiteral("Пожалуйста укажите пароль.")},
        {"12345", "12345", QStringLiteral("Пароль должен содержать не менее 6 символов.")},
        {"123456", "123457", QStringLiteral("Пароль и его повтор не совпадают.")},
        {"", "123456", QStringLiteral("Пароль и его повтор не совпадают.")},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::string(c.Password) + "/" + c.Verify);
        view->EditPassword->setText(QString::fromUtf8(c.Password));
        view->EditPasswordVerify->setText(QString::fromUtf8(c.Verify));
        Next(view);
        EXPECT_EQ(view->ErrorText(), c.Message);
        EXPECT_TRUE(view->IsMarked(view->EditPassword));
        EXPECT_TRUE(view->IsMarked(view->EditPasswordVerify));
    }
    EXPECT_TRUE(FService.Requests("POST", "/passwords/reset").empty());
    FService.AddFault("POST", "/passwords/reset", FakeFault::Refuse(422), 1);
    view->SetPassword(QStringLiteral(" pass word "));
    Next(view);
    EXPECT_EQ(view->ErrorText(), QStringLiteral("Ошибка изменения пароля."));
    EXPECT_EQ(FService.Requests("POST", "/passwords/reset")[0].Param("password"), " pass word ")
        << "the password goes as typed";
}

// --- The road in the main window -------------------------------------------------------------

class PasswordRoadTest : public WelcomeRoadFixture
{
};

TEST_F(PasswordRoadTest, RestoreVerifyChangeAndBackToSignIn)
{
    SeedSettings();
    Open();
    ASSERT_TRUE(Reach("TViewAuth"));
    ClickLink("LabelPasswordRestoreCode");
    ASSERT_TRUE(Reach("TViewPasswordRestoreCode"));
    QTest::keyClicks(Screen<TViewPasswordRestoreCode>()->EditEmail, " boss@firm.test ");
    ClickNext();
    ASSERT_TRUE(Reach("TViewPasswordVerifyCode"));
    auto *verify = Screen<TViewPasswordVerifyCode>();
    EXPECT_EQ(verify->Email(), QStringLiteral("boss@firm.test"));
    EXPECT_EQ(verify->LabelTitle->text(), QStringLiteral("ВОССТАНОВЛЕНИЕ ПАРОЛЯ"));

    // Back keeps the address; forward again empties the code.
    QTest::keyClicks(verify->EditCode, "99");
    ClickLink("LabelBack");
    ASSERT_TRUE(Reach("TViewPasswordRestoreCode"));
    EXPECT_EQ(Screen<TViewPasswordRestoreCode>()->Email(), QStringLiteral("boss@firm.test"));
    ClickNext();
    ASSERT_TRUE(Reach("TViewPasswordVerifyCode"));
    EXPECT_TRUE(verify->EditCode->text().isEmpty());

    QTest::keyClicks(verify->EditCode, "4821");
    ClickNext();
    ASSERT_TRUE(Reach("TViewPasswordChange"));
    auto *change = Screen<TViewPasswordChange>();
    EXPECT_EQ(change->Email(), QStringLiteral("boss@firm.test"));
    EXPECT_EQ(change->Code(), QStringLiteral("4821"));
    QTest::keyClicks(change->EditPassword, "new-pass");
    QTest::keyClicks(change->EditPasswordVerify, "new-pass");
    ClickNext();
    ASSERT_TRUE(Reach("TViewAuth"));
    EXPECT_EQ(Child<QLabel>("LabelMessageInfo")->text(), QStringLiteral("Пароль успешно изменен."));
    const auto reset = FService.Requests("POST", "/passwords/reset");
    ASSERT_EQ(reset.size(), 1u);
    EXPECT_EQ(reset[0].Param("email"), "boss@firm.test");
    EXPECT_EQ(reset[0].Param("token"), "4821");
    EXPECT_EQ(reset[0].Param("password"), "new-pass");
    EXPECT_TRUE(FService.Requests("POST", "/login/sign_in").empty());
}

} // namespace
