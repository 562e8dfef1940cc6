// The status watcher: what one look at a status object does in each state.
#include "core/Core.StatusWatch.h"
#include "core/Model.RemoteData.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(StatusWatchTest, TakesAnEndedTaskOverOnceAndLeavesItIdle)
{
    struct TCase
    {
        const char *Name;
        TDataState State;
        TRemoteDataState Remote;
        const char *RemoteError;
        TStatusStep Step;
        bool IsAnswered;
        const char *Errors;
    };
    const TCase cases[] = {
        {"idle", TDataState::Idle, TRemoteDataState::Idle, "", TStatusStep::Pending, false, ""},
        {"waiting", TDataState::Waiting, TRemoteDataState::Waiting, "", TStatusStep::Pending, false, ""},
        {"success", TDataState::Success, TRemoteDataState::Success, "", TStatusStep::Success, false, ""},
        {"refused", TDataState::Failed, TRemoteDataState::Success, "422", TStatusStep::Failed, true, "#list[422]"},
        {"not taken over", TDataState::Failed, TRemoteDataState::Success, "", TStatusStep::Failed, true, "#list"},
        {"no connection", TDataState::Failed, TRemoteDataState::ConnectFailed, "", TStatusStep::Failed, false,
         "#connection"},
        {"unreadable", TDataState::Failed, TRemoteDataState::ParseFailed, "", TStatusStep::Failed, false,
         "#connection"},
    };
    for (const TCase &c : cases) {
        TRemoteData status;
        status.SetState(c.State);
        status.SetRemoteState(c.Remote);
        status.SetRemoteError(QString::fromLatin1(c.RemoteError));
        int takeOvers = 0;
        const TStatusOutcome outcome = WatchStatus(&status, QStringLiteral("#list"), [&] { ++takeOvers; });
        EXPECT_EQ(outcome.Step, c.Step) << c.Name;
        EXPECT_EQ(outcome.IsAnswered, c.IsAnswered) << c.Name;
        EXPECT_EQ(outcome.Errors, QString::fromLatin1(c.Errors)) << c.Name;
        EXPECT_EQ(takeOvers, c.Step == TStatusStep::Success ? 1 : 0) << c.Name;
        EXPECT_EQ(status.State(), outcome.IsDone() ? TDataState::Idle : c.State) << c.Name;
        EXPECT_FALSE(WatchStatus(&status, QStringLiteral("#list"), [&] { ++takeOvers; }).IsDone() && outcome.IsDone())
            << c.Name << ": a second look finds nothing new";
    }
    EXPECT_FALSE(WatchStatus(nullptr, QStringLiteral("#list")).IsDone());
}

TEST(StatusWatchTest, AFailingTakeOverStillEndsTheWait)
{
    TRemoteData status;
    status.SetState(TDataState::Success);
    EXPECT_THROW(WatchStatus(&status, QString(), [] { throw std::runtime_error("copy failed"); }), std::runtime_error);
    EXPECT_EQ(status.State(), TDataState::Idle);
}

} // namespace
