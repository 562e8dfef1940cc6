#include "models/auth/Model.Auth.h"
#include "models/geography/Model.Country.h"
#include "models/users/Model.User.h"

#include <gtest/gtest.h>

namespace {

// A signed-in state with one of everything.
void Fill(TAuth &AAuth)
{
    AAuth.SetLogin(QStringLiteral("user@corvanta.test"));
    AAuth.SetPassword(QStringLiteral("secret"));
    AAuth.SetState(TDataState::Success);
    AAuth.SetRemoteState(TRemoteDataState::Success);
    AAuth.Country().SetId(643);
    AAuth.Country().SetCode(QStringLiteral("RU"));
    AAuth.Country().SetTitle(QStringLiteral("Россия"));
    AAuth.User().SetId(5000000000);
    AAuth.User().SetTimePlanId(3);
    TUser account;
    account.SetId(5000000000);
    AAuth.Registrations().Add(&account);
    account.SetId(12);
    AAuth.Registrations().Add(&account);
}

void ExpectEmpty(const TAuth &AAuth)
{
    EXPECT_EQ(AAuth.Login(), QString());
    EXPECT_EQ(AAuth.Password(), QString());
    EXPECT_EQ(AAuth.Country().Id(), -1);
    EXPECT_EQ(AAuth.Country().Code(), QString());
    EXPECT_EQ(AAuth.Country().Title(), QString());
    EXPECT_EQ(AAuth.User().Id(), -1);
    EXPECT_EQ(AAuth.Registrations().Count(), 0);
}

TEST(Auth, CopiesTheWholeSignInStateIntoItsOwnObjects)
{
    TAuth source;
    Fill(source);
    TAuth copy;
    TCountry *const country = &copy.Country();
    TUser *const user = &copy.User();
    TUsers *const registrations = &copy.Registrations();

    ASSERT_EQ(copy.Assign(&source), 0);
    EXPECT_EQ(copy.Login(), QStringLiteral("user@corvanta.test"));
    EXPECT_EQ(copy.Password(), QStringLiteral("secret"));
    EXPECT_EQ(copy.State(), TDataState::Success);
    EXPECT_EQ(copy.RemoteState(), TRemoteDataState::Success);
    EXPECT_EQ(copy.Country().Id(), 643);
    EXPECT_EQ(copy.Country().Title(), QStringLiteral("Россия"));
    EXPECT_EQ(copy.User().Id(), 5000000000);
    EXPECT_EQ(copy.User().TimePlanId(), 3);
    ASSERT_EQ(copy.Registrations().Count(), 2);
    EXPECT_EQ(copy.Registrations().GetItem(1).Id(), 12);
    // Refilled, never replaced: references taken earlier stay valid.
    EXPECT_EQ(&copy.Country(), country);
    EXPECT_EQ(&copy.User(), user);
    EXPECT_EQ(&copy.Registrations(), registrations);
    EXPECT_NE(&copy.User(), &source.User());
}

TEST(Auth, NullOrAnotherClassClears)
{
    TAuth auth;
    Fill(auth);
    ASSERT_EQ(auth.Assign(nullptr), 0);
    ExpectEmpty(auth);
    EXPECT_EQ(auth.State(), TDataState::Idle);

    Fill(auth);
    TRemoteData outcome;
    outcome.SetState(TDataState::Failed);
    outcome.SetRemoteError(QStringLiteral("401"));
    ASSERT_EQ(auth.Assign(&outcome), 0);
    ExpectEmpty(auth);
    EXPECT_EQ(auth.State(), TDataState::Failed);
    EXPECT_EQ(auth.RemoteError(), QStringLiteral("401"));

    Fill(auth);
    auth.Clear();
    ExpectEmpty(auth);
    EXPECT_EQ(auth.State(), TDataState::Idle);
}

TEST(Auth, WritingNullClearsTheOwnedObjectInPlace)
{
    TAuth auth;
    Fill(auth);
    TUser *const user = &auth.User();
    auth.SetCountry(nullptr);
    auth.SetUser(nullptr);
    auth.SetRegistrations(nullptr);
    EXPECT_EQ(&auth.User(), user);
    EXPECT_EQ(auth.Login(), QStringLiteral("user@corvanta.test")) << "the rest stays";
    auth.SetLogin(QString());
    auth.SetPassword(QString());
    ExpectEmpty(auth);

    TAuth other;
    Fill(other);
    auth.SetUser(&other.User());
    auth.SetCountry(&other.Country());
    EXPECT_EQ(auth.User().Id(), 5000000000);
    EXPECT_EQ(auth.Country().Code(), QStringLiteral("RU"));
    EXPECT_EQ(&auth.User(), user);
}

TEST(Auth, SignOutForgetsTheUserAndThePasswordOnly)
{
    TAuth auth;
    Fill(auth);
    auth.SignOut();
    EXPECT_EQ(auth.User().Id(), -1);
    EXPECT_EQ(auth.Password(), QString()) << "no password outlives the session it was for";
    EXPECT_EQ(auth.Login(), QStringLiteral("user@corvanta.test"));
    EXPECT_EQ(auth.User().TimePlanId(), 3);
    EXPECT_EQ(auth.Registrations().Count(), 2);
    EXPECT_EQ(auth.State(), TDataState::Success);
}

} // namespace
