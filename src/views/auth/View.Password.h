#pragma once
// The three screens of setting a password with a code sent by e-mail:
// TViewPasswordRestoreCode asks for the address and requests the code,
// TViewPasswordVerifyCode checks the code, TViewPasswordChange sets the new
// password and leads to the sign-in screen. IsRestore tells the recovery of
// a forgotten password (from the sign-in screen) from a change (from the
// employee card); only the wording differs. The sign-up wizard ends on the
// password screen with the address and code it has checked.
//
// The main window hands the address (and the code) on from screen to screen
// (Views.Auth.Registration.cpp).
#include "controllers/auth/Controller.Password.h"
#include "views/auth/View.WelcomeForm.h"

class QLineEdit;

// The recovery screens' common part: the road flag and the status of the
// one request the screen waits for.
class TViewPasswordBase : public TViewWelcomeForm
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewPasswordBase)
public:
    explicit TViewPasswordBase(TBroker *ABroker, int ADataHeight = 430);

    bool IsRestore() const { return FIsRestore; }
    virtual void SetIsRestore(bool AValue) { FIsRestore = AValue; }

    void InitializeView() override;

protected:
    // Starts the request into FStatus; wait state 1.
    void StartRequest(const std::function<void()> &AStart);
    void WaitRequest() override;
    // The tag of a refusal ("#vc"); the service's code follows in brackets.
    virtual QString RefusalTag() const { return {}; }
    virtual void AfterSuccess() {}
    QString RestoreTitle() const;

    TStatusPasswordPtr FStatus = std::make_shared<TBrokerTaskStatus<TRemoteData>>();

private:
    bool FIsRestore = true;
};

class TViewPasswordRestoreCode : public TViewPasswordBase
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewPasswordRestoreCode)
public:
    explicit TViewPasswordRestoreCode(TBroker *ABroker);

    // Also sets the title and the information text.
    void SetIsRestore(bool AValue) override;
    QString Email() const;
    void SetEmail(const QString &AValue);

    void ApplyDefaultValues() override;
    using TViewWelcomeForm::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ButtonNextClick() override;

    QLineEdit *EditEmail = nullptr;

protected:
    QString ForwardClass() const override { return QStringLiteral("TViewPasswordVerifyCode"); }
    QString BackClass() const override { return QStringLiteral("TViewAuth"); }
    QString RefusalTag() const override { return QStringLiteral("#rc"); }
};

class TViewPasswordVerifyCode : public TViewPasswordBase
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewPasswordVerifyCode)
public:
    explicit TViewPasswordVerifyCode(TBroker *ABroker);

    void SetIsRestore(bool AValue) override;
    QString Email() const { return FEmail; }
    void SetEmail(const QString &AValue);
    QString Code() const;
    void SetCode(const QString &AValue);

    void ApplyDefaultValues() override;
    using TViewWelcomeForm::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ButtonNextClick() override;

    QLineEdit *EditCode = nullptr;

protected:
    QString ForwardClass() const override { return QStringLiteral("TViewPasswordChange"); }
    QString BackClass() const override { return QStringLiteral("TViewPasswordRestoreCode"); }
    QString RefusalTag() const override { return QStringLiteral("#vc"); }

private:
    QString FEmail;
};

class TViewPasswordChange : public TViewPasswordBase
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewPasswordChange)
public:
    explicit TViewPasswordChange(TBroker *ABroker);

    QString Email() const { return FEmail; }
    void SetEmail(const QString &AValue);
    QString Code() const { return FCode; }
    void SetCode(const QString &AValue);
    // The first field as typed; writing fills both.
    QString Password() const;
    void SetPassword(const QString &AValue);

    void ApplyDefaultValues() override;
    using TViewWelcomeForm::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ButtonNextClick() override;

    QLineEdit *EditPassword = nullptr;
    QLineEdit *EditPasswordVerify = nullptr;

protected:
    QString ForwardClass() const override { return QStringLiteral("TViewAuth"); }
    QString BackClass() const override { return QStringLiteral("TViewPasswordVerifyCode"); }
    QString RefusalTag() const override { return QStringLiteral("#ec"); }
    void AfterSuccess() override;

private:
    QString FEmail;
    QString FCode;
};
