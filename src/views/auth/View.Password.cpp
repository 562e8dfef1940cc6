#include "views/auth/View.Password.h"

#include "core/Core.Common.h"
#include "core/Core.StatusWatch.h"
#include "core/Core.Strings.h"

#include <QLabel>
#include <QLineEdit>

CORVANTA_VIEW_CLASS_IMPL(TViewPasswordBase, TViewWelcomeForm)
CORVANTA_VIEW_CLASS_IMPL(TViewPasswordRestoreCode, TViewPasswordBase)
CORVANTA_VIEW_CLASS_IMPL(TViewPasswordVerifyCode, TViewPasswordBase)
CORVANTA_VIEW_CLASS_IMPL(TViewPasswordChange, TViewPasswordBase)

// --- Common part ----------------------------------------------------------------------

TViewPasswordBase::TViewPasswordBase(TBroker *ABroker, int ADataHeight) : TViewWelcomeForm(ABroker, ADataHeight) {}

void TViewPasswordBase::InitializeView()
{
    SetIsRestore(true);
    TViewWelcomeForm::InitializeView();
}

QString TViewPasswordBase::RestoreTitle() const
{
    return FIsRestore ? QStringLiteral("ВОССТАНОВЛЕНИЕ ПАРОЛЯ") : QStringLiteral("ИЗМЕНЕНИЕ ПАРОЛЯ");
}

void TViewPasswordBase::StartRequest(const std::function<void()> &AStart)
{
    if (!Broker())
        return;
    AStart();
    SetWaitState(FormWaitRequest);
    UpdateWait();
}

void TViewPasswordBase::WaitRequest()
{
    const TStatusOutcome outcome = WatchStatus(FStatus.get(), RefusalTag());
    if (outcome.IsDone())
        FinishRequest(outcome, RefusalTag(), [this] { AfterSuccess(); });
}

// --- Request code -----------------------------------------------------------------------

TViewPasswordRestoreCode::TViewPasswordRestoreCode(TBroker *ABroker) : TViewPasswordBase(ABroker, 430)
{
    AddTitle(QString(), 90);
    AddInfo(QString(), 10, 64);
    EditEmail = AddEdit(QStringLiteral("EditEmail"), QStringLiteral("E-mail"), 20);
    EditEmail->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    AddButtons(30);
}

void TViewPasswordRestoreCode::SetIsRestore(bool AValue)
{
    TViewPasswordBase::SetIsRestore(AValue);
    LabelTitle->setText(RestoreTitle());
    LabelInfo->setText(QStringLiteral("Укажите адрес вашей электронной почты для отправки кода ") +
                       (AValue ? QStringLiteral("восстановления") : QStringLiteral("изменения")) +
                       QStringLiteral(" пароля"));
}

QString TViewPasswordRestoreCode::Email() const { return Trim(EditEmail->text()); }

void TViewPasswordRestoreCode::SetEmail(const QString &AValue) { EditEmail->setText(Trim(AValue)); }

void TViewPasswordRestoreCode::ApplyDefaultValues()
{
    TViewPasswordBase::ApplyDefaultValues();
    SetEmail(QString());
}

void TViewPasswordRestoreCode::ButtonNextClick()
{
    ResetErrors();
    ResetEditFocuses();
    const QString email = Email();
    if (email.isEmpty())
        MakeError(QStringLiteral("#ee"));
    else if (!IsValidEmail(email))
        MakeError(QStringLiteral("#ew"));
    else
        StartRequest([&] { StartPasswordRestoreCodeRetrieve(Broker(), FStatus, email); });
    UpdateWait();
}

void TViewPasswordRestoreCode::MakeError(const QString &AErrorCodes)
{
    TViewPasswordBase::MakeError(AErrorCodes);
    QString message;
    QList<QLineEdit *> marked;
    if (CheckError(AErrorCodes, QStringLiteral("#ee"))) {
        message = QStringLiteral("Пожалуйста укажите e-mail.");
        marked << EditEmail;
    } else if (CheckError(AErrorCodes, QStringLiteral("#ew"))) {
        message = QStringLiteral("Пожалуйста корректный e-mail.");
        marked << EditEmail;
    } else if (CheckError(AErrorCodes, QStringLiteral("#rc"))) {
        message = QStringLiteral("Ошибка отправки кода ") +
                  (IsRestore() ? QStringLiteral("восстановления") : QStringLiteral("изменения")) + u'.';
    }
    FinishFormError(AErrorCodes, message, marked);
}

// --- Check code -------------------------------------------------------------------------

TViewPasswordVerifyCode::TViewPasswordVerifyCode(TBroker *ABroker) : TViewPasswordBase(ABroker, 430)
{
    AddTitle(QString(), 90);
    AddInfo(QStringLiteral("На вашу почту был отправлен код. Введите его в поле ниже "), 10, 64);
    EditCode = AddEdit(QStringLiteral("EditCode"), QStringLiteral("Код"), 20);
    EditCode->setInputMethodHints(Qt::ImhDigitsOnly);
    AddButtons(30);
}

void TViewPasswordVerifyCode::SetIsRestore(bool AValue)
{
    TViewPasswordBase::SetIsRestore(AValue);
    LabelTitle->setText(RestoreTitle());
}

void TViewPasswordVerifyCode::SetEmail(const QString &AValue) { FEmail = Trim(AValue); }

QString TViewPasswordVerifyCode::Code() const { return Trim(EditCode->text()); }

void TViewPasswordVerifyCode::SetCode(const QString &AValue) { EditCode->setText(Trim(AValue)); }

void TViewPasswordVerifyCode::ApplyDefaultValues()
{
    TViewPasswordBase::ApplyDefaultValues();
    SetEmail(QString());
    SetCode(QString());
}

void TViewPasswordVerifyCode::ButtonNextClick()
{
    ResetErrors();
    ResetEditFocuses();
    const QString code = Code();
    if (code.isEmpty())
        MakeError(QStringLiteral("#ce"));
    else
        StartRequest([&] { StartPasswordRestoreCodeVerify(Broker(), FStatus, FEmail, code); });
    UpdateWait();
}

void TViewPasswordVerifyCode::MakeError(const QString &AErrorCodes)
{
    TViewPasswordBase::MakeError(AErrorCodes);
    QString message;
    QList<QLineEdit *> marked;
    if (CheckError(AErrorCodes, QStringLiteral("#ce"))) {
        message = QStringLiteral("Пожалуйста укажите код.");
        marked << EditCode;
    } else if (CheckError(AErrorCodes, QStringLiteral("#vc"))) {
        message = QStringLiteral("Указан неверный код восстановления.");
        marked << EditCode;
    }
    FinishFormError(AErrorCodes, message, marked);
}

// --- New password -----------------------------------------------------------------------

TViewPasswordChange::TViewPasswordChange(TBroker *ABroker) : TViewPasswordBase(ABroker, 459)
{
    AddTitle(QStringLiteral("НОВЫЙ ПАРОЛЬ"), 90);
    AddInfo(QStringLiteral("Пароль должен содержать не менее 6 символов."), 20, 44);
    EditPassword = AddEdit(QStringLiteral("EditPassword"), QStringLiteral("Пароль"), 20, true);
    EditPasswordVerify = AddEdit(QStringLiteral("EditPasswordVerify"), QStringLiteral("Повторите пароль"), 6, true);
    AddButtons(30);
}

void TViewPasswordChange::SetEmail(const QString &AValue) { FEmail = Trim(AValue); }

void TViewPasswordChange::SetCode(const QString &AValue) { FCode = Trim(AValue); }

QString TViewPasswordChange::Password() const { return EditPassword->text(); }

void TViewPasswordChange::SetPassword(const QString &AValue)
{
    EditPassword->setText(AValue);
    EditPasswordVerify->setText(AValue);
}

void TViewPasswordChange::ApplyDefaultValues()
{
    TViewPasswordBase::ApplyDefaultValues();
    SetEmail(QString());
    SetCode(QString());
    SetPassword(QString());
}

void TViewPasswordChange::ButtonNextClick()
{
    ResetErrors();
    ResetEditFocuses();
    const QString password = EditPassword->text();
    const QString verify = EditPasswordVerify->text();
    QStringList tags;
    if (password != verify)
        tags << QStringLiteral("#epd");
    else if (password.isEmpty())
        tags << QStringLiteral("#epe");
    else if (password.size() < 6)
        tags << QStringLiteral("#epw");
    if (!tags.isEmpty())
        MakeError(JoinTags(tags));
    else
        StartRequest([&] { StartPasswordChange(Broker(), FStatus, FEmail, FCode, password); });
    UpdateWait();
}

void TViewPasswordChange::MakeError(const QString &AErrorCodes)
{
    TViewPasswordBase::MakeError(AErrorCodes);
    QString message;
    QList<QLineEdit *> marked;
    if (CheckError(AErrorCodes, QStringLiteral("#epe")))
        message = QStringLiteral("Пожалуйста укажите пароль.");
    else if (CheckError(AErrorCodes, QStringLiteral("#epw")))
        message = QStringLiteral("Пароль должен содержать не менее 6 символов.");
    else if (CheckError(AErrorCodes, QStringLiteral("#epd")))
        message = QStringLiteral("Пароль и его повтор не совпадают.");
    if (!message.isEmpty())
        marked << EditPassword << EditPasswordVerify;
    else if (CheckError(AErrorCodes, QStringLiteral("#ec")))
        message = QStringLiteral("Ошибка изменения пароля.");
    FinishFormError(AErrorCodes, message, marked);
}

void TViewPasswordChange::AfterSuccess()
{
    StartPopupMessage(QStringLiteral("Пароль успешно изменен."), ClassName(), TPopupMessageType::Info);
}
