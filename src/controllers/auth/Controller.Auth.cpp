#include "controllers/auth/Controller.Auth.h"

#include "controllers/Controller.Broker.Status.h"
#include "controllers/Controller.Broker.Task.Url.h"
#include "controllers/Controller.Broker.Thread.h"
#include "controllers/Controller.Broker.h"
#include "controllers/user/Controller.User.Json.h"
#include "core/Core.Common.Json.h"
#include "core/Core.Common.Release.h"
#include "core/Core.Common.h"
#include "core/Core.Json.h"
#include "models/auth/Model.Auth.h"
#include "models/geography/Model.Country.h"
#include "models/users/Model.User.h"

namespace {

// Runs AAction when the scope is left before ASucceeded turned true.
template <class TAction>
class TUnlessSucceeded
{
public:
    TUnlessSucceeded(const bool &ASucceeded, TAction AAction) : FSucceeded(ASucceeded), FAction(std::move(AAction)) {}
    ~TUnlessSucceeded()
    {
        if (!FSucceeded) {
            try {
                FAction();
            } catch (...) {
                LogCurrentException(QStringLiteral("[TBrokerTaskAuth.TaskExecute.UpdateStates] exception: "));
            }
        }
    }
    TUnlessSucceeded(const TUnlessSucceeded &) = delete;
    TUnlessSucceeded &operator=(const TUnlessSucceeded &) = delete;

private:
    const bool &FSucceeded;
    TAction FAction;
};

} // namespace

// --- TBrokerTaskAuth ------------------------------------------------------------------

TBrokerTaskAuth::TBrokerTaskAuth(TBrokerThread *AOwner, const QString &ALocale, const QString &ALogin,
                                 const QString &APassword)
    : TBrokerHttpBrokerTask(AOwner, ALocale), FLogin(ALogin), FPassword(APassword)
{
}

bool TBrokerTaskAuth::IsEmailLogin() const
{
    return IsValidEmail(FLogin);
}

TRemoteData *TBrokerTaskAuth::StatusObject() const
{
    TBroker *broker = Broker();
    return broker ? &broker->Auth() : nullptr;
}

TBrokerHttpRequest TBrokerTaskAuth::Request() const
{
    TBrokerHttpRequest request;
    request.Verb = TBrokerHttpVerb::Post;
    request.Url = BaseUrl() + (IsEmailLogin() ? QStringLiteral("/login/sign_in") : QStringLiteral("/auth/sign_in"));
    request.IsForm = true;
    request.Form = {(IsEmailLogin() ? QStringLiteral("email=") : QStringLiteral("phone=")) + FLogin,
                    QStringLiteral("password=") + FPassword};
    return request;
}

void TBrokerTaskAuth::Attempt(TBrokerHttpThread &AWorker)
{
    // Every way out but success forgets the session before the outcome is
    // published, so no later request sends the tokens of a failed sign-in.
    bool succeeded = false;
    const TUnlessSucceeded forget(succeeded, [this] {
        if (TBroker *broker = Broker())
            broker->ChangeSessionAuth(QString(), QString(), QString());
    });

    // A sign-in opens a session of its own: nothing of the one before (another
    // account of the login, a sign-out, a refused attempt) goes with it.
    if (TBroker *broker = Broker())
        broker->ChangeSessionAuth(QString(), QString(), QString());

    TAuth scratch;
    scratch.SetLogin(FLogin);
    scratch.SetPassword(FPassword);
    TJsonValue envelope;
    if (!Accept(Send(AWorker, Request()), envelope) || !ReadSignIn(envelope[u"data"], scratch))
        return;

    TBrokerHttpRequest currentUser;
    currentUser.Url = BaseUrl() + QStringLiteral("/current_user");
    if (!Accept(Send(AWorker, currentUser), envelope))
        return;
    // A success without the current user's data is no sign-in.
    const TJsonValue &data = envelope[u"data"];
    if (!data.IsObject())
        FailTakeOver(QStringLiteral("Retrieve the entity failed."));
    ReadCurrentUser(data, scratch);
    PublishAuth(scratch);
    succeeded = true;
    SetTaskState(TBrokerTaskState::Success);
}

bool TBrokerTaskAuth::ReadSignIn(const TJsonValue &AData, TAuth &AAuth) const
{
    if (IsEmailLogin()) {
        ParseUser(AData[u"selected_user"], &AAuth.User());
        ParseUsers(AData[u"users"], &AAuth.Registrations());
    } else {
        ParseUser(AData, &AAuth.User());
    }
    return AAuth.User().Id() >= 0;
}

void TBrokerTaskAuth::ReadCurrentUser(const TJsonValue &AData, TAuth &AAuth)
{
    const TJsonValue &tenant = AData[u"client_system"];
    if (!tenant.IsObject())
        return;
    const TJsonValue &country = tenant[u"country"];
    TObjectLock lock(AAuth);
    if (!lock)
        throw ELockError(QStringLiteral("Auth lock not entered."));
    AAuth.Country().SetId(SafeJsonInteger(country, u"id", std::int64_t(-1)));
    AAuth.Country().SetCode(SafeJsonString(country, u"code"));
    AAuth.Country().SetTitle(SafeJsonString(country, u"name_ru"));
    AAuth.User().SetTimePlanId(SafeJsonInteger(tenant, u"time_plan_id", std::int64_t(-1)));
}

void TBrokerTaskAuth::PublishAuth(const TAuth &AAuth) const
{
    TBroker *broker = Broker();
    if (!broker)
        return;
    {
        // The user only: the outcome is written once, when the task has ended.
        // Written here as well, it could land on the Waiting of a sign-in
        // queued in between and report that one as done.
        TAuth &auth = broker->Auth();
        TObjectLock lock(auth);
        if (!lock)
            throw ELockError(QStringLiteral("The sign-in could not be published."));
        const TDataState state = auth.State();
        const TRemoteDataState remoteState = auth.RemoteState();
        const QString remoteError = auth.RemoteError();
        if (auth.Assign(&AAuth) != 0)
            throw ELockError(QStringLiteral("The sign-in could not be published."));
        auth.SetState(state);
        auth.SetRemoteState(remoteState);
        auth.SetRemoteError(remoteError);
    }
    const TUser &user = AAuth.User();
    broker->SetLocale(user.LocaleId());
    for (const QString &url : {user.PhotoUrl(), user.PreviewPhotoUrl()})
        if (!url.isEmpty())
            broker->StartDownloadFile(url);
}

// --- TBrokerTaskAuthSelect ------------------------------------------------------------

TBrokerHttpRequest TBrokerTaskAuthSelect::Request() const
{
    TBrokerHttpRequest request;
    request.Url = TBrokerUrl(UrlBase(), QStringLiteral("/login/select_user_account?#locale#&#id#"))
                      .SetLocale(Locale())
                      .SetText(QStringLiteral("id"), QStringLiteral("selected_user_id="), IdToStr(Id()))
                      .Text();
    return request;
}

void StartAuthSelect(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TRemoteData>> &AStatus,
                     std::int64_t AUserId)
{
    AssertBrokerStart(ABroker, AStatus.get());
    if (AUserId < 0)
        throw EAssertionFailed(QStringLiteral("Empty user id"));
    StartBrokerHttpTask(ABroker, AStatus.get(),
                        [&](TBrokerThread *AOwner, const QString &ALocale, const QString &AUrlBase) {
                            AStatus->SetState(TDataState::Waiting);
                            return std::make_unique<TBrokerTaskAuthSelect>(AOwner, ALocale, AUrlBase, AStatus,
                                                                           AUserId);
                        });
}

void RegisterControllerAuth()
{
    TBrokerHttpThread::RegisterAuthTask([](TBrokerHttpThread &AOwner, const QString &ALocale, const QString &ALogin,
                                           const QString &APassword) -> std::unique_ptr<TBrokerHttpTask> {
        return std::make_unique<TBrokerTaskAuth>(&AOwner, ALocale, ALogin, APassword);
    });
}
