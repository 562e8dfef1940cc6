#include "Model.Auth.h"

#include <gtest/gtest.h>

namespace {

TEST(Auth, CopiesAndClearsTheWholeSignInState)
{
    TAuth source;
    source.SetLogin(QStringLiteral("user@corvanta.test"));
    source.SetPassword(QStringLiteral("secret"));
    source.SetState(TDataState::Success);
    source.SetRemoteState(TRemoteDataState::Success);

    TAuth copy;
    ASSERT_EQ(copy.Assign(&source), 0);
    EXPECT_EQ(copy.Login(), QStringLiteral("user@corvanta.test"));
    EXPECT_EQ(copy.Password(), QStringLiteral("secret"));
    EXPECT_EQ(copy.State(), TDataState::Success);

    TRemoteData outcome;
    outcome.SetRemoteError(QStringLiteral("401"));
    ASSERT_EQ(copy.Assign(&outcome), 0);
    EXPECT_EQ(copy.Login(), QString()) << "a plain outcome brings no credentials";
    EXPECT_EQ(copy.RemoteError(), QStringLiteral("401"));

    source.Clear();
    EXPECT_EQ(source.Login(), QString());
    EXPECT_EQ(source.Password(), QString());
    EXPECT_EQ(source.State(), TDataState::Idle);
}

} // namespace
