#pragma once
// TViewAuth: the sign-in screen. It checks the login (an e-mail address) and
// the password, asks the broker to sign in, lets a person with several
// accounts under one e-mail choose one as a tile, loads the signed-in user's
// role and hands over to the home screen. Its links lead to password
// recovery and to the sign-up wizard.
//
// The login is remembered in the screen's settings entry; the password only
// in the system credential store, under the login (see Platform.CredentialStore).
#include "views/auth/View.BaseWelcome.h"

#include <QList>

#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class TCredentialStore;
class TPasswordEditButton;
class TRemoteData;
class TRole;
template <class T>
class TBrokerTaskStatus;

class TViewAuth : public TViewBaseWelcome
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewAuth)
public:
    // The account tiles' layout.
    static constexpr int SelectAreaWidth = 500;
    static constexpr int SelectAreaScrollWidth = 540;
    static constexpr int SelectButtonWidth = 160;
    static constexpr int SelectButtonHeight = 200;
    static constexpr int SelectSpacing = 10;
    static constexpr int SelectBottomMargin = 30;
    static constexpr int CancelRowHeight = 40;

    explicit TViewAuth(TBroker *ABroker);
    ~TViewAuth() override;

    // The login field's text, trimmed (written trimmed as well).
    QString Login() const;
    void SetLogin(const QString &AValue);
    // The password field's text as it is.
    QString Password() const;
    void SetPassword(const QString &AValue);

    // {"Config":{"Login":login}}. Taking it stores the password field in the
    // credential store under the login (an empty field removes the entry).
    TJsonValue JsonConfig() const override;
    // Fills the login and reads its password from the credential store. A
    // "Password" member (older settings) is moved into the store instead
    // and never written back.
    void SetJsonConfig(const TJsonValue *AValue) override;

    void AfterSwitchToView() override;
    void ApplyDefaultValues() override;
    void BeforeSwitchToView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    void InitializeView() override;
    using TViewBaseWelcome::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ResizeView() override;
    void ScreenTasks(RViewBase &ANewView) override;

    // AIsPressed: the user pressed the button (wait state 1); false when the
    // screen signs in again after an account was chosen (wait state 2).
    void ButtonAuthClick(bool AIsPressed = true);
    void ButtonSelectClick(QObject *ASender);
    void ButtonCancelClick();
    void LabelPasswordRestoreCodeClick();
    void LabelCreateERPClick();

    QLineEdit *EditLogin() const { return FEditLogin; }
    QLineEdit *EditPassword() const { return FEditPassword; }
    TPasswordEditButton *ButtonPassword() const { return FButtonPassword; }
    QPushButton *ButtonAuth() const { return FButtonAuth; }
    QPushButton *ButtonCancel() const { return FButtonCancel; }
    QLabel *LabelPasswordRestoreCode() const { return FLabelPasswordRestoreCode; }
    QLabel *LabelCreateERP() const { return FLabelCreateERP; }
    QWidget *LayoutSelect() const { return FLayoutSelect; }
    const QList<QToolButton *> &SelectButtons() const { return FSelectButtons; }

protected:
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override;

private:
    void EditChange();
    void EditPasswordTyping();
    void MarkEdits(bool ALogin, bool APassword);
    void ClearSelect();
    void MakeSelect();
    void ResizeSelect();
    // Handling of the wait states.
    void WaitAuth();
    void WaitAuthSelect();
    void WaitUserRole(RViewBase &ANewView);
    // Fills the password read for ALogin unless the user moved on meanwhile.
    void TakeStoredPassword(const QString &ALogin, const QString &APassword);

    std::shared_ptr<TCredentialStore> FCredentialStore;
    // Shared with the running tasks.
    std::shared_ptr<TBrokerTaskStatus<TRemoteData>> FStatusAuthSelect;
    std::shared_ptr<TBrokerTaskStatus<TRole>> FStatusUserRoleRetrieve;
    QList<QToolButton *> FSelectButtons;

    QLabel *FLabelTitle = nullptr;
    QLineEdit *FEditLogin = nullptr;
    QLineEdit *FEditPassword = nullptr;
    TPasswordEditButton *FButtonPassword = nullptr;
    QPushButton *FButtonAuth = nullptr;
    QLabel *FLabelPasswordRestoreCode = nullptr;
    QLabel *FLabelCreateERP = nullptr;
    QLabel *FLabelError = nullptr;
    QWidget *FLayoutSelect = nullptr;
    QScrollArea *FVertScrollBoxSelect = nullptr;
    QWidget *FSelectContent = nullptr;
    QPushButton *FButtonCancel = nullptr;
};
