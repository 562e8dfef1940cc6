// Start-up: from starting the process to its first screen painted
// (offscreen), for the program and for a bare Qt window beside it. Each
// iteration starts a fresh process and stops the clock when the child
// reports its first paint (bench/startup/StartUp.FirstPaint.h).
#include "BenchSideBySide.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// A child that shows nothing in this time is stopped and the row fails.
constexpr int GiveUpMs = 60000;

// Seconds until the child wrote "shown"; negative when it ended or hung without.
double SecondsToFirstScreen(const char *AProgram)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // The children's warnings (no runtime folder, offscreen hints) would cut into the table.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char *arguments[] = {const_cast<char *>(AProgram), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, AProgram, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return -1;
    }
    std::string output;
    char buffer[256];
    bool shown = false;
    while (!shown) {
        pollfd ready{pipeEnds[0], POLLIN, 0};
        const int waited = int(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now() - start)
                                   .count());
        if (waited >= GiveUpMs || poll(&ready, 1, GiveUpMs - waited) <= 0) {
            kill(child, SIGKILL);
            break;
        }
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        output.append(buffer, std::size_t(got));
        shown = output.find("shown\n") != std::string::npos;
    }
    const auto end = std::chrono::steady_clock::now();
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return shown ? std::chrono::duration<double>(end - start).count() : -1;
}

void RunStartUp(benchmark::State &AState, const char *AProgram)
{
    for (auto _ : AState) {
        const double seconds = SecondsToFirstScreen(AProgram);
        if (seconds < 0) {
            AState.SkipWithError("the program ended without showing its first screen");
            break;
        }
        AState.SetIterationTime(seconds);
    }
}

void BM_StartUp_BareQtWindow(benchmark::State &AState) { RunStartUp(AState, CORVANTA_STARTUP_BARE); }
BENCHMARK(BM_StartUp_BareQtWindow)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);

void BM_StartUp_Program(benchmark::State &AState) { RunStartUp(AState, CORVANTA_STARTUP_PROGRAM); }
BENCHMARK(BM_StartUp_Program)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Headless, and a home of its own so that the program starts as on a
    // fresh machine and leaves the user's settings alone.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char home[] = "/tmp/corvanta-bench-startup-XXXXXX";
    const bool madeHome = mkdtemp(home) != nullptr;
    if (madeHome) {
        setenv("HOME", home, 1);
        for (const char *variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            unsetenv(variable);
    }
    const int result =
        RunSideBySide(argc, argv, {{"program / bare Qt window", "BM_StartUp_Program", "BM_StartUp_BareQtWindow"}});
    if (madeHome) {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    return result;
}
