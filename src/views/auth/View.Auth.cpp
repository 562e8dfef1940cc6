#include "views/auth/View.Auth.h"

#include "components/Component.Controls.h"
#include "controllers/auth/Controller.Auth.h"
#include "controllers/Controller.Broker.h"
#include "controllers/role/Controller.Role.h"
#include "core/Core.Common.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Logging.h"
#include "core/Core.Strings.h"
#include "helpers/Helper.Align.h"
#include "core/Core.StatusWatch.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.User.h"
#include "platform/Platform.CredentialStore.h"
#include "views/base/View.Translate.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

CORVANTA_VIEW_CLASS_IMPL(TViewAuth, TViewBaseWelcome)

namespace {

enum TAuthWaitState : std::uint16_t {
    AuthWaitSignIn = 1,
    AuthWaitSignInAgain = 2,
    AuthWaitSelect = 3,
    AuthWaitRole = 4,
    AuthWaitPasswordRestore = 5,
    AuthWaitCreateERP = 6
};

QLabel *AuthLinkLabel(QWidget *AParent, const QString &AName, int ATopMargin)
{
    auto *label = new QLabel(AParent);
    label->setObjectName(AName);
    label->setAlignment(Qt::AlignCenter);
    label->resize(AParent->width(), 16);
    SetMargins(label, QMargins(0, ATopMargin, 0, 0));
    SetAlign(label, TAlignLayout::Top);
    // Light sky blue, readable on the darkened picture.
    label->setStyleSheet(QStringLiteral("QLabel { color: #87CEFA; }"));
    return label;
}

// Last name, first name, middle name, job and company, each when there is one.
QString AuthSelectCaption(const TUser &AUser)
{
    QString caption = AUser.LastName() + u'\n' + AUser.FirstName() + u'\n';
    if (!AUser.MiddleName().isEmpty())
        caption += AUser.MiddleName() + u'\n';
    caption += u'\n';
    if (!AUser.Job().isEmpty())
        caption += AUser.Job() + QStringLiteral("\n\n");
    if (!AUser.Company().isEmpty())
        caption += AUser.Company();
    return caption;
}

int AuthSelectNeeded(int ARows)
{
    return ARows == 1 ? TViewAuth::SelectButtonHeight
                      : ARows * (TViewAuth::SelectButtonHeight + TViewAuth::SelectSpacing) - TViewAuth::SelectSpacing;
}

} // namespace

TViewAuth::TViewAuth(TBroker *ABroker)
    : TViewBaseWelcome(ABroker), FCredentialStore(TCredentialStore::Current()),
      FStatusAuthSelect(std::make_shared<TBrokerTaskStatus<TRemoteData>>()),
      FStatusUserRoleRetrieve(std::make_shared<TBrokerTaskStatus<TRole>>())
{
    QWidget *data = LayoutData();

    FLabelTitle = new QLabel(data);
    FLabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    FLabelTitle->setAlignment(Qt::AlignCenter);
    FLabelTitle->resize(data->width(), 50);
    SetMargins(FLabelTitle, QMargins(0, 120, 0, 0));
    SetAlign(FLabelTitle, TAlignLayout::Top);

    QWidget *login = AddRow(data, QStringLiteral("LayoutLogin"), 34, QMargins(85, 30, 85, 0));
    FEditLogin = new QLineEdit(login);
    FEditLogin->setObjectName(QStringLiteral("EditLogin"));
    SetAlign(FEditLogin, TAlignLayout::Client);

    QWidget *password = AddRow(data, QStringLiteral("LayoutPassword"), 34, QMargins(85, 10, 85, 0));
    FEditPassword = new QLineEdit(password);
    FEditPassword->setObjectName(QStringLiteral("EditPassword"));
    FEditPassword->setEchoMode(QLineEdit::Password);
    SetAlign(FEditPassword, TAlignLayout::Client);
    FButtonPassword = new TPasswordEditButton(FEditPassword);
    FButtonPassword->setObjectName(QStringLiteral("ButtonPassword"));
    FButtonPassword->setCursor(Qt::PointingHandCursor);

    QWidget *auth = AddRow(data, QStringLiteral("LayoutButtonAuth"), 40, QMargins(0, 30, 0, 0));
    FButtonAuth = new QPushButton(auth);
    FButtonAuth->setObjectName(QStringLiteral("ButtonAuth"));
    FButtonAuth->setDefault(true);
    KeepButtonSize(FButtonAuth, QSize(140, 40));
    SetAlign(FButtonAuth, TAlignLayout::Center);

    FLabelPasswordRestoreCode = AuthLinkLabel(data, QStringLiteral("LabelPasswordRestoreCode"), 20);
    FLabelCreateERP = AuthLinkLabel(data, QStringLiteral("LabelCreateERP"), 15);

    FLabelError = new QLabel(data);
    FLabelError->setObjectName(QStringLiteral("LabelError"));
    FLabelError->setAlignment(Qt::AlignCenter);
    FLabelError->resize(data->width(), 50);
    SetAlign(FLabelError, TAlignLayout::Bottom);

    // The account tiles, over the whole screen while a choice is due.
    FLayoutSelect = new QWidget(Container());
    FLayoutSelect->setObjectName(QStringLiteral("LayoutSelect"));
    FLayoutSelect->resize(540, 294);
    SetAlign(FLayoutSelect, TAlignLayout::Center);
    QWidget *cancel = new QWidget(FLayoutSelect);
    cancel->setObjectName(QStringLiteral("LayoutButtonCancel"));
    cancel->resize(FLayoutSelect->width(), CancelRowHeight);
    SetAlign(cancel, TAlignLayout::Bottom);
    FButtonCancel = new QPushButton(cancel);
    FButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    KeepButtonSize(FButtonCancel, QSize(140, 40));
    SetAlign(FButtonCancel, TAlignLayout::Center);
    FVertScrollBoxSelect = new QScrollArea(FLayoutSelect);
    FVertScrollBoxSelect->setObjectName(QStringLiteral("VertScrollBoxSelect"));
    FVertScrollBoxSelect->setFrameShape(QFrame::NoFrame);
    FVertScrollBoxSelect->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FVertScrollBoxSelect->setWidgetResizable(false);
    FVertScrollBoxSelect->viewport()->setAutoFillBackground(false);
    FSelectContent = new QWidget;
    FSelectContent->setObjectName(QStringLiteral("LayoutSelectContent"));
    FVertScrollBoxSelect->setWidget(FSelectContent);
    // The tiles stand on the darkened picture, not on a grey sheet.
    FSelectContent->setAutoFillBackground(false);
    SetMargins(FVertScrollBoxSelect, QMargins(0, 0, 0, SelectBottomMargin));
    SetAlign(FVertScrollBoxSelect, TAlignLayout::Client);
    FLayoutSelect->hide();

    connect(FButtonAuth, &QPushButton::clicked, this, [this] { ButtonAuthClick(true); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
    // Enter (or keypad Enter) in either field signs in, as the button does.
    for (QLineEdit *edit : {FEditLogin, FEditPassword})
        connect(edit, &QLineEdit::returnPressed, this, [this] {
            if (GetWaitState() == 0 && !FLayoutSelect->isVisible())
                ButtonAuthClick(true);
        });
    connect(FEditLogin, &QLineEdit::textChanged, this, [this] { EditChange(); });
    connect(FEditPassword, &QLineEdit::textChanged, this, [this] { EditChange(); });
    // Typed by the user only: filling the field from the store hides the button.
    connect(FEditPassword, &QLineEdit::textEdited, this, [this] { EditPasswordTyping(); });
    // The password shows while the button is held.
    connect(FButtonPassword, &QToolButton::pressed, this, [this] {
        MarkEdits(false, false);
        FEditPassword->setEchoMode(QLineEdit::Normal);
    });
    connect(FButtonPassword, &QToolButton::released, this,
            [this] { FEditPassword->setEchoMode(QLineEdit::Password); });
    for (QLabel *label : {FLabelPasswordRestoreCode, FLabelCreateERP})
        label->installEventFilter(this);
}

TViewAuth::~TViewAuth() = default;

QString TViewAuth::Login() const { return Trim(FEditLogin->text()); }

void TViewAuth::SetLogin(const QString &AValue) { FEditLogin->setText(Trim(AValue)); }

QString TViewAuth::Password() const { return FEditPassword->text(); }

void TViewAuth::SetPassword(const QString &AValue) { FEditPassword->setText(AValue); }

// --- Settings ----------------------------------------------------------------------

TJsonValue TViewAuth::JsonConfig() const
{
    const QString login = Login();
    TJsonValue config = TJsonValue::Object();
    AddJsonString(config, QStringLiteral("Login"), login);
    TJsonValue root = TJsonValue::Object();
    root.Add(QStringLiteral("Config"), std::move(config));
    try {
        if (FCredentialStore && !login.isEmpty()) {
            const QString password = Password();
            if (password.isEmpty())
                FCredentialStore->DeletePassword(login, nullptr, {});
            else
                FCredentialStore->WritePassword(login, password, nullptr, {});
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewAuth.GetConfig"), e);
    }
    return root;
}

void TViewAuth::SetJsonConfig(const TJsonValue *AValue)
{
    const TJsonValue *config = AValue && AValue->IsObject() ? AValue->Find(u"Config") : nullptr;
    QString login;
    QString legacyPassword;
    bool hasLegacyPassword = false;
    if (config && config->IsObject()) {
        login = SafeJsonString(*config, u"Login");
        if (const TJsonValue *password = config->Find(u"Password"); password && password->IsString()) {
            legacyPassword = SafeJsonString(password);
            hasLegacyPassword = true;
        }
    }
    // Filled as the program, not typed: the reveal button stays hidden.
    FButtonPassword->hide();
    SetLogin(login);
    SetPassword(legacyPassword);
    login = Login();
    if (!FCredentialStore || login.isEmpty())
        return;
    try {
        if (hasLegacyPassword) {
            // Settings of an older version: the password moves into the store.
            if (!legacyPassword.isEmpty())
                FCredentialStore->WritePassword(login, legacyPassword, nullptr, {});
            return;
        }
        FCredentialStore->ReadPassword(login, this, [this, login](TCredentialResult AResult, const QString &APassword) {
            if (AResult == TCredentialResult::Done)
                TakeStoredPassword(login, APassword);
        });
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewAuth.SetConfig"), e);
    }
}

void TViewAuth::TakeStoredPassword(const QString &ALogin, const QString &APassword)
{
    if (APassword.isEmpty() || Login() != ALogin || !Password().isEmpty())
        return;
    FButtonPassword->hide();
    SetPassword(APassword);
    if (FEditPassword->hasFocus())
        FEditPassword->selectAll();
}

// --- Life cycle --------------------------------------------------------------------

void TViewAuth::InitializeView()
{
    TViewBaseWelcome::InitializeView();
    FLabelTitle->setText(TranslateText(QStringLiteral("0"), QStringLiteral("СИСТЕМА УПРАВЛЕНИЯ РЕСУРСАМИ")));
    // The title size of the screen options: the base font size + 8.
    SetStyleName(FLabelTitle, QStringLiteral("labeltitlestyle"));

    FEditLogin->setPlaceholderText(TranslateText(QStringLiteral("1000"), QStringLiteral("Электронный адрес")));
    FEditPassword->setPlaceholderText(TranslateText(QStringLiteral("1001"), QStringLiteral("Пароль")));
    InitializeEdit(FEditLogin, false, false);
    InitializeEdit(FEditPassword, FButtonPassword, false, false);
    InitializeButton(FButtonAuth, TranslateText(QStringLiteral("1002"), QStringLiteral("ВОЙТИ")), false);
    KeepButtonSize(FButtonAuth, QSize(140, 40));
    InitializeButton(FButtonCancel, QStringLiteral("ОТМЕНА"), false);
    KeepButtonSize(FButtonCancel, QSize(140, 40));
    InitializeLinkLabel(FLabelPasswordRestoreCode,
                        TranslateText(QStringLiteral("1003"), QStringLiteral("ЗАБЫЛИ ПАРОЛЬ?")), false);
    InitializeLinkLabel(FLabelCreateERP, TranslateText(QStringLiteral("1004"), QStringLiteral("СОЗДАТЬ СВОЮ ERP")),
                        false);
    FLabelError->clear();
    ApplyDefaultValues();
}

void TViewAuth::ApplyDefaultValues()
{
    TViewBaseWelcome::ApplyDefaultValues();
    SetLogin(QString());
    SetPassword(QString());
    ClearSelect();
    FLayoutSelect->hide();
    LayoutData()->show();
}

void TViewAuth::BeforeSwitchToView()
{
    TViewBaseWelcome::BeforeSwitchToView();
    ResetErrors();
    SetWaitState(0);
}

void TViewAuth::AfterSwitchToView()
{
    TViewBaseWelcome::AfterSwitchToView();
    if (!Login().isEmpty()) {
        FEditPassword->setFocus();
        if (!Password().isEmpty())
            FEditPassword->selectAll();
    } else {
        FEditLogin->setFocus();
    }
}

void TViewAuth::DisableClicks()
{
    DisableEdit(FEditLogin);
    DisableButton(FButtonPassword);
    DisableButton(FButtonAuth);
    DisableLinkLabel(FLabelPasswordRestoreCode);
    DisableLinkLabel(FLabelCreateERP);
}

void TViewAuth::EnableClicks()
{
    EnableEdit(FEditLogin);
    EnableButton(FButtonPassword);
    EnableButton(FButtonAuth);
    EnableLinkLabel(FLabelPasswordRestoreCode);
    EnableLinkLabel(FLabelCreateERP);
}

void TViewAuth::ResizeView()
{
    TViewBaseWelcome::ResizeView();
    ResizeSelect();
}

bool TViewAuth::eventFilter(QObject *AWatched, QEvent *AEvent)
{
    if (AEvent->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(AEvent)->button() == Qt::LeftButton) {
        if (AWatched == FLabelPasswordRestoreCode && FLabelPasswordRestoreCode->isEnabled())
            LabelPasswordRestoreCodeClick();
        else if (AWatched == FLabelCreateERP && FLabelCreateERP->isEnabled())
            LabelCreateERPClick();
    }
    return TViewBaseWelcome::eventFilter(AWatched, AEvent);
}

// --- Errors ------------------------------------------------------------------------

void TViewAuth::MakeError(const QString &AErrorCodes)
{
    TViewBaseWelcome::MakeError(AErrorCodes);
    const bool isAuth = CheckError(AErrorCodes, QStringLiteral("#auth"));
    const bool isLoginEmpty = CheckError(AErrorCodes, QStringLiteral("#login_empty"));
    const bool isLoginWrong = CheckError(AErrorCodes, QStringLiteral("#login_wrong"));
    const bool isPassword = CheckError(AErrorCodes, QStringLiteral("#password"));
    QString message;
    if (CheckError(AErrorCodes, QStringLiteral("#app_expired")))
        message = QStringLiteral("Для продолжения работы необходимо обновить приложение") + u'.';
    else if (isAuth)
        message = QStringLiteral("Неверные учетные данные.");
    else if (isLoginEmpty)
        message = QStringLiteral("Пожалуйста укажите логин.");
    else if (isLoginWrong)
        message = QStringLiteral("Пожалуйста укажите правильный e-mail в качестве логина.");
    else if (isPassword)
        message = QStringLiteral("Пожалуйста укажите пароль.");
    FinishMakeError(AErrorCodes, message);
    MarkEdits(isAuth || isLoginEmpty || isLoginWrong, isAuth || isPassword);
}

void TViewAuth::MarkEdits(bool ALogin, bool APassword)
{
    InitializeEdit(FEditLogin, !FEditLogin->isEnabled(), ALogin);
    InitializeEdit(FEditPassword, !FEditPassword->isEnabled(), APassword);
}

// --- Editing -----------------------------------------------------------------------

void TViewAuth::EditChange() { MarkEdits(false, false); }

void TViewAuth::EditPasswordTyping()
{
    if (FEditPassword->text().isEmpty())
        FButtonPassword->show();
}

// --- Signing in --------------------------------------------------------------------

void TViewAuth::ButtonAuthClick(bool AIsPressed)
{
    try {
        QStringList tags;
        if (Broker() && Broker()->IsAppExpired()) {
            tags << QStringLiteral("#app_expired");
        } else {
            const QString login = Login();
            if (login.isEmpty())
                tags << QStringLiteral("#login_empty");
            else if (!IsValidEmail(login))
                tags << QStringLiteral("#login_wrong");
            if (Password().isEmpty())
                tags << QStringLiteral("#password");
        }
        if (!tags.isEmpty()) {
            MakeError(tags.join(u','));
            return;
        }
        if (!Broker())
            return;
        Broker()->StartAuth(Login(), Password());
        SetWaitState(AIsPressed ? AuthWaitSignIn : AuthWaitSignInAgain);
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewAuth.ButtonAuthClick"), e);
    }
}

void TViewAuth::ScreenTasks(RViewBase &ANewView)
{
    TViewBaseWelcome::ScreenTasks(ANewView);
    if (!Broker() || GetWaitState() == 0)
        return;
    try {
        switch (GetWaitState()) {
        case AuthWaitSignIn:
        case AuthWaitSignInAgain:
            WaitAuth();
            break;
        case AuthWaitSelect:
            WaitAuthSelect();
            break;
        case AuthWaitRole:
            WaitUserRole(ANewView);
            break;
        case AuthWaitPasswordRestore:
        case AuthWaitCreateERP: {
            const bool isRestore = GetWaitState() == AuthWaitPasswordRestore;
            SetWaitState(0);
            UpdateWait();
            if (RViewBase next = FindViewClass(isRestore ? QStringLiteral("TViewPasswordRestoreCode")
                                                         : QStringLiteral("TViewERPStep1")))
                ANewView = next;
            break;
        }
        default:
            break;
        }
    } catch (const std::exception &e) {
        LogFailure(QStringLiteral("TViewAuth.ScreenTasks"), e);
    }
}

void TViewAuth::WaitAuth()
{
    TAuth &auth = Broker()->Auth();
    const std::uint16_t waitState = GetWaitState();
    QString errors;
    std::unique_ptr<TRole> role;
    bool isSelect = false;
    const TStatusOutcome outcome = WatchStatus(&auth, QString(), [&] {
        if (waitState == AuthWaitSignInAgain || auth.Registrations().Count() < 2) {
            const TUser &user = auth.User();
            if (user.RoleId() < 0) {
                errors = QStringLiteral("#auth");
            } else {
                role = std::make_unique<TRole>();
                role->SetId(user.RoleId());
                role->SetClientSystemId(user.BaseClientSystemId());
            }
        } else {
            isSelect = true;
        }
    });
    if (!outcome.IsDone())
        return;
    SetWaitState(0);
    // A refused sign-in says so without the service's code; a failure of
    // the service itself reads as no connection.
    if (outcome.IsFailed())
        errors = outcome.IsRefusal() ? QStringLiteral("#auth") : QStringLiteral("#connection");
    if (!errors.isEmpty())
        MakeError(errors);
    if (role) {
        StartRoleRetrieve(Broker(), FStatusUserRoleRetrieve, role.get());
        SetWaitState(AuthWaitRole);
    }
    if (isSelect) {
        ClearSelect();
        MakeSelect();
        LayoutData()->hide();
        FLayoutSelect->show();
        FLayoutSelect->raise();
        // Centred now, not only at the next resize of the screen.
        RealignChildren(Container());
    }
    UpdateWait();
}

void TViewAuth::WaitUserRole(RViewBase &ANewView)
{
    bool isDone = false;
    const TStatusOutcome outcome = WatchStatus(FStatusUserRoleRetrieve.get(), QString(), [&] {
        TRole &brokerRole = Broker()->Role();
        isDone = brokerRole.Assign(&FStatusUserRoleRetrieve->Entity()) == 0;
        brokerRole.SetState(TDataState::Idle);
    });
    if (!outcome.IsDone())
        return;
    SetWaitState(0);
    if (!isDone)
        MakeError(QStringLiteral("#connection"));
    else if (RViewBase next = FindViewClass(QStringLiteral("TViewMainV2")))
        ANewView = next;
    UpdateWait();
}

// --- Accounts ----------------------------------------------------------------------

void TViewAuth::ButtonSelectClick(QObject *ASender)
{
    try {
        ResetErrors();
        auto *button = qobject_cast<QToolButton *>(ASender);
        if (!button || !Broker())
            return;
        bool isNumber = false;
        const std::int64_t id = TagStringOf(button).toLongLong(&isNumber);
        if (!isNumber || id < 0)
            return;
        StartAuthSelect(Broker(), FStatusAuthSelect, id);
        SetWaitState(AuthWaitSelect);
        UpdateWait();
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[TViewAuth.ButtonSelectClick] exception: ") + ExceptionDetail(e),
                      TLogLevel::Info);
    }
}

void TViewAuth::WaitAuthSelect()
{
    const TStatusOutcome outcome = WatchStatus(FStatusAuthSelect.get(), QStringLiteral("#auth"));
    if (!outcome.IsDone())
        return;
    SetWaitState(0);
    QString errors;
    if (outcome.IsFailed())
        errors = outcome.IsRefusal() ? outcome.Errors : QStringLiteral("#connection");
    if (!errors.isEmpty()) {
        MakeError(errors);
        ButtonCancelClick();
        UpdateWait();
        return;
    }
    // The same login and password again bring the chosen account.
    ButtonAuthClick(false);
}

void TViewAuth::ButtonCancelClick()
{
    ResetErrors();
    FLayoutSelect->hide();
    LayoutData()->show();
}

void TViewAuth::ClearSelect()
{
    while (!FSelectButtons.isEmpty())
        delete FSelectButtons.takeLast();
}

void TViewAuth::MakeSelect()
{
    // A copy, so that the tiles are built without holding the sign-in state.
    TUsers accounts;
    if (accounts.Assign(&Broker()->Auth().Registrations()) != 0)
        return;
    FSelectContent->setUpdatesEnabled(false);
    for (int i = 0; i < accounts.Count(); ++i) {
        const TUser &account = accounts.GetItem(i);
        auto *button = new QToolButton(FSelectContent);
        button->setObjectName(QStringLiteral("ButtonSelect") + QString::number(i));
        InitializeButton(button, AuthSelectCaption(account), false);
        button->setFixedSize(SelectButtonWidth, SelectButtonHeight);
        button->move((SelectButtonWidth + SelectSpacing) * i, 0);
        SetTagString(button, QString::number(account.Id()));
        connect(button, &QToolButton::clicked, this, [this, button] { ButtonSelectClick(button); });
        button->show();
        FSelectButtons.append(button);
    }
    FSelectContent->setUpdatesEnabled(true);
    ResizeSelect();
    FVertScrollBoxSelect->verticalScrollBar()->setValue(0);
    FVertScrollBoxSelect->horizontalScrollBar()->setValue(0);
}

void TViewAuth::ResizeSelect()
{
    const int count = int(FSelectButtons.size());
    if (count == 0)
        return;
    constexpr int stepX = SelectButtonWidth + SelectSpacing;
    constexpr int stepY = SelectButtonHeight + SelectSpacing;
    int areaWidth = SelectAreaWidth;
    // The rows the tiles take, three at most in a row.
    const int layoutRows = count * stepX / SelectAreaWidth + ((count > 3 && count % 3 != 0) || count <= 2 ? 1 : 0);
    int rows = layoutRows;
    const int room = Container()->height() - SelectBottomMargin - CancelRowHeight;
    int needed = AuthSelectNeeded(rows);
    if (room < needed) {
        // Fewer rows show; the rest scroll, with room for the scroll bar.
        areaWidth = SelectAreaScrollWidth;
        rows = std::max(1, room / stepY);
        needed = AuthSelectNeeded(rows);
    }
    const int allWidth = count * SelectButtonWidth + (count > 1 ? count * SelectSpacing - SelectSpacing : 0);
    // Only tiles that all fit in one row are centred.
    int x = layoutRows == 1 ? (areaWidth - allWidth) / 2 : 0;
    int y = 0;
    int bottom = 0;
    for (QToolButton *button : FSelectButtons) {
        button->setFixedSize(SelectButtonWidth, SelectButtonHeight);
        button->move(x, y);
        bottom = std::max(bottom, y + SelectButtonHeight);
        if (x + stepX > SelectAreaWidth - 1) {
            x = 0;
            y += stepY;
        } else {
            x += stepX;
        }
    }
    FSelectContent->resize(SelectAreaWidth, bottom);
    FLayoutSelect->resize(areaWidth, needed + SelectBottomMargin + CancelRowHeight);
    RealignChildren(FLayoutSelect);
    RealignChildren(Container());
}

void TViewAuth::LabelPasswordRestoreCodeClick()
{
    if (Broker() && Broker()->IsAppExpired())
        MakeError(QStringLiteral("#app_expired"));
    else
        SetWaitState(AuthWaitPasswordRestore);
}

void TViewAuth::LabelCreateERPClick()
{
    if (Broker() && Broker()->IsAppExpired())
        MakeError(QStringLiteral("#app_expired"));
    else
        SetWaitState(AuthWaitCreateERP);
}
