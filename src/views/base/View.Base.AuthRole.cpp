#include "views/base/View.Base.AuthRole.h"
#include "components/Component.Controls.h"
#include "core/Core.StatusWatch.h"
#include "controllers/Controller.Broker.h"
#include "controllers/clientsystem/Controller.ClientSystem.h"
#include "controllers/role/Controller.Role.h"
#include "forms/clientsystems/Form.ClientSystems.Find.h"
#include "core/Core.Common.Release.h"
#include "models/auth/Model.Auth.h"
#include "models/clientsystems/Model.ClientSystem.h"
#include "models/users/Model.Role.h"
#include "models/users/Model.User.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

CORVANTA_VIEW_CLASS_IMPL(TViewBaseAuthRole, TViewBase)

TViewBaseAuthRole::TViewBaseAuthRole(TBroker *ABroker)
    : TViewBase(ABroker), FStatusAuthRoleRetrieve(std::make_shared<TBrokerTaskStatus<TRole>>()),
      FStatusClientSystemsRetrieve(std::make_shared<TBrokerTaskStatus<TClientSystems>>()),
      FAuthRole(std::make_unique<TRole>())
{
}

TViewBaseAuthRole::~TViewBaseAuthRole() = default;

void TViewBaseAuthRole::SetIsClientSystem(bool AValue)
{
    FIsClientSystem = AValue;
    IsClientSystemChanged();
}

void TViewBaseAuthRole::SetAuthRole(const TRole *AValue)
{
    if (AValue)
        FAuthRole->Assign(AValue);
    else
        FAuthRole->Clear();
    ApplyAuthRoleToComponents();
}

void TViewBaseAuthRole::ApplyDefaultValues()
{
    TViewBase::ApplyDefaultValues();
    SetClientSystemId(-1);
    SetAuthRole(nullptr);
}

void TViewBaseAuthRole::StartAuthRoleRetrieve(std::uint16_t AWaitState)
{
    try {
        TBroker *broker = Broker();
        if (!broker)
            return;
        TRole role;
        {
            const TUser &user = broker->Auth().User();
            role.SetId(user.RoleId());
            role.SetClientSystemId(user.BaseClientSystemId());
        }
        StartRoleRetrieve(broker, FStatusAuthRoleRetrieve, &role);
        SetWaitState(AWaitState);
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassName(StaticClassName(), ClassName()) + QStringLiteral(".StartAuthRoleRetrieve"), e);
    }
}

void TViewBaseAuthRole::StartClientSystemsRetrieve(std::uint16_t AWaitState)
{
    try {
        TBroker *broker = Broker();
        if (!broker)
            return;
        TFilterClientSystems filter;
        filter.SetIsPages(false);
        filter.SetCount(ClientSystemsPerPage());
        filter.SetTitle(QString());
        filter.SetVisible(true);
        filter.SetIsSortByNumber(false);
        filter.SetIsSortByTitle(true);
        filter.SetIsSortAsc(true);
        ::StartClientSystemsRetrieve(broker, FStatusClientSystemsRetrieve, &filter);
        SetWaitState(AWaitState);
    } catch (const std::exception &e) {
        LogFailure(RetrieveClassName(StaticClassName(), ClassName()) + QStringLiteral(".StartClientSystemsRetrieve"),
                   e);
    }
}

void TViewBaseAuthRole::WaitAuthRoleRetrieve(const TFinishProc &AFinishProc)
{
    const QString tag = RetrieveClassName(StaticClassName(), ClassName()) + QStringLiteral(".WaitAuthRoleRetrieve");
    try {
        const TStatusOutcome outcome = WatchStatus(FStatusAuthRoleRetrieve.get(), QStringLiteral("#role"), [this] {
            SetAuthRole(&FStatusAuthRoleRetrieve->Entity());
            FStatusAuthRoleRetrieve->Entity().Clear();
        });
        if (!outcome.IsDone())
            return;
        SetWaitState(0);
        const bool isSuccess = outcome.IsSuccess();
        if (!isSuccess) {
            FAuthRole->Clear();
            MakeError(outcome.Errors);
        }
        RoleChanged(FAuthRole.get());
        if (AFinishProc) {
            try {
                AFinishProc(this, isSuccess);
            } catch (const std::exception &e) {
                LogFailure(tag + QStringLiteral(".FinishProc"), e);
            }
        }
        UpdateWait();
    } catch (const std::exception &e) {
        LogFailure(tag, e);
    }
}

void TViewBaseAuthRole::MakeError(const QString &AErrorCodes)
{
    if (AErrorCodes.isEmpty()) {
        TViewBase::MakeError(AErrorCodes);
        return;
    }
    QString code;
    QString message;
    if (CheckError(AErrorCodes, QStringLiteral("#role"), code))
        message = BuildErrorText(QStringLiteral("Не удалось получить роль пользователя"), code);
    FinishMakeError(AErrorCodes, message);
}

TStatusOutcome TViewBaseAuthRole::WaitClientSystemsInForce(std::int64_t &AId, QString &ATitle, TClientSystems *AList)
{
    TClientSystems tenants;
    const TStatusOutcome outcome = WatchStatus(FStatusClientSystemsRetrieve.get(), QStringLiteral("#client_systems"),
                                               [&] { tenants.Assign(&FStatusClientSystemsRetrieve->Entity()); });
    if (!outcome.IsDone())
        return outcome;
    SetWaitState(0);
    if (outcome.IsFailed()) {
        // No list until the user asks again: whose it would be is unknown.
        MakeError(QStringLiteral("#connection"));
        return outcome;
    }
    AId = -1;
    ATitle.clear();
    if (tenants.Count() > 0) {
        const std::int64_t own = Broker() ? Broker()->Auth().User().ClientSystemId() : -1;
        const TClientSystem &tenant = tenants.GetItem(std::max(tenants.IndexOfById(own, false), 0));
        AId = tenant.Id();
        ATitle = tenant.Title();
    }
    if (AList)
        AList->Assign(&tenants);
    return outcome;
}

bool TViewBaseAuthRole::ChooseClientSystem(QWidget *AButton, const QString &AHeading, std::int64_t &AId,
                                           QString &ATitle)
{
    if (!Broker())
        return false;
    TFormClientSystemsFind form(nullptr, Broker());
    form.ApplyTheme(window()->styleSheet(), Theme(), ThemeBitmaps(), BaseFontName(), BaseFontSize(), Locale());
    TClientSystem current;
    current.SetId(AId);
    current.SetTitle(ATitle);
    const TFilterClientSystems filter;
    if (AButton)
        DialogMoveToButton(&form, AButton, 2, 8);
    ShowShadow();
    bool isOk = false;
    try {
        isOk = form.StartModal(AHeading, &filter, &current, false);
    } catch (...) {
        HideShadow();
        throw;
    }
    HideShadow();
    const TClientSystem *chosen = isOk ? form.SelectedClientSystem() : nullptr;
    if (!chosen)
        return false;
    AId = chosen->Id();
    ATitle = chosen->Title();
    return true;
}

bool TViewBaseAuthRole::PickClientSystem(QWidget *AButton, QLineEdit *AEdit, const QString &AHeading, std::int64_t &AId,
                                         bool AIsProgramWide)
{
    if (!Broker())
        return false;
    ResetErrors();
    ResetEditFocuses();
    QString title = AEdit ? AEdit->text() : QString();
    if (!ChooseClientSystem(AButton, AHeading, AId, title))
        return false;
    if (AEdit)
        AEdit->setText(title);
    if (AIsProgramWide && AId >= 0)
        Broker()->Auth().User().SetClientSystemId(AId);
    return true;
}

std::int64_t TViewBaseAuthRole::ClientSystemInForce(const QWidget *ABox, std::int64_t ASelectedId) const
{
    if (ABox && ABox->isVisibleTo(this))
        return ASelectedId;
    return Broker() ? Broker()->Auth().User().ClientSystemId() : -1;
}

TStatusOutcome TViewBaseAuthRole::WaitClientSystemBox(QWidget *ALayout, const QLabel *ATitle, QLineEdit *AEdit,
                                                     const QWidget *AButton, std::int64_t &AId)
{
    std::int64_t id = -1;
    QString title;
    TClientSystems tenants;
    const TStatusOutcome outcome = WaitClientSystemsInForce(id, title, &tenants);
    if (!outcome.IsDone())
        return outcome;
    UpdateWait();
    if (outcome.IsFailed())
        return outcome;
    AId = id;
    AEdit->setText(title);
    const QFontMetrics metrics(AEdit->font());
    int widest = metrics.horizontalAdvance(QStringLiteral("WWWWWW"));
    for (const TClientSystem *tenant : tenants.ToArray())
        if (tenant->Visible())
            widest = std::max(widest, metrics.horizontalAdvance(tenant->Title() + QStringLiteral("WW")));
    const int edit = (widest + AButton->width()) / 2 * 2;
    ALayout->setFixedWidth((ATitle->sizeHint().width() + 10 + edit) / 2 * 2);
    ALayout->show();
    return outcome;
}

QWidget *TViewBaseAuthRole::MakeClientSystemBox(QHBoxLayout *ARow, QLabel *&ATitle, QLineEdit *&AEdit,
                                                TDropDownEditButton *&AButton)
{
    ARow->addStretch(1);
    auto *box = new QWidget(ARow->parentWidget());
    box->setObjectName(QStringLiteral("LayoutClientSystem"));
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    ATitle = new QLabel(QStringLiteral("Клиент ERP"), box);
    ATitle->setObjectName(QStringLiteral("LabelClientSystemTitle"));
    SetStyleName(ATitle, QStringLiteral("labelstyle"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(14);
    ATitle->setFont(font);
    layout->addWidget(ATitle);
    AEdit = new QLineEdit(box);
    AEdit->setObjectName(QStringLiteral("EditClientSystem"));
    AEdit->setFixedHeight(30);
    AButton = MakeDropDownChoice(AEdit);
    layout->addWidget(AEdit, 1);
    box->setFixedWidth(250);
    box->hide();
    ARow->addWidget(box);
    return box;
}
